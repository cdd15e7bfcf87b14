// The pH the two pH screens print against outside work: the charge balance of every mixture
// solved at 50 digits by python3-mpmath, the water product, a published table of the pH of
// common substances, and the one place where treating every liquid as a strong acid or base
// differs from the weak acid it is (lemon juice, solved with python3-sympy).
#include "app/features/simulators/sims/ph_scale/model/ph_model.h"
#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel;

namespace {

// Runs a python3 script with `input` on its standard input; nothing when python or a module
// it imports is missing.
std::optional<QString> python(const QString& script, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!p.waitForStarted(5000))
        return std::nullopt;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Every pH from 0 to 14 by halves mixed with every whole pH, in five volume pairs: the model's pH
// equals -log10 of the root of h − Kw/h = net solved in 50-digit arithmetic.
TEST(PhOutside, MixingMatchesTheChargeBalanceAtFiftyDigits)
{
    const std::pair<double, double> volumes[] = {{0.5, 0.5}, {0.5, 0.05}, {0.95, 0.05}, {0.3, 0.7}, {0.05, 1.0}};
    QByteArray input;
    std::vector<double> model;
    for (int a = 0; a <= 28; ++a)
        for (int b = 0; b <= 14; ++b)
            for (const auto& [va, vb] : volumes) {
                input += QByteArray::number(a / 2.0) + ' ' + QByteArray::number(va) + ' ' +
                         QByteArray::number(b) + ' ' + QByteArray::number(vb) + '\n';
                model.push_back(ph::mixPH(a / 2.0, va, b, vb));
            }
    const auto out = python(QStringLiteral(
        "import sys\n"
        "from mpmath import mp, mpf, sqrt, log10\n"
        "mp.dps = 50\n"
        "kw = mpf('1e-14')\n"
        "for line in sys.stdin:\n"
        "    pa, va, pb, vb = (mpf(x) for x in line.split())\n"
        "    ha, hb = mpf(10) ** -pa, mpf(10) ** -pb\n"
        "    net = (ha * va + hb * vb - kw / ha * va - kw / hb * vb) / (va + vb)\n"
        "    h = (net + sqrt(net * net + 4 * kw)) / 2\n"
        "    print(mp.nstr(min(max(-log10(h), 0), 14), 20))\n"), input);
    ZIRVEL_REQUIRE_PEER(out.has_value(), "python3-mpmath");
    const QStringList lines = out->split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(model.size()));
    int worst = 0;
    double worstError = 0;
    for (size_t i = 0; i < model.size(); ++i) {
        const double error = std::abs(model[i] - lines[qsizetype(i)].toDouble());
        if (error > worstError) {
            worstError = error;
            worst = int(i);
        }
    }
    EXPECT_LT(worstError, 1e-9) << "line " << worst << ": " << input.split('\n')[worst].toStdString();
}

// Far from neutral, doubling the volume with water moves the pH by log10 2 toward 7.
TEST(PhOutside, DoublingWithWaterMovesStrongSolutionsByLogTwo)
{
    for (double ph = 0.5; ph < 4; ph += 0.25)
        EXPECT_NEAR(ph::mixPH(ph, 0.5, 7, 0.5) - ph, std::log10(2.0), 0.001) << ph;
    for (double ph = 10.25; ph <= 13.5; ph += 0.25)
        EXPECT_NEAR(ph - ph::mixPH(ph, 0.5, 7, 0.5), std::log10(2.0), 0.001) << ph;
}

// [H₃O⁺][OH⁻] = Kw at 25 °C for every liquid of the basics screen, and each pH lies in the range
// a textbook gives for it: Brown, LeMay, Bursten et al., Chemistry: The Central Science, "pH
// values of some common substances".
TEST(PhOutside, BasicsLiquidsMatchTheWaterProductAndAPublishedTable)
{
    const struct {
        int index;
        double low, high;
    } table[] = {
        {0, 0.0, 1.0},    // battery acid
        {1, 2.0, 2.6},    // lemon juice
        {2, 2.4, 2.6},    // cola
        {3, 3.3, 4.2},    // orange juice
        {4, 4.8, 5.1},    // coffee
        {5, 7.0, 7.0},    // pure water
        {6, 7.35, 7.45},  // blood
        {7, 9.0, 10.0},   // soap
        {8, 11.0, 13.0},  // bleach
    };
    ASSERT_EQ(std::size(table), phb::phbLiquids().size());
    for (const auto& row : table) {
        const phb::PhLiquid& l = phb::phbLiquids()[size_t(row.index)];
        SCOPED_TRACE(l.name.toStdString());
        EXPECT_GE(l.ph, row.low);
        EXPECT_LE(l.ph, row.high);
        EXPECT_NEAR(phb::h3oConcentration(l.ph) * phb::ohConcentration(l.ph) / 1e-14, 1.0, 1e-12);
    }
}

// Kept as it is taught: every liquid counts as a strong acid or base. Lemon juice is citric acid
// (pKa1 3.13, CRC Handbook, "Dissociation constants of organic acids and bases"); diluted 1:1
// from pH 2.3 the weak acid reaches only 2.46, where the beaker shows 2.60.
TEST(PhOutside, LemonJuiceAsAWeakAcidDilutesLessThanTheBeakerShows)
{
    const auto out = python(QStringLiteral(
        "from sympy import symbols, nsolve, Rational, log, Float\n"
        "h = symbols('h', positive=True)\n"
        "ka = Float(10) ** Rational(-313, 100)\n"
        "h0 = Float(10) ** Rational(-23, 10)\n"
        "c = h0 + h0 ** 2 / ka\n"
        "root = nsolve(h ** 2 / (c / 2 - h) - ka, h, h0 / 2)\n"
        "print(float(-log(root, 10)))\n"));
    ZIRVEL_REQUIRE_PEER(out.has_value(), "python3-sympy");
    const double weak = out->trimmed().toDouble();
    EXPECT_NEAR(weak, 2.46, 0.01);
    const double shown = ph::mixPH(2.3, 0.5, 7, 0.5);
    EXPECT_NEAR(shown, 2.60, 0.005);
    EXPECT_GT(shown - weak, 0.1) << "the difference this check lists";
}
