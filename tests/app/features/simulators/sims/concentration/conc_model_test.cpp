#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/model/conc_text.h"

#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel;
using namespace zirvel::conc;

namespace {

ConcState laidOut()
{
    ConcState s;
    s.layout(QSizeF(1000, 500));
    return s;
}

void run(ConcState& s, double seconds, double dt = 1.0 / 60)
{
    for (double t = 0; t < seconds - 1e-9; t += dt)
        s.step(std::min(dt, seconds - t));
}

}  // namespace

TEST(ConcModel, WaterDrainAndEvaporationRates)
{
    ConcState s = laidOut();
    s.waterOn = true;
    run(s, 1.4);
    EXPECT_LT(s.volume, 1);
    run(s, 0.03);
    EXPECT_EQ(s.volume, 1) << "full after 0.5 / 0.35 = 1.43 s";
    run(s, 1);
    EXPECT_EQ(s.volume, 1) << "and held there";

    ConcState d = laidOut();
    d.moles = 1;
    d.drainOn = true;
    run(d, 3);
    EXPECT_DOUBLE_EQ(d.volume, 0.05);
    EXPECT_NEAR(d.moles, 0.1, 1e-12) << "the concentration stays at 2 mol/L";

    ConcState e = laidOut();
    e.evaporation = 1;
    run(e, 1);
    EXPECT_NEAR(e.volume, 0.5 - 0.18, 1e-12);
    run(e, 5);
    EXPECT_EQ(e.volume, 0.05);
}

TEST(ConcModel, OneFrameRunsWaterThenDrainThenEvaporation)
{
    ConcState s = laidOut();
    s.volume = 0.99;
    s.moles = 0.99;
    s.waterOn = s.drainOn = true;
    s.evaporation = 1;
    s.step(0.05);
    // Water tops up to 1 (not 1.0075), the drain takes 0.02 L of that, evaporation 0.009 L.
    EXPECT_NEAR(s.volume, 1 - 0.02 - 0.009, 1e-12);
    EXPECT_NEAR(s.moles, 0.99 - 0.02 * 0.99, 1e-12);
}

TEST(ConcModel, FrameTimesStartAtZeroAndAreCapped)
{
    ConcState s = laidOut();
    s.waterOn = true;
    s.onTick(0);
    s.onTick(16'667);
    EXPECT_EQ(s.volume, 0.5) << "no step until the clock has moved from its start";
    s.onTick(33'334);
    EXPECT_NEAR(s.volume, 0.5 + 0.35 * 0.016667, 1e-9);
    const double before = s.volume;
    s.onTick(233'334);
    EXPECT_NEAR(s.volume, before + 0.35 * 0.05, 1e-12) << "a 0.2 s gap advances 0.05 s";
}

TEST(ConcModel, SaturatedCopperSulfateShowsItsSaturationAndDissolvesWithWater)
{
    test_support::TestEnv env;
    ConcState s = laidOut();
    s.selectSolute(1);
    for (int i = 0; i < 4; ++i)
        s.addSolute();
    EXPECT_DOUBLE_EQ(s.moles, 1);
    EXPECT_DOUBLE_EQ(s.concentration(), 2);
    EXPECT_TRUE(s.saturated());
    EXPECT_DOUBLE_EQ(s.displayed(), 1.38);
    EXPECT_EQ(s.color().rgba(), 0xFF1C72D6u);
    ASSERT_TRUE(s.probeInLiquid());
    EXPECT_EQ(concMeterText(s), QStringLiteral("1.380 моль/л"));
    EXPECT_EQ(solutionColor(concSolutes()[1], 0).rgba(), kWaterColor);

    s.volume += 0.3;
    EXPECT_FALSE(s.saturated()) << "1 mol in 0.8 L is 1.25 mol/L";
}

// Draining a saturated beaker takes away solution, not the solid lying on the floor.
TEST(ConcModel, DrainingASaturatedBeakerKeepsTheUndissolvedSolid)
{
    ConcState s = laidOut();
    s.selectSolute(2);
    s.moles = 3;
    s.drainOn = true;
    for (int i = 0; i < 25; ++i)
        s.step(0.025);  // 0.25 L at 0.4 L/s
    EXPECT_NEAR(s.volume, 0.25, 1e-12);
    EXPECT_NEAR(s.moles, 3 - 0.25 * 0.48, 1e-12);
    EXPECT_TRUE(s.saturated());
}

TEST(ConcModel, TapsDropsAndTheirCrystals)
{
    ConcState s = laidOut();
    s.moles = 12;
    s.addSolute();
    EXPECT_EQ(s.moles, 12);
    EXPECT_EQ(s.crystals.size(), 6u) << "crystals still fall at the cap";

    ConcState again = laidOut();
    again.moles = 12;
    again.addSolute();
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(again.crystals[i].velocity, s.crystals[i].velocity) << "same jitter every run";

    run(s, 2);
    EXPECT_TRUE(s.crystals.empty()) << "each crystal leaves at the surface";

    ConcState drop = laidOut();
    drop.solidMode = false;
    drop.volume = 1;
    drop.addSolute();
    EXPECT_EQ(drop.volume, 1);
    EXPECT_DOUBLE_EQ(drop.moles, 0.12);
    ASSERT_EQ(drop.crystals.size(), 1u);

    ConcState dry = laidOut();
    dry.volume = 0.04;
    dry.addSolute();
    EXPECT_EQ(dry.moles, 0);
}

TEST(ConcModel, SelectModeAndResetKeepWhatTheyShould)
{
    ConcState s = laidOut();
    s.volume = 0.7;
    s.addSolute();
    s.solidMode = false;
    EXPECT_EQ(s.moles, 0.25) << "the mode toggle keeps the amount";
    EXPECT_EQ(s.volume, 0.7) << "and the volume";
    s.selectSolute(3);
    EXPECT_EQ(s.moles, 0);
    EXPECT_EQ(s.volume, 0.7);
    EXPECT_TRUE(s.crystals.empty());

    s.probe = QPointF(10, 10);
    s.evaporation = 0.5;
    s.reset();
    EXPECT_EQ(s.volume, 0.5);
    EXPECT_EQ(s.soluteIndex, 0);
    EXPECT_TRUE(s.solidMode);
    EXPECT_EQ(s.evaporation, 0);
    EXPECT_EQ(s.probe, QPointF(460, 290));
    EXPECT_TRUE(s.probePlaced);
    s.layout(QSizeF(800, 400));
    EXPECT_EQ(s.probe, QPointF(460, 290)) << "a later layout never moves the probe";
}

TEST(ConcModel, MeterReadsOnlyInsideTheLiquid)
{
    test_support::TestEnv env;
    ConcState s = laidOut();  // beaker 60..610 × 140..420, surface at 280
    s.moles = 0.5;
    const struct {
        QPointF at;
        bool reads;
    } cases[] = {{{60, 280}, true},     // left and top edges count
                 {{610, 300}, false},   // the right edge does not
                 {{300, 420}, false},   // nor the bottom
                 {{300, 279}, false},   // above the surface
                 {{609.9, 419.9}, true}};
    for (const auto& c : cases) {
        s.probe = c.at;
        EXPECT_EQ(concMeterText(s) != QStringLiteral("—"), c.reads) << c.at.x() << "," << c.at.y();
    }
    EXPECT_EQ(s.clampToStage(QPointF(-5, 900)), QPointF(0, 500));
}

// The model against the rules of dilution: c = n/V, C₁V₁ = C₂V₂ while water runs, draining keeps
// c, evaporating raises it by V₁/V₂; and held controls give the same beaker at any frame rate.
TEST(ConcModelOutside, DilutionLawsAndFrameRates)
{
    ConcState s = laidOut();
    s.selectSolute(0);
    s.moles = 0.4;
    const double c1 = s.concentration(), v1 = s.volume;
    s.waterOn = true;
    run(s, 0.7);
    EXPECT_NEAR(s.concentration() * s.volume, c1 * v1, 1e-12);
    s.waterOn = false;
    const double c2 = s.concentration();
    s.drainOn = true;
    run(s, 0.5);
    EXPECT_NEAR(s.concentration(), c2, 1e-12);
    s.drainOn = false;
    const double v2 = s.volume;
    s.evaporation = 0.6;
    run(s, 0.4);
    EXPECT_NEAR(s.concentration(), c2 * v2 / s.volume, 1e-12);

    for (int control = 0; control < 3; ++control) {
        double volumes[3], moles[3];
        const double rates[] = {30, 60, 144};
        for (int r = 0; r < 3; ++r) {
            ConcState t = laidOut();
            t.volume = 0.6;
            t.moles = 0.3;
            t.waterOn = control == 0;
            t.drainOn = control == 1;
            t.evaporation = control == 2 ? 1 : 0;
            // A first frame that steps nothing, then exactly 1 s of frames.
            for (int i = 1; i <= int(rates[r]) + 1; ++i)
                t.onTick(platform::time::Micros(std::llround(1e6 * i / rates[r])));
            volumes[r] = t.volume;
            moles[r] = t.moles;
        }
        EXPECT_NEAR(volumes[0], volumes[1], 1e-9) << control;
        EXPECT_NEAR(volumes[2], volumes[1], 1e-9) << control;
        EXPECT_NEAR(moles[0], moles[1], 1e-9) << control;
        EXPECT_NEAR(moles[2], moles[1], 1e-9) << control;
    }
}

// Saturations against handbook solubilities at 25 °C (g per 100 g of water) turned into mol per
// kg of water with an independent periodic table.
TEST(ConcModelOutside, SaturationsMatchHandbookSolubilities)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import periodictable as p\n"
                        "print(' '.join(str(p.formula(f).mass) for f in "
                        "['NaCl', 'CuSO4', 'KMnO4']))\n"});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000) &&
                            python.exitCode() == 0,
                        "python3-periodictable");
    const QStringList masses =
        QString::fromUtf8(python.readAllStandardOutput()).simplified().split(' ');
    ASSERT_EQ(masses.size(), 3);
    const struct {
        int index;
        double gramsPer100g;
    } cases[] = {{7, 36.0}, {1, 22.0}, {2, 7.6}};
    for (int i = 0; i < 3; ++i) {
        const double molPerKg = cases[i].gramsPer100g * 10 / masses[i].toDouble();
        EXPECT_NEAR(concSolutes()[size_t(cases[i].index)].saturation, molPerKg, 0.02 * molPerKg)
            << masses[i].toStdString();
    }
}
