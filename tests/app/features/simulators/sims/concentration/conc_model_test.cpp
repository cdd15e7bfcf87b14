#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/model/conc_text.h"
#include "app/features/simulators/sims/concentration/view/concentration_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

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
    EXPECT_DOUBLE_EQ(s.displayed(), 1.36);
    EXPECT_EQ(s.color().rgba(), 0xFF1C72D6u);
    ASSERT_TRUE(s.probeInLiquid());
    EXPECT_EQ(concMeterText(s), QStringLiteral("1,360 моль/л"));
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
    EXPECT_NEAR(s.moles, 3 - 0.25 * 0.467, 1e-12);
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

    // A squeeze is 20 mL of the solute's stock; a full beaker takes none of it, one nearly
    // full only what fits.
    ConcState drop = laidOut();
    drop.solidMode = false;
    drop.addSolute();
    EXPECT_DOUBLE_EQ(drop.volume, 0.52);
    EXPECT_DOUBLE_EQ(drop.moles, 0.02 * concSolutes()[0].stock);
    ASSERT_EQ(drop.crystals.size(), 1u);
    drop.volume = 1;
    drop.moles = 0;
    drop.addSolute();
    EXPECT_EQ(drop.volume, 1);
    EXPECT_EQ(drop.moles, 0) << "nothing goes into a full beaker";
    EXPECT_EQ(drop.crystals.size(), 2u) << "the drop still falls";
    drop.volume = 0.995;
    drop.addSolute();
    EXPECT_DOUBLE_EQ(drop.volume, 1);
    EXPECT_NEAR(drop.moles, 0.005 * concSolutes()[0].stock, 1e-15);

    ConcState dry = laidOut();
    dry.volume = 0.04;
    dry.addSolute();
    EXPECT_EQ(dry.moles, 0);
}

// However long the dropper is squeezed, the solution it makes is at most its stock, and every
// stock is at or below the solute's saturation: the dropper alone never leaves solid behind.
TEST(ConcModel, TheDropperNeverSaturatesTheBeaker)
{
    for (int i = 0; i < int(concSolutes().size()); ++i) {
        const Solute& solute = concSolutes()[size_t(i)];
        SCOPED_TRACE(solute.name.toStdString());
        EXPECT_GT(solute.stock, 0);
        EXPECT_LE(solute.stock, solute.saturation);
        ConcState s = laidOut();
        s.selectSolute(i);
        s.solidMode = false;
        for (int squeeze = 0; squeeze < 60; ++squeeze)
            s.addSolute();
        EXPECT_DOUBLE_EQ(s.volume, 1);
        EXPECT_LE(s.concentration(), solute.stock + 1e-12);
        EXPECT_FALSE(s.saturated());
        // Boiling some water off afterwards can saturate it, as it would on a bench.
        s.volume = 0.05;
        EXPECT_EQ(s.saturated(), s.moles / 0.05 > solute.saturation + 1e-6);
    }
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

// What the meter shows at saturation against the handbook: the solubility at 25 °C (CRC
// Handbook of Chemistry and Physics, "Aqueous solubility of inorganic compounds at various
// temperatures", g per 100 g of water) with the density of the saturated solution (CRC,
// "Concentrative properties of aqueous solutions", read at the saturated strength) gives mol per
// litre of solution; molar masses from an independent periodic table. The bench's meter reads
// mol/L, so a saturation in mol per kg of water (6.16 for salt) would fail here.
TEST(ConcModelOutside, MeterAtSaturationMatchesHandbookMolarities)
{
    const struct {
        int index;
        const char* formula;
        double gramsPer100g;
        double density;  // g/mL of the saturated solution at 25 °C
    } cases[] = {
        {1, "CuSO4", 22.0, 1.205},  {2, "KMnO4", 7.6, 1.046},   {3, "K2Cr2O7", 15.1, 1.097},
        {4, "K2CrO4", 65.0, 1.405}, {5, "NiCl2", 67.5, 1.460},  {6, "CoCl2", 56.2, 1.420},
        {7, "NaCl", 36.0, 1.198},
    };
    QStringList formulas;
    for (const auto& c : cases)
        formulas << QStringLiteral("'%1'").arg(QLatin1String(c.formula));
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", QStringLiteral("import periodictable as p\n"
                                       "print(' '.join(str(p.formula(f).mass) for f in [%1]))\n")
                            .arg(formulas.join(QLatin1Char(',')))});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000) &&
                            python.exitCode() == 0,
                        "python3-periodictable");
    const QStringList masses =
        QString::fromUtf8(python.readAllStandardOutput()).simplified().split(' ');
    ASSERT_EQ(masses.size(), qsizetype(std::size(cases)));
    test_support::TestEnv env;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.formula);
        const double massFraction = c.gramsPer100g / (100 + c.gramsPer100g);
        const double molar = massFraction * c.density * 1000 / masses[qsizetype(i)].toDouble();
        // A beaker with solid left on its floor, read by the probe.
        ConcState s = laidOut();
        s.selectSolute(c.index);
        s.moles = 2 * s.volume * molar;
        ASSERT_TRUE(s.saturated());
        ASSERT_TRUE(s.probeInLiquid());
        const QString shown = concMeterText(s);
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" моль/л"))) << shown.toStdString();
        // Read as the learner reads it: the decimal comma of the Mongolian screen.
        const double read = shown.section(QLatin1Char(' '), 0, 0).replace(u',', u'.').toDouble();
        EXPECT_NEAR(read, molar, 0.05 * molar) << shown.toStdString();
        EXPECT_LE(concSolutes()[size_t(c.index)].stock, read);
    }
}

// The saturations the meter reaches are the handbook's at 25 °C (above): the meter's card says
// which temperature they hold for, at both window sizes.
TEST(ConcScreen, TheMeterSaysTheTemperatureItsSaturationsHoldFor)
{
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1280, 720)}) {
        SimScreenOf<ConcentrationSimulator> host;
        host.open(size, [] { return new ConcentrationSimulator(Simulator{}); });
        QCoreApplication::processEvents();
        EXPECT_EQ(host.textOf(QStringLiteral("conc-temperature")), QString::fromUtf8("Усны температур 25\u00A0°C"))
            << size.width();
        const QStringList faults = simTextFaults(host.screen);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral(" | ")).toStdString();
    }
}
