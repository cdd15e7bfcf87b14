#include "app/features/simulators/sims/titration_lab/model/titration_lab_state.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "support/test_env.h"
#include "tl_test_subs.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::tl;
using zirvel::tl::test::sub;

namespace {

const VlIndicator& phenolphthalein()
{
    return *vlIndicator(QStringLiteral("fenol"));
}

// Runs the lab for `seconds` in steps of `dt`.
void run(TitrationLabState& lab, double seconds, double dt)
{
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i)
        lab.advance(dt);
}

}  // namespace

TEST(TitrationLabState, APieceLandsTheSizeItHadWhenReleasedAndADropIsABuretteDrop)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.load(sub("CaCO3"));
    lab.setTap(TitrationLabState::byDrop);
    lab.dropSize = 2.5;
    lab.advance(0.6);
    ASSERT_EQ(lab.falling.size(), 1u);
    lab.stepDropSize(1);
    lab.stepDropSize(1);
    lab.tapMode = TitrationLabState::closed;
    lab.advance(0.5);
    EXPECT_TRUE(lab.falling.empty());
    ASSERT_NE(lab.beaker.portionOf("CaCO3"), nullptr);
    EXPECT_NEAR(lab.beaker.portionOf("CaCO3")->mol * vl::vlMolarMass("CaCO3"), 2.5, 1e-9);

    // Whatever the piece size, a liquid falls in drops of a twentieth of a millilitre.
    lab.load(sub("H2O"));
    lab.setTap(TitrationLabState::byDrop);
    lab.advance(0.6);
    lab.tapMode = TitrationLabState::closed;
    lab.advance(0.5);
    EXPECT_NEAR(lab.volumeMl(), 0.05, 1e-9);
    EXPECT_NEAR(lab.deliveredMl, 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(lab.lastDropAt, lab.clock);
}

TEST(TitrationLabState, NothingFallsUntilLoadedAndTheFirstDropComesAFullIntervalLater)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.setTap(TitrationLabState::byDrop);
    run(lab, 2, 0.1);
    EXPECT_TRUE(lab.falling.empty());
    lab.load(sub("HCl"));
    lab.advance(0.5);
    EXPECT_TRUE(lab.falling.empty());
    lab.advance(0.1);
    EXPECT_EQ(lab.falling.size(), 1u);
}

TEST(TitrationLabState, AStreamFillsToCapacityAndClosesTheTap)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.load(sub("H2O"));
    lab.setTap(TitrationLabState::stream);
    EXPECT_TRUE(lab.streaming());
    run(lab, 5, 0.25);
    EXPECT_LT(lab.volumeMl(), 350);
    EXPECT_EQ(lab.tapMode, TitrationLabState::stream);
    run(lab, 1, 0.25);
    EXPECT_NEAR(lab.volumeMl(), 350, 1e-9);
    EXPECT_EQ(lab.tapMode, TitrationLabState::closed);
    EXPECT_FALSE(lab.streaming());

    // A drop landing in a full beaker adds nothing.
    lab.setTap(TitrationLabState::byDrop);
    EXPECT_FALSE(lab.advance(0.6) && !lab.falling.empty());
    EXPECT_TRUE(lab.falling.empty());
}

// A gas adds no volume, so its stream never fills the beaker and the tap stays open.
TEST(TitrationLabState, AGasStreamsAsSubstanceWithoutClosingTheTap)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.load(sub("O2"));
    lab.setTap(TitrationLabState::stream);
    run(lab, 8, 0.5);
    EXPECT_EQ(lab.tapMode, TitrationLabState::stream);
    ASSERT_NE(lab.beaker.portionOf(QStringLiteral("O2")), nullptr);
    // 8 s at 60 mL/s: 480 mL of oxygen at 25 °C and 101.325 kPa, n = pV/RT.
    EXPECT_NEAR(lab.beaker.portionOf(QStringLiteral("O2"))->mol,
                101325 * 480e-6 / (8.314462618 * 298.15), 1e-9);
    EXPECT_EQ(lab.volumeMl(), 0);
}

TEST(TitrationLabState, ReleaseIntervalsBySettingAndPhase)
{
    struct Case {
        const char* name;
        const char* formula;
        int tap;
        size_t inTheAir;  // after 0.5 s
    };
    const Case cases[] = {
        {"solid by piece", "CaCO3", TitrationLabState::byDrop, 0},
        {"solid at the stream setting", "CaCO3", TitrationLabState::stream, 4},
        {"liquid by drop", "HCl", TitrationLabState::byDrop, 0},
        {"liquid streams", "HCl", TitrationLabState::stream, 0},
        {"closed", "CaCO3", TitrationLabState::closed, 0},
    };
    test_support::TestEnv env;
    for (const Case& c : cases) {
        TitrationLabState lab;
        lab.load(sub(c.formula));
        lab.setTap(c.tap);
        lab.advance(0.5);
        EXPECT_EQ(lab.falling.size(), c.inTheAir) << c.name;
        for (const TlFalling& f : lab.falling)
            EXPECT_TRUE(f.solid) << c.name;
    }
}

TEST(TitrationLabState, FloatingAndSinkingMetalsSpreadWithinTheirBands)
{
    struct Case {
        const char* formula;
        bool sinks;
        double band;
    };
    test_support::TestEnv env;
    for (const Case& c : {Case{"Na", false, 0.15}, Case{"Zn", true, 0.28}, Case{"CaCO3", false, 0}}) {
        TitrationLabState lab;
        lab.load(sub(c.formula));
        lab.setTap(TitrationLabState::stream);
        double widest = 0;
        for (int i = 0; i < 400; ++i) {
            lab.advance(0.05);
            for (const TlFalling& f : lab.falling) {
                EXPECT_EQ(f.sinks(), c.sinks) << c.formula;
                EXPECT_LE(std::abs(f.drift), c.band) << c.formula;
                EXPECT_LT(std::abs(f.jitter), 3.0 + 1e-12) << c.formula;
                widest = std::max(widest, std::abs(f.drift));
            }
        }
        // The band is used, not just respected.
        EXPECT_GE(widest, 0.8 * c.band) << c.formula;
    }
}

TEST(TitrationLabState, ReactingPiecesAreCappedAtEightAndLiveThreeSeconds)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.pourMl(sub("H2O"), 200);
    for (int i = 0; i < 9; ++i)
        lab.addMol(sub("Na"), 0.005);
    ASSERT_EQ(lab.pieces.size(), 8u);
    EXPECT_EQ(lab.pieces.front().id, 2);
    EXPECT_EQ(lab.pieces.back().id, 9);
    EXPECT_TRUE(lab.pieces.back().floats);
    EXPECT_EQ(lab.pieces.back().gas, QStringLiteral("H2"));

    run(lab, 3, 0.5);
    EXPECT_EQ(lab.pieces.size(), 8u);
    lab.advance(0.05);
    EXPECT_TRUE(lab.pieces.empty());
}

TEST(TitrationLabState, AMetalThatMeetsNothingStaysUndissolvedWithoutAPiece)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.pourMl(sub("H2O"), 100);
    lab.addMol(sub("Cu"), 0.1);
    EXPECT_TRUE(lab.pieces.empty());
    EXPECT_EQ(lab.beaker.solids().size(), 1u);
}

TEST(TitrationLabState, TheLastGasOfAStepWins)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.addMol(sub("Mg"), 0.05);
    lab.addMol(sub("CaCO3"), 0.05);
    lab.pourMl(sub("HCl"), 200);  // 0.2 mol: enough for both
    std::vector<QString> gases;
    for (const rl::RlOutcome& o : lab.events)
        if (o.gas)
            gases.push_back(*o.gas);
    ASSERT_GE(gases.size(), 2u);
    ASSERT_NE(gases.front(), gases.back());
    EXPECT_EQ(lab.gas, gases.back());
    EXPECT_EQ(lab.gasLeft, TitrationLabState::kEventSeconds);
    EXPECT_TRUE(lab.gasColor());

    run(lab, 4, 0.5);
    EXPECT_FALSE(lab.gasColor());
    EXPECT_TRUE(lab.signs().empty() || lab.eventsLeft == 0);
}

TEST(TitrationLabState, HeatingStartsReactionsButMakesNoPiece)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.pourMl(sub("H2O"), 100);
    lab.addMol(sub("Mg"), 0.05);
    ASSERT_TRUE(lab.events.empty()) << "magnesium should wait for hot water";
    for (int i = 0; i < 15 && lab.events.empty(); ++i)
        lab.stepTemperature(1);
    ASSERT_FALSE(lab.events.empty());
    EXPECT_FALSE(lab.signs().empty());
    EXPECT_TRUE(lab.pieces.empty());
}

TEST(TitrationLabState, WashingEmptiesTheBeakerAndKeepsTheSettings)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.load(sub("NaOH"));
    lab.setTap(TitrationLabState::byDrop);
    lab.dropSize = 3;
    lab.tab = 1;
    lab.pourMl(sub("HCl"), 10);
    lab.pickIndicator(phenolphthalein());
    run(lab, 1, 0.1);
    lab.wash();
    EXPECT_TRUE(lab.beaker.isEmpty());
    EXPECT_FALSE(lab.indicator);
    EXPECT_TRUE(lab.falling.empty() && lab.blobs.empty() && lab.fresh.isEmpty());
    EXPECT_EQ(lab.liquid.at(lab.clock).alpha(), 0);
    EXPECT_EQ(lab.loaded->formula, QStringLiteral("NaOH"));
    EXPECT_EQ(lab.tapMode, TitrationLabState::byDrop);
    EXPECT_EQ(lab.dropSize, 3);
    EXPECT_EQ(lab.tab, 1);
    // The open tap goes on dropping into the clean beaker.
    run(lab, 1.2, 0.1);
    EXPECT_GT(lab.volumeMl(), 0);
}

TEST(TitrationLabState, RejectedStepsChangeNothing)
{
    test_support::TestEnv env;
    for (double dt : {0.0, -0.2, 0.95, 5.0}) {
        TitrationLabState lab;
        lab.load(sub("H2O"));
        lab.setTap(TitrationLabState::stream);
        lab.advance(0.5);
        const double clock = lab.clock;
        const double volume = lab.volumeMl();
        EXPECT_FALSE(lab.advance(dt)) << dt;
        EXPECT_EQ(lab.clock, clock) << dt;
        EXPECT_EQ(lab.volumeMl(), volume) << dt;
    }
}

TEST(TitrationLabState, TheIndicatorDropFlashesTheDroppedSubstancesColour)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.pourMl(sub("HCl"), 20);
    lab.pickIndicator(phenolphthalein());
    EXPECT_TRUE(lab.indicatorDropProgress());
    run(lab, 0.4, 0.1);
    EXPECT_FALSE(lab.indicatorDropProgress());
    run(lab, 3, 0.1);  // the patches of adding the indicator are over
    lab.blobs.clear();

    lab.pourMl(sub("NaOH"), 1, true);
    ASSERT_EQ(lab.phClass(), -1);
    ASSERT_EQ(lab.blobs.size(), 1u);
    EXPECT_EQ(lab.blobs.front().color, QColor::fromRgba(0xFFE0559B));
    EXPECT_EQ(lab.blobs.front().life, 0.9);
    EXPECT_EQ(lab.liquid.at(lab.clock + 5), lab.liquidColor());

    // Taken out again: no drop falls.
    lab.pickIndicator(std::nullopt);
    run(lab, 0.1, 0.1);
    EXPECT_FALSE(lab.indicatorDropProgress());
}

// The same three seconds of dropping and of streaming, in frames of 30, 60 and 144 per second.
TEST(TitrationLabState, TheFrameRateChangesNeitherVolumeNorLandings)
{
    test_support::TestEnv env;
    struct Run {
        double streamed = 0;
        std::vector<double> landings;
    };
    auto lab = [](double dt) {
        Run r;
        TitrationLabState stream;
        stream.load(sub("H2O"));
        stream.setTap(TitrationLabState::stream);
        TitrationLabState drops;
        drops.load(sub("H2O"));
        drops.setTap(TitrationLabState::byDrop);
        for (int i = 0, n = int(std::lround(3 / dt)); i < n; ++i) {
            stream.advance(dt);
            const double before = drops.volumeMl();
            drops.advance(dt);
            if (drops.volumeMl() > before)
                r.landings.push_back(drops.clock);
        }
        r.streamed = stream.volumeMl();
        return r;
    };
    const Run fine = lab(1.0 / 144);
    EXPECT_NEAR(fine.streamed, 180, 1e-9);
    for (double dt : {1.0 / 30, 1.0 / 60}) {
        const Run r = lab(dt);
        EXPECT_NEAR(r.streamed, fine.streamed, 1e-9) << dt;
        ASSERT_EQ(r.landings.size(), fine.landings.size()) << dt;
        for (size_t i = 0; i < r.landings.size(); ++i)
            EXPECT_NEAR(r.landings[i], fine.landings[i], dt) << dt << " drop " << i;
    }
}

// Sodium hydroxide from the burette into 2.00 mL of the bench's hydrochloric acid: both bottles
// are 1.00 mol/L, so the acid's 2.00 mmol take forty drops of 0.05 mL, and phenolphthalein turns
// pink at the first drop past them.
TEST(TitrationLabState, PhenolphthaleinTurnsAtTheEquivalence)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    lab.pourMl(sub("HCl"), 2.0);
    ASSERT_NEAR(lab.beaker.portionOf("HCl")->mol, 0.002, 1e-12);
    lab.pickIndicator(phenolphthalein());
    lab.load(sub("NaOH"));
    lab.setTap(TitrationLabState::byDrop);
    int landed = 0;
    int turnedAt = 0;
    for (int i = 0; i < 60 * 60 && turnedAt == 0; ++i) {
        const bool inTheAir = !lab.falling.empty();
        lab.advance(1.0 / 60);
        if (inTheAir && lab.falling.empty())
            ++landed;
        if (lab.liquidColor() == QColor::fromRgba(0xFFE0559B))
            turnedAt = landed;
    }
    EXPECT_NEAR(turnedAt, 41, 1);
    EXPECT_NEAR(lab.deliveredMl, 0.05 * turnedAt, 1e-9);
    EXPECT_EQ(lab.phLabel(), QString::fromUtf8("шүлтлэг (pH > 7)"));
}
