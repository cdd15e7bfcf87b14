#pragma once
// The floor strip each lab stage stands on: 13 % of the stage's height, kept within 28 … 46 px.
// The geometry is QtCore-free, so a lab's model can place things on it; the painting is the
// stage's views'.
#include <QtGlobal>
#include <algorithm>

class QPainter;
class QPainterPath;
class QRectF;
class QSizeF;

namespace zirvel {

inline double labFloorHeight(double stageHeight)
{
    return std::clamp(0.13 * stageHeight, 28.0, 46.0);
}

// The corners of the stage card's inside (its 22 less the 3 of its border). The stage is not
// clipped to them: a clip with curves turns the raster engine's fast paths off for the whole
// stage, so what reaches the stage's bottom corners, the floor, is drawn in their shape.
inline constexpr double kLabStageCorner = 19;

// `strip` with its bottom corners rounded as the stage card's inside.
QPainterPath labFloorShape(const QRectF& strip);
// Paints the floor strip of a stage `size` big from `top` down to its bottom: `fill` in the
// floor's shape under a 3-wide ink line along its top edge.
void paintLabFloor(QPainter& p, const QSizeF& size, double top, quint32 fill = 0xFFFFF1DD);

}  // namespace zirvel
