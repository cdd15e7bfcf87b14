#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::membrane_transport {
namespace {

constexpr double kH = 1.0 / 60;

// A particle moving along the membrane (heading 0) that never turns, so it stays at its height.
MtParticle resting(MtSpecies species, int comp, double x, double y)
{
    return {species, comp, x, y, 0, 100};
}

// Runs whole substeps (one step call never covers more than a quarter second).
void runFor(MtWorld& w, double seconds)
{
    for (long i = std::lround(seconds * 60); i > 0; --i)
        w.step(kH);
}

int eventsOf(const MtWorld& w, MtSpecies species, int dir)
{
    int n = 0;
    for (const auto& e : w.events)
        n += e.species == species && e.dir == dir;
    return n;
}

TEST(MtProteins, CarrierTakesGlucoseAcrossInATurnOver)
{
    auto w = MtWorld::lab(5);
    w.setKind(MtKind::carrier, true);
    const double edge = 0.5 - 0.055;
    w.particles.push_back(resting(MtSpecies::glucose, 0, 0.95, edge - 0.03));
    w.step(kH);
    ASSERT_TRUE(w.particles.empty());
    ASSERT_EQ(w.proteins[0].held.size(), 1u);
    EXPECT_EQ(w.proteins[0].face, 1);
    runFor(w, 0.28);  // 17 of the 18 substeps a turn-over takes
    EXPECT_EQ(w.proteins[0].held.size(), 1u);
    EXPECT_TRUE(w.events.empty());
    w.step(kH);
    ASSERT_EQ(w.particles.size(), 1u);
    EXPECT_EQ(w.particles[0].comp, 1);
    EXPECT_GT(w.particles[0].y, 0.5 + 0.055 + 0.07);  // put down clear of the pick-up band
    EXPECT_EQ(eventsOf(w, MtSpecies::glucose, 1), 1);
    EXPECT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.proteins[0].boundFrom, -1);
}

TEST(MtProteins, CarrierOpenToTheTopTurnsAwayGlucoseFromBelow)
{
    auto w = MtWorld::lab(5);
    w.setKind(MtKind::carrier, true);
    w.particles.push_back({MtSpecies::glucose, 1, 0.992, w.lo(1) + 0.001, -1.5707963267948966, 100});
    w.step(kH);
    ASSERT_EQ(w.particles.size(), 1u);
    EXPECT_EQ(w.particles[0].comp, 1);
    EXPECT_NEAR(w.particles[0].y, w.lo(1), 1e-12);
    EXPECT_TRUE(w.proteins[0].held.empty());
}

TEST(MtProteins, CotransporterNeedsSodiumFirstAndGivesALoneOneBack)
{
    auto w = MtWorld::lab(5);
    w.proteins.emplace_back(MtKind::cotransporter, 0, 0.8);
    w.proteins[0].wait = 100;  // keep it open to the top
    const double y = 0.5 - 0.055 - 0.03;
    // Glucose alone is never taken.
    w.particles.push_back(resting(MtSpecies::glucose, 0, 0.8, y));
    runFor(w, 0.1);
    EXPECT_TRUE(w.proteins[0].held.empty());
    w.particles.clear();

    w.particles.push_back(resting(MtSpecies::na, 0, 0.8, y));
    w.particles.push_back(resting(MtSpecies::na, 0, 0.82, y));
    w.step(kH);
    EXPECT_EQ(w.proteins[0].held, std::vector<MtSpecies>{MtSpecies::na});  // never two
    EXPECT_EQ(w.particles.size(), 1u);
    w.particles.clear();
    runFor(w, 0.98);
    EXPECT_EQ(w.proteins[0].held.size(), 1u);
    runFor(w, 0.05);
    EXPECT_TRUE(w.proteins[0].held.empty());
    ASSERT_EQ(w.particles.size(), 1u);
    EXPECT_EQ(w.particles[0].comp, 0);  // back where it came from
    EXPECT_TRUE(w.events.empty());
}

TEST(MtProteins, CotransporterCarriesSodiumAndGlucoseTogether)
{
    auto w = MtWorld::lab(5);
    w.proteins.emplace_back(MtKind::cotransporter, 0, 0.8);
    w.proteins[0].wait = 100;
    const double y = 0.5 - 0.055 - 0.03;
    w.particles.push_back(resting(MtSpecies::na, 0, 0.8, y));
    w.particles.push_back(resting(MtSpecies::glucose, 0, 0.78, y));
    w.step(kH);
    EXPECT_EQ(w.proteins[0].held.size(), 2u);
    EXPECT_EQ(w.proteins[0].face, 1);
    runFor(w, 0.3);
    EXPECT_EQ(w.count(MtSpecies::na, 1), 1);
    EXPECT_EQ(w.count(MtSpecies::glucose, 1), 1);
    EXPECT_EQ(eventsOf(w, MtSpecies::na, 1), 1);
    EXPECT_EQ(eventsOf(w, MtSpecies::glucose, 1), 1);
    EXPECT_EQ(w.atpUsed, 0);
}

// The lab pump: three Na+ from inside, one ATP, out, then it waits open to the outside for two
// K+ and brings them in.
TEST(MtProteins, LabPumpMovesThreeSodiumOutAndTwoPotassiumInPerAtp)
{
    auto w = MtWorld::lab(5);
    w.setKind(MtKind::pump, true);
    auto& pump = w.proteins[0];
    const double inside = 0.5 + 0.055 + 0.03;
    const double outside = 0.5 - 0.055 - 0.03;
    for (double dx : {-0.05, 0.0, 0.05})
        w.particles.push_back(resting(MtSpecies::na, 1, 1.376 + dx, inside));
    w.step(kH);
    EXPECT_EQ(pump.holding(MtSpecies::na), 3);
    w.step(kH);
    EXPECT_EQ(w.atpUsed, 1);
    EXPECT_EQ(pump.stage, MtPumpStage::out);
    EXPECT_TRUE(pump.powered);
    runFor(w, 0.3);
    EXPECT_EQ(pump.stage, MtPumpStage::collectBack);
    EXPECT_EQ(w.count(MtSpecies::na, 0), 3);
    EXPECT_EQ(eventsOf(w, MtSpecies::na, -1), 3);

    // No K+ outside: it waits, open to the outside, as long as it takes.
    for (int i = 0; i < 8; ++i)
        runFor(w, 0.25);
    EXPECT_EQ(pump.stage, MtPumpStage::collectBack);
    EXPECT_EQ(pump.face, 0);
    EXPECT_EQ(w.atpUsed, 1);

    w.particles.push_back(resting(MtSpecies::k, 0, 1.36, outside));
    w.particles.push_back(resting(MtSpecies::k, 0, 1.40, outside));
    w.step(kH);
    EXPECT_EQ(pump.holding(MtSpecies::k), 2);
    w.step(kH);
    EXPECT_EQ(pump.stage, MtPumpStage::back);
    runFor(w, 0.3);
    EXPECT_EQ(pump.stage, MtPumpStage::collect);
    EXPECT_EQ(w.count(MtSpecies::k, 1), 2);
    EXPECT_EQ(w.atpUsed, 1);
}

TEST(MtProteins, PumpWithoutEnergyHoldsUntilEnergyReturns)
{
    auto w = MtWorld::lab(5);
    w.setKind(MtKind::pump, true);
    w.setEnergy(false);
    for (double dx : {-0.05, 0.0, 0.05})
        w.particles.push_back(resting(MtSpecies::na, 1, 1.376 + dx, 0.5 + 0.055 + 0.03));
    for (int i = 0; i < 8; ++i)
        runFor(w, 0.25);
    const auto& pump = w.proteins[0];
    EXPECT_EQ(pump.holding(MtSpecies::na), 3);
    EXPECT_EQ(pump.stage, MtPumpStage::collect);
    EXPECT_TRUE(pump.atRest());
    EXPECT_EQ(w.atpUsed, 0);
    w.setEnergy(true);
    w.step(kH);
    EXPECT_EQ(w.atpUsed, 1);
    EXPECT_EQ(pump.stage, MtPumpStage::out);
}

TEST(MtProteins, CasePumpReturnsAfterAShortWaitEvenEmpty)
{
    auto w = MtWorld::cases(MtCase::gut, 11);
    w.clearParticles();
    auto& pump = w.proteins[2];  // membrane 1, cell above
    ASSERT_EQ(pump.kind, MtKind::pump);
    ASSERT_EQ(pump.face, 0);
    const double inside = 0.7 - 0.055 - 0.03;
    for (double dx : {-0.05, 0.0, 0.05})
        w.particles.push_back(resting(MtSpecies::na, 1, 0.24 + dx, inside));
    w.step(kH);
    w.step(kH);
    ASSERT_EQ(pump.stage, MtPumpStage::out);
    runFor(w, 0.3);
    ASSERT_EQ(pump.stage, MtPumpStage::collectBack);
    EXPECT_EQ(eventsOf(w, MtSpecies::na, 1), 3);  // down into the blood
    runFor(w, 0.35);
    EXPECT_EQ(pump.stage, MtPumpStage::back);
}

TEST(MtProteins, EachIonPumpCycleCarriesOneNitrateForOneAtp)
{
    auto w = MtWorld::cases(MtCase::root, 11);
    int cycles = 0;
    int lastAbsorbed = 0;
    for (int i = 0; i < 2400; ++i) {
        w.step(kH);
        int powered = 0;
        for (const auto& p : w.proteins) {
            powered += p.powered;
            EXPECT_LE(p.held.size(), 1u);
        }
        // Every ATP spent is either a pump on its way in or a nitrate delivered.
        ASSERT_EQ(w.atpUsed, w.absorbed + powered) << "at " << w.time;
        if (w.absorbed > lastAbsorbed) {
            EXPECT_EQ(w.absorbed, lastAbsorbed + 1);
            EXPECT_EQ(w.sinceNitrate, 0);
            lastAbsorbed = w.absorbed;
            ++cycles;
        }
    }
    EXPECT_GT(cycles, 3);
    EXPECT_EQ(w.total(MtSpecies::nitrate) + 0, 16 - [&] {
        int held = 0;
        for (const auto& p : w.proteins)
            held += int(p.held.size());
        return held;
    }());
}

TEST(MtProteins, GutCarrierCountsGlucoseIntoAndOutOfTheBlood)
{
    struct Row {
        int fromComp;
        int face;
        int absorbed;
    };
    const Row rows[] = {{1, 0, 1}, {2, 1, -1}};
    for (const Row& row : rows) {
        auto w = MtWorld::cases(MtCase::gut, 11);
        w.clearParticles();
        auto& carrier = w.proteins[3];
        ASSERT_EQ(carrier.kind, MtKind::carrier);
        carrier.pos = carrier.face = row.face;
        carrier.timer = 0;
        carrier.wait = 100;
        const double y = row.face == 0 ? 0.7 - 0.055 - 0.03 : 0.7 + 0.055 + 0.03;
        w.particles.push_back(resting(MtSpecies::glucose, row.fromComp, 0.62, y));
        w.step(kH);
        runFor(w, 0.3);
        EXPECT_EQ(w.absorbed, row.absorbed) << row.fromComp;
        EXPECT_EQ(w.count(MtSpecies::glucose, 3 - row.fromComp), 1) << row.fromComp;
    }
}

}  // namespace
}  // namespace zirvel::membrane_transport
