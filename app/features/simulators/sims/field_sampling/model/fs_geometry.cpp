#include "app/features/simulators/sims/field_sampling/model/fs_geometry.h"

#include <algorithm>

namespace zirvel::fieldsampling {

QRectF fsFieldRect(QSizeF size, bool compact)
{
    if (compact) {
        const double side = std::max(10.0, std::min(size.width() - 24, size.height() - 18));
        return {22, 2, side, side};
    }
    const double side = std::max(10.0, std::min(size.width() - 20, size.height() - 15));
    return {18, 2, side, side};
}

QPointF fsFieldToPx(const QRectF& rect, double x, double y)
{
    return {rect.left() + x / 20 * rect.width(), rect.bottom() - y / 20 * rect.height()};
}

QPointF fsPxToField(const QRectF& rect, QPointF point)
{
    return {(point.x() - rect.left()) / (rect.right() - rect.left()) * 20,
            (rect.bottom() - point.y()) / (rect.bottom() - rect.top()) * 20};
}

QRectF fsAreaRect(QSizeF size)
{
    const double side = std::max(0.0, std::min(size.width(), size.height()) - 6);
    return {(size.width() - side) / 2, 3, side, side};
}

double fsBeetleUnit(double side)
{
    return std::max(4.2, 0.016 * side);
}

double fsFencePostRadius(double side)
{
    return std::clamp(0.014 * side, 2.2, 3.0);
}

double fsBeetleWobble(double side)
{
    return 0.004 * side;
}

QRectF fsBeetleRoom(QSizeF size)
{
    const QRectF plot = fsAreaRect(size);
    const double side = plot.width();
    // The figure's reach from its centre, with its outline, at any heading.
    const double reach = 62 * 1.83 * fsBeetleUnit(side) / 79 + 1;
    const double inset = std::min(2 * fsFencePostRadius(side) + reach + fsBeetleWobble(side), side / 2);
    return plot.adjusted(inset, inset, -inset, -inset);
}

double bushRadiusPx(FsQuadSize size, double width)
{
    return std::max(7.0, 0.05 / fsQuadSide(size) * width);
}

FsTransectLayout::FsTransectLayout(QSizeF s, bool c)
    : size(s)
    , compact(c)
    , land(0, 0, s.width(), 0.27 * s.height())
    , x0(c ? 76 : 72)
    , x1(s.width() - 14)
    , axisY(c ? s.height() - 26 : s.height() - 22)
{
    const double lb = land.bottom();
    rowH = (axisY - 4 - (lb + 6)) / 4.3;
    for (int i = 0; i < 3; ++i)
        rowCenter[size_t(i)] = lb + 6 + rowH * (i + 0.5);
    moist = QRectF(QPointF(x0, lb + 6 + 3 * rowH + 4), QPointF(x1, axisY - 2));
}

double FsTransectLayout::shoreLift() const
{
    return std::max(10.0, 0.2 * land.height());
}

double FsTransectLayout::groundY(double d) const
{
    return land.bottom() - shoreLift() - 0.34 * land.height() * std::max(0.0, d / 30);
}

double FsTransectLayout::band() const
{
    return std::max(6.0, 0.15 * land.height());
}

}  // namespace zirvel::fieldsampling
