#pragma once
// The kit of figures that lay themselves out in the size they are painted at: regions divided by
// that size, small vector helpers, polygon paths, the common paints, an outline width that
// grows with the figure, a block arrow and dashed lines.
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "app/features/simulators/sims/bio_common/model/bio_poly_path.h"

#include <QPainterPath>
#include <QPolygonF>

namespace zirvel {

// Region builders: points divided by `size` (x by the width, y by the height; a circle's radius
// by the width). Labels are empty, colours written by f2Hex.
DiagramRegion f2PolyRegion(const QString& id, QSizeF size, const std::vector<QPointF>& points,
                           QRgb color, std::optional<QPointF> pin = {});
DiagramRegion f2CircleRegion(const QString& id, QSizeF size, QPointF centre, QRgb color,
                             double radius, std::optional<QPointF> pin = {});
DiagramRegion f2EllipseRegion(const QString& id, QSizeF size, const QRectF& rect, QRgb color,
                              std::optional<QPointF> pin = {});

// Top-left, top-right, bottom-right, bottom-left.
std::vector<QPointF> f2RectPts(const QRectF& rect);
// "#RRGGBB", upper case; the alpha is dropped.
QString f2Hex(QRgb color);
// A quarter turn, clockwise on screen.
inline QPointF f2Perp(QPointF v)
{
    return {-v.y(), v.x()};
}
// The zero vector for the zero vector.
QPointF f2Unit(QPointF v);
// `count` points on a circle from `start` (radians, clockwise on screen from +x).
std::vector<QPointF> f2Polygon(QPointF centre, int count, double radius, double start);
QPainterPath f2CirclePath(QPointF centre, double radius);

inline QBrush f2Fill(const QColor& color)
{
    return f1Fill(color);
}
inline QPen f2Stroke(const QColor& color, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return f1Line(color, width, cap);
}

// Fills the path, then outlines it in `edge` with round caps and joins.
void f2FillInk(QPainter& painter, const QPainterPath& path, const QColor& color, double width,
               const QColor& edge = QColor::fromRgba(kFigureInk));
// The outline width of a figure painted at `size`.
double f2Ink(QSizeF size);

// A block arrow from `from` with its tip at `to`: a shaft `width` wide and a head
// `head` × `width` wide and 0.95 × that long, outlined at `ink`.
QPolygonF f2ArrowOutline(QPointF from, QPointF to, double width, double head = 2.2);
void f2Arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, double width,
             double ink, double head = 2.2);

inline void f2Dashed(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double dash,
                     double gap)
{
    f1Dashed(painter, from, to, pen, dash, gap);
}

}  // namespace zirvel
