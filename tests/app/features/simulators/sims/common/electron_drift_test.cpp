#include "app/features/simulators/sims/common/model/electron_drift.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

namespace {

// The draw that gives a step component of `step` per 1/60 s.
double drawFor(double step)
{
    return 0.5 + step / 0.03;
}

ElectronDrift oneAt(QPointF at, QPointF step, DriftWalls walls)
{
    ScriptedRandom rng({at.x(), at.y(), drawFor(step.x()), drawFor(step.y())});
    return ElectronDrift(1, walls, rng);
}

}  // namespace

TEST(ElectronDrift, EachElectronDrawsItsPlaceThenItsStep)
{
    ScriptedRandom rng({0.1, 0.2, 0.9, 0.3, 0.7, 0.6, 0.5, 0.0});
    const ElectronDrift drift(2, kLatticeDriftWalls, rng);
    ASSERT_EQ(drift.positions().size(), 2u);
    EXPECT_EQ(drift.positions()[0], QPointF(0.1, 0.2));
    EXPECT_NEAR(drift.steps()[0].x(), 0.012, 1e-15);
    EXPECT_NEAR(drift.steps()[0].y(), -0.006, 1e-15);
    EXPECT_EQ(drift.positions()[1], QPointF(0.7, 0.6));
    EXPECT_NEAR(drift.steps()[1].x(), 0, 1e-15);
    EXPECT_NEAR(drift.steps()[1].y(), -0.015, 1e-15);
    EXPECT_EQ(rng.draws(), 8);
}

TEST(ElectronDrift, OnePastAWallLandsOnItTurnedAndACornerTurnsBoth)
{
    const struct {
        const char* name;
        DriftWalls walls;
        QPointF at, step;
        QPointF after, stepAfter;
    } rows[] = {
        {"right", kLatticeDriftWalls, {0.94, 0.5}, {0.012, 0.003}, {0.95, 0.503}, {-0.012, 0.003}},
        {"left", kLatticeDriftWalls, {0.055, 0.5}, {-0.012, 0}, {0.05, 0.5}, {0.012, 0}},
        {"bottom", kLatticeDriftWalls, {0.5, 0.925}, {0, 0.009}, {0.5, 0.93}, {0, -0.009}},
        {"top corner", kSeaDriftWalls, {0.045, 0.065}, {-0.012, -0.012}, {0.04, 0.06}, {0.012, 0.012}},
        {"far corner", kSeaDriftWalls, {0.955, 0.935}, {0.012, 0.012}, {0.96, 0.94}, {-0.012, -0.012}},
        {"inside", kSeaDriftWalls, {0.5, 0.5}, {0.012, -0.012}, {0.512, 0.488}, {0.012, -0.012}},
        // An opening place outside the walls already moving inwards keeps moving inwards.
        {"from outside", kLatticeDriftWalls, {0.01, 0.5}, {0.003, 0}, {0.05, 0.5}, {0.003, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ElectronDrift drift = oneAt(row.at, row.step, row.walls);
        drift.step();
        EXPECT_NEAR(drift.positions()[0].x(), row.after.x(), 1e-12);
        EXPECT_NEAR(drift.positions()[0].y(), row.after.y(), 1e-12);
        EXPECT_NEAR(drift.steps()[0].x(), row.stepAfter.x(), 1e-12);
        EXPECT_NEAR(drift.steps()[0].y(), row.stepAfter.y(), 1e-12);
    }
}

TEST(ElectronDrift, ASeededOpeningIsTheSameEveryTimeAndStaysInsideItsWalls)
{
    const struct {
        int count;
        std::uint64_t seed;
        DriftWalls walls;
    } rows[] = {{24, 7, kLatticeDriftWalls}, {28, 12, kSeaDriftWalls}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        SeededRandom a(row.seed), b(row.seed);
        ElectronDrift first(row.count, row.walls, a), again(row.count, row.walls, b);
        EXPECT_EQ(first.positions(), again.positions());
        EXPECT_EQ(first.steps(), again.steps());
        for (int s = 0; s < 600; ++s) {
            first.step();
            for (const QPointF& p : first.positions()) {
                ASSERT_GE(p.x(), row.walls.left);
                ASSERT_LE(p.x(), row.walls.right);
                ASSERT_GE(p.y(), row.walls.top);
                ASSERT_LE(p.y(), row.walls.bottom);
            }
            for (const QPointF& v : first.steps())
                ASSERT_LE(std::max(std::abs(v.x()), std::abs(v.y())), 0.015);
        }
    }
}

TEST(ElectronDrift, OneSecondIsSixtyStepsAtThirtySixtyAndAHundredFortyFourHertz)
{
    for (const auto& [count, seed] : {std::pair{24, 7}, std::pair{28, 12}}) {
        SeededRandom reference{std::uint64_t(seed)};
        ElectronDrift sixty(count, kLatticeDriftWalls, reference);
        for (int s = 0; s < 60; ++s)
            sixty.step();
        for (const int rate : {30, 60, 144}) {
            SCOPED_TRACE(std::to_string(count) + " at " + std::to_string(rate));
            SeededRandom rng{std::uint64_t(seed)};
            ElectronDrift drift(count, kLatticeDriftWalls, rng);
            int steps = 0;
            // A first frame that steps nothing, then exactly 1 s of frames.
            for (int i = 1; i <= rate + 1; ++i)
                steps += drift.tick(platform::time::Micros(std::llround(1e6 * i / rate)));
            EXPECT_EQ(steps, 60);
            EXPECT_EQ(drift.positions(), sixty.positions());
        }
    }
}
