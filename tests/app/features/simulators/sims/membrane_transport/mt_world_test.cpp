#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zirvel::membrane_transport {
namespace {

using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

constexpr double kDown = std::numbers::pi / 2;

struct Scripted {
    explicit Scripted(std::vector<double> reals)
    {
        auto rng = std::make_unique<ScriptedRandom>(std::move(reals));
        script = rng.get();
        world = std::make_unique<MtWorld>(MtWorld::lab(std::move(rng)));
    }
    ScriptedRandom* script;
    std::unique_ptr<MtWorld> world;
};

// A particle that keeps its heading for the whole test (no turn draws).
MtParticle steady(MtSpecies species, int comp, double x, double y, double heading)
{
    return {species, comp, x, y, heading, 100};
}

TEST(MtWorld, AddStopsAtTheLabCapWithoutDrawing)
{
    Scripted s({0.5});
    MtWorld& w = *s.world;
    EXPECT_EQ(w.add(MtSpecies::o2, 0, 28), 28);
    EXPECT_EQ(s.script->draws(), 28 * 4);
    EXPECT_EQ(w.add(MtSpecies::o2, 0, 5), 2);
    EXPECT_EQ(s.script->draws(), 30 * 4);
    EXPECT_EQ(w.add(MtSpecies::o2, 0, 5), 0);
    EXPECT_EQ(s.script->draws(), 30 * 4);
    // The cap is per species and side.
    EXPECT_EQ(w.add(MtSpecies::o2, 1, 5), 5);
    EXPECT_EQ(w.add(MtSpecies::co2, 0, 5), 5);
    // Every particle lands inside its side's free space, clear of the membrane.
    for (const auto& p : w.particles) {
        EXPECT_GE(p.y, w.lo(p.comp) + 0.03 - 1e-12);
        EXPECT_LE(p.y, w.hi(p.comp) - 0.03 + 1e-12);
        EXPECT_GE(p.x, 0.04);
        EXPECT_LE(p.x, 1.56);
    }
}

TEST(MtWorld, StepRunsSubstepsOfAtMostOneSixtieth)
{
    struct Row {
        double dt;
        long substeps;
        double time;
    };
    const Row rows[] = {{0.5, 15, 0.25}, {0.02, 2, 0.02}, {-1, 0, 0}, {1.0 / 60, 1, 1.0 / 60}, {0.25, 15, 0.25}};
    for (const Row& row : rows) {
        auto w = MtWorld::lab(7);
        w.step(row.dt);
        EXPECT_EQ(w.substeps, row.substeps) << row.dt;
        EXPECT_NEAR(w.time, row.time, 1e-12) << row.dt;
    }
}

TEST(MtWorld, MembraneLetsThroughOnlyWhatItsStretchAllows)
{
    struct Row {
        const char* name;
        MtSpecies species;
        bool naChannel;
        double r;
        bool crosses;
        int draws;
    };
    const Row rows[] = {
        {"Na+ on bare lipid", MtSpecies::na, false, 0.0, false, 0},
        {"glucose on bare lipid", MtSpecies::glucose, false, 0.0, false, 0},
        {"O2 on lipid, r below 0.55", MtSpecies::o2, false, 0.549, true, 1},
        {"O2 on lipid, r at 0.55", MtSpecies::o2, false, 0.55, false, 1},
        {"CO2 on lipid, r below 0.55", MtSpecies::co2, false, 0.1, true, 1},
        {"K+ at the Na+ channel", MtSpecies::k, true, 0.0, false, 0},
        {"O2 at the Na+ channel", MtSpecies::o2, true, 0.0, false, 0},
        {"Na+ at its channel, r below 0.8", MtSpecies::na, true, 0.79, true, 1},
        {"Na+ at its channel, r at 0.8", MtSpecies::na, true, 0.8, false, 1},
    };
    for (const Row& row : rows) {
        Scripted s({row.r});
        MtWorld& w = *s.world;
        if (row.naChannel)
            w.setKind(MtKind::naChannel, true);
        const double x = 0.224;
        w.particles.push_back(steady(row.species, 0, x, w.hi(0) - 0.001, kDown));
        w.step(1.0 / 60);
        ASSERT_EQ(w.particles.size(), 1u) << row.name;
        const MtParticle& p = w.particles[0];
        EXPECT_EQ(s.script->draws(), row.draws) << row.name;
        EXPECT_EQ(p.comp, row.crosses ? 1 : 0) << row.name;
        if (row.crosses) {
            EXPECT_NEAR(p.y, 0.5 + 0.055 + 0.005, 1e-12) << row.name;
            EXPECT_NEAR(p.heading, kDown, 1e-12) << row.name;
            ASSERT_EQ(w.events.size(), 1u) << row.name;
            EXPECT_EQ(w.events[0].dir, 1) << row.name;
            EXPECT_EQ(w.events[0].species, row.species) << row.name;
        } else {
            EXPECT_NEAR(p.y, w.hi(0), 1e-12) << row.name;
            EXPECT_NEAR(p.heading, -kDown, 1e-12) << row.name;
            EXPECT_TRUE(w.events.empty()) << row.name;
        }
        if (row.naChannel) {
            // Lit by the passage, then faded by one substep's update.
            EXPECT_NEAR(w.proteins[0].flash, row.crosses ? 1 - 2.5 / 60 : 0, 1e-9) << row.name;
        }
    }
}

TEST(MtWorld, CrossingFromBelowMovesUpAndRecordsAnUpwardEvent)
{
    Scripted s({0.2});
    MtWorld& w = *s.world;
    w.particles.push_back(steady(MtSpecies::o2, 1, 0.8, w.lo(1) + 0.001, -kDown));
    w.step(1.0 / 60);
    EXPECT_EQ(w.particles[0].comp, 0);
    EXPECT_NEAR(w.particles[0].y, 0.5 - 0.06, 1e-12);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events[0].dir, -1);
    // The arrow lives 0.9 s.
    w.step(0.25);
    w.step(0.25);
    w.step(0.25);
    w.step(0.13);
    EXPECT_EQ(w.events.size(), 1u);
    w.step(0.05);
    EXPECT_TRUE(w.events.empty());
}

TEST(MtWorld, BalancedToleranceIsTwelvePercentButNeverBelowTwo)
{
    struct Row {
        int a, b;
        bool balanced;
    };
    const Row rows[] = {{10, 13, true}, {10, 14, false}, {0, 2, true}, {1, 4, false}, {20, 24, true},
        {24, 20, true}, {0, 0, true}, {0, 3, false}};
    for (const Row& row : rows)
        EXPECT_EQ(MtWorld::balanced(row.a, row.b), row.balanced) << row.a << " " << row.b;
}

TEST(MtWorld, LevelledOutOnlyAfterAGapAndOneAndAHalfSecondsWithin)
{
    // Na+ cannot cross bare lipid, so the counts stay as placed.
    auto w = MtWorld::lab(3);
    ASSERT_EQ(w.add(MtSpecies::na, 0, 5), 5);
    EXPECT_TRUE(w.gapSeen.count(MtSpecies::na));
    EXPECT_DOUBLE_EQ(w.smoothGap[MtSpecies::na], 5);
    for (int i = 0; i < 5; ++i)
        w.particles.push_back(steady(MtSpecies::na, 1, 0.2 + 0.25 * i, 0.75, 0));
    w.step(0.25);
    EXPECT_GT(w.smoothGap[MtSpecies::na], 3.8);  // smoothed over about a second
    for (int i = 0; i < 9; ++i)
        w.step(0.25);
    EXPECT_FALSE(w.equalized(MtSpecies::na)) << w.balancedFor[MtSpecies::na];
    w.step(0.25);
    w.step(0.15);
    EXPECT_TRUE(w.equalized(MtSpecies::na)) << w.balancedFor[MtSpecies::na];

    // Level from the start: never out of balance, so never "levelled out".
    auto even = MtWorld::lab(3);
    for (int i = 0; i < 5; ++i) {
        even.particles.push_back(steady(MtSpecies::na, 0, 0.2 + 0.25 * i, 0.25, 0));
        even.particles.push_back(steady(MtSpecies::na, 1, 0.2 + 0.25 * i, 0.75, 0));
    }
    for (int i = 0; i < 16; ++i)
        even.step(0.25);
    EXPECT_FALSE(even.equalized(MtSpecies::na));
    EXPECT_GT(even.balancedFor[MtSpecies::na], 3.9);

    // Three or fewer particles never count.
    auto few = MtWorld::lab(3);
    few.add(MtSpecies::na, 0, 3);
    EXPECT_TRUE(few.gapSeen.count(MtSpecies::na));
    for (int i = 0; i < 16; ++i)
        few.step(0.25);
    EXPECT_EQ(few.balancedFor[MtSpecies::na], 0);
    EXPECT_FALSE(few.equalized(MtSpecies::na));
}

TEST(MtWorld, LabProteinsSitInTheirPlacesAndClearingResetsThem)
{
    auto w = MtWorld::lab(7);
    const std::pair<MtKind, double> places[] = {
        {MtKind::pump, 1.376}, {MtKind::naChannel, 0.224}, {MtKind::carrier, 0.992}, {MtKind::kChannel, 0.608}};
    for (const auto& [kind, x] : places)
        w.setKind(kind, true);
    w.setKind(MtKind::pump, true);  // already there
    ASSERT_EQ(w.proteins.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w.proteins[i].kind, places[i].first);
        EXPECT_NEAR(w.proteins[i].x, places[i].second, 1e-12);
        EXPECT_EQ(w.proteins[i].face, places[i].first == MtKind::pump ? 1 : 0);
    }
    EXPECT_TRUE(w.hasPump());

    w.add(MtSpecies::na, 1, 10);
    auto& pump = w.proteins[0];
    pump.held = {MtSpecies::na, MtSpecies::na};
    pump.boundFrom = 1;
    pump.face = 0;
    pump.pos = 0.4;
    pump.stage = MtPumpStage::out;
    pump.powered = true;
    w.atpUsed = 3;
    w.clearParticles();
    EXPECT_TRUE(w.particles.empty());
    EXPECT_EQ(w.proteins.size(), 4u);
    EXPECT_TRUE(pump.held.empty());
    EXPECT_EQ(pump.face, 1);
    EXPECT_EQ(pump.pos, 1);
    EXPECT_EQ(pump.stage, MtPumpStage::collect);
    EXPECT_FALSE(pump.powered);
    EXPECT_EQ(w.atpUsed, 0);
    EXPECT_TRUE(w.gapSeen.empty());

    // Taking a protein away gives back what it holds, on the side it came from.
    pump.held = {MtSpecies::na, MtSpecies::na};
    pump.boundFrom = 1;
    w.setKind(MtKind::pump, false);
    EXPECT_FALSE(w.hasPump());
    EXPECT_EQ(w.count(MtSpecies::na, 1), 2);
    EXPECT_TRUE(w.events.empty());
    w.setKind(MtKind::pump, false);  // already gone
    EXPECT_EQ(w.proteins.size(), 3u);
}

TEST(MtWorld, HistoryIsSampledEveryQuarterSecondAndKeepsSixtySeconds)
{
    auto w = MtWorld::lab(7);
    w.add(MtSpecies::o2, 0, 6);
    for (int i = 0; i < 8; ++i)
        w.step(0.25);
    ASSERT_TRUE(w.samples.count(MtSpecies::o2));
    EXPECT_FALSE(w.samples.count(MtSpecies::na));
    const auto& o2 = w.samples[MtSpecies::o2];
    ASSERT_EQ(o2.size(), 2u);
    EXPECT_NEAR(double(o2[0].size()), 8, 1);
    for (size_t i = 0; i < o2[0].size(); ++i)
        EXPECT_EQ(o2[0][i] + o2[1][i], 6);
    for (int i = 0; i < 300; ++i)
        w.step(0.25);
    EXPECT_EQ(o2[0].size(), 240u);
}

TEST(MtWorld, EnergyBringsAndTakesTheSoilAirOnlyInTheRootCase)
{
    auto root = MtWorld::cases(MtCase::root, 11);
    EXPECT_EQ(root.total(MtSpecies::o2), 6);
    root.setEnergy(false);
    EXPECT_EQ(root.total(MtSpecies::o2), 0);
    root.setEnergy(false);
    root.setEnergy(true);
    EXPECT_EQ(root.count(MtSpecies::o2, 0), 6);

    auto lab = MtWorld::lab(7);
    lab.add(MtSpecies::o2, 0, 5);
    lab.setEnergy(false);
    EXPECT_EQ(lab.total(MtSpecies::o2), 5);
    EXPECT_FALSE(lab.energy);
}

TEST(MtWorld, SameSeedReplaysTheSameWorld)
{
    auto run = [](std::uint64_t seed) {
        auto w = MtWorld::cases(MtCase::gut, seed);
        for (int i = 0; i < 40; ++i)
            w.step(0.25);
        return w;
    };
    const auto a = run(11);
    const auto b = run(11);
    ASSERT_EQ(a.particles.size(), b.particles.size());
    for (size_t i = 0; i < a.particles.size(); ++i) {
        EXPECT_EQ(a.particles[i].x, b.particles[i].x);
        EXPECT_EQ(a.particles[i].y, b.particles[i].y);
    }
    EXPECT_EQ(a.atpUsed, b.atpUsed);
    EXPECT_EQ(a.absorbed, b.absorbed);
}

}  // namespace
}  // namespace zirvel::membrane_transport
