#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::kidney {
namespace {

TEST(KdWater, FiveWholeDaysEndAsTheScreenShowsThem)
{
    struct Row {
        KdDrink drink;
        bool hot, salty;
        double urine, conc;
        int colour;
        double bloodMax, bloodMin, adhMax;
    };
    const Row rows[] = {
        {KdDrink::normal, false, false, 1.649, 459.1, 2, 300.00, 299.18, 0.386},
        {KdDrink::little, true, false, 0.711, 1006.5, 4, 315.79, 300.00, 1.000},
        {KdDrink::much, false, false, 3.120, 242.7, 1, 300.00, 296.41, 0.386},
        {KdDrink::normal, false, true, 1.266, 650.3, 3, 302.37, 300.00, 0.593},
        {KdDrink::little, false, false, 0.912, 830.8, 3, 305.83, 300.00, 0.868},
    };
    for (const Row& r : rows) {
        KdWaterDay day(r.drink, r.hot, r.salty);
        EXPECT_EQ(day.run(100), KdWaterDay::kSteps);
        EXPECT_EQ(day.run(100), 0);
        SCOPED_TRACE(kdDrinkKey(r.drink) + std::string(r.hot ? " hot" : "") + (r.salty ? " salty" : ""));
        EXPECT_NEAR(day.urineVolume(), r.urine, 5e-4);
        EXPECT_NEAR(day.urineConc(), r.conc, 0.05);
        EXPECT_EQ(day.colourIndex(), r.colour);
        EXPECT_NEAR(day.bloodMax(), r.bloodMax, 0.005);
        EXPECT_NEAR(day.bloodMin(), r.bloodMin, 0.005);
        EXPECT_NEAR(day.adhMax(), r.adhMax, 5e-4);
        EXPECT_EQ(day.bloodHistory().size(), 97u);
        EXPECT_EQ(day.adhHistory().size(), 97u);
        EXPECT_TRUE(day.over());
    }
}

TEST(KdWater, ATargetClockTurnsSmallCallsIntoWholeSteps)
{
    // A frame at 60 Hz asks for 0.05 h: four frames take no step, the fifth takes one.
    KdWaterDay day;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(day.run(0.05), 0);
    EXPECT_EQ(day.run(0.05), 1);
    EXPECT_EQ(day.hour(), 0.25);
    // 475 more such frames end the day with the same result as one call.
    int steps = 1;
    for (int i = 0; i < 475; ++i)
        steps += day.run(0.05);
    EXPECT_EQ(steps, KdWaterDay::kSteps);
    KdWaterDay once;
    once.run(24);
    EXPECT_EQ(day.urineVolume(), once.urineVolume());
    EXPECT_EQ(day.bloodHistory(), once.bloodHistory());
}

TEST(KdWater, BeforeAnyStepTheUrineReadsFromTheAdh)
{
    const KdWaterDay day;
    EXPECT_DOUBLE_EQ(day.urineConc(), 485);
    EXPECT_EQ(day.colourIndex(), 2);
    EXPECT_FALSE(day.started());
    EXPECT_DOUBLE_EQ(KdWaterDay::adhFor(307.8), 1);
    EXPECT_NEAR(KdWaterDay::adhFor(295.8), 0, 1e-12);
    EXPECT_EQ(KdWaterDay::adhFor(250), 0);
    const std::pair<double, int> colours[] = {{50, 0}, {100, 0}, {320, 1}, {430, 2}, {1200, 5}, {2000, 5}};
    for (const auto& [conc, index] : colours)
        EXPECT_EQ(kdUrineColourIndex(conc), index) << conc;
}

TEST(KdWater, DialysisClearsUreaAndUnmatchedGlucose)
{
    KdDialysis d(false);
    d.setHours(4);
    EXPECT_NEAR(d.bloodLeft(KdKind::urea), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(d.bloodLeft(KdKind::glucose), std::exp(-0.8), 1e-15);
    EXPECT_EQ(d.bloodLeft(KdKind::protein), 1);
    KdDialysis matched(true);
    matched.setHours(4);
    EXPECT_EQ(matched.bloodLeft(KdKind::glucose), 1);
    d.setHours(5);
    EXPECT_EQ(d.hours(), 4);
    d.setHours(-1);
    EXPECT_EQ(d.hours(), 0);
}

}  // namespace
}  // namespace zirvel::kidney
