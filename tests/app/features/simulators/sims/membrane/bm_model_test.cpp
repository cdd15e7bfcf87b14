#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zirvel::membrane {
namespace {

using platform::app::ScriptedRandom;

constexpr double kFrame = 1.0 / 60;

TEST(BmDiffusionModel, ResetPlacesTheChosenKindsAndClampsTheCounts)
{
    struct Case {
        BmKinds kinds;
        int left, right;
        int smallLeft, smallRight, largeLeft, largeRight;
    };
    const Case cases[] = {
        {BmKinds::small, 40, 0, 40, 0, 0, 0},
        {BmKinds::both, 40, 0, 40, 0, 13, 0},
        {BmKinds::large, 40, 0, 0, 0, 20, 0},
        {BmKinds::both, 75, 30, 60, 30, 20, 10},
        {BmKinds::large, 5, -4, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        BmDiffusion d;
        d.kinds = c.kinds;
        d.left = c.left;
        d.right = c.right;
        d.reset();
        SCOPED_TRACE(::testing::Message() << int(c.kinds) << " " << c.left << "/" << c.right);
        EXPECT_EQ(d.smallLeft(), c.smallLeft);
        EXPECT_EQ(d.smallRight(), c.smallRight);
        EXPECT_EQ(d.largeLeft(), c.largeLeft);
        EXPECT_EQ(d.largeRight(), c.largeRight);
        EXPECT_EQ(d.left, c.left) << "the setting keeps what was written";
        for (const BmParticle& p : d.particles) {
            const double r = p.large ? kBmLargeRadius : kBmSmallRadius;
            const double o = p.x < 1 ? 0 : 1;
            EXPECT_GE(p.x - o, r + 0.02 - 1e-12);
            EXPECT_LE(p.x - o, 1 - r - 0.02 + 1e-12);
            EXPECT_NEAR(std::hypot(p.dx, p.dy), 1, 1e-12);
        }
        ASSERT_EQ(d.samples.size(), 1u);
        EXPECT_EQ(d.samples[0].left, c.smallLeft);
    }
}

TEST(BmDiffusionModel, SubstepsKeepASmallParticleWithinItsTravelLimit)
{
    BmDiffusion d;
    d.tempC = 20;
    EXPECT_EQ(d.speedFactor(), 1);
    const struct {
        double tempC;
        int substeps;
    } cases[] = {{5, 2}, {25, 2}, {60, 3}};
    for (const auto& c : cases) {
        d.tempC = c.tempC;
        EXPECT_EQ(d.substeps(kFrame), c.substeps) << c.tempC << " °C";
        EXPECT_LE(d.speedFactor() * kBmBaseSpeed * kFrame / c.substeps, kBmSubstepTravel);
    }
    EXPECT_EQ(d.substeps(0), 1);
}

TEST(BmDiffusionModel, LongRunsKeepWallsSidesCountsAndABoundedHistory)
{
    BmDiffusion d(3);
    d.kinds = BmKinds::both;
    d.left = 60;
    d.right = 20;
    d.tempC = 60;
    d.pores = 12;
    d.reset();
    std::vector<bool> largeOnLeft;
    for (const BmParticle& p : d.particles) {
        if (p.large)
            largeOnLeft.push_back(p.x < 1);
    }
    for (int i = 0; i < 60 * 90; ++i) {
        d.step(kFrame);
        ASSERT_LE(d.samples.size(), size_t(kBmMaxSamples));
    }
    size_t k = 0;
    for (const BmParticle& p : d.particles) {
        const double r = p.large ? kBmLargeRadius : kBmSmallRadius;
        EXPECT_GE(p.y, r);
        EXPECT_LE(p.y, 1 - r);
        EXPECT_GE(p.x, r);
        EXPECT_LE(p.x, 2 - r);
        if (p.large)
            EXPECT_EQ(p.x < 1, largeOnLeft[k++]) << "a large particle changed sides";
    }
    // Only small particles are counted, and every one that changed side was counted.
    EXPECT_GT(d.passedRight, 0);
    EXPECT_EQ(d.smallRight() - 20, d.passedRight - d.passedLeft);
    EXPECT_EQ(d.largeLeft() + d.largeRight(), 27);
}

TEST(BmDiffusionModel, TheHistoryHalvesWhenItOutgrowsItsLimit)
{
    BmDiffusion d;
    for (int i = 0; i < 319; ++i)
        d.step(0.25);
    EXPECT_EQ(d.samples.size(), 320u);
    d.step(0.25);
    EXPECT_EQ(d.samples.size(), 161u);
    EXPECT_EQ(d.sampleEvery, 0.5);
    EXPECT_EQ(d.samples.front().t, 0);
    EXPECT_DOUBLE_EQ(d.samples[1].t, 0.5);
    EXPECT_DOUBLE_EQ(d.samples.back().t, 80);
}

TEST(BmDiffusionModel, EquilibriumStartsWhereTheUnbrokenBalanceBegan)
{
    struct Case {
        BmKinds kinds;
        int left, right;
        bool reached;
    };
    const Case cases[] = {
        {BmKinds::small, 40, 0, true},
        {BmKinds::small, 30, 30, true},
        {BmKinds::large, 40, 10, false},
        {BmKinds::small, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "/" << c.right);
        BmDiffusion d(5);
        d.kinds = c.kinds;
        d.left = c.left;
        d.right = c.right;
        d.reset();
        const int tolerance = std::max(2, int(std::lround(0.15 * (c.left + c.right))));
        std::vector<std::pair<double, int>> gaps;  // time, |left − right| after each step
        for (int i = 0; i < 60 * 120 && !d.equilibriumAt; ++i) {
            d.step(kFrame);
            gaps.emplace_back(d.time, std::abs(d.smallLeft() - d.smallRight()));
        }
        ASSERT_EQ(d.equilibriumAt.has_value(), c.reached);
        if (!c.reached) {
            EXPECT_EQ(d.passedLeft + d.passedRight, 0);
            EXPECT_EQ(d.smallLeft() + d.smallRight(), 0);
            EXPECT_GT(d.samples.size(), 200u);
            EXPECT_EQ(d.balancedFor, 0);
            continue;
        }
        const double start = *d.equilibriumAt;
        EXPECT_NEAR(d.time - start, kBmSettleSeconds, kFrame + 1e-9);
        for (const auto& [t, gap] : gaps) {
            if (t > start + 1e-9)
                EXPECT_LE(gap, tolerance) << "at " << t;
            else if (t > start - 1e-9)
                EXPECT_GT(gap, tolerance) << "the balance began after a break at " << t;
        }
        if (c.left == c.right)
            EXPECT_EQ(start, 0);
        const double fixed = start;
        for (int i = 0; i < 120; ++i)
            d.step(kFrame);
        EXPECT_EQ(*d.equilibriumAt, fixed) << "set once per run";
    }
}

TEST(BmDiffusionModel, TheMembraneReflectsOrPassesAParticleReachingIt)
{
    // One particle heading right, no other draws: its substep ends exactly on the membrane.
    struct Case {
        double y;
        double x;
        int passedRight;
        double dx;
    };
    const Case cases[] = {
        {0.2, 0.9999, 0, -1},  // between pores: reflected onto the line, then put back left
        {0.3, 1.0, 1, 1},      // in front of a pore: through
    };
    for (const Case& c : cases) {
        BmDiffusion d(std::make_unique<ScriptedRandom>(std::vector<double>{0.99}));
        d.left = 0;
        d.tempC = 20;
        d.reset();
        const double travel = kBmBaseSpeed / 128;
        double x0 = 1 - travel;
        while (x0 + travel < 1)
            x0 = std::nextafter(x0, 2.0);
        while (x0 + travel > 1)
            x0 = std::nextafter(x0, 0.0);
        ASSERT_EQ(x0 + travel, 1.0);
        d.particles = {BmParticle{x0, c.y, 1, 0, false}};
        d.step(1.0 / 128);
        EXPECT_EQ(d.particles[0].x, c.x) << "y " << c.y;
        EXPECT_EQ(d.particles[0].dx, c.dx);
        EXPECT_EQ(d.passedRight, c.passedRight);
        EXPECT_EQ(d.passedLeft, 0);
    }
}

TEST(BmDiffusionModel, TheSameSeedAndStepsRepeatARunAndResetsDoNot)
{
    BmDiffusion a(11), b(11);
    for (BmDiffusion* d : {&a, &b}) {
        d->kinds = BmKinds::both;
        d->reset();
    }
    for (double dt : {kFrame, 1.0 / 30, 0.05, 1.0 / 144, kFrame}) {
        a.step(dt);
        b.step(dt);
    }
    ASSERT_EQ(a.particles.size(), b.particles.size());
    for (size_t i = 0; i < a.particles.size(); ++i) {
        EXPECT_EQ(a.particles[i].x, b.particles[i].x);
        EXPECT_EQ(a.particles[i].y, b.particles[i].y);
    }
    const double firstX = a.particles[0].x;
    a.reset();
    EXPECT_NE(a.particles[0].x, firstX) << "the generator goes on across resets";
}

TEST(BmOsmosisModel, SolutionPotentialAndEquilibria)
{
    EXPECT_NEAR(kBmPi0, 710.05, 0.005);
    EXPECT_NEAR(bmSolutionPsi(5), -3944.73, 0.005);
    EXPECT_EQ(bmSolutionPsi(0), 0);
    const struct {
        double pct, plantV;
    } plant[] = {{0, 1.0916}, {0.5, 1.0405}, {0.9, 1.0}, {1, 0.915}, {2, 0.5325}, {5, 0.303}};
    for (const auto& c : plant)
        EXPECT_NEAR(BmPlantCell::equilibriumV(bmSolutionPsi(c.pct)), c.plantV, 5e-4) << c.pct << " %";
    EXPECT_EQ(BmPlantCell::equilibriumV(-1e7), 0.1501);
    EXPECT_NEAR(BmPlantCell::turgorAt(BmPlantCell::equilibriumV(0)), 641, 1);
    EXPECT_NEAR(BmPlantCell::psi(1), -kBmPi0, 1e-9);
    EXPECT_NEAR(BmRedCell::equilibriumV(bmSolutionPsi(0.9)), 1.0, 1e-12);
    EXPECT_NEAR(BmRedCell::equilibriumV(bmSolutionPsi(5)), 0.508, 5e-4);
    EXPECT_TRUE(std::isinf(BmRedCell::equilibriumV(bmSolutionPsi(0))));

    const struct {
        double pct;
        BmTonicity tonicity;
    } tonicity[] = {{0, BmTonicity::hypo},      {0.84, BmTonicity::hypo},
                    {0.85, BmTonicity::iso},    {0.9500000000000001, BmTonicity::iso},
                    {0.96, BmTonicity::hyper}, {5, BmTonicity::hyper}};
    for (const auto& c : tonicity)
        EXPECT_EQ(bmTonicity(c.pct), c.tonicity) << c.pct;
}

TEST(BmOsmosisModel, CellsSettleIntoTheirStates)
{
    const struct {
        double pct;
        BmPlantState plant;
        BmRbcState rbc;
    } cases[] = {
        {0.9, BmPlantState::flaccid, BmRbcState::normal},
        {0, BmPlantState::turgid, BmRbcState::burst},
        {0.5, BmPlantState::turgid, BmRbcState::swollen},
        {5, BmPlantState::plasmolysed, BmRbcState::crenated},
    };
    for (const auto& c : cases) {
        BmPlantCell plant;
        BmRedCell rbc;
        for (int i = 0; i < 60 * 30; ++i) {
            plant.step(kFrame, c.pct);
            rbc.step(kFrame, c.pct);
        }
        EXPECT_EQ(plant.state(), c.plant) << c.pct << " %";
        EXPECT_EQ(rbc.state(), c.rbc) << c.pct << " %";
        EXPECT_NEAR(plant.v, BmPlantCell::equilibriumV(bmSolutionPsi(c.pct)), 1e-6);
    }
}

TEST(BmOsmosisModel, TheRedCellBurstsOnceAndStaysBurstUntilRenewed)
{
    BmRedCell rbc;
    double before = rbc.v;
    while (!rbc.burst) {
        before = rbc.v;
        rbc.step(kFrame, 0);
        ASSERT_LT(rbc.v, 2);
    }
    EXPECT_LT(before, kBmRbcBurstV);
    EXPECT_GE(rbc.v, kBmRbcBurstV);
    const double burstV = rbc.v;
    for (int i = 0; i < 600; ++i)
        rbc.step(kFrame, 5);
    EXPECT_EQ(rbc.state(), BmRbcState::burst);
    EXPECT_EQ(rbc.v, burstV);
    EXPECT_EQ(rbc.rate, 0);
    rbc.renew();
    EXPECT_EQ(rbc.state(), BmRbcState::normal);
    EXPECT_EQ(rbc.v, 1);
}

TEST(BmOsmosisModel, AZeroStepChangesNothingAndARefillShowsAsPositiveRate)
{
    BmPlantCell plant;
    BmRedCell rbc;
    for (int i = 0; i < 600; ++i) {
        plant.step(kFrame, 5);
        rbc.step(kFrame, 5);
    }
    const double pv = plant.v, rv = rbc.v;
    plant.step(0, 0);
    rbc.step(0, 0);
    EXPECT_EQ(plant.v, pv);
    EXPECT_EQ(rbc.v, rv);
    EXPECT_EQ(plant.rate, 0);
    EXPECT_EQ(rbc.rate, 0);
    plant.step(kFrame, 0);
    EXPECT_EQ(plant.state(), BmPlantState::plasmolysed);
    EXPECT_GT(plant.rate, 0.004);
}

TEST(BmOsmosisModel, CellVolumesAfterOneSecondDoNotDependOnTheFrameRate)
{
    for (double pct : {0.0, 0.5, 2.0, 5.0}) {
        double plantAt60 = 0, rbcAt60 = 0;
        for (int hz : {60, 30, 144}) {
            BmPlantCell plant;
            BmRedCell rbc;
            for (int i = 0; i < hz; ++i) {
                plant.step(1.0 / hz, pct);
                rbc.step(1.0 / hz, pct == 0 ? 0.5 : pct);  // pure water would burst it mid-second
            }
            if (hz == 60) {
                plantAt60 = plant.v;
                rbcAt60 = rbc.v;
                continue;
            }
            EXPECT_NEAR(plant.v, plantAt60, 1e-12) << pct << " % at " << hz << " Hz";
            EXPECT_NEAR(rbc.v, rbcAt60, 1e-12) << pct << " % at " << hz << " Hz";
        }
    }
}

TEST(BmPotatoModel, ARunTakesFifteenDrawsInOrder)
{
    // b = 0.5 puts the isotonic point at 0.27; every mass draw gives 2.45 g, every noise 0.
    ScriptedRandom rng(std::vector<double>(15, 0.5));
    const BmPotatoRun run = bmPotatoRun(rng);
    EXPECT_EQ(rng.draws(), 15);
    for (double m : run.before)
        EXPECT_EQ(m, 2.45);
    EXPECT_DOUBLE_EQ(run.after[0], 2.79);  // +14 % in water
    EXPECT_DOUBLE_EQ(run.after[3], 2.40);  // 0.3: a little above the isotonic point
    EXPECT_NEAR(run.pct()[0], (2.79 - 2.45) / 2.45 * 100, 1e-12);
    EXPECT_NEAR(run.crossing(), 0.27, 0.02);
    EXPECT_EQ(std::lround(bmTissuePsi(0.27)), -669);

    const BmPotatoRun again = bmPotatoRun(4);
    EXPECT_EQ(again.after, bmPotatoRun(4).after);
    EXPECT_NE(bmPotatoRun(1).before, bmPotatoRun(2).before);
    EXPECT_NE(bmPotatoRun(2).before, bmPotatoRun(3).before);
}

TEST(BmPotatoModel, ZeroCrossingAndItsFallback)
{
    using P = std::array<double, kBmTubes>;
    const struct {
        P pct;
        double crossing;
    } cases[] = {
        {{14, 9, 4, -1, -6, -10, -13}, 0.28},
        {{5, 3, 0, -2, -5, -8, -9}, 0.2},      // a change of exactly 0 starts the fall
        {{3, -1, 2, -4, -6, -8, -9}, 0.075},   // the first fall counts
        {{9, 8, 7, 6, 5, 4, 3}, 0.6},          // all gains: the smallest change
        {{-1, -2, -3, -4, -5, -6, -7}, 0.0},   // all losses
        {{-2, 5, 2, 2, 3, 4, 5}, 0.0},         // a tie goes to the first
        {{-3, -1, 1, 2, 3, 4, 5}, 0.1},        // rising through zero is no crossing
    };
    for (const auto& c : cases)
        EXPECT_NEAR(bmZeroCrossing(c.pct), c.crossing, 1e-12) << c.crossing;
}

TEST(BmPotatoModel, GuessesSnapToHalfHundredthsAndCountWithinThreeHundredths)
{
    EXPECT_TRUE(bmIsotonicOk(0.45, 0.43));
    EXPECT_FALSE(bmIsotonicOk(0.45, 0.41));
    EXPECT_TRUE(bmIsotonicOk(0.27, 0.27));
    const struct {
        double c, guess;
    } cases[] = {{-0.1, 0}, {0, 0}, {0.7, 0.6}, {0.6, 0.6}, {0.2712, 0.27}, {0.2726, 0.275}, {0.4474, 0.445}};
    for (const auto& c : cases)
        EXPECT_EQ(bmSnapGuess(c.c), c.guess) << c.c;
    for (int i = 0; i <= 700; ++i) {
        const double g = bmSnapGuess(i / 1000.0 - 0.05);
        EXPECT_NEAR(200 * g, std::round(200 * g), 1e-9);
        EXPECT_GE(g, 0);
        EXPECT_LE(g, 0.6);
    }
}

}  // namespace
}  // namespace zirvel::membrane
