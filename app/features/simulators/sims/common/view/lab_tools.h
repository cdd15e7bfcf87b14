#pragma once
// Painters of the lab tools that are not glassware. Each draws a fixed drawing placed and scaled
// onto the canvas; outline widths grow with the tool only within bounds (labToolK). A size that
// is not positive and finite draws nothing. Two-layer tools (rack, dish) take a front flag: the
// caller paints its tubes or contents between the back and the front.
#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace zirvel {

// Tools placed at a point.
void paintLabSpiritLamp(QPainter* painter, QPointF foot, double size);
// Holds an object at `hold`; the stand rod it grips lies `reach` to the left.
void paintLabClamp(QPainter* painter, const LabLook& look, QPointF hold, double reach);
// The handle runs up to handleTopY when that is above the bowl.
void paintLabSpoon(QPainter* painter, const LabLook& look, QPointF bowl, double width,
                   double handleTopY);
void paintLabCrystal(QPainter* painter, const LabLook& look, QPointF center, const QColor& color,
                     double size, double angle);
void paintLabHeap(QPainter* painter, const LabLook& look, QPointF base, const QColor& color,
                  double width, int seed = 0);

// Tools fitted to a base, a rectangle or two points.
void paintLabStand(QPainter* painter, const LabLook& look, QPointF base, double width,
                   double height);
void paintLabRack(QPainter* painter, const LabLook& look, const QRectF& rect, bool front);
void paintLabTripod(QPainter* painter, const LabLook& look, QPointF base, double width,
                    double height);
void paintLabDish(QPainter* painter, const LabLook& look, const QRectF& rect, bool front);
// The charred end is at `from`.
void paintLabSplint(QPainter* painter, const LabLook& look, QPointF from, QPointF to);
void paintLabRod(QPainter* painter, QPointF from, QPointF to);
// A small thermometer in a rectangle; the red column shows the fraction 0..1 (NaN reads 0).
void paintLabThermometer(QPainter* painter, const QRectF& rect, double fraction);

}  // namespace zirvel
