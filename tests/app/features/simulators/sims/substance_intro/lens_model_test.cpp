#include "app/features/simulators/sims/substance_intro/model/lens_model.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zirvel::si;

namespace {

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

class Lens : public ::testing::Test {
protected:
    platform::time::FakeTime time;
};

TEST_F(Lens, TheStoneIsALatticeOf105SitesIn13RowsThatOnlyTrembles)
{
    LensModel lens;
    ASSERT_EQ(lens.selected(), 0);
    ASSERT_EQ(lens.positions().size(), 105u);
    std::set<double> rows;
    for (const QPointF& p : lens.homes())
        rows.insert(std::round(p.y() * 1e6));
    EXPECT_EQ(rows.size(), 13u);
    // The rim particles reach under the lens edge.
    double farthest = 0;
    for (const QPointF& p : lens.homes())
        farthest = std::max(farthest, distance(p, kLensCentre));
    EXPECT_GT(farthest, kLensReach);
    EXPECT_LT(farthest, kLensReach + 0.045);

    for (int frame = 0; frame < 240; ++frame) {
        time.advanceMs(17);
        lens.step();
        for (std::size_t i = 0; i < lens.positions().size(); ++i) {
            EXPECT_LE(std::abs(lens.positions()[i].x() - lens.homes()[i].x()), kTremble + 1e-12);
            EXPECT_LE(std::abs(lens.positions()[i].y() - lens.homes()[i].y()), kTremble + 1e-12);
        }
    }
    // The tremble follows the stopwatch: the same instant gives the same picture.
    const auto now = lens.positions();
    lens.step();
    EXPECT_EQ(lens.positions(), now);
    time.advanceMs(100);
    lens.step();
    EXPECT_NE(lens.positions(), now);

    // The lattice does not depend on the generator: water shown between, the stone comes back alike.
    const auto homes = lens.homes();
    lens.select(1);
    for (int i = 0; i < 30; ++i)
        lens.step();
    lens.select(0);
    EXPECT_EQ(lens.homes(), homes);
    lens.select(0);
    EXPECT_EQ(lens.homes(), homes);
}

TEST_F(Lens, WaterCrowdsLowInTheLensAndKeepsItsSpeed)
{
    LensModel lens;
    lens.select(1);
    const SiStuff& water = lens.stuff();
    const double surface = water.radius + 0.3, wall = kLensReach - water.radius;
    ASSERT_LE(lens.positions().size(), 44u);
    ASSERT_GE(lens.positions().size(), 30u);
    for (std::size_t j = 0; j < lens.positions().size(); ++j)
        for (std::size_t k = j + 1; k < lens.positions().size(); ++k)
            EXPECT_GE(distance(lens.positions()[j], lens.positions()[k]), 2.05 * water.radius - 1e-12);
    for (int tick = 0; tick < 300; ++tick) {
        for (std::size_t i = 0; i < lens.positions().size(); ++i) {
            lens.moveLiquid(i);
            const QPointF p = lens.positions()[i];
            EXPECT_GE(p.y(), surface - 1e-12);
            EXPECT_LE(distance(p, kLensCentre), wall + 1e-12);
            const QPointF v = lens.velocities()[i];
            EXPECT_LE(std::hypot(v.x(), v.y()), water.speed + 1e-12);
        }
        lens.separatePairs();
    }
    // Pushed apart, no two overlap by much after a step.
    int overlapping = 0;
    for (std::size_t j = 0; j < lens.positions().size(); ++j)
        for (std::size_t k = j + 1; k < lens.positions().size(); ++k)
            overlapping += distance(lens.positions()[j], lens.positions()[k]) < 1.5 * water.radius;
    EXPECT_EQ(overlapping, 0);
    // Pressing water again lays it out anew.
    const auto before = lens.positions();
    lens.select(1);
    EXPECT_NE(lens.positions(), before);
}

TEST_F(Lens, AirIsSparseAndBouncesOffTheLensWall)
{
    LensModel lens;
    lens.select(1);
    lens.select(2);
    const SiStuff& air = lens.stuff();
    EXPECT_EQ(air.radius, 0.035);
    ASSERT_LE(lens.positions().size(), 14u);
    ASSERT_GE(lens.positions().size(), 8u);
    for (std::size_t j = 0; j < lens.positions().size(); ++j) {
        EXPECT_LE(distance(lens.positions()[j], kLensCentre), kLensReach - air.radius);
        for (std::size_t k = j + 1; k < lens.positions().size(); ++k)
            EXPECT_GE(distance(lens.positions()[j], lens.positions()[k]), 0.175 - 1e-12);
    }
    for (int i = 0; i < 600; ++i) {
        lens.step();
        for (const QPointF& p : lens.positions())
            EXPECT_LE(distance(p, kLensCentre), 0.435 + 1e-12);
    }

    // Over the wall: put on the circle, the outward part of the velocity turned inward.
    struct Case {
        QPointF position, velocity;
        QPointF placed, bounced;
    };
    const Case cases[] = {
        {{0.95, 0.5}, {0.01, 0.02}, {0.935, 0.5}, {-0.01, 0.02}},
        {{0.5, 0.0}, {0.0, -0.03}, {0.5, 0.065}, {0.0, 0.03}},
        {{0.95, 0.5}, {-0.01, 0.0}, {0.935, 0.5}, {-0.01, 0.0}},  // already heading in
        {{0.6, 0.5}, {0.02, 0.0}, {0.6, 0.5}, {0.02, 0.0}},       // inside: untouched
    };
    for (const Case& c : cases) {
        QPointF p = c.position, v = c.velocity;
        lensKeep(p, v, 0.435);
        EXPECT_NEAR(p.x(), c.placed.x(), 1e-12);
        EXPECT_NEAR(p.y(), c.placed.y(), 1e-12);
        EXPECT_NEAR(v.x(), c.bounced.x(), 1e-12);
        EXPECT_NEAR(v.y(), c.bounced.y(), 1e-12);
    }
}

// The ticker's elapsed times at `hz` for one second, on whole microseconds as the pulses are.
std::vector<platform::time::Micros> pulses(int hz)
{
    std::vector<platform::time::Micros> out;
    for (int i = 0; i <= hz; ++i)
        out.push_back(platform::time::Micros(std::llround(i * 1e6 / hz)));
    return out;
}

TEST_F(Lens, OneSecondLooksAlikeAt30_60And144Hz)
{
    for (int stuff : {1, 2}) {
        std::vector<std::vector<QPointF>> after;
        for (int hz : {30, 60, 144}) {
            LensModel lens;
            lens.select(stuff);
            int steps = 0;
            for (platform::time::Micros at : pulses(hz))
                steps += lens.tick(at);
            EXPECT_EQ(steps, 60) << hz;
            after.push_back(lens.positions());
        }
        EXPECT_EQ(after[0], after[1]) << stuff;
        EXPECT_EQ(after[2], after[1]) << stuff;
    }
}

}  // namespace
