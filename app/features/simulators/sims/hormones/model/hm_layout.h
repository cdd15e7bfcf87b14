#pragma once
// The hormones screen's layout maths, free of widgets: the compact and two-line thresholds, the
// organ name tags over the body, the gauges' zones and marker, the loop diagram's geometry and
// arrows, and the timeline's axis and tick labels.
#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace zirvel::hormones {

// The measure is the width given to the view less 152: compact below 640 (a view narrower than
// 792), the title on two lines below 700 (narrower than 852).
bool hmCompact(double viewWidth);
bool hmTitleTwoLines(double viewWidth);
// The bottom bar's height: 16 % of the work column, kept within 48 to 58.
double hmBottomBarHeight(double columnHeight);

// ---- Organ tags ----

struct HmOrganTag {
    HmOrgan organ;
    QRectF box;
    bool right;  // the tag stands to the right of its organ (its text starts at the left edge)
};

// One tag per organ the release has reached and that answers its hormone, in organ order, for a
// body canvas of the given size; the compact layout uses larger tags.
std::vector<HmOrganTag> hmOrganTags(const HmRelease* release, QSizeF canvas, bool compact);

// ---- Gauges ----

struct HmGaugeZone {
    double from, to;  // shares of the bar's width, 0 to 1
    unsigned colour;
};

// Level scale: low, normal, high at 25 : 18 : 57. Size scale: normal, enlarged at 25 : 75.
std::vector<HmGaugeZone> hmGaugeZones(bool sizeScale);
// The left edge of the 4-wide marker on a bar of the given width.
double hmGaugeMarkerLeft(double barWidth, double fraction);

// ---- Loop diagram ----

struct HmLoopGeom {
    QPointF hypothalamus, pituitary, thyroid, blood;  // shares of the width and height
    double boxHalf, thyroidHalf, bloodHalf;           // shares of the width
};

HmLoopGeom hmLoopGeom(bool compact);
// The width of a level's arrow: thicker with the level, within 1.5 to 9.
double hmArrowWidth(double level);
// The feedback arrows' width: with the level while intact (1.2 to 5), else 1.4.
double hmFeedbackWidth(double t4, bool feedback);

struct HmArrowShape {
    std::vector<QLineF> strokes;  // the shaft (dashes when dashed)
    QPointF head[3];              // the filled head: the tip and its two back corners
};

HmArrowShape hmArrow(QPointF from, QPointF to, double width, bool dashed);
// Dashes of 5 every 9 from `from` to `to`, the last cut at `to`.
std::vector<QLineF> hmDashes(QPointF from, QPointF to);

// ---- Graph ----

struct HmGraphFrame {
    QRectF plot;
    double y(double level) const;  // the scale runs from 0 to 3.2
};
HmGraphFrame hmGraphFrame(QSizeF canvas, double fontSize);

// ---- Timeline ----

struct HmTimelineFrame {
    double left, right, axisY, top, row;
    bool large;
    double x(double seconds) const;
};
HmTimelineFrame hmTimelineFrame(QSizeF canvas, double fontSize);
// The tick times in the order their labels are placed (the large layout places the last first).
std::vector<double> hmTimelineTicks(bool large);
// The left edge of a tick label of width `labelWidth` under x, kept inside the canvas; in the
// large layout also 5 left of the label placed before it (`previousLeft`, its left edge). On a
// canvas too narrow for the label the axis' left end wins over the canvas' right end.
double hmTickLabelLeft(double x, double labelWidth, const HmTimelineFrame& frame, double canvasWidth,
                       std::optional<double> previousLeft);

}  // namespace zirvel::hormones
