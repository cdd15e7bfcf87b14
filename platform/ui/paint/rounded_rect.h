#pragma once
// A rectangle whose corners are rounded by different radii (a body rounded more at the shoulders
// than at the feet, a vessel rounded only at its open end); QPainterPath only rounds all four
// corners alike.
#include <QPainterPath>
#include <QRectF>

namespace platform::ui {

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};

// Closed and clockwise on screen from the top edge. Negative radii count as 0; when two radii on
// one side would overlap, all four shrink by the same factor until they fit, so the corners
// keep their proportions. An empty rectangle gives an empty path.
QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii);
// Both top corners rounded by `top`, both bottom corners by `bottom`.
QPainterPath roundedRectPath(const QRectF& rect, double top, double bottom);

}  // namespace platform::ui
