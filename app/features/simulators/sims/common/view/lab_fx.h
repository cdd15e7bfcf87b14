#pragma once
// The moving details of a lab stage: bubbles rising and bursting, ripples, glows, a falling
// drop and a pouring stream. Each is worked out from the caller's time (one unit is one cycle),
// so equal arguments give equal pictures and nothing is kept between frames.
#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>

class QPainter;

namespace zirvel {

struct LabBubbleStyle {
    bool burst = true;  // bubbles at the surface pop as a widening white ring
    QColor color = Qt::white;
    std::optional<QPointF> origin;  // a point source instead of the whole floor
    int vigor = 1;
};

void paintLabBubbles(QPainter* painter, const QRectF& box, double t,
                     const LabBubbleStyle& style = {});
void paintLabRipple(QPainter* painter, QPointF center, double width, double t,
                    const QColor& color = Qt::white);
void paintLabGlow(QPainter* painter, QPointF center, const QColor& color, double radius,
                  double opacity);
// A drop whose unit outline is 10 wide, from 13 above to 3 below the point, at size 5.
void paintLabDrop(QPainter* painter, const LabLook& look, QPointF point, const QColor& color,
                  double size);
// A stream from a lip to a target, running sideways first and thinning to 55 % at its end.
void paintLabPour(QPainter* painter, QPointF from, QPointF to, const QColor& color, double width);

}  // namespace zirvel
