#include "app/features/simulators/sims/exercise/model/ex_cell_geometry.h"
#include "app/features/simulators/sims/exercise/model/ex_wrist_geometry.h"

#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

TEST(ExWristGeometryTest, TheArteryTheArcsAndTheHandFollowTheBeat)
{
    const ExWristLook still = exWristLook({1.0, 2.0}, 3.5);
    EXPECT_EQ(still.wave, 0) << "beats older than 1.2 s add nothing";
    EXPECT_EQ(still.arteryAlpha, 0.32);
    EXPECT_EQ(still.arteryWidth, 7);
    EXPECT_EQ(still.handLift, 0);
    EXPECT_TRUE(still.arcs.empty());
    EXPECT_EQ(exWristLook({5.0}, 4.9).wave, 0) << "a beat still to come adds nothing";

    const ExWristLook beat = exWristLook({10.0}, 10.06);
    EXPECT_NEAR(beat.wave, 1.07, 0.01);
    EXPECT_EQ(beat.strength, 1);
    EXPECT_NEAR(beat.arteryAlpha, 0.62, 1e-12);
    EXPECT_NEAR(beat.arteryWidth, 11.5, 0.05);
    EXPECT_NEAR(beat.handLift * kExForearmScale, 2.7, 0.05) << "design units";
    ASSERT_EQ(beat.arcs.size(), 4u);
    EXPECT_EQ(beat.arcs[0].centre, QPointF(34.5, -15));
    EXPECT_EQ(beat.arcs[2].centre, QPointF(-50.5, -15));
    EXPECT_NEAR(beat.arcs[0].degrees.start, 50.02, 0.01);
    EXPECT_NEAR(beat.arcs[0].degrees.sweep, -99.98, 0.01);
    EXPECT_NEAR(beat.arcs[2].degrees.start, 50.02 - 180, 0.01);
    EXPECT_DOUBLE_EQ(beat.arcs[1].alpha, 0.6);

    double widest = 0;
    for (double t = 10; t < 10.4; t += 0.005)
        widest = std::max(widest, exWristLook({10.0, 10.05, 10.1}, t).arteryWidth);
    EXPECT_EQ(widest, 7 * (1 + 0.6 * 1.2)) << "close beats add up to at most 1.2";
}

TEST(ExCellGeometryTest, OxygenBloodAndLacticAcidShowAsDotsAtFixedPlaces)
{
    ExCell cell;
    cell.time = 2;
    EXPECT_EQ(exCapillaryOxygen(cell).size(), 14u);
    EXPECT_EQ(exFibreOxygen(cell).size(), 6u);
    EXPECT_EQ(exSarcomereShift(cell), 0);
    EXPECT_EQ(exRedCells(0)[0].at, QPointF(22, 14));
    EXPECT_EQ(exRedCells(2)[0].at, QPointF(82, 14)) << "blood moves right at 30 a second";
    EXPECT_EQ(exRedCells(12)[0].at, QPointF(22, 14)) << "and comes back in after 360";
    cell.o2 = 0;
    EXPECT_TRUE(exCapillaryOxygen(cell).empty());
    EXPECT_TRUE(exFibreOxygen(cell).empty());
    cell.lactic = 55;
    const auto dots = exLacticDots(cell);
    EXPECT_EQ(dots.size(), 40u);
    cell.lactic = 3;
    EXPECT_EQ(exLacticDots(cell)[2], dots[2]) << "a dot keeps its place as the count changes";
    cell.working = true;
    cell.time = 0.25;
    EXPECT_NEAR(exSarcomereShift(cell), 3 * std::sin(1.5), 1e-12);
}

TEST(ExCellGeometryTest, EachGlucoseTravelsAndItsAtpLabelFades)
{
    ExCell cell;
    cell.events = {{0, ExFate::aerobic}, {0.5, ExFate::anaerobic}, {1.0, ExFate::aerobic}};
    cell.time = 1.4;  // ages 1.4, 0.9 and 0.4
    ExCellEvents e = exCellEvents(cell);
    ASSERT_EQ(e.tokens.size(), 1u);
    EXPECT_EQ(e.tokens[0].at, (kExGlucoseEntry + kExMito0) / 2) << "third event, even position";
    ASSERT_EQ(e.labels.size(), 2u);
    EXPECT_TRUE(e.labels[0].aerobic);
    EXPECT_NEAR(e.labels[0].alpha, 1 - 0.6 / 1.4, 1e-12);
    EXPECT_EQ(e.products.size(), 3u);
    EXPECT_FALSE(e.labels[1].aerobic);
    EXPECT_NEAR(e.labels[1].at.y(), 150 - 12 * 0.2 / 1.4, 1e-12);

    struct Age {
        ExFate fate;
        double age;
        double alpha;
    };
    for (const Age a : {Age{ExFate::aerobic, 0.8, 1}, Age{ExFate::aerobic, 2.2, 0},
                        Age{ExFate::anaerobic, 0.7, 1}, Age{ExFate::anaerobic, 2.1, 0}}) {
        ExCell one;
        one.events = {{0, a.fate}};
        one.time = a.age;
        const ExCellEvents out = exCellEvents(one);
        ASSERT_EQ(out.labels.size(), 1u) << a.age;
        EXPECT_NEAR(out.labels[0].alpha, a.alpha, 1e-12) << a.age;
    }

    // When the oldest event leaves the list, a token in flight turns to the other mitochondrion.
    cell.events.erase(cell.events.begin());
    e = exCellEvents(cell);
    ASSERT_EQ(e.tokens.size(), 1u);
    EXPECT_EQ(e.tokens[0].at, (kExGlucoseEntry + kExMito1) / 2);
}

}  // namespace
}  // namespace zirvel::exercise
