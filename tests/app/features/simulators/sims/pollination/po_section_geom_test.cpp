#include "app/features/simulators/sims/pollination/model/po_section_geom.h"

#include <QTransform>
#include <gtest/gtest.h>
#include <numbers>

namespace zirvel::pollination {
namespace {

PoFertilisation doneUpTo(PoStep last)
{
    PoFertilisation f;
    for (PoStep s : kPoSteps) {
        f.tryStep(s);
        if (s == last)
            break;
    }
    return f;
}

TEST(PoSectionGeom, OnlyTheAnimatingStepIsPartWay)
{
    const PoFertilisation f = doneUpTo(PoStep::enter);
    const PoSectionTimes t = poSectionTimes(f, PoStep::enter, 0.4);
    EXPECT_EQ(t.land, 1);
    EXPECT_EQ(t.tube, 1);
    EXPECT_DOUBLE_EQ(t.enter, 0.4);
    EXPECT_EQ(t.fuse, 0);
    EXPECT_EQ(poSectionTimes(f, PoStep::enter, 1.7).enter, 1) << "clamped";
    EXPECT_EQ(poSectionTimes(f, std::nullopt, 0).enter, 1);
    EXPECT_EQ(poSectionTimes(PoFertilisation(), PoStep::land, 0.5).land, 0) << "a step not done stays at 0";
}

TEST(PoSectionGeom, TheEggFusesThenDividesAndTheFlowerWithersIntoAFruit)
{
    struct Row {
        PoStep last;
        double stepT;
        int cells;
        double radius;
        double purple;
    };
    const Row rows[] = {
        {PoStep::enter, 1, 1, 1.8, 0},  {PoStep::fuse, 0.3, 1, 1.8, 0}, {PoStep::fuse, 0.6, 1, 1.8, 0},
        {PoStep::fuse, 0.8, 1, 2.1, 0.5}, {PoStep::fuse, 1, 1, 2.4, 1},  {PoStep::divide, 0.5, 4, 1.3, 1},
    };
    for (const Row& row : rows) {
        const PoSectionTimes t = poSectionTimes(doneUpTo(row.last), row.last, row.stepT);
        const PoEggLook egg = poEggLook(t, 1);
        EXPECT_EQ(egg.cells, row.cells) << poStepKey(row.last) << ' ' << row.stepT;
        EXPECT_NEAR(egg.radius, row.radius, 1e-12) << poStepKey(row.last) << ' ' << row.stepT;
        EXPECT_NEAR(egg.purple, row.purple, 1e-12);
    }
    EXPECT_NEAR(poEggLook(poSectionTimes(doneUpTo(PoStep::divide), PoStep::divide, 0.5), 1).spread, 0.65, 1e-12);

    const PoWithering fresh = poWithering(0);
    EXPECT_EQ(fresh.egg, QPointF(3.4, 13.4));
    EXPECT_EQ(fresh.centralCell, QPointF(-0.2, 12.4));
    const PoWithering fruit = poWithering(1);
    EXPECT_DOUBLE_EQ(fruit.ovaryGrowth, 1.35);
    EXPECT_DOUBLE_EQ(fruit.ovaryShift.y(), -7.6);
    EXPECT_DOUBLE_EQ(fruit.fall.y(), 24.8);
    EXPECT_NEAR(fruit.egg.x(), 3.4 * 1.35, 1e-12) << "the egg moves with the swelling ovary";
    EXPECT_NEAR(fruit.egg.y(), 21 + (13.4 - 21) * 1.35 - 7.6, 1e-12);
}

TEST(PoSectionGeom, CellsLieAlongTheTubeOnItsDiagonalParts)
{
    // An upright cell: its long axis runs down the y axis.
    const QPointF axis(0, 1);
    for (QPointF tangent : {QPointF(1, 1), QPointF(0, 1), QPointF(1, 0), QPointF(-1, 1), QPointF(0.3, 2)}) {
        QTransform turn;
        turn.rotateRadians(poCellTurn(tangent));
        const QPointF along = turn.map(axis);
        const double len = std::hypot(tangent.x(), tangent.y());
        EXPECT_NEAR(along.x(), tangent.x() / len, 1e-12) << tangent.x() << ',' << tangent.y();
        EXPECT_NEAR(along.y(), tangent.y() / len, 1e-12);
    }
    const PoSectionFit flat = poSectionFit({600, 120});
    EXPECT_DOUBLE_EQ(flat.scale, 0.5);
    EXPECT_EQ(flat.offset, QPointF(225, 0));
}

}  // namespace
}  // namespace zirvel::pollination
