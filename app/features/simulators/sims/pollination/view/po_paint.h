#pragma once
// The paints the pollination drawings share: fills and strokes of a colour at an alpha, the ink
// outline, and the few simple shapes they are made of.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

class QPainter;

namespace zirvel::pollination::paint {

inline constexpr QRgb kInk = 0xFF2A1F1D;

QColor withAlpha(QRgb rgb, double alpha);
void fill(QPainter& p, const QPainterPath& path, QRgb colour, double alpha = 1);
// Round caps unless told otherwise; round joins.
void stroke(QPainter& p, const QPainterPath& path, QRgb colour, double width, double alpha = 1,
            Qt::PenCapStyle cap = Qt::RoundCap);
void ink(QPainter& p, const QPainterPath& path, double width, double alpha = 1);

QPainterPath line(QPointF a, QPointF b);
// An ellipse w wide and h high.
QPainterPath oval(QPointF centre, double w, double h);
QPainterPath circle(QPointF centre, double r);

}  // namespace zirvel::pollination::paint
