#pragma once
// Geometry of the enzyme lab's drawings, apart from the painting itself: the enzyme outline that
// morphs in twenty steps from the native to the unfolded shape, the foam tube's fixed bubble
// layouts and placements, the spot plate's wells and the product gauge. Built once, reused by
// every frame.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace zirvel {

// n points at equal arc length along the first contour of a path string, the end point left out.
std::vector<QPointF> elResample(const QString& path, int n);
// The native and the denatured outlines, 144 points each, point for point alike: 36 along the
// active-site edge, 108 around the body.
const std::vector<QPointF>& elNativeOutline();
const std::vector<QPointF>& elDenaturedOutline();

inline constexpr int kElMorphSteps = 20;
// The step 0…20 of a morph share (clamped, rounded to twentieths).
int elMorphStep(double morph);
struct ElMorph {
    QPolygonF polygon;  // closed
    QRectF bounds;
    QPainterPath dashed;  // 8 on, 5 off
};
const ElMorph& elMorphAt(int step);

struct ElFoamBubble {
    double x = 0, y = 0, size = 1;  // tube units; a crown bubble's y is its lift
};
// 26 rows of 6 bubbles filling the tube from y −29.8 upwards (seed 3), and 7 crown bubbles (seed 5).
const std::vector<ElFoamBubble>& elFoamBubbles();
const std::vector<ElFoamBubble>& elFoamCrown();

// The foam column in tube units: 110 mm span 96 units; nothing below 0.5 units.
double elFoamUnits(double foamMm);
// How many of the layout's bubbles a foam of that height shows, and whether the crown shows.
int elFoamBubblesShown(double foamMm);
bool elFoamCrownShown(double foamMm);

struct ElTubeLayout {
    double labelColumn = 22;
    double scale = 0;  // 0: nothing to draw
    QPointF origin;    // the tube's origin in pixels
    // Pixel y of a scale mark of v mm.
    double markY(double v) const { return origin.y() - 28 * scale - 96.0 / 110 * v * scale; }
};
ElTubeLayout elTubeLayout(QSizeF size, double labelSize);

struct ElPlateLayout {
    double scale = 0;  // 0: nothing to draw
    QPointF origin;
};
ElPlateLayout elPlateLayout(QSizeF size);
// The well of spot i (0…19) in tile units: four columns, five rows, row by row from the top left.
QPointF elWell(int i);

// The top of the product gauge's fill in pixels, for a bar of height h.
double elProductFillTop(double fraction, double h);

}  // namespace zirvel
