#pragma once
// What both osmosis cells draw over their figure, in canvas pixels: the water dots streaming across
// the cell's boundary (three each way, more on the side of the net flow) and up to four arrows of
// net water flow.
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace zirvel::membrane {

void bmPaintWaterDots(QPainter& p, QPointF centre, double inner, double outer, double clock, double rate);
void bmPaintNetArrows(QPainter& p, QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                      double length, double rate);

}  // namespace zirvel::membrane
