#pragma once
// Effects of matter changing state in a lab stage: colour streaming down from a dissolving
// solid, smoke and steam, a coloured gas, sediment on a vessel's floor, precipitate flakes
// falling through a liquid and a freshly formed precipitate cloud. Like the other effects they
// keep nothing between frames: time or progress and a seed fix the picture.
#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace zirvel {

class LabGlass;

// Progress 0..1 from the moment a solid touches the liquid at `entry`.
void paintLabStreamers(QPainter* painter, const QRectF& box, QPointF entry, const QColor& color,
                       double progress, int seed = 0);
void paintLabSmoke(QPainter* painter, QPointF source, double height, double t,
                   const QColor& color = QColor::fromRgba(0xFF8C939A), int seed = 0);
void paintLabSteam(QPainter* painter, QPointF source, double height, double t, int seed = 0);
// Density above 2 acts as 2.
void paintLabHaze(QPainter* painter, const QRectF& area, const QColor& color, double t,
                  double density = 1);
void paintLabSediment(QPainter* painter, const LabLook& look, const LabGlass& glass,
                      const QColor& color, double height, int seed = 0);
void paintLabFlakes(QPainter* painter, const QRectF& box, const QColor& color, double t,
                    double floorY, int count = 12, double opacity = 1);
void paintLabCloud(QPainter* painter, QPointF center, const QColor& color, int seed, double size,
                   double opacity);

}  // namespace zirvel
