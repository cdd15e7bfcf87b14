#include "app/features/labs/bio_yogurt/model/bio_yogurt_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::labs::bio_yogurt;

namespace {

BioYogurtLab made(BioYogurtTemp temp, bool wrapped, double hours = 8)
{
    BioYogurtLab lab;
    lab.reset(temp);
    lab.toggleStarter();
    if (wrapped)
        lab.toggleWrap();
    lab.advance(hours);
    return lab;
}

// Holds the tilt button for `seconds` at `hz` frames a second.
BioYogurtTilt hold(BioYogurtLab& lab, double seconds, double hz, int* drips = nullptr)
{
    BioYogurtTilt tilt;
    const int frames = int(std::lround(seconds * hz));
    for (int i = 0; i < frames; ++i) {
        const auto s = tilt.step(lab, 1 / hz, true);
        if (drips && s.drip)
            ++*drips;
    }
    return tilt;
}

}  // namespace

TEST(BioYogurtModel, EightHoursEndByTheMilkAndTheBlanket)
{
    struct Case {
        BioYogurtTemp temp;
        bool wrapped;
        double ph, thickness;
        bool set;
        std::array<bool, 3> stars;
        BioYogurtTemp tryNext;
        BioYogurtCase outcome;
    };
    const Case cases[] = {
        {BioYogurtTemp::warm, true, 4.4, 1, true, {true, true, true}, BioYogurtTemp::hot, BioYogurtCase::set},
        {BioYogurtTemp::warm, false, 6.0, 0.3, false, {true, false, false}, BioYogurtTemp::warm, BioYogurtCase::cooled},
        {BioYogurtTemp::hot, true, 6.6, 0, false, {false, true, false}, BioYogurtTemp::warm, BioYogurtCase::hotKilled},
        {BioYogurtTemp::cold, false, 6.5, 0.05, false, {false, false, false}, BioYogurtTemp::warm, BioYogurtCase::cold},
    };
    for (const Case& c : cases) {
        const BioYogurtLab lab = made(c.temp, c.wrapped);
        SCOPED_TRACE(testing::Message() << int(c.temp) << (c.wrapped ? " wrapped" : ""));
        EXPECT_NEAR(lab.ph(), c.ph, 1e-9);
        EXPECT_NEAR(lab.thickness(), c.thickness, 1e-9);
        EXPECT_EQ(lab.isSet(), c.set);
        EXPECT_EQ(lab.stars(), c.stars);
        EXPECT_EQ(lab.tryNext(), c.tryNext);
        EXPECT_EQ(lab.outcome(), c.outcome);
    }
    BioYogurtLab plain;
    plain.reset(BioYogurtTemp::warm);
    plain.toggleWrap();
    plain.advance(8);
    EXPECT_DOUBLE_EQ(plain.ph(), 6.6) << "no starter, no acid";
}

TEST(BioYogurtModel, WarmWrappedMilkSetsAtFiveHoursNineAndAThirdSecondsIntoTheLapse)
{
    BioYogurtLab lab = made(BioYogurtTemp::warm, true, 0);
    EXPECT_FALSE(lab.advance(4.999).isSet());
    EXPECT_TRUE(lab.advance(0.001).isSet());
    EXPECT_DOUBLE_EQ(lab.ph(), 4.6);
    // On the page eight hours take 15 s: the 60 Hz frame the milk sets on.
    BioYogurtLab run = made(BioYogurtTemp::warm, true, 0);
    int frame = 0;
    while (!run.isSet() && frame < 900) {
        ++frame;
        run.advance(8.0 * frame / 900 - run.hours);
    }
    EXPECT_NEAR(frame / 60.0, 9.375, 1.0 / 60);
    EXPECT_EQ(run.tryNext(), BioYogurtTemp::warm) << "set but not yet after eight hours";
}

TEST(BioYogurtModel, ThePhCurvesAreStraightBetweenTheirPointsAndFlatBeyond)
{
    const auto set = bioYogurtCurve(BioYogurtCase::set);
    const std::pair<double, double> rows[] = {{-1, 6.6}, {0, 6.6}, {0.5, 6.5}, {2.5, 5.7}, {4.5, 4.75}, {8, 4.4}, {9, 4.4}};
    for (auto [h, ph] : rows)
        EXPECT_NEAR(bioYogurtInterp(set, h), ph, 1e-9) << h;
}

TEST(BioYogurtModel, TheMagnifierCountsBacteriaByTheirGrowth)
{
    struct Case {
        bool dead;
        double growth;
        int count;
    };
    const Case cases[] = {{true, 1, 4}, {false, 0, 4}, {false, 1, 18}, {false, 0.25, 8}, {false, 0.04, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(bioYogurtBacteria(c.dead, c.growth), c.count) << c.growth;
}

TEST(BioYogurtModel, TheTiltedJarHoldsLessAsItTips)
{
    EXPECT_DOUBLE_EQ(bioYogurtMaxLevel(0), 1);
    EXPECT_DOUBLE_EQ(bioYogurtMaxLevel(-0.3), 1);
    EXPECT_NEAR(bioYogurtMaxLevel(0.75), 0.534, 0.001);
    EXPECT_GT(bioYogurtMaxLevel(0.510), kBioYogurtStartLevel);
    EXPECT_LT(bioYogurtMaxLevel(0.511), kBioYogurtStartLevel);
    EXPECT_DOUBLE_EQ(bioYogurtMaxLevel(2), bioYogurtMaxLevel(1.2));
}

TEST(BioYogurtModel, AHeldTiltRampsUpSpillsLiquidMilkAndLeavesYogurtInThePot)
{
    BioYogurtLab milk = made(BioYogurtTemp::warm, false);
    BioYogurtTilt tilt;
    bool first = false;
    for (int i = 0; i < 27; ++i)  // 0.45 s at 60 Hz
        first = tilt.step(milk, 1 / 60.0, true).firstTilt || first;
    EXPECT_NEAR(tilt.t, 1, 1e-9);
    EXPECT_NEAR(tilt.theta(), BioYogurtTilt::kMaxAngle, 1e-9);
    EXPECT_TRUE(first);
    EXPECT_TRUE(milk.tilted);
    // Never faster than a quarter of the jar a second.
    double before = milk.level;
    double strongest = 0;
    for (int i = 0; i < 90; ++i) {
        tilt.step(milk, 1 / 60.0, true);
        EXPECT_LE(before - milk.level, 0.25 / 60 + 1e-12);
        before = milk.level;
        strongest = std::max(strongest, tilt.pour);
    }
    // Down to what the jar holds at full tilt, a little lower for the slosh, and no further.
    EXPECT_LT(milk.level, bioYogurtMaxLevel(BioYogurtTilt::kMaxAngle) + 1e-9);
    EXPECT_GT(milk.level, 0.45);
    EXPECT_GT(strongest, 0.9);
    EXPECT_LT(tilt.pour, 0.1) << "the stream dies once nothing more runs out";
    // Back upright in 0.45 s; the spilled milk stays spilled.
    const double spilt = milk.level;
    for (int i = 0; i < 30; ++i)
        tilt.step(milk, 1 / 60.0, false);
    EXPECT_EQ(tilt.t, 0);
    EXPECT_NEAR(milk.level, spilt, 0.05);

    BioYogurtLab yogurt = made(BioYogurtTemp::warm, true);
    const BioYogurtTilt still = hold(yogurt, 2, 60);
    EXPECT_EQ(yogurt.level, kBioYogurtStartLevel);
    EXPECT_EQ(still.pour, 0);
    EXPECT_EQ(still.slosh, 0);
    EXPECT_TRUE(yogurt.tilted);
}

TEST(BioYogurtModel, SpillingSoundsADripEveryHalfSecondAndAgreesAtEveryFrameRate)
{
    double levels[3];
    const double rates[] = {30, 60, 144};
    for (int i = 0; i < 3; ++i) {
        BioYogurtLab milk = made(BioYogurtTemp::cold, false);
        int drips = 0;
        hold(milk, 2, rates[i], &drips);
        levels[i] = milk.level;
        // Milk runs out from about 0.3 s, once the tilt passes 0.51 rad, for under a second.
        EXPECT_GE(drips, 1) << rates[i];
        EXPECT_LE(drips, 2) << rates[i];
    }
    EXPECT_NEAR(levels[0], levels[1], 0.02);
    EXPECT_NEAR(levels[2], levels[1], 0.02);
    EXPECT_LT(levels[1], 0.54);
    // A frame after a stall moves at most 0.1 s.
    BioYogurtLab milk = made(BioYogurtTemp::cold, false);
    BioYogurtTilt tilt;
    tilt.step(milk, 5, true);
    EXPECT_NEAR(tilt.t, 0.1 / BioYogurtTilt::kRampS, 1e-9);
}

TEST(BioYogurtModel, BackToTheWaitStartsTheJarAfresh)
{
    BioYogurtLab milk = made(BioYogurtTemp::warm, false);
    hold(milk, 2, 60);
    milk.resetWait();
    EXPECT_EQ(milk.hours, 0);
    EXPECT_FALSE(milk.tilted);
    EXPECT_EQ(milk.level, kBioYogurtStartLevel);
    EXPECT_TRUE(milk.starter) << "the choices stay";
}

TEST(BioYogurtModel, TheStageLayoutKeepsTheJarInTheStage)
{
    for (BioYogurtStep step : {BioYogurtStep::milk, BioYogurtStep::starter, BioYogurtStep::wait, BioYogurtStep::tilt})
        for (auto [w, h] : {std::pair{458.0, 343.0}, std::pair{300.0, 240.0}, std::pair{800.0, 500.0}}) {
            const BioYogurtGeo g(w, h, step);
            SCOPED_TRACE(testing::Message() << w << "x" << h << " step " << int(step));
            EXPECT_GE(g.cx - 68 * g.u, 0);
            EXPECT_LE(g.cx + 84 * g.u, w);
            EXPECT_LE(140 * g.u, g.floorTop);
            if (step == BioYogurtStep::wait)
                EXPECT_LE(g.cx + 84 * g.u, g.zoomCx() - g.zoomR + 1e-9);
        }
}
