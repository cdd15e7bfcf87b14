#include "app/features/simulators/sims/rutherford/model/ras_sim.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>

namespace zirvel {
namespace {

using platform::app::ScriptedRandom;
constexpr double kStep = 1.0 / 60;

// The stage empties itself only at the keep zone, so a test particle is followed by its serial.
const RasAlpha* find(const RasSim& sim, int serial)
{
    for (const RasAlpha& a : sim.alphas()) {
        if (a.serial == serial)
            return &a;
    }
    return nullptr;
}

TEST(RasSim, SpawnsEverySeventhStepAtAnyDisplayRate)
{
    for (double hz : {60.0, 30.0, 144.0}) {
        SCOPED_TRACE(hz);
        ScriptedRandom random({0.5});
        RasSim sim(random);
        std::vector<int> spawnSteps;
        int steps = 0;
        size_t seen = 0;
        while (steps < 22) {
            const int ran = sim.frame(79, false, 1.0 / hz, 0.49);
            for (int i = 0; i < ran; ++i)
                ++steps;
            if (sim.alphas().size() > seen) {
                seen = sim.alphas().size();
                spawnSteps.push_back(steps);
            }
        }
        // At 30 Hz two steps run per frame, so a spawn is seen at the end of its frame.
        const std::vector<int> expected =
            hz == 30.0 ? std::vector<int>{8, 14, 22} : std::vector<int>{7, 14, 21};
        EXPECT_EQ(spawnSteps, expected);
        ASSERT_FALSE(sim.alphas().empty());
        EXPECT_DOUBLE_EQ(sim.alphas().front().vel.x(), 0);
    }
}

TEST(RasSim, LaunchesAcrossTheMiddleOfTheStage)
{
    ScriptedRandom random({0.0, 0.5, 0.999999});
    EXPECT_DOUBLE_EQ(RasSim::launchX(random), 0.14);
    EXPECT_DOUBLE_EQ(RasSim::launchX(random), 0.5);
    EXPECT_LT(RasSim::launchX(random), 0.86);
}

TEST(RasSim, AStillStepMovesNothingButStillRecordsTrails)
{
    ScriptedRandom random({0.5});
    RasSim sim(random);
    sim.add({0.3, 0.7}, {0, -0.4});
    sim.step(79, true, 0, 0.49);
    sim.step(79, true, 0, 0.49);
    ASSERT_EQ(sim.alphas().size(), 1u);
    const RasAlpha& a = sim.alphas().front();
    EXPECT_EQ(a.pos, QPointF(0.3, 0.7));
    EXPECT_EQ(a.vel, QPointF(0, -0.4));
    EXPECT_EQ(a.trail, std::deque<QPointF>({{0.3, 0.7}, {0.3, 0.7}}));
    EXPECT_EQ(sim.spawnClock(), 0);
}

TEST(RasSim, ALateFrameCountsAsTheLongestFrame)
{
    ScriptedRandom random({0.5});
    RasSim sim(random);
    EXPECT_EQ(sim.frame(79, false, 0.5, 0.49), 2);  // 0.04 s: two steps, a third carried
    EXPECT_NEAR(sim.spawnClock(), 2 * kStep, 1e-12);
    EXPECT_EQ(sim.frame(79, false, kStep, 0.49), 1);
    EXPECT_EQ(sim.frame(79, false, 0.01, 0.49), 1);  // the carried share makes up the step
    EXPECT_EQ(sim.frame(79, false, 0, 0.49), 0);
}

TEST(RasSim, DropsParticlesOnAndBeyondTheKeepZoneEdge)
{
    struct Case {
        QPointF pos;
        bool kept;
    };
    const Case cases[] = {
        {{1.12, 0.5}, false},  {{1.1199, 0.5}, true}, {{0.5, -0.12}, false}, {{0.5, -0.1199}, true},
        {{-0.12, 0.5}, false}, {{0.5, 1.12}, false},  {{0.5, 1.03}, true},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({0.5});
        RasSim sim(random);
        sim.add(c.pos, {0, 0});
        sim.step(79, false, 0, 0.49);
        EXPECT_EQ(sim.alphas().size(), c.kept ? 1u : 0u) << c.pos.x() << ", " << c.pos.y();
    }
}

TEST(RasSim, TrailsKeepTheirNewestSeventyPointsAndEmptyWhenSwitchedOff)
{
    ScriptedRandom random({0.5});
    RasSim sim(random);
    sim.add({0.2, 1.0}, {0, -0.05});
    std::vector<QPointF> positions;
    for (int i = 0; i < 100; ++i) {
        sim.step(0, true, kStep, 0.49);
        positions.push_back(find(sim, 1)->pos);
    }
    const RasAlpha* a = find(sim, 1);
    ASSERT_EQ(a->trail.size(), 70u);
    EXPECT_EQ(a->trail.front(), positions[30]);
    EXPECT_EQ(a->trail.back(), positions.back());
    for (const RasAlpha& other : sim.alphas())
        EXPECT_LE(other.trail.size(), 70u);

    sim.clearTrails();
    for (const RasAlpha& other : sim.alphas())
        EXPECT_TRUE(other.trail.empty());
    sim.step(0, false, kStep, 0.49);
    EXPECT_TRUE(find(sim, 1)->trail.empty());
    sim.step(0, true, kStep, 0.49);
    EXPECT_EQ(find(sim, 1)->trail, std::deque<QPointF>({find(sim, 1)->pos}));
}

TEST(RasSim, TheEnergyReachesOnlyParticlesSpawnedAfterIt)
{
    ScriptedRandom random({0.5});
    RasSim sim(random);
    for (int i = 0; i < 7; ++i)
        sim.step(0, false, kStep, rasSpeed(0));
    ASSERT_EQ(sim.alphas().size(), 1u);
    for (int i = 0; i < 7; ++i)
        sim.step(0, false, kStep, rasSpeed(1));
    ASSERT_EQ(sim.alphas().size(), 2u);
    EXPECT_DOUBLE_EQ(sim.alphas()[0].vel.y(), -0.3);
    EXPECT_DOUBLE_EQ(sim.alphas()[1].vel.y(), -0.68);
}

TEST(RasSim, ClearEmptiesTheStageAndRestartsTheSpawnClock)
{
    ScriptedRandom random({0.5});
    RasSim sim(random);
    for (int i = 0; i < 10; ++i)
        sim.step(79, true, kStep, 0.49);
    ASSERT_FALSE(sim.alphas().empty());
    sim.clear();
    EXPECT_TRUE(sim.alphas().empty());
    EXPECT_EQ(sim.spawnClock(), 0);
}

TEST(RasSim, NeutronsAndEnergyWords)
{
    // Gold-197, calcium-40, silver-107, technetium-98 and fermium-257 (no stable isotope), none
    // outside the slider's range.
    const std::pair<int, int> neutrons[] = {{79, 118}, {20, 20}, {47, 60}, {43, 55}, {100, 157}, {1, 0}, {101, 0}};
    for (auto [p, n] : neutrons)
        EXPECT_EQ(rasNeutrons(p), n) << p;
    const std::pair<double, const char*> words[] = {{0, "бага"},    {0.33, "бага"}, {0.34, "дунд"},
                                                    {0.66, "дунд"}, {0.67, "их"},   {1, "их"}};
    for (auto [e, w] : words)
        EXPECT_STREQ(rasEnergyWord(e), w) << e;
}

// One alpha against the hyperbola of Coulomb scattering: k = 79 × 7.5e-6, v = 0.49, impact
// parameter b; the app's own steps carry it from launch to the keep-zone edge.
struct Exit {
    RasAlpha last;
    double angularMomentum0 = 0;
};

Exit fly(double b, double hz)
{
    ScriptedRandom random({0.9});
    RasSim sim(random);
    const double v = rasSpeed(0.5);
    sim.add({RasSim::kNucleusX + b, RasSim::kLaunchY}, {0, -v});
    Exit out;
    out.angularMomentum0 = b * -v;
    out.last = sim.alphas().front();
    for (int frame = 0; frame < 100000; ++frame) {
        sim.frame(79, false, 1.0 / hz, v);
        const RasAlpha* a = find(sim, 1);
        if (!a)
            break;
        out.last = *a;
    }
    return out;
}

TEST(RasSim, FollowsTheCoulombHyperbolaAtAnyDisplayRate)
{
    const double k = 79 * RasSim::kForcePerProton;
    const double v = rasSpeed(0.5);
    const double d = 2 * k / (v * v);
    for (double hz : {60.0, 30.0, 144.0}) {
        for (double b : {0.05, 0.01, 0.002, 0.0}) {
            SCOPED_TRACE(testing::Message() << hz << " Hz, b " << b);
            const Exit e = fly(b, hz);
            const RasAlpha& a = e.last;
            const double dx = a.pos.x() - RasSim::kNucleusX;
            const double dy = a.pos.y() - RasSim::kNucleusY;
            // The last state seen is at most one display frame from the edge.
            const double frame = std::ceil(60 / hz - 1e-9) * kStep;
            EXPECT_FALSE(RasSim::inKeepZone(a.pos + a.vel * frame)) << "not at the edge";
            EXPECT_NEAR(dx * a.vel.y() - dy * a.vel.x(), e.angularMomentum0, 1e-9);

            const double nearest = d / 2 * (1 + std::sqrt(1 + std::pow(2 * b / d, 2)));
            EXPECT_NEAR(a.nearest, nearest, 0.02 * nearest);

            const double deflection = b > 0 ? 2 * std::atan(k / (v * v * b)) : std::numbers::pi;
            const double measured = std::atan2(std::abs(a.vel.x()), -a.vel.y());
            EXPECT_NEAR(measured, deflection, 0.02 * deflection);
            EXPECT_NEAR(std::hypot(a.vel.x(), a.vel.y()), v, 0.02 * v);
            if (b == 0)
                EXPECT_EQ(a.pos.x(), RasSim::kNucleusX);
        }
    }
}

// A head-on alpha turns where its kinetic energy is all spent against the repulsion: ½v² = k/d
// less what the launch point already holds, d = kZe²/(½mv²) in the stage's units, for every
// nucleus and energy the sliders reach (the lightest nucleus at the top energy turns closest).
TEST(RasSim, AHeadOnAlphaTurnsWhereItsEnergyRunsOut)
{
    const double r0 = RasSim::kLaunchY - RasSim::kNucleusY;
    for (int protons : {20, 37, 79, 100}) {
        for (double energy : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(testing::Message() << protons << " protons, energy " << energy);
            ScriptedRandom random({0.9});
            RasSim sim(random);
            const double v = rasSpeed(energy);
            const double k = protons * RasSim::kForcePerProton;
            sim.add({RasSim::kNucleusX, RasSim::kLaunchY}, {0, -v});
            RasAlpha last = sim.alphas().front();
            for (int frame = 0; frame < 2000; ++frame) {
                sim.frame(protons, false, kStep, v);
                const RasAlpha* a = find(sim, 1);
                if (!a)
                    break;
                last = *a;
            }
            const double turn = 1 / (v * v / (2 * k) + 1 / r0);
            EXPECT_NEAR(last.nearest, turn, 0.02 * turn);
            EXPECT_GT(last.vel.y(), 0.95 * v) << "it comes back at its launch speed";
        }
    }
}

TEST(RasSim, AParticleOnTheNucleusIsPushedOutFinitely)
{
    RasAlpha a;
    a.pos = {RasSim::kNucleusX, RasSim::kNucleusY};
    const int steps = RasSim::advance(a, kStep, 100 * RasSim::kForcePerProton);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, RasSim::kMostSubSteps);
    EXPECT_TRUE(std::isfinite(a.pos.y()) && std::isfinite(a.vel.y()));
    EXPECT_LT(a.pos.y(), RasSim::kNucleusY);  // the first push goes up, away from the source
}

}  // namespace
}  // namespace zirvel
