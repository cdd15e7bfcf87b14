#pragma once
// Small seasonal drawings shared by the snowfall, the snow caps and the page background: the snow
// crystal, the fir sprig with two baubles and the snow drift. No state and no randomness.
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace zirvel {

// Adds the crystal's strokes (six arms, each with a V of side branches) to the path.
void addSnowCrystal(QPainterPath& path, QPointF centre, double size, double rotation);
// The sprig with its branch base on the point; mirrored for a right-hand corner.
void paintFirSprig(QPainter& painter, QPointF point, bool mirror, double scale);
// The drift along the bottom of a canvas of the given size.
void paintSnowDrift(QPainter& painter, QSizeF size);
// One cluster of three shards standing on the line y around x, and their highlights.
void addIceShards(QPainterPath& shards, QPainterPath& shine, double x, double y, double scale);

}  // namespace zirvel
