#pragma once
// Whether a drawn disc lies wholly inside a rounded card: inside the rim (of width `rim`, centred
// on the frame) along the straight sides and inside the rim's inner arc at a rounded corner.
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace zirvel::test {

inline bool discInCard(QPointF c, double radius, const QRectF& frame, double corner, double rim,
                       double outline = 1.5)
{
    const double reach = radius + outline / 2;
    const QRectF inner = frame.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    const double arc = std::max(corner - rim / 2, 0.0);
    if (c.x() - reach < inner.left() - 1e-9 || c.x() + reach > inner.right() + 1e-9
        || c.y() - reach < inner.top() - 1e-9 || c.y() + reach > inner.bottom() + 1e-9)
        return false;
    // The corner arcs' centres; a centre beyond one of them on both axes must keep within it.
    const QRectF centres = inner.adjusted(arc, arc, -arc, -arc);
    const double dx = std::max({centres.left() - c.x(), 0.0, c.x() - centres.right()});
    const double dy = std::max({centres.top() - c.y(), 0.0, c.y() - centres.bottom()});
    return dx <= 0 || dy <= 0 || std::hypot(dx, dy) + reach <= arc + 1e-9;
}

}  // namespace zirvel::test
