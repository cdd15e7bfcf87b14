#include "app/features/simulators/sims/states_of_matter/model/som_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::som;
using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

namespace {

constexpr platform::time::Micros kSecond = 1'000'000;

bool sameParticles(const SomSim& a, const SomSim& b)
{
    if (a.particles().size() != b.particles().size())
        return false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        const SomParticle &p = a.particles()[i], &q = b.particles()[i];
        if (p.x != q.x || p.y != q.y || p.vx != q.vx || p.vy != q.vy)
            return false;
    }
    return true;
}

}  // namespace

// The start lattice packs its balls a diameter apart, measured in chamber heights: rows of eight
// centred across the chamber, the lowest resting on the floor, each next row half a diameter along
// and √3 radii up.
TEST(SomSim, TheStartLatticeIsEightStaggeredRowsPackedOnTheFloor)
{
    SeededRandom random(1);
    SomSim sim(random);
    sim.init(64);
    ASSERT_EQ(sim.particles().size(), 64u);
    const double r = kSomStartRadius, across = r / kSomAspect, up = std::sqrt(3.0) * r;
    const double left = 0.5 - 7.5 * across;
    const struct {
        int index;
        double x, y;
    } rows[] = {{0, left, 1 - r},
                {7, left + 14 * across, 1 - r},
                {8, left + across, 1 - r - up},
                {9, left + 3 * across, 1 - r - up},
                {56, left + across, 1 - r - 7 * up},
                {63, left + 15 * across, 1 - r - 7 * up}};
    for (const auto& row : rows) {
        const SomParticle& p = sim.particles()[size_t(row.index)];
        EXPECT_NEAR(p.x, row.x, 1e-12) << row.index;
        EXPECT_NEAR(p.y, row.y, 1e-12) << row.index;
    }
    EXPECT_NEAR((sim.particles()[0].x + sim.particles()[15].x) / 2, 0.5, 1e-12) << "centred";
    for (const SomParticle& p : sim.particles())
        EXPECT_TRUE(p.vx == 0 && p.vy == 0);
    sim.init(48);
    EXPECT_EQ(sim.particles().size(), 48u) << "init starts over";
}

TEST(SomSim, PairForcePushesWithinADiameterAndPullsUpToTheCutOff)
{
    const double r = 0.045;  // a diameter of 0.09, the cut-off at 0.1692
    const struct {
        double d, force;
    } rows[] = {{0.08, 9.0}, {0.09, 0}, {0.12, -0.24}, {0.169, -0.632}, {0.17, 0}, {0.0, 0}};
    for (const auto& row : rows)
        EXPECT_NEAR(somPairForce(row.d, r), row.force, 1e-9) << row.d;
}

// A solid at rest stays packed however long it stands: no two balls nearer than nine tenths of a
// diameter (in chamber heights) and none past the walls, for every substance's size; and a change
// of substance spreads the solid to the new size rather than pressing balls into each other.
TEST(SomSim, ASolidStaysPackedADiameterApart)
{
    const auto closest = [](const SomSim& sim) {
        double best = 1e9;
        const auto& ps = sim.particles();
        for (size_t i = 0; i < ps.size(); ++i)
            for (size_t j = i + 1; j < ps.size(); ++j)
                best = std::min(best, std::hypot((ps[i].x - ps[j].x) * kSomAspect, ps[i].y - ps[j].y));
        return best;
    };
    for (const Substance& s : somSubstances()) {
        SCOPED_TRACE(s.name);
        SeededRandom random(5);
        SomSim sim(random);
        sim.init(kSomCount);
        for (int i = 0; i < 120; ++i)
            sim.step(1.0 / 60, kSomPresets[0]);
        sim.setRadius(somParticleRadius(s));
        for (int i = 0; i < 600; ++i)
            sim.step(1.0 / 60, kSomPresets[0]);
        EXPECT_GE(closest(sim), 0.9 * 2 * sim.radius());
        for (const SomParticle& p : sim.particles()) {
            EXPECT_GE(p.x, sim.wallLowX());
            EXPECT_LE(p.x, sim.wallHighX());
            EXPECT_GE(p.y, sim.wallLowY());
            EXPECT_LE(p.y, sim.wallHighY());
        }
    }
}

TEST(SomSim, OneThermostatPassScalesSpeedsWithinItsBoundsTowardsTheTarget)
{
    const struct {
        double meanSpeed, heat, factor;
    } rows[] = {
        {0.00005, 1.0, 1.0},           // idle while nearly at rest
        {1.0, 0.0, 0.968},             // k clamped at 0.6
        {0.001, 1.0, 1.064},           // k clamped at 1.8
        {somTargetSpeed(0.5), 0.5, 1},  // already there
        {1.0, 1.0, 1 + 0.08 * 0.365},  // k = 1.365
    };
    for (const auto& row : rows)
        EXPECT_NEAR(somThermostatFactor(row.meanSpeed, row.heat), row.factor, 1e-12)
            << row.meanSpeed << " " << row.heat;
}

TEST(SomSim, EachSubStepDrawsTwoKicksPerParticleInListOrder)
{
    ScriptedRandom halves({0.5});
    SomSim counted(halves);
    counted.init(64);
    counted.step(1.0 / 60, 1.0);
    EXPECT_EQ(halves.draws(), 64 * 2 * 3);
    // At heat 0 the kicks vanish whatever is drawn.
    SeededRandom some(2), other(3);
    SomSim a(some), b(other);
    a.init(64);
    b.init(64);
    for (int i = 0; i < 20; ++i) {
        a.step(1.0 / 60, 0.0);
        b.step(1.0 / 60, 0.0);
    }
    EXPECT_TRUE(sameParticles(a, b));

    // u₁ pushes x and u₂ pushes y: only x moves under (1, 0.5) draws.
    ScriptedRandom right({0.999999, 0.5});
    SomSim one(right);
    one.init(1);
    one.step(0.03, 1.0);
    EXPECT_GT(one.particles()[0].vx, 0);
}

TEST(SomSim, WallsHoldEveryParticleInsideAtAnyHeat)
{
    for (const double heat : {0.0, 0.48, 1.0}) {
        SeededRandom random(9);
        SomSim sim(random);
        sim.init(64);
        for (int i = 0; i < 300; ++i)
            sim.step(1.0 / 60, heat);
        for (const SomParticle& p : sim.particles()) {
            EXPECT_GE(p.x, sim.wallLowX());
            EXPECT_LE(p.x, sim.wallHighX());
            EXPECT_GE(p.y, sim.wallLowY());
            EXPECT_LE(p.y, sim.wallHighY());
        }
    }
}

TEST(SomState, TheFirstTickRunsNothingAndAStallRunsAtMostFourHundredths)
{
    SeededRandom random(3);
    SomState state(random);
    const auto start = state.sim.particles();
    EXPECT_EQ(state.tick(5 * kSecond), 0) << "the first tick's time is 0";
    EXPECT_EQ(state.sim.particles()[0].y, start[0].y);
    // One second later: capped at 0.04 s, which is two whole 1/60 s steps.
    EXPECT_EQ(state.tick(6 * kSecond), 2);
    // The rest of the 0.04 s carries: a further 1/60 s frame brings the third step only with it.
    EXPECT_EQ(state.tick(6 * kSecond + 16'667), 1);
}

TEST(SomState, AnotherSubstanceKeepsTheParticlesAndResetBringsBackTheStart)
{
    SeededRandom random(4);
    SomState state(random);
    state.tick(0);
    for (int i = 1; i <= 30; ++i)
        state.tick(i * 16'667);
    const auto moved = state.sim.particles();
    state.sub = 2;
    EXPECT_EQ(state.sim.particles()[10].x, moved[10].x);
    EXPECT_EQ(somKelvinText(state.kelvin()), "47 K");
    EXPECT_EQ(state.phase(), kSolid);

    state.heat = 0.85;
    state.reset();
    EXPECT_EQ(state.sub, 0);
    EXPECT_EQ(state.heat, 0.14);
    SomSim fresh;
    fresh.init(kSomCount);
    EXPECT_EQ(state.sim.particles()[9].x, fresh.particles()[9].x);
    EXPECT_EQ(state.sim.particles()[9].vx, 0);
    EXPECT_GT(state.tick(31 * 16'667), 0) << "the frame rule goes on after a reset";
}

TEST(SomPhase, LiquidFromSixAndGasFromSixteenTwentyNinthsForEverySubstance)
{
    for (const Substance& s : somSubstances()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(phaseOf(s, 0.0), kSolid);
        EXPECT_EQ(phaseOf(s, 6.0 / 29 - 1e-12), kSolid);
        EXPECT_EQ(phaseOf(s, 6.0 / 29), kLiquid);
        EXPECT_EQ(phaseOf(s, 16.0 / 29 - 1e-12), kLiquid);
        EXPECT_EQ(phaseOf(s, 16.0 / 29), kGas);
        EXPECT_EQ(phaseOf(s, 1.0), kGas);
        EXPECT_GT(somTempK(s, 0), 2) << "the 2 K floor is never reached";
    }
    // Oxygen's melting point comes out a hair above 54 K, which is still liquid.
    EXPECT_EQ(somTempK(somSubstances()[2], 6.0 / 29), 54.00000000000001);
}

TEST(SomPhase, ThePresetsReadTheirKelvinAndPhase)
{
    const struct {
        int sub;
        double heat;
        const char* kelvin;
        int phase;
    } rows[] = {
        {0, 0.14, "23 K", kSolid},  {0, 0.48, "26 K", kLiquid}, {0, 0.85, "30 K", kGas},
        {2, 0.14, "47 K", kSolid},  {3, 0.14, "254 K", kSolid}, {3, 0.48, "352 K", kLiquid},
        {3, 0.0, "213 K", kSolid},  {3, 1.0, "503 K", kGas},    {1, 0.0, "82 K", kSolid},
    };
    for (const auto& row : rows) {
        const Substance& s = somSubstances()[size_t(row.sub)];
        EXPECT_EQ(somKelvinText(somTempK(s, row.heat)), row.kelvin) << s.name << " " << row.heat;
        EXPECT_EQ(phaseOf(s, row.heat), row.phase) << s.name << " " << row.heat;
    }
}

// A solid keeps the shape of its block: after ten seconds its top row is about as wide as the row
// on the floor and the block as high as its eight rows, rather than a heap slumped to a dome.
TEST(SomState, ASolidKeepsItsBlockRatherThanSlumpingToAHeap)
{
    for (int sub = 0; sub < kSomSubstanceCount; ++sub) {
        SeededRandom random(5);
        SomState state(random);
        state.setSubstance(sub);
        state.sim.init(kSomCount);
        SCOPED_TRACE(state.substance().name);
        state.heat = kSomPresets[0];
        ASSERT_EQ(state.phase(), kSolid);
        // Ten seconds of frames at 60 Hz.
        for (int i = 0; i <= 600; ++i)
            state.tick(platform::time::Micros(i) * kSecond / 60);
        const SomSim& sim = state.sim;
        const double r = sim.radius();
        double top = 1;
        for (const SomParticle& p : sim.particles())
            top = std::min(top, p.y);
        const auto span = [&](double lo, double hi) {
            double left = 1, right = 0;
            for (const SomParticle& p : sim.particles()) {
                if (p.y >= lo && p.y <= hi) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                }
            }
            return (right - left) * kSomAspect / (2 * r);  // in diameters
        };
        const double floorRow = span(1 - 2 * r, 1), topRow = span(top, top + r);
        EXPECT_GE(floorRow, 6.5);
        EXPECT_GE(topRow, 0.8 * floorRow) << "floor row " << floorRow << " diameters";
        // Eight rows √3 radii apart, the lowest on the floor.
        EXPECT_LE(top, 1 - r - std::sqrt(3.0) * r * 6.5);
    }
}
