#pragma once
// Where the membrane simulator's painters put things, kept apart from the drawing so that the
// screen and the tests share it: the diffusion chamber's placement and the membrane's solid parts,
// the chart's mapping, the water dots and net-flow arrows around a cell, the plant cell's
// protoplast and the red cell's crenated outline, the potato tubes' scale and cylinder, and the
// potato graph's plot rectangle. Pixels unless a name says otherwise.
#include <QMarginsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <utility>
#include <vector>

namespace zirvel::membrane {

// The diffusion chamber on a canvas: pixels per chamber unit, the figure's bottom centre and the
// bench top. Nothing is drawn when scale is not greater than 0.
struct BmBoxGeom {
    double scale = 0;
    QPointF origin;
    double benchTop = 0;

    static BmBoxGeom of(QSizeF canvas);
};

// A model position (x 0..2, y 0..1 from the surface down) in chamber units.
QPointF bmChamberPoint(double x, double y);
// Drawn radius of a particle in chamber units at `scale`: at least 3 (small) or 6 (large) pixels.
double bmParticleRadius(bool large, double scale);

// The membrane strip (x −3.5..3.5, y −110..−3 in chamber units) around its pores: the solid
// segments as (top, bottom) pairs and the y of every gap edge, in drawing order.
struct BmMembraneParts {
    std::vector<std::pair<double, double>> solids;
    std::vector<double> edges;
};
BmMembraneParts bmMembraneParts(const std::vector<double>& poreCenters);

// The count chart: time runs over at least 20 s, counts over the first sample's total.
QPointF bmChartPoint(double t, int n, int total, double tMax, QSizeF canvas);

// One water dot crossing a cell's boundary.
struct BmWaterDot {
    QPointF at;
    double opacity = 0;
    bool inward = false;
};
// Three dots each way, plus up to six more in the direction of the net flow (rate > 0: inward).
std::vector<BmWaterDot> bmWaterDots(QPointF centre, double inner, double outer, double clock, double rate);
inline constexpr double kBmWaterDotRadius = 2.6;

// One net-flow arrow: the shaft from `from` to `tip` and an open head through the two wings.
struct BmArrow {
    QPointF from;
    QPointF tip;
    QPointF wingA;
    QPointF wingB;
    double width = 0;
};
// Up to four arrows (up, right, down, left) pointing at the cell while water enters and away from
// it while water leaves; none below a rate of 0.004 or where the room beyond the cell is too short.
std::vector<BmArrow> bmNetArrows(QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                                 double length, double rate);
inline constexpr double kBmArrowMinRate = 0.004;

// Plant cell, in figure units (the wall is 200 × 140 about the origin).
double bmPlantScale(double v, QSizeF canvas);
// How far plasmolysis has gone: 0 from V = 0.985 up, 1 from 0.865 down.
double bmPlasmolysis(double v);
// 120 points at equal arc-length steps around the wall's inside edge (184 × 124, corners 10).
const std::vector<QPointF>& bmPlantInnerPoints();
// The protoplast at volume v (to 0.001): a wavy polygon pulling away from the wall once the cell
// has lost water, else the inside edge scaled by √min(v, 1) (`roundedRect` with its `radius`).
struct BmProtoplast {
    QPolygonF polygon;
    QRectF roundedRect;
    double radius = 0;
    bool wavy() const { return !polygon.isEmpty(); }
};
BmProtoplast bmProtoplast(double v);

// Red cell: crenation 0..1 (below V = 0.92, full at 0.57) and swelling 0..1 (above 1, full at 1.5).
double bmCrenation(double v);
double bmSwelling(double v);
// The crenated outline of the radius-15 disc (c to 1/50): 121 points with eleven rounded spikes.
QPolygonF bmCrenated(double c);

// The largest scale at which a test tube fits a w × h box (10 units above its bottom, 3 pixels
// to spare at the top, at most 85 % of its width).
double bmTubeScale(QSizeF box);
// The potato cylinder for a change shown so far: width and height factors and how far it is
// lifted so its base meets the tube's round bottom.
struct BmPotatoShape {
    double widthFactor = 1;
    double heightFactor = 0.92;
    double lift = 0;
};
BmPotatoShape bmPotatoShape(double changePct, double progress);
// Half span of the rack in tube units.
double bmRackHalfSpan(int tubeCount, double labelWidth, double width, double scale);

// The potato graph: concentration 0..0.6 mol/dm³ across, −20..+20 % up.
struct BmGraphGeom {
    QRectF plot;

    static BmGraphGeom of(QSizeF canvas);
    // The plot inset from the canvas edges by room the axis labels need; never smaller than a
    // pixel, however small the canvas.
    static BmGraphGeom of(QSizeF canvas, QMarginsF room);
    double xOf(double c) const;
    double yOf(double pct) const;
    // The concentration under a pixel column, kept within 0..0.6.
    double cOf(double x) const;
};

}  // namespace zirvel::membrane
