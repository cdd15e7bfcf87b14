// The volcano's chemistry against outside sources: the equation balanced by the reaction lab's
// balancer and by Debian's chemeq; the molar masses from Debian's python3-periodictable, 9 %
// vinegar as 9 g of acetic acid in 100 ml, and the molar volume RT/P at 20 °C and 101.325 kPa
// (R = 8.314462618 J/(mol·K)), against the litres the lab shows; the foam's colours against npm
// `color`'s mix toward white.
#include "app/features/labs/volcano/model/volcano_model.h"
#include "app/features/labs/volcano/model/volcano_stage_geo.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/sim_chemeq.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "zirvel_source_dir.h"

using namespace zirvel::labs::volcano;

TEST(VolcanoOutside, SodaAndVinegarReactOneToOne)
{
    const auto coefficients =
        zirvel::rl::rlBalance({"NaHCO3", "CH3COOH"}, {"NaCH3COO", "H2O", "CO2"});
    ASSERT_TRUE(coefficients);
    EXPECT_EQ(*coefficients, (std::vector<qint64>{1, 1, 1, 1, 1}));
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("chemeq")), "chemeq");
    bool started = false;
    EXPECT_EQ(zirvel::chemeqSays(QStringLiteral("NaHCO3 + CH3COOH -> NaCH3COO + H2O + CO2"), &started),
              QStringLiteral("OK"));
    ASSERT_TRUE(started);
    // A wrong one is refused, so the verdict above says something.
    EXPECT_NE(zirvel::chemeqSays(QStringLiteral("NaHCO3 + CH3COOH -> NaCH3COO + CO2"), &started),
              QStringLiteral("OK"));
}

TEST(VolcanoOutside, LitresAndGramsShownAgreeWithMolarMassesAndTheGasLaw)
{
    bool ok = false;
    const QStringList masses = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"), QStringLiteral("import periodictable as p\n"
                                              "print(p.formula('NaHCO3').mass)\n"
                                              "print(p.formula('CH3COOH').mass)\n")},
        {}, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-periodictable");
    ASSERT_EQ(masses.size(), 2);
    const double soda = masses[0].toDouble();
    const double acid = masses[1].toDouble();
    EXPECT_NEAR(soda, 84.01, 0.01);
    const double vinegar = 90 / acid;  // mol/l of 9 g per 100 ml
    EXPECT_NEAR(vinegar, 1.499, 0.001);
    const double molarVolume = 8.314462618 * 293.15 / 101325 * 1000;  // l/mol
    EXPECT_NEAR(molarVolume, 24.06, 0.01);
    EXPECT_NEAR(VolcanoLab::kSodaMolar / soda, 1, 0.005);
    EXPECT_NEAR(VolcanoLab::kAcidPerLitre / vinegar, 1, 0.005);
    EXPECT_NEAR(VolcanoLab::kMolarVolume / molarVolume, 1, 0.005);

    const struct {
        int spoons;
        double ml;
    } runs[] = {{2, 80}, {4, 200}, {1, 20}, {3, 100}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.spoons);
        VolcanoLab lab;
        lab.reset(r.spoons);
        lab.pour(r.ml);
        const double sodaMol = r.spoons * 5 / soda;
        const double acidMol = r.ml / 1000 * vinegar;
        const double reacted = std::min(sodaMol, acidMol);
        EXPECT_NEAR(lab.co2Liters() / (reacted * molarVolume), 1, 0.005);
        // Grams of soda left, where some is.
        if (sodaMol > acidMol)
            EXPECT_NEAR(lab.sodaLeftGrams(), (sodaMol - reacted) * soda, 0.05);
    }
    // 10 g of soda and 80 ml of vinegar give the 2.9 l the result shows.
    VolcanoLab shown;
    shown.pour(80);
    EXPECT_NEAR(shown.co2Liters(), 2.9, 0.05);
    EXPECT_NEAR(VolcanoLab::kMostCo2Liters, 4 * 5 / soda * molarVolume, 0.03);
}

TEST(VolcanoOutside, FoamColoursAreTheDyesMixedTowardWhite)
{
    const QString dir =
        QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/activities/content/external");
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("node"))
                            && QFileInfo::exists(dir + QStringLiteral("/node_modules/color")),
                        "node with color (in " << dir.toStdString() << ")");
    const VolcanoDye dyes[] = {VolcanoDye::red, VolcanoDye::orange, VolcanoDye::green,
                               VolcanoDye::blue};
    QStringList input;
    for (VolcanoDye d : dyes)
        input << QStringLiteral("%1 0.22").arg(volcanoDyeColor(d) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    bool ok = false;
    const QStringList mixed = test_support::runPeerLines(
        QStringLiteral("node"), {QStringLiteral("mix_white.mjs")},
        (input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), dir, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(mixed.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QColor want(QStringLiteral("#") + mixed[i]);
        const QColor foam = QColor::fromRgba(volcanoFoamColor(dyes[i]));
        EXPECT_LE(std::abs(foam.red() - want.red()), 1) << mixed[i].toStdString();
        EXPECT_LE(std::abs(foam.green() - want.green()), 1) << mixed[i].toStdString();
        EXPECT_LE(std::abs(foam.blue() - want.blue()), 1) << mixed[i].toStdString();
    }
}
