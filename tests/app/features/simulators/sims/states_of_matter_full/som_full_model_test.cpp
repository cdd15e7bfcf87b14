#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::somf;
using zirvel::som::kGas;
using zirvel::som::kLiquid;
using zirvel::som::kSolid;
using zirvel::som::somKelvinText;
using platform::app::SeededRandom;

TEST(SomPhaseDiagram, TheCurvesMeetAtTheTriplePointAndBoilAtNormalPressureOnSixteenTwentyNinths)
{
    EXPECT_NEAR(vapExponent(), 0.471583, 1e-6);
    EXPECT_NEAR(vapTAt(kP0), 16.0 / 29, 1e-12);
    EXPECT_EQ(meltTAt(0.0), 6.0 / 29);
    EXPECT_EQ(meltTAt(1.0), 6.0 / 29);
    EXPECT_EQ(subTAt(kTripleP), 6.0 / 29);
    EXPECT_EQ(vapTAt(kTripleP), 6.0 / 29);
    EXPECT_EQ(subTAt(0.0), 0.0);
    for (const double p : {0.92, 0.95, 1.0})
        EXPECT_NEAR(vapTAt(p), 0.88, 1e-12) << p;
    // Both curves rise with pressure.
    for (double p = 0.01; p < 0.99; p += 0.01) {
        EXPECT_LE(subTAt(p), subTAt(p + 0.01));
        EXPECT_LE(vapTAt(p), vapTAt(p + 0.01));
    }
}

TEST(SomPhaseDiagram, PhaseAtAPoint)
{
    const double melt = 6.0 / 29;
    const struct {
        double t, p;
        int phase;
    } rows[] = {
        {0.16, kP0, kSolid},
        {melt, kP0, kLiquid},
        {std::nextafter(melt, 0.0), kP0, kSolid},
        {16.0 / 29 - 1e-9, kP0, kLiquid},
        {16.0 / 29 + 1e-9, kP0, kGas},
        {0.0, 0.0, kGas},  // at p 0 every t is gas
        {0.5, 0.0, kGas},
        {0.1, 0.1, kSolid},  // under the sublimation curve
        {0.2, 0.1, kGas},
        {std::nextafter(melt, 0.0), kTripleP, kSolid},  // the liquid's range is empty at 0.2
        {melt, kTripleP, kGas},
        {0.87, 1.0, kLiquid},
        {0.88, 1.0, kGas},
        {1.0, 1.0, kGas},
    };
    for (const auto& row : rows)
        EXPECT_EQ(phaseAt(row.t, row.p), row.phase) << row.t << " " << row.p;
    for (double p = 0; p < kTripleP; p += 0.005)
        for (double t = 0; t <= 1; t += 0.01)
            EXPECT_NE(phaseAt(t, p), kLiquid) << "no liquid below the triple pressure";
}

TEST(SomFullModel, ReadoutsAtTheStartAndAcrossTheDiagram)
{
    SeededRandom random(1);
    SomFullModel model(random);
    EXPECT_EQ(model.phase(), kSolid);
    EXPECT_EQ(somKelvinText(model.tempK()), "24 K");
    EXPECT_EQ(std::lround(model.pressureKpa()), 101);

    const struct {
        int sub;
        double t, p;
        long kpa;
        double heat;
    } rows[] = {
        {0, 0.16, kTripleP, 56, 0.12 * 0.16 + 0.1},
        {0, 0.5, 0.5, 134, 0.14 * 0.5 + 0.4},
        {0, 1.0, 1.0, 304, 0.3 + 0.66},
        {0, 0.5, 0.0, 24, 0.3 * 0.5 + 0.66},  // 4 + 40 t where everything is gas
    };
    for (const auto& row : rows) {
        model.sub = row.sub;
        model.t = row.t;
        model.p = row.p;
        EXPECT_EQ(std::lround(model.pressureKpa()), row.kpa) << row.t << " " << row.p;
        EXPECT_NEAR(model.particleHeat(), row.heat, 1e-12);
    }
    // Crossing into the gas by temperature alone raises the reading.
    model.p = kP0;
    model.t = 0.55;
    const double liquid = model.pressureKpa();
    model.t = 0.56;
    EXPECT_NEAR(model.pressureKpa() - liquid, 40 * 0.56, 1e-9);

    const struct {
        int sub;
        const char* melt;
        const char* boil;
    } kelvins[] = {{3, "273 K", "373 K"}, {0, "24 K", "27 K"}};
    for (const auto& row : kelvins) {
        model.sub = row.sub;
        model.t = 6.0 / 29;
        EXPECT_EQ(somKelvinText(model.tempK()), row.melt);
        model.t = 16.0 / 29;
        EXPECT_EQ(somKelvinText(model.tempK()), row.boil);
    }
}

TEST(SomFullModel, AFrameOutsideItsRangeStepsSixteenMillisecondsAndResetStartsOver)
{
    SeededRandom random(2);
    SomFullModel model(random);
    // The first tick (from zero), a one-second stall and a zero gap each count 0.016 s, which
    // the stepper runs as whole 1/60 s steps with the rest carried.
    EXPECT_EQ(model.tick(0), 0);
    EXPECT_EQ(model.tick(1'000'000), 1);
    EXPECT_EQ(model.tick(1'000'000), 1);
    EXPECT_EQ(model.tick(1'050'000), 3) << "0.05 s is inside the range and counts whole";

    model.setSubstance(3);
    model.t = 0.9;
    model.p = 0.1;
    model.reset();
    EXPECT_EQ(model.sub, 0);
    EXPECT_EQ(model.t, 0.16);
    EXPECT_EQ(model.p, kP0);
    // The start lattice of neon, whichever substance was shown before.
    zirvel::som::SomSim fresh;
    fresh.init(zirvel::som::kSomCount);
    EXPECT_EQ(model.sim.radius(), zirvel::som::kSomStartRadius);
    EXPECT_EQ(model.sim.particles()[0].x, fresh.particles()[0].x);
    EXPECT_EQ(model.sim.particles()[0].vy, 0);
}
