#pragma once
// Paint settings the lab effects share: a colour at a fraction of its alpha, a round stroke or a
// plain fill set on the painter right before a draw, and the darker tint of solid grains.
#include <QColor>

class QPainter;

namespace zirvel {

// The colour with its alpha multiplied by the opacity clamped to 0..1.
QColor labOp(const QColor& color, double opacity);
// Round-capped, round-joined stroke, no fill.
void labLine(QPainter* painter, const QColor& color, double width);
// Fill, no outline.
void labFill(QPainter* painter, const QColor& color);
// The colour mixed 14 % toward the lab ink: the grains in a precipitate.
QColor labGrain(const QColor& color);

}  // namespace zirvel
