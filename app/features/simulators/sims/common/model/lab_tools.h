#pragma once
// Geometry of the lab tools that are not glassware: their outlines in unit space, the outline
// factor, where a lamp's wick ends, powder heaps by seed and evaporating dishes fitted to a
// rectangle (both cached). The painters are in view/lab_tools.h.
#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zirvel {

// Outline factor of a tool drawn at s pixels per unit: s kept within 0.55..1.6, so small tools
// stay crisp and large ones do not turn heavy.
double labToolK(double s);
// Positive and finite.
bool labToolSizeOk(double size);

// The point just under the top of a spirit lamp's wick, where its flame stands.
QPointF labSpiritLampWick(QPointF foot, double size);

// The normal of a unit direction that points up the screen (left for a vertical one).
QPointF labUpNormal(QPointF d);

// Unit outlines, read once.
struct LabToolPaths {
    QPainterPath lampBody, lampOutline, lampClip, lampShade, lampShine, lampWick, lampSurface;
    QPainterPath spoonBowl, spoonRim, spoonShine;
    QPainterPath crystalBody, crystalFacets, crystalShine;
};
const LabToolPaths& labToolPaths();

// One heap of powder, 44 units wide at seed 0, standing on y = 0.
struct LabHeap {
    QPainterPath body;
    QPainterPath shine;
    std::array<std::pair<QPointF, double>, 4> dots;  // centre, radius
};
// From a cache of the 16 most recently used seeds.
std::shared_ptr<const LabHeap> labHeap(int seed);
int labHeapCacheSize();
void clearLabHeapCache();

// An evaporating dish fitted to one rectangle, its outlines already on the canvas.
struct LabDish {
    QRectF rect;
    double sx = 0, sy = 0, k = 0;
    QPainterPath bowl, rim, interior, crescent, shine, spout;
    QBrush porcelain;
};
// From a cache of the 8 most recently used rectangles (compared by value). Null for a rectangle
// that is empty or not finite.
std::shared_ptr<const LabDish> labDish(const QRectF& rect);
int labDishCacheSize();
void clearLabDishCache();

// Every outline string of the tools, for checks.
std::vector<QString> labToolOutlines();

}  // namespace zirvel
