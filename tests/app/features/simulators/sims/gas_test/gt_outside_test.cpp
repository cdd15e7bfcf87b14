// The gas test lab against the school tests for gases and water, the reaction engine and a
// Debian equation checker, and its thermometer against handbook boiling points.
#include "app/features/simulators/sims/gas_test/model/gt_model.h"
#include "app/features/simulators/sims/gas_test/model/gt_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::gt;

namespace {

std::set<QString> samplesWhere(const std::function<bool(const GtSubstance&)>& shows)
{
    std::set<QString> ids;
    for (const GtSubstance& s : gtSubstances())
        if (shows(s))
            ids.insert(s.id);
    return ids;
}

QColor endOf(QColor (*colour)(const GtOutcome&, double), const GtSubstance& s, GtTest test)
{
    return colour(gtOutcome(s, test), 1);
}

}  // namespace

// The school table of tests (Cambridge IGCSE Chemistry 0620, "Tests for gases" and the test for
// water): oxygen relights a glowing splint, hydrogen pops with a lighted splint, carbon dioxide
// turns lime water milky, ammonia turns damp red litmus blue, chlorine bleaches damp litmus, and
// anhydrous copper(II) sulfate turns from white to blue with water. Each is read from what the
// bench shows at the end of a run, and nothing else shows it.
TEST(GtOutside, EachSchoolTestPicksOutItsOwnSample)
{
    using S = std::set<QString>;
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return gtOutcome(s, GtTest::glowingSplint).fx == GtFx::relight;
              }),
              S{"o2"});
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return gtOutcome(s, GtTest::burningSplint).fx == GtFx::pop;
              }),
              S{"h2"});
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return endOf(gtLimeColor, s, GtTest::limewater).rgb() == QColor::fromRgba(kGtMilky).rgb() &&
                         gtOutcome(s, GtTest::limewater).fx == GtFx::lime;
              }),
              S{"co2"});
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return endOf(gtRedStripColor, s, GtTest::litmus).rgba() == kGtBlueStrip;
              }),
              S{"nh3"});
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return endOf(gtBlueStripColor, s, GtTest::litmus).rgba() == kGtBleached;
              }),
              S{"cl2"});
    // Water, and the brine that is mostly water; not the alcohol nor any dry gas.
    EXPECT_EQ(samplesWhere([](const GtSubstance& s) {
                  return gtCopperSpread(gtOutcome(s, GtTest::copperSulfate), 1) > 0 &&
                         gtOutcome(s, GtTest::copperSulfate).tint == kGtBluePowder;
              }),
              (S{"h2o", "nacl"}));
}

// The lime water's reaction as the reaction engine writes it, and its balance checked by chemeq.
TEST(GtOutside, LimeWaterTurnsMilkyByPrecipitatingChalk)
{
    test_support::TestEnv env;
    const auto co2 = rl::rlSubById(QStringLiteral("CO2"));
    const auto lime = rl::rlSubById(QStringLiteral("Ca(OH)2"));
    ASSERT_TRUE(co2 && lime);
    const rl::RlOutcome o = rl::rlReact(*co2, *lime);
    ASSERT_TRUE(o.reacts);
    bool chalk = false, water = false;
    for (const rl::RlTerm& t : o.products()) {
        chalk |= t.formula == u"CaCO3" && t.tag == rl::kPrecipitateTag;
        water |= t.formula == u"H2O";
    }
    EXPECT_TRUE(chalk) << o.balancedEquation().toStdString();
    EXPECT_TRUE(water) << o.balancedEquation().toStdString();
    EXPECT_TRUE(gtOutcome(gtSubstance(QStringLiteral("co2")), GtTest::limewater)
                    .explanation.startsWith(QStringLiteral("CO₂ + Ca(OH)₂ → CaCO₃↓ + H₂O.")));

    QStringList sides[2];
    for (const rl::RlTerm& t : o.reactants())
        sides[0] << (t.coef == 1 ? t.formula : QString::number(t.coef) + t.formula);
    for (const rl::RlTerm& t : o.products())
        sides[1] << (t.coef == 1 ? t.formula : QString::number(t.coef) + t.formula);
    QProcess chemeq;
    chemeq.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
    ZIRVEL_REQUIRE_PEER(chemeq.waitForStarted(5000), "chemeq");
    const QString equation = sides[0].join(" + ") + " -> " + sides[1].join(" + ");
    chemeq.write((equation + "\n").toUtf8());
    chemeq.closeWriteChannel();
    ASSERT_TRUE(chemeq.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed(), QStringLiteral("OK"))
        << equation.toStdString();
}

// The thermometer's last reading, as the label shows it, against the handbook: water boils at
// 100 °C and ethanol at 78.37 °C (CRC Handbook of Chemistry and Physics, 97th ed., physical
// constants of organic compounds); brine of about 1 mol NaCl per kg of water boils higher by
// ΔTb = i·Kb·m = 2 × 0.512 K·kg/mol × 1 mol/kg (CRC, ebullioscopic constant of water).
TEST(GtOutside, ThermometerReadsHandbookBoilingPoints)
{
    const struct {
        const char* id;
        double handbook, tolerance;
    } rows[] = {
        {"h2o", 100.0, 0.5},
        {"etoh", 78.37, 0.5},
        {"nacl", 100.0 + 2 * 0.512 * 1.0, 0.1},
    };
    for (const auto& r : rows) {
        const GtThermometer th = gtThermometer(gtOutcome(gtSubstance(QString::fromUtf8(r.id)), GtTest::boil), 1);
        QString shown = th.label;
        ASSERT_TRUE(shown.endsWith(QStringLiteral("°C")));
        shown.chop(2);
        EXPECT_NEAR(shown.toDouble(), r.handbook, r.tolerance) << r.id;
    }
}
