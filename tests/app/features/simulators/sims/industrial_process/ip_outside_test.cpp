// The numbers the industrial process screen prints, against outside sources: the published
// Gibbs energies of ammonia (its Kc table and its equilibrium yield, solved by python3-sympy),
// the equilibrium of a burner gas over the contact catalyst, the enthalpies the captions quote,
// and every catalogue equation in Debian's chemeq.
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zirvel;
using namespace zirvel::ip;

namespace {

// ΔfG° of NH₃(g), kJ/mol, at 200 … 800 K: NIST-JANAF Thermochemical Tables, 4th ed. (M. W. Chase,
// J. Phys. Chem. Ref. Data Monograph 9, 1998), table "Ammonia (NH3), ideal gas".
const struct {
    double kelvin;
    double dfG;
} kJanafNh3[] = {
    {200, -25.698}, {300, -16.183}, {400, -5.941}, {500, 4.800},
    {600, 15.879},  {700, 27.190},  {800, 38.662},
};

// ΔfH°(298.15 K), kJ/mol, and S°(298.15 K), J/(mol·K), from the same tables.
constexpr double kDfHNh3 = -45.898;
constexpr double kDfHSo2 = -296.842;
constexpr double kDfHSo3 = -395.765;
constexpr double kSSo2 = 248.223;
constexpr double kSSo3 = 256.776;
constexpr double kSO2 = 205.147;

constexpr double kR = 8.314462618e-3;  // kJ·mol⁻¹·K⁻¹
constexpr double kRl = 0.083145;       // L·bar·mol⁻¹·K⁻¹

// ΔfG° of NH₃ at a temperature: linear between the table's rows (and past its ends).
double dfGNh3(double kelvin)
{
    const size_t n = std::size(kJanafNh3);
    size_t i = 0;
    while (i + 2 < n && kelvin > kJanafNh3[i + 1].kelvin)
        ++i;
    const auto& a = kJanafNh3[i];
    const auto& b = kJanafNh3[i + 1];
    return a.dfG + (kelvin - a.kelvin) / (b.kelvin - a.kelvin) * (b.dfG - a.dfG);
}

// Kp (bar⁻²) of N₂ + 3H₂ ⇌ 2NH₃.
double kpAmmonia(double kelvin)
{
    return std::exp(-2 * dfGNh3(kelvin) / (kR * kelvin));
}

QStringList python(const QString& script, const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    *ok = p.waitForStarted(5000) && p.waitForFinished(120000) && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

double parseKc(const QString& cell)
{
    const qsizetype dot = cell.indexOf(QStringLiteral("·10"));
    if (dot < 0)
        return cell.toDouble();
    const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    int exponent = 0;
    int sign = 1;
    for (const QChar ch : cell.mid(dot + 3)) {
        if (ch == QChar(0x207B))
            sign = -1;
        else
            exponent = exponent * 10 + int(digits.indexOf(ch));
    }
    return cell.left(dot).toDouble() * std::pow(10.0, sign * exponent);
}

}  // namespace

// The seven Kc rows of the study table, rounded school values, lie within 7 % of Kp·(RT)² from
// the published Gibbs energies.
TEST(IpOutside, TheKcTableAgreesWithTheJanafGibbsEnergies)
{
    const IpEquilibrium& haber = *ipProcessById(QStringLiteral("haber"))->equilibrium;
    ASSERT_EQ(haber.table.rows.size(), std::size(kJanafNh3));
    for (size_t i = 0; i < std::size(kJanafNh3); ++i) {
        const double t = kJanafNh3[i].kelvin;
        const double kc = kpAmmonia(t) * std::pow(kRl * t, 2);
        const QStringList& row = haber.table.rows[i];
        EXPECT_EQ(row[0].toDouble(), t);
        EXPECT_NEAR(parseKc(row[1]) / kc, 1.0, 0.07) << row[1].toStdString() << " against " << kc;
    }
}

// Over the sliders' grid the ammonia yield is within 0.01 of the equilibrium mole fraction of a
// 1 : 3 feed that sympy solves from the published Gibbs energies, the gases' fugacity
// coefficients worked out again here from the Redlich–Kwong equation (sympy's roots of its
// cubic; critical constants from CRC, hydrogen's effective 43.6 K and 20.5 bar).
TEST(IpOutside, TheAmmoniaYieldIsTheEquilibriumSympySolves)
{
    const IpEquilibrium& eq = *ipProcessById(QStringLiteral("haber"))->equilibrium;
    QStringList args;
    std::vector<double> ours;
    for (double t = eq.tMin; t <= eq.tMax + 1e-9; t += 50) {
        for (const double p : {10.0, 50.0, 100.0, 200.0, 300.0, 400.0}) {
            const double k = kpAmmonia(t + 273.15) * p * p;
            args << QStringLiteral("%1,%2,%3").arg(QString::number(k, 'g', 17), QString::number(t + 273.15, 'g', 17),
                                                   QString::number(p, 'g', 17));
            ours.push_back(ipHaberYield(t, p, true));
        }
    }
    bool ok = false;
    const QStringList solved = python(
        QStringLiteral("import sys, sympy\n"
                       "x, z = sympy.symbols('x z')\n"
                       "R = sympy.Float('0.083145', 30)\n"
                       "def phi(T, P, tc, pc):\n"
                       "    a = sympy.Float('0.42748') * R**2 * tc**sympy.Rational(5, 2) / pc\n"
                       "    b = sympy.Float('0.08664') * R * tc / pc\n"
                       "    A = a * P / (R**2 * T**sympy.Rational(5, 2))\n"
                       "    B = b * P / (R * T)\n"
                       "    roots = sympy.Poly(z**3 - z**2 + (A - B - B**2) * z - A * B, z).nroots(n=30)\n"
                       "    Z = max(sympy.re(r) for r in roots if abs(sympy.im(r)) < 1e-20)\n"
                       "    return sympy.exp(Z - 1 - sympy.log(Z - B) - A / B * sympy.log(1 + B / Z))\n"
                       "for arg in sys.argv[1:]:\n"
                       "    kp, T, P = (sympy.Float(v, 30) for v in arg.split(','))\n"
                       "    kphi = phi(T, P, 405.4, 113.5)**2 / (phi(T, P, 126.2, 33.9) * phi(T, P, 43.6, 20.5)**3)\n"
                       "    k = kp / kphi\n"
                       "    # extent x of N2 + 3H2 -> 2NH3 from 1 and 3 mol: Kp P^2 in mole fractions\n"
                       "    poly = sympy.Poly(sympy.expand((2*x)**2*(4 - 2*x)**2 - 27*k*(1 - x)**4), x)\n"
                       "    roots = [r for r in sympy.Poly(poly, x).nroots(n=30, maxsteps=200)\n"
                       "             if abs(sympy.im(r)) < 1e-20 and 0 <= sympy.re(r) <= 1]\n"
                       "    xi = sympy.re(roots[0])\n"
                       "    print(float(2*xi/(4 - 2*xi)))\n"),
        args, &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-sympy");
    ASSERT_EQ(solved.size(), qsizetype(ours.size()));
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_NEAR(ours[i], solved[qsizetype(i)].toDouble(), 0.01) << args[qsizetype(i)].toStdString();
}

// The ammonia a learner reads against the measured equilibrium of a 1 : 3 feed (mole % NH₃;
// A. T. Larson and R. L. Dodge, J. Am. Chem. Soc. 45, 2918, 1923, and Larson, 46, 367, 1924; as
// tabulated in Appl, Ammonia, Ullmann's Encyclopedia): at 300 atm within 4 %, where an ideal gas
// would read 8–15 % low; elsewhere within 9 %, the study table's own Kc rounding (it reads as
// high at 10 atm, where the gases are ideal).
TEST(IpOutside, TheAmmoniaYieldIsTheMeasuredEquilibrium)
{
    struct Row {
        double celsius, atm, percent;
    };
    const Row rows[] = {
        {400, 10, 3.85}, {400, 100, 25.12}, {400, 300, 47.00}, {450, 10, 2.04},
        {450, 100, 16.43}, {450, 300, 35.82}, {500, 10, 1.21}, {500, 100, 10.61},
        {500, 300, 26.44}, {600, 10, 0.49}, {600, 100, 4.47}, {600, 300, 13.77},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.celsius << " °C, " << r.atm << " atm");
        const double shown = 100 * ipHaberYield(r.celsius, r.atm * 1.01325, true);
        EXPECT_NEAR(shown / r.percent, 1, r.atm >= 300 ? 0.04 : 0.09) << shown;
    }
    // The lab's own 600 °C and 300 bar: 13 %, no longer the ideal gas's 11.6.
    EXPECT_GT(100 * ipHaberYield(600, 300, true), 13);
}

// The contact yield against the equilibrium conversion of a burner gas (10 % SO₂, 11 % O₂, the
// rest N₂) for 2SO₂ + O₂ ⇌ 2SO₃, its Kp (atm⁻¹) from the tables' ΔrH° and ΔrS° at 298 K held
// constant over 340 … 610 °C (the Ellingham line): within 2.5 points from 2 atm up, 5.5 below.
TEST(IpOutside, TheContactYieldFollowsTheEquilibriumOfABurnerGas)
{
    const double dH = 2 * (kDfHSo3 - kDfHSo2);                 // kJ/mol
    const double dS = (2 * (kSSo3 - kSSo2) - kSO2) / 1000;       // kJ/(mol·K)
    const auto conversion = [&](double kelvin, double atm) {
        const double kp = std::exp(-(dH - kelvin * dS) / (kR * kelvin));
        // From 100 mol of gas: SO₂ 10(1 − x), SO₃ 10x, O₂ 11 − 5x, 100 − 5x in all.
        const auto q = [&](double x) {
            const double so2 = 10 * (1 - x), so3 = 10 * x, o2 = 11 - 5 * x, all = 100 - 5 * x;
            return so3 * so3 * all / (so2 * so2 * o2) / atm;
        };
        double lo = 0, hi = 1 - 1e-12;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (q(mid) > kp ? hi : lo) = mid;
        }
        return (lo + hi) / 2;
    };
    const IpEquilibrium& eq = *ipProcessById(QStringLiteral("contact"))->equilibrium;
    for (double t = eq.tMin; t <= eq.tMax + 1e-9; t += 10) {
        for (const double p : {1.0, 1.5, 2.0, 4.0, 6.0, 8.0, 10.0}) {
            const double gap = std::abs(ipContactYield(t, p, true) - conversion(t + 273.15, p)) * 100;
            EXPECT_LE(gap, p >= 2 ? 2.5 : 5.5) << t << " °C, " << p << " atm";
        }
    }
}

// The enthalpies the captions and the bottom line print are the tables' ΔfH° sums within 1 kJ.
TEST(IpOutside, TheQuotedEnthalpiesAreTheTablesFormationEnthalpies)
{
    const auto quoted = [](const char* id) {
        QString line = ipProcessById(QString::fromLatin1(id))->equilibrium->deltaH.shown();
        line.replace(QChar(0x2212), QLatin1Char('-'));
        const qsizetype at = line.indexOf(QLatin1Char('='));
        return line.mid(at + 1).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
    };
    EXPECT_NEAR(quoted("haber"), 2 * kDfHNh3, 1.0);
    EXPECT_NEAR(quoted("contact"), 2 * (kDfHSo3 - kDfHSo2), 1.0);
    // The converter stage's caption repeats the same number.
    const IpStage& converter = ipProcessById(QStringLiteral("contact"))->stages[3];
    EXPECT_TRUE(converter.caption.shown().contains(QStringLiteral("−198.2")));
    const IpStage& synthesis = ipProcessById(QStringLiteral("haber"))->stages[3];
    EXPECT_TRUE(synthesis.caption.shown().contains(QStringLiteral("−92.4")));
}

// chemeq counts the atoms of all 26 equations with its own parser and finds each balanced.
TEST(IpOutside, EveryCatalogueEquationBalancesInChemeq)
{
    ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable(QStringLiteral("chemeq")).isEmpty(),
                        "chemeq");
    std::set<QString> equations;
    int stages = 0;
    for (const IpProcess& p : ipProcesses()) {
        for (const IpStage& s : p.stages) {
            if (!s.equation.isEmpty() && ++stages)
                equations.insert(QString(s.equation).replace(QStringLiteral("<=>"), QStringLiteral("->")));
        }
    }
    // Sulphur burning is a stage of contact and of frasch, limestone's decomposition of lime and
    // of cement.
    EXPECT_EQ(stages, 26);
    EXPECT_EQ(equations.size(), 24u);
    for (const QString& equation : equations) {
        QProcess run;
        run.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
        ASSERT_TRUE(run.waitForStarted(5000));
        run.write((equation + QLatin1Char('\n')).toUtf8());
        run.closeWriteChannel();
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QStringLiteral("OK"))
            << equation.toStdString();
    }
}
