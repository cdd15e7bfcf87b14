#pragma once
// The two routes a signal takes through the figure of the signal-path drawing, in its design frame
// of 460 × 290 units (y downwards): a reaction from the eye or the ear through the brain and down
// the spinal cord to the arm muscle, and a reflex from the fingertip's receptor across the cord to
// the muscle. Each route has a sensory, a central and a motor part.
#include "app/features/simulators/sims/reaction_time/model/rt_model.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel::reaction_time {

inline constexpr double kRtPathWidth = 460;
inline constexpr double kRtPathHeight = 290;
// The slowed-down animation of each route, in seconds.
inline constexpr double kRtReactionAnimSec = 2.0;
inline constexpr double kRtReflexAnimSec = 0.8;

struct RtPathPart {
    RtSegment segment;
    std::vector<QPointF> points;
    double length() const;
};
using RtRoute = std::vector<RtPathPart>;

// The 15 points of the quadratic curve a → c with control b, at t = 0, 1/14, ..., 1.
std::vector<QPointF> rtQuad(QPointF a, QPointF b, QPointF c);
RtRoute rtReactionPath(bool viaEar);
RtRoute rtReflexPath();
double rtRouteLength(const RtRoute& route);

// The travelled part of a route at a progress (clamped to 0..1): per route part the points
// gathered, and the impulse's place (the last point gathered; none at progress 0).
struct RtTravelled {
    std::vector<std::vector<QPointF>> parts;
    std::optional<QPointF> impulse;
};
RtTravelled rtTravelled(const RtRoute& route, double progress);

// The segment colours of the drawing and the legend.
unsigned rtSegmentColour(RtSegment segment);

// The design frame fitted and centred into a size.
struct RtPathGeom {
    explicit RtPathGeom(QSizeF size);
    double scale;
    QPointF origin;
    QPointF p(QPointF design) const { return origin + design * scale; }
};

// A numbered label on the signal-path drawing: its translated text and the left-top corner of its
// 160-wide box, kept inside the card and below its 36-high top bar.
struct RtPathLabel {
    QString text;
    QPointF topLeft;
};
inline constexpr double kRtPathLabelWidth = 160;
std::vector<RtPathLabel> rtPathLabels(bool reflex, bool viaEar, QSizeF card);

// A legend row of the side panel: the segment colour and its meaning, translated.
struct RtLegendRow {
    unsigned colour;
    QString text;
};
std::vector<RtLegendRow> rtPathLegend(bool reflex);
// The explanation beside the drawing.
QString rtPathExplanation(bool reflex, bool viaEar);

}  // namespace zirvel::reaction_time
