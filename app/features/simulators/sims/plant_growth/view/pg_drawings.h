#pragma once
// The plant growth pictures: a germination cup card with its ten seeds as they are on the lab's
// day, a jar of the mineral lab with the roots in the solution and the bean plant above the lid,
// and the small bar chart under the containers. The shapes are worked out by plain functions
// (seed places, roots, shoots, side roots, leaves and bars) that the painters draw and the tests
// read; the painters keep nothing between frames.
#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::plant_growth {

// A quadratic curve.
struct PgCurve {
    QPointF from, control, to;
};

// One seed in the cup figure's units (y down; the cup's contents lie between y −118 and 2).
struct PgSeedShape {
    QPointF centre;
    double turn = 0;   // radians
    double scale = 1;  // swelling
    double darken = 0; // a drowned seed browns
    QPointF embryo;    // where root and shoot leave the seed
    std::optional<PgCurve> mainRoot;
    std::vector<PgCurve> sideRoots;
    std::optional<PgCurve> shoot;
};
PgSeedShape pgSeedShape(const PgSeed& seed, const PgSeedLook& look, bool lit);

// The roots of a jar hanging from the lid (y −136) into the solution, in the jar figure's units.
struct PgJarRoots {
    double length = 0;
    PgCurve main;
    std::vector<PgCurve> sides;
};
PgJarRoots pgJarRoots(PgSolution solution, double day);

enum class PgLeafLook { green, pale, yellow, dark, brownEdge, interveinal, droop };
enum class PgLeafPlace { seedLeaf, node, top };
struct PgLeaf {
    PgLeafPlace place;
    QPointF at;
    bool left = false;
    PgLeafLook look = PgLeafLook::green;
    double angle = 0;
    double size = 0;
};
// The bean plant in the jar card's 60 × 100 box: the stem from the plug up, petioles and leaves.
struct PgPlantShape {
    PgCurve stem;
    QRgb stemColour = 0;
    double stemFactor = 1;
    double signs = 0;
    std::vector<std::pair<QPointF, QPointF>> petioles;
    std::vector<PgLeaf> leaves;
};
PgPlantShape pgPlantShape(PgSolution solution, double day, double u);
PgLeafLook pgLeafLook(PgSolution solution, double age, double youth, double signs);

// The bars of the chart in a box of that size (empty for no values; low bars are left out); a bar
// is never wider than the tallest bar the box holds.
std::vector<QRectF> pgBars(const std::vector<double>& values, QSizeF size);

// Whether the still parts of cups and jars (card, marks, bench, glass, pad, water, lid) are blitted from kept
// pictures (the default) or drawn each time (tests compare the two).
void pgKeepStillParts(bool keep);

class PgCupPainter : public platform::ui::Painter {
public:
    PgCupPainter(PgCup cup, std::array<PgSeed, kPgSeedsPerCup> seeds, double day);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    PgCup cup;
    std::array<PgSeed, kPgSeedsPerCup> seeds;
    double day;
};

// Where a jar of that size draws its roots and its plant, in the jar card's box, with their
// strokes and a pixel of smoothing to spare: all that changes as the days go by. Empty rects
// where a part is not drawn yet.
struct PgJarGrowthAreas {
    QRectF roots, plant;
};
PgJarGrowthAreas pgJarGrowthAreas(PgSolution solution, double day, double u, QSizeF size);

class PgJarPainter : public platform::ui::Painter {
public:
    PgJarPainter(PgSolution solution, double day, double u);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // A day on, only the roots and the plant show differently: the bench, glass, solution and lid
    // under and over them stay in the window as they are.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

    PgSolution solution;
    double day;
    double u;
};

class PgBarPainter : public platform::ui::Painter {
public:
    explicit PgBarPainter(std::vector<double> values, QRgb colour = 0xFF4F9E53);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    std::vector<double> values;
    QRgb colour;
};

}  // namespace zirvel::plant_growth
