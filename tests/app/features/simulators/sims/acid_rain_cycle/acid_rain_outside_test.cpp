#include "app/features/simulators/sims/sim_chemeq.h"
#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/acid_rain_cycle/model/acid_rain_puzzle.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using namespace zirvel::eco;

namespace {

// Debian's python3 with python3-sympy (scripts/setup.sh installs both).
const QString kDebianPython = QStringLiteral("/usr/bin/python3");

// The pH of rain water in equilibrium with CO₂ at `ppm`, from the charge balance
// [H⁺] = [HCO₃⁻] + 2[CO₃²⁻] + [OH⁻] with Henry's constant 0.034 mol/(L·atm) and pKa1 6.35,
// pKa2 10.33, pKw 14 (CRC Handbook, 25 °C), solved by sympy. NaN when it did not run.
double cleanRainPh(double ppm, bool* ran)
{
    // Times h², the balance is the cubic h³ − (K1·[CO₂] + Kw)·h − 2·K1·K2·[CO₂] = 0.
    const QString script = QStringLiteral(
        "import sympy as s\n"
        "h = s.symbols('h')\n"
        "co2 = s.Rational(34, 1000) * s.Rational(%1, 10**6)\n"
        "k1, k2, kw = s.Float(10)**-6.35, s.Float(10)**-10.33, s.Float(10)**-14\n"
        "balance = s.Eq(h, k1 * co2 / h + 2 * k1 * k2 * co2 / h**2 + kw / h)\n"
        "poly = s.Poly(s.numer(s.together(balance.lhs - balance.rhs)), h)\n"
        "roots = [r for r in poly.nroots(n=30, maxsteps=200) if r.is_real and r > 0]\n"
        "print(float(-s.log(roots[0], 10)))\n").arg(int(ppm));
    QProcess python;
    python.start(kDebianPython, {QStringLiteral("-c"), script});
    *ran = python.waitForStarted(5000) && python.waitForFinished(60000) && python.exitCode() == 0;
    if (!*ran)
        return std::nan("");
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble();
}

bool sympyPresent()
{
    QProcess python;
    python.start(kDebianPython, {QStringLiteral("-c"), QStringLiteral("import sympy")});
    return python.waitForStarted(5000) && python.waitForFinished(30000) && python.exitCode() == 0;
}

// The number after "pH " in a shown text, read as the learner reads it (decimal comma or point).
double phRead(const QString& shown)
{
    static const QRegularExpression number(QStringLiteral("pH\\s*([0-9]+[.,][0-9]+)"));
    const auto m = number.match(shown);
    return m.hasMatch() ? QString(m.captured(1)).replace(u',', u'.').toDouble() : std::nan("");
}

// "4NO₂ + O₂ + 2H₂O → 4HNO₃" into formulas and the coefficients shown.
struct Side {
    std::vector<QString> formulas;
    std::vector<qint64> coefficients;
};
Side sideOf(const QString& text)
{
    Side side;
    static const QRegularExpression term(QStringLiteral("^([0-9]*)(.+)$"));
    for (QString t : text.split(QStringLiteral(" + "))) {
        for (int d = 0; d <= 9; ++d)
            t.replace(QChar(char16_t(0x2080 + d)), QChar(char16_t(u'0' + d)));
        const auto m = term.match(t.trimmed());
        side.coefficients.push_back(m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong());
        side.formulas.push_back(m.captured(2));
    }
    return side;
}

}  // namespace

TEST(AcidRainOutside, CleanRainIsCarbonDioxideInWaterAndTheAcidRainTenTimesMoreAcid)
{
    ZIRVEL_REQUIRE_PEER(sympyPresent(), "Debian python3-sympy");
    test_support::TestEnv env;
    // What the learner reads at the end (the meter's text) and at two cleaned sources.
    const double shownClean = phRead(QStringLiteral("pH ") + numText(acidPhAt(1.0), 1));
    const double shownAcid = phRead(QStringLiteral("pH ") + numText(acidPhAt(0.5), 1));
    ASSERT_DOUBLE_EQ(shownClean, 5.6);
    ASSERT_DOUBLE_EQ(shownAcid, 4.6);
    for (double ppm : {400.0, 420.0}) {
        SCOPED_TRACE(ppm);
        bool ran = false;
        const double ph = cleanRainPh(ppm, &ran);
        ASSERT_TRUE(ran);
        // 5.608 at 400 ppm, 5.597 at 420 ppm: 5.60–5.61 to two decimals.
        const double twoDecimals = std::round(ph * 100) / 100;
        EXPECT_GE(twoDecimals, 5.60);
        EXPECT_LE(twoDecimals, 5.61);
        // Agrees with the shown one-decimal value.
        EXPECT_NEAR(shownClean, ph, 0.05);
        // The puzzle's acid rain holds ten times the hydrogen ions of clean rain (within 5 %).
        EXPECT_NEAR(std::pow(10.0, ph - shownAcid), 10.0, 0.5);
    }
}

TEST(AcidRainOutside, TheFormulaBoxEquationsBalance)
{
    const std::vector<QString> equations = [] {
        std::vector<QString> all;
        for (bool done : {false, true})
            for (const QString& e : acidFormulas(done).equations)
                all.push_back(e);
        return all;
    }();
    ASSERT_EQ(equations.size(), 3u);
    const std::vector<std::vector<qint64>> expected{{1, 1, 1}, {4, 1, 2, 4}, {1, 1, 1}};
    bool chemeqRan = true;
    for (size_t i = 0; i < equations.size(); ++i) {
        SCOPED_TRACE(equations[i].toStdString());
        const QStringList sides = equations[i].split(QStringLiteral(" → "));
        ASSERT_EQ(sides.size(), 2);
        const Side left = sideOf(sides[0]), right = sideOf(sides[1]);
        std::vector<qint64> shown = left.coefficients;
        shown.insert(shown.end(), right.coefficients.begin(), right.coefficients.end());
        EXPECT_EQ(shown, expected[i]);
        // The reaction engine's smallest whole coefficients are the ones shown.
        EXPECT_EQ(rl::rlBalance(left.formulas, right.formulas), std::optional(shown));
        bool started = false;
        const QString verdict = chemeqSays(chemeqForm(equations[i]), &started);
        chemeqRan = chemeqRan && started;
        if (started)
            EXPECT_TRUE(verdict.contains(QStringLiteral("OK"))) << verdict.toStdString();
    }
    ZIRVEL_REQUIRE_PEER(chemeqRan, "Debian chemeq");
}
