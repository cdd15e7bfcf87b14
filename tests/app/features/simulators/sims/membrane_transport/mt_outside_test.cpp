// Outside checks of the membrane transport world over many seeded runs: Fick's law for a gas
// through bare lipid against the saturating kinetics of one glucose carrier, what may cross
// where, the pump's 3 Na⁺ : 2 K⁺ : 1 ATP, and the binomial spread of a gas left to settle,
// held to Boost.Math's binomial distribution.
#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <boost/math/distributions/binomial.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::membrane_transport {
namespace {

constexpr int kSeeds = 500;

// Steps the world for `seconds` in frames of `frame` seconds.
void run(MtWorld& w, double seconds, double frame = 1.0 / 60)
{
    for (long i = std::lround(seconds / frame); i > 0; --i)
        w.step(frame);
}

// Net crossings inward per particle and second: n particles outside, none inside at the start.
double fluxPerParticle(MtSpecies species, int n, bool carrier, double frame = 1.0 / 60)
{
    double inward = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        auto w = MtWorld::lab(std::uint64_t(seed));
        if (carrier)
            w.setKind(MtKind::carrier, true);
        w.add(species, 0, n);
        run(w, 3, frame);
        inward += w.count(species, 1);
    }
    return inward / kSeeds / n / 3;
}

TEST(MtOutside, GasFollowsFickWhileTheCarrierSaturates)
{
    const double o2At5 = fluxPerParticle(MtSpecies::o2, 5, false);
    const double o2At30 = fluxPerParticle(MtSpecies::o2, 30, false);
    EXPECT_NEAR(o2At30 / o2At5, 1, 0.1) << o2At5 << " " << o2At30;
    EXPECT_NEAR(o2At5, 0.146, 0.03);

    const double glucoseAt5 = fluxPerParticle(MtSpecies::glucose, 5, true);
    const double glucoseAt30 = fluxPerParticle(MtSpecies::glucose, 30, true);
    EXPECT_GT(glucoseAt5, 0);
    EXPECT_LE(glucoseAt30, 0.75 * glucoseAt5) << glucoseAt5 << " " << glucoseAt30;
}

TEST(MtOutside, OneCarrierNeverBeatsItsTurnover)
{
    // Carry (0.3 s), the shortest rest of an empty carrier (0.35 s) and the way back (0.3 s).
    const double bound = 1 / (0.3 + 0.35 + 0.3);
    for (int seed = 1; seed <= 60; ++seed) {
        auto w = MtWorld::lab(std::uint64_t(seed));
        w.setKind(MtKind::carrier, true);
        w.add(MtSpecies::glucose, 0, 30);
        int inward = 0;
        int outward = 0;
        double window = 0;
        while (window < 20) {
            w.step(1.0 / 60);
            window += 1.0 / 60;
            // The crossings of this substep are the events still at age 0.
            for (const auto& e : w.events) {
                if (e.age == 0)
                    (e.dir > 0 ? inward : outward) += 1;
            }
            if (window >= 10)
                ASSERT_LE(inward - outward, bound * window + 1) << "seed " << seed << " at " << window;
        }
        // Every crossing left an event: one on its way up from inside has not arrived yet.
        const int onItsWayOut = w.proteins[0].boundFrom == 1 ? 1 : 0;
        EXPECT_EQ(inward - outward, w.count(MtSpecies::glucose, 1) + onItsWayOut) << seed;
    }
}

TEST(MtOutside, EachSpeciesCrossesOnlyWhereItMay)
{
    struct Row {
        const char* name;
        MtSpecies species;
        std::vector<MtKind> proteins;
        bool crosses;
    };
    const Row rows[] = {
        {"O2, bare lipid", MtSpecies::o2, {}, true},
        {"CO2, bare lipid", MtSpecies::co2, {}, true},
        {"glucose, both channels", MtSpecies::glucose, {MtKind::naChannel, MtKind::kChannel}, false},
        {"glucose, carrier", MtSpecies::glucose, {MtKind::carrier}, true},
        {"Na+, K+ channel and carrier", MtSpecies::na, {MtKind::kChannel, MtKind::carrier}, false},
        {"Na+, Na+ channel", MtSpecies::na, {MtKind::naChannel}, true},
        {"K+, Na+ channel and carrier", MtSpecies::k, {MtKind::naChannel, MtKind::carrier}, false},
        {"K+, K+ channel", MtSpecies::k, {MtKind::kChannel}, true},
    };
    for (const Row& row : rows) {
        int crossed = 0;
        for (int seed = 1; seed <= 20; ++seed) {
            auto w = MtWorld::lab(std::uint64_t(seed));
            for (MtKind kind : row.proteins)
                w.setKind(kind, true);
            w.add(row.species, 0, 20);
            run(w, 10);
            crossed += w.count(row.species, 1);
        }
        EXPECT_EQ(crossed > 0, row.crosses) << row.name << " " << crossed;
    }
}

TEST(MtOutside, PumpMovesThreeSodiumAndTwoPotassiumPerAtp)
{
    for (int seed = 1; seed <= 10; ++seed) {
        auto w = MtWorld::lab(std::uint64_t(seed));
        w.setKind(MtKind::pump, true);
        w.add(MtSpecies::na, 1, 30);
        w.add(MtSpecies::k, 0, 30);
        int cycles = 0;
        MtPumpStage last = w.proteins[0].stage;
        for (int i = 0; i < 60 * 60; ++i) {
            w.step(1.0 / 60);
            const MtPumpStage now = w.proteins[0].stage;
            if (last == MtPumpStage::back && now == MtPumpStage::collect) {
                ++cycles;
                // Only the pump moves ions here, so the counts on the far sides are what it moved.
                ASSERT_EQ(w.atpUsed, cycles) << seed;
                ASSERT_EQ(w.count(MtSpecies::na, 0), 3 * cycles) << seed;
                ASSERT_EQ(w.count(MtSpecies::k, 1), 2 * cycles) << seed;
            }
            last = now;
        }
        EXPECT_GE(cycles, 5) << seed;
    }
}

TEST(MtOutside, SettledGasSpreadsBinomiallyOverTheTwoSides)
{
    constexpr int kN = 30;
    constexpr int kRuns = 300;
    const boost::math::binomial_distribution<double> expected(kN, 0.5);
    double sum = 0;
    double sumSq = 0;
    for (int seed = 1; seed <= kRuns; ++seed) {
        auto w = MtWorld::lab(std::uint64_t(1000 + seed));
        w.add(MtSpecies::o2, 0, kN);
        run(w, 25);
        const double outside = w.count(MtSpecies::o2, 0);
        sum += outside;
        sumSq += outside * outside;
    }
    const double mean = sum / kRuns;
    const double variance = (sumSq - kRuns * mean * mean) / (kRuns - 1);
    // The mean is known far better than the spread (its standard error is about 0.16 here).
    EXPECT_NEAR(mean, boost::math::mean(expected), 0.05 * boost::math::mean(expected)) << mean;
    EXPECT_NEAR(variance, boost::math::variance(expected), 0.2 * boost::math::variance(expected)) << variance;
}

TEST(MtOutside, FrameRateDoesNotChangeWhatTheWorldDoes)
{
    const double at60 = fluxPerParticle(MtSpecies::o2, 10, false, 1.0 / 60);
    for (double hz : {30.0, 144.0}) {
        const double flux = fluxPerParticle(MtSpecies::o2, 10, false, 1 / hz);
        EXPECT_NEAR(flux / at60, 1, 0.1) << hz << " Hz: " << flux << " against " << at60;

        // Samples come every quarter second, and an event lives 0.9 s, whatever the frame.
        auto w = MtWorld::lab(3);
        w.add(MtSpecies::o2, 0, 4);
        run(w, 10, 1 / hz);
        EXPECT_NEAR(double(w.samples[MtSpecies::o2][0].size()), 40, 1) << hz;
        w.events = {{MtSpecies::o2, 0, 0.5, 1, 0}};
        w.particles.clear();
        double lived = 0;
        while (!w.events.empty()) {
            w.step(1 / hz);
            lived += 1 / hz;
        }
        EXPECT_NEAR(lived, 0.9, 1 / hz + 1.0 / 60) << hz;

        // A carrier's turn-over takes 0.3 s at any frame rate.
        auto c = MtWorld::lab(3);
        c.setKind(MtKind::carrier, true);
        c.proteins[0].face = 1;
        double turned = 0;
        while (!c.proteins[0].atRest()) {
            c.step(1 / hz);
            turned += 1 / hz;
        }
        EXPECT_NEAR(turned, 0.3, 1.0 / 60 + 1 / hz) << hz;
    }
}

}  // namespace
}  // namespace zirvel::membrane_transport
