#include "app/features/simulators/sims/gas_properties/model/gas_box.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

using namespace zirvel::gp;
using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

namespace {

bool inside(const GasSim& sim)
{
    for (const GasParticle& p : sim.particles())
        if (p.x < sim.wall() + 0.014 || p.x > 0.956 || p.y < 0.064 || p.y > 0.936)
            return false;
    return true;
}

}  // namespace

TEST(GasSim, HeatSetsOneSpeedPerKindAndTheTemperatureWhateverTheMix)
{
    EXPECT_NEAR(gasHeatSpeed(0.5, false), 0.605, 1e-12);
    EXPECT_NEAR(gasHeatSpeed(0.5, true), 0.8556, 1e-4);

    SeededRandom random(1);
    GasSim empty(random);
    EXPECT_EQ(temperatureK(empty), 0);

    const struct {
        const char* mix;
        int heavy, light;
    } mixes[] = {{"heavy", 10, 0}, {"light", 0, 10}, {"mixed", 22, 8}};
    for (const auto& mix : mixes) {
        GasSim sim(random);
        sim.pump(mix.heavy, 0.2);
        sim.pump(mix.light, 0.9, true);
        const std::pair<double, double> rows[] = {{0.0, 26.99}, {0.5, 304.90}, {1.0, 883.73}};
        for (const auto& [heat, kelvin] : rows) {
            sim.setHeat(heat);
            EXPECT_NEAR(temperatureK(sim), kelvin, 0.005) << mix.mix << " " << heat;
            sim.step(0.03);
            EXPECT_NEAR(temperatureK(sim), kelvin, 0.005) << "bounces keep speeds";
        }
    }
}

TEST(GasSim, PumpDrawsDirectionThenPlaceInTheEntryStrip)
{
    ScriptedRandom script({0.25, 0.5, 0.0});
    GasSim sim(script);
    sim.pump(1, 0.5, true);
    const GasParticle& p = sim.particles()[0];
    EXPECT_NEAR(p.x, 0.88, 1e-12);
    EXPECT_NEAR(p.y, 0.064, 1e-12);
    EXPECT_NEAR(p.vx, 0, 1e-12);
    EXPECT_NEAR(p.vy, gasHeatSpeed(0.5, true), 1e-12);
    EXPECT_TRUE(p.light);
    EXPECT_EQ(script.draws(), 3);
}

TEST(GasSim, RemovingMoreThanThereAreEmptiesTheBoxAndPumpingStillWorks)
{
    SeededRandom random(2);
    GasSim sim(random);
    sim.pump(5, 0.5);
    sim.pump(3, 0.5, true);
    sim.removeSome(3);
    for (const GasParticle& p : sim.particles())
        EXPECT_FALSE(p.light) << "the latest leave first";
    sim.removeSome(8);
    EXPECT_EQ(sim.count(), 0);
    sim.pump(8, 0.5);
    EXPECT_EQ(sim.count(), 8);
}

TEST(GasSim, PistonPushesParticlesToItsFaceWithoutTouchingVelocities)
{
    SeededRandom random(3);
    GasSim sim(random);
    sim.pump(60, 0.5);
    for (int i = 0; i < 120; ++i)
        sim.step(1.0 / 60);
    std::vector<std::pair<double, double>> before;
    for (const GasParticle& p : sim.particles())
        before.emplace_back(p.vx, p.vy);
    const double pressure = sim.pressure();
    sim.setWall(0.5);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_GE(sim.particles()[i].x, 0.514);
        EXPECT_EQ(std::pair(sim.particles()[i].vx, sim.particles()[i].vy), before[i]);
    }
    EXPECT_EQ(sim.pressure(), pressure);
}

TEST(GasSim, PressureIsASixPercentAverageOfTheWallMomentum)
{
    SeededRandom random(4);
    GasSim sim(random);
    EXPECT_EQ(sim.pressure(), 0);
    sim.pump(40, 0.5);
    for (int i = 0; i < 30; ++i)
        sim.step(1.0 / 60);
    ASSERT_GT(sim.pressure(), 1);
    ASSERT_TRUE(inside(sim));
    const double p = sim.pressure();
    sim.step(0);
    EXPECT_NEAR(sim.pressure(), 0.94 * p, 1e-12);

    // One particle moving straight into the right wall.
    ScriptedRandom script({0, 0.9, 0.5});
    GasSim one(script);
    one.pump(1, 0.5);
    one.step(0.2);
    const double perimeter = 2 * ((0.97 - 0.1) + 0.9);
    EXPECT_NEAR(one.pressure(), 0.06 * 2 * 0.605 / (0.2 * perimeter + 1e-6), 1e-12);
    EXPECT_NEAR(one.particles()[0].x, 0.956, 1e-12);
    EXPECT_LT(one.particles()[0].vx, 0);
}

TEST(GasSim, EveryParticleStaysInsideAfterEveryStep)
{
    for (const std::uint64_t seed : {5u, 6u, 7u}) {
        for (const double heat : {0.0, 0.5, 1.0}) {
            for (const double wall : {0.08, 0.3, 0.5}) {
                SeededRandom random(seed);
                GasSim sim(random);
                sim.pump(40, heat);
                sim.pump(20, heat, true);
                sim.setWall(wall);
                for (int i = 0; i < 200; ++i) {
                    sim.step(0.04 * ((i % 5) + 1) / 5);
                    ASSERT_TRUE(inside(sim)) << seed << " " << heat << " " << wall << " " << i;
                }
            }
        }
    }
}

TEST(GasSim, ASecondOfTicksIsTheSameBoxAtThirtySixtyAndOneFortyFourHertz)
{
    auto run = [](int hz) {
        SeededRandom random(8);
        GasSim sim(random);
        sim.pump(40, 0.5);
        GasFrames frames;
        int steps = 0;
        for (int k = 0; k <= hz; ++k)
            steps += frames.tick(sim, platform::time::Micros(k * 1'000'000LL / hz));
        EXPECT_EQ(steps, 60) << hz;
        return sim;
    };
    const GasSim reference = run(60);
    for (const int hz : {30, 144}) {
        const GasSim sim = run(hz);
        EXPECT_EQ(sim.pressure(), reference.pressure()) << hz;
        for (int i = 0; i < sim.count(); ++i) {
            EXPECT_EQ(sim.particles()[size_t(i)].x, reference.particles()[size_t(i)].x) << hz;
            EXPECT_EQ(sim.particles()[size_t(i)].y, reference.particles()[size_t(i)].y) << hz;
        }
    }
}

TEST(GasScreenRules, PumpCapHeatWordGaugeAndLawConstant)
{
    EXPECT_EQ(gasCountAfterPump(159, 8), 167);
    EXPECT_EQ(gasCountAfterPump(159, 6), 165);
    EXPECT_EQ(gasCountAfterPump(160, 8), 160);
    EXPECT_EQ(gasCountAfterPump(167, 6), 167);

    EXPECT_EQ(gasHeatWord(0.33), "хүйтэн");
    EXPECT_EQ(gasHeatWord(0.34), "дунд");
    EXPECT_EQ(gasHeatWord(0.66), "дунд");
    EXPECT_EQ(gasHeatWord(0.67), "халуун");

    EXPECT_NEAR(gaugeNeedleAngle(0), 0.86 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(gaugeNeedleAngle(25), 2.14 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(gaugeNeedleAngle(90), 2.14 * std::numbers::pi, 1e-12);
    EXPECT_EQ(gaugeFraction(-3), 0);

    EXPECT_DOUBLE_EQ(gasHoldConstant(GasHold::temperature, 10, 0.87, 305), 8.7);
    EXPECT_DOUBLE_EQ(gasHoldConstant(GasHold::volume, 10, 0.87, 250), 0.04);
    EXPECT_DOUBLE_EQ(gasHoldConstant(GasHold::volume, 3, 0.87, 0), 3) << "an empty box divides by 1";
    EXPECT_DOUBLE_EQ(gasHoldConstant(GasHold::nothing, 0, 0.87, 305), 0) << "right after a reset";
}

TEST(GasScreenRules, LawCurveHasFortyOnePointsClampedAtTheTopAndTheDotStaysInside)
{
    EXPECT_TRUE(gasLawCurve(GasHold::nothing, 5).empty());
    const auto boyle = gasLawCurve(GasHold::temperature, 8.7);
    ASSERT_EQ(boyle.size(), 41u);
    EXPECT_NEAR(boyle.front().first, 0.05 / 0.9, 1e-12);
    EXPECT_EQ(boyle.front().second, 1) << "8.7 / 0.05 is far above the top of 25";
    EXPECT_NEAR(boyle.back().second, 8.7 / 0.9 / 25, 1e-12);
    for (size_t i = 1; i < boyle.size(); ++i)
        EXPECT_LE(boyle[i].second, boyle[i - 1].second);
    // With the volume held the plot reaches the law's own pressure at 900 K: the line P = k·T runs
    // straight to the top corner, never along the top edge, and the dot sits on it.
    struct Case {
        double k;
        double top;
    };
    for (const Case c : {Case{0.04, 36}, Case{0.01, 25}, Case{0.1, 90}}) {
        SCOPED_TRACE(c.k);
        EXPECT_DOUBLE_EQ(gasLawTop(GasHold::volume, c.k), c.top);
        const auto gayLussac = gasLawCurve(GasHold::volume, c.k);
        ASSERT_EQ(gayLussac.size(), 41u);
        EXPECT_EQ(gayLussac.front(), std::pair(0.0, 0.0));
        for (const auto& [x, y] : gayLussac)
            EXPECT_NEAR(y, c.k * 900 * x / c.top, 1e-12) << x;
        for (const double kelvin : {300.0, 600.0, 900.0}) {
            const auto [x, y] = gasLawDot(GasHold::volume, c.k, 0.5, c.k * kelvin, kelvin);
            EXPECT_NEAR(x, kelvin / 900, 1e-12);
            EXPECT_NEAR(y, c.k * kelvin / c.top, 1e-12);
        }
    }
    EXPECT_EQ(gasLawDot(GasHold::volume, 0.04, 0.5, 60, 1200), std::pair(1.0, 1.0));
    EXPECT_EQ(gasLawDot(GasHold::temperature, 8.7, 0.45, 12.5, 300), std::pair(0.5, 0.5));
}
