#include "app/features/simulators/sims/diffusion/model/diffusion_box.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::df;
using platform::app::SeededRandom;

namespace {

bool withinLimits(const DiffusionSim& sim)
{
    for (const DiffParticle& p : sim.particles) {
        double low = kDiffEdge, high = 1 - kDiffEdge;
        if (sim.divided)
            (p.blue ? high : low) = p.blue ? kDiffBlueLimit : kDiffRedLimit;
        if (p.position.x() < low || p.position.x() > high || p.position.y() < kDiffEdge ||
            p.position.y() > 1 - kDiffEdge)
            return false;
    }
    return true;
}

}  // namespace

TEST(DiffusionSim, ResetPutsEachKindOnItsOwnSideBlueFirst)
{
    SeededRandom random(1);
    DiffusionSim sim(random);
    sim.divided = false;
    sim.reset(15, 15);
    ASSERT_EQ(sim.particles.size(), 30u);
    EXPECT_TRUE(sim.divided);
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(sim.particles[i].blue, i < 15) << i;
    EXPECT_TRUE(withinLimits(sim));
    EXPECT_EQ(sim.count(true, true), 15);
    EXPECT_EQ(sim.count(true, false), 0);
    EXPECT_EQ(sim.count(false, true), 0);
    EXPECT_EQ(sim.count(false, false), 15);
    for (const DiffParticle& p : sim.particles)
        EXPECT_NEAR(std::hypot(p.velocity.x(), p.velocity.y()), 1, 1e-12);
}

TEST(DiffusionSim, EdgesAndWallClampExactlyAndFlipOnlyTheSign)
{
    struct Case {
        const char* name;
        bool divided;
        DiffParticle particle;
        QPointF position, velocity;
    } cases[] = {
        {"left edge", true, {{0.02, 0.5}, {-0.6, 0.8}, true}, {kDiffEdge, 0.5 + 0.8 * 0.1}, {0.6, 0.8}},
        {"bottom edge", false, {{0.5, 0.98}, {0, 1}, false}, {0.5, 1 - kDiffEdge}, {0, -1}},
        {"blue at the wall", true, {{0.48, 0.5}, {1, 0}, true}, {kDiffBlueLimit, 0.5}, {-1, 0}},
        {"red at the wall", true, {{0.52, 0.5}, {-1, 0}, false}, {kDiffRedLimit, 0.5}, {1, 0}},
        {"no wall once removed", false, {{0.48, 0.5}, {1, 0}, true}, {0.58, 0.5}, {1, 0}},
        {"vx 0 stays 0 at the wall", true, {{0.49, 0.5}, {0, 1}, true}, {kDiffBlueLimit, 0.6}, {0, 1}},
    };
    for (const Case& c : cases) {
        DiffusionSim sim;
        sim.divided = c.divided;
        sim.particles = {c.particle};
        sim.step(0.1, 1);
        const DiffParticle& p = sim.particles[0];
        EXPECT_NEAR(p.position.x(), c.position.x(), 1e-12) << c.name;
        EXPECT_NEAR(p.position.y(), c.position.y(), 1e-12) << c.name;
        EXPECT_EQ(p.velocity, c.velocity) << c.name;
    }
}

TEST(DiffusionSim, CountsChangeOneKindOldestFirst)
{
    SeededRandom random(2);
    DiffusionSim sim(random);
    sim.reset(15, 15);
    const std::vector<DiffParticle> before = sim.particles;
    sim.setCount(true, 10);
    ASSERT_EQ(sim.particles.size(), 25u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(sim.particles[i].position, before[i + 5].position) << "newest ten kept";
    sim.setCount(true, 0);
    EXPECT_EQ(sim.count(true, true) + sim.count(true, false), 0);
    EXPECT_EQ(sim.count(false, false), 15);
    sim.setCount(true, 5);
    EXPECT_EQ(sim.count(true, true), 5) << "new blue appear on the left while the wall stands";

    DiffParticle middle{{0.5, 0.5}, {0, 1}, true};
    sim.particles = {middle};
    EXPECT_EQ(sim.count(true, false), 1) << "x = 0.5 counts as right";
    EXPECT_EQ(diffSpeed(300), 0.32);
    EXPECT_NEAR(diffSpeed(100), 0.185, 5e-4);
    EXPECT_NEAR(diffSpeed(600), 0.453, 5e-4);
}

// With the wall the counts never change; without it each kind ends up evenly split on average.
// A minute is too short for the average to settle; five minutes is enough.
TEST(DiffusionSim, MixesEvenlyOnlyAfterTheWallGoes)
{
    SeededRandom random(7);
    DiffusionSim sim(random);
    sim.reset(15, 15);
    for (int i = 0; i < 600; ++i) {
        sim.step(1.0 / 60, 0.32);
        ASSERT_EQ(sim.count(true, true), 15);
        ASSERT_EQ(sim.count(false, false), 15);
    }
    ASSERT_TRUE(withinLimits(sim));
    sim.divided = false;
    double blueLeft = 0, redLeft = 0;
    const int frames = 300 * 60;
    for (int i = 0; i < frames; ++i) {
        sim.step(1.0 / 60, 0.32);
        blueLeft += sim.count(true, true) / 15.0;
        redLeft += sim.count(false, true) / 15.0;
    }
    EXPECT_TRUE(withinLimits(sim));
    EXPECT_NEAR(blueLeft / frames, 0.5, 0.05);
    EXPECT_NEAR(redLeft / frames, 0.5, 0.05);
}

TEST(DiffusionSim, FramesRunWholeStepsFromACappedTime)
{
    DiffusionSim sim;
    sim.particles = {{{0.1, 0.5}, {1, 0}, true}};
    DiffFrames frames;
    EXPECT_EQ(frames.tick(sim, 0, 0.3), 0);
    EXPECT_EQ(frames.tick(sim, 5'000'000, 0.3), 2) << "a stall counts as 0.04 s";
    EXPECT_NEAR(sim.particles[0].position.x(), 0.1 + 0.3 * 2 / 60.0, 1e-12);
}
