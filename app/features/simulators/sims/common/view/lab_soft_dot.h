#pragma once
// The soft dot: an ellipse fading from its colour in the middle to nothing at the rim. Glows,
// haze, smoke and the ground shadow under lab ware are built from it.
#include <QColor>
#include <QPointF>

class QPainter;

namespace zirvel {

// Draws nothing unless rx, ry and opacity are all positive; opacity multiplies the colour's
// own alpha.
void paintSoftDot(QPainter* painter, QPointF center, const QColor& color, double rx, double ry,
                  double opacity);
// The shadow under a piece of lab ware whose foot is `width` wide; the same for every look.
void paintLabShadow(QPainter* painter, QPointF center, double width);

}  // namespace zirvel
