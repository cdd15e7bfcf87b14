#pragma once
// The flower section's animation as numbers: how far each step has come, how the withering
// flower moves (the parts that fall, the ovary that swells and rises), where the egg and the
// central cell sit, what the egg looks like as it becomes the zygote and the embryo, and how a
// cell turns to lie along the pollen tube. Kit units, y down.
#include "app/features/simulators/sims/pollination/model/po_fertilisation.h"

#include <QPointF>
#include <QSizeF>
#include <optional>

namespace zirvel::pollination {

// Progress of each step: 0 not done, 1 done, the animation's progress for the step animating.
struct PoSectionTimes {
    double land = 0, tube = 0, enter = 0, fuse = 0, divide = 0, fruit = 0;
};
PoSectionTimes poSectionTimes(const PoFertilisation& fert, std::optional<PoStep> animating, double stepT);

// The 300 × 240 drawing fitted into a box: its scale and where its top left lands.
struct PoSectionFit {
    double scale = 0;
    QPointF offset;
};
PoSectionFit poSectionFit(QSizeF box);

// What the fruit step does to the flower at its progress a.
struct PoWithering {
    double ovaryGrowth = 1;  // about (0, 21)
    QPointF ovaryShift;      // the ovary rises
    QPointF fall;            // petals, stamens, style, stigma and pollen drop
    QPointF egg;             // where the egg (then the zygote and embryo) sits
    QPointF centralCell;
};
PoWithering poWithering(double a);

// The egg cell on its way to an embryo.
struct PoEggLook {
    int cells = 1;        // 4 once the zygote divides; 0 once the fruit step has begun without it
    double radius = 1.8;  // of each cell
    double spread = 0;    // distance of the four cells from the centre
    double purple = 0;    // 0 the pink egg, 1 the purple zygote
};
PoEggLook poEggLook(const PoSectionTimes& t, double ovaryGrowth);

// The turn, in radians, that lays a cell drawn upright (its long axis down the y axis) along a
// path whose tangent is (dx, dy).
double poCellTurn(QPointF tangent);

}  // namespace zirvel::pollination
