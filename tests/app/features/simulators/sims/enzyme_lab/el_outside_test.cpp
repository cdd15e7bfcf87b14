// Checks of the lab's numbers against what the textbook says, computed here from the closed forms
// and the reference tables, never from the model's own functions:
// - Michaelis–Menten: v = Vmax·S/(Km + S); a competitive inhibitor raises only Km, a
//   non-competitive one halves Vmax.
// - Its integrated form t = (Km·ln(S₀/S) + S₀ − S)/(use·Vmax) gives when a run reaches a share.
// - Optimum temperature 37 °C and the pH optima of a school biochemistry table: salivary amylase
//   6.7–7.0, catalase about 7, pepsin 1.5–2, trypsin 7.5–8.5.
// - Catalase splits hydrogen peroxide: 2 H₂O₂ → 2 H₂O + O₂, balanced by the reaction engine and
//   accepted by Debian's chemeq.
#include "app/features/simulators/sims/enzyme_lab/model/el_cond.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "el_test_support.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::eltest;

// Time for the substrate to fall from s0 to s at constant Vmax (no denaturation below 37 °C).
double integratedTime(double km, double s0, double s, double use, double vmax)
{
    return (km * std::log(s0 / s) + s0 - s) / (use * vmax);
}

// Substrate left after t seconds, by bisection on the integrated form.
double leftAfter(double km, double s0, double t, double use, double vmax)
{
    double lo = 1e-12, hi = s0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (integratedTime(km, s0, mid, use, vmax) > t ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(ElOutside, MichaelisMentenSaturation)
{
    // Amylase at 37 °C and pH 7: 1 unit × 10 × kinetic 1 × native 1 × pH factor 0.97.
    const double vmax = 10 * 0.97;
    const struct {
        ElInhibitor inhibitor;
        double km, vmaxShare;
    } cases[] = {{ElInhibitor::none, 0.6, 1}, {ElInhibitor::competitive, 2.4, 1},
                 {ElInhibitor::noncompetitive, 0.6, 0.5}};
    for (const auto& c : cases) {
        ElCond cond = amylaseAt(37);
        cond.inhibitor = c.inhibitor;
        for (double s = 0; s <= 5.0001; s += 0.125)
            EXPECT_NEAR(elRate(cond, 1, 7, s, 37) / vmax, c.vmaxShare * s / (c.km + s), 1e-12)
                << int(c.inhibitor) << " at " << s;
        // Half the top rate at S = Km.
        EXPECT_NEAR(elRate(cond, 1, 7, c.km, 37), c.vmaxShare * vmax / 2, 1e-12);
    }
}

TEST(ElOutside, RunsEndWhereTheIntegratedFormSays)
{
    const ElCond competitive = inhibitedAt(ElInhibitor::competitive);
    const ElCond noncompetitive = inhibitedAt(ElInhibitor::noncompetitive);
    // kinetic × pH factor × I, and Km, from the reference curves.
    const struct {
        const char* name;
        ElCond cond;
        double km, vmax, use, until, textbook;
    } amylase[] = {
        {"37 °C", amylaseAt(37), 0.6, 10 * 0.97, 0.00605, 0.02, 56.7},
        {"20 °C", amylaseAt(20), 0.6, 10 * 0.4 * 0.97, 0.00605, 0.02, 141.7},
        {"5 °C", amylaseAt(5), 0.6, 10 * 0.14 * 0.97, 0.00605, 0.02, 405},
        {"0 °C", amylaseAt(0), 0.6, 10 * 0.08 * 0.97, 0.00605, 0.02, 709},
        {"0.5 %", amylaseAt(37, 7, 0.5), 0.6, 10 * 0.97, 0.00605, 0.02, 41.1},
        {"competitive", competitive, 2.4, 10 * 0.97, 0.00605, 0.02, 139.8},
        {"non-competitive", noncompetitive, 0.6, 5 * 0.97, 0.00605, 0.02, 82.2},
    };
    for (const auto& c : amylase) {
        const double t = integratedTime(c.km, c.cond.substrate, c.until, c.use, c.vmax);
        EXPECT_NEAR(t, c.textbook, 0.002 * c.textbook + 0.05) << c.name;
        ElLab lab(ElSetup{});
        const ElRun run = measure(lab, c.cond);
        // The iodine test sees the end at the first 30 s spot after it; none after 570 s.
        const double spot = std::ceil(t / 30) * 30;
        if (spot <= 570)
            EXPECT_EQ(run.endSec, int(spot)) << c.name;
        else
            EXPECT_FALSE(run.endSec) << c.name;
    }
    // Pepsin at pH 2 to 98 % product.
    const double t = integratedTime(0.6, 1, 0.02, 0.004, 10);
    EXPECT_NEAR(t, 83.18, 0.01);
    ElLab lab(ElSetup{});
    EXPECT_NEAR(measure(lab, enzymeAt(ElEnzyme::pepsin, 37, 2)).elapsed, t, 0.15);

    // Catalase foam at 60 s from the O₂ released: 76.4 per percentage point used.
    const struct {
        double temp, kinetic, foam;
    } catalase[] = {{20, 0.4, 45.0}, {37, 1.0, 108.2}};
    for (const auto& c : catalase) {
        const double used = 3 - leftAfter(0.6, 3, 60, 0.003, 10 * c.kinetic);
        EXPECT_NEAR(used * 76.4, c.foam, 0.05) << c.temp;
        ElLab lab2(ElSetup{});
        const ElRun run = measure(lab2, enzymeAt(ElEnzyme::catalase, c.temp, 7, 3));
        EXPECT_NEAR(*run.foamAt60, used * 76.4, 0.3) << c.temp;
    }
}

TEST(ElOutside, OptimaLieInTheTextbookRanges)
{
    double bestTemp = 0, bestRate = -1;
    for (int i = 0; i <= 1000; ++i) {
        const double r = elInitialRate(amylaseAt(i / 10.0));
        if (r > bestRate) {
            bestRate = r;
            bestTemp = i / 10.0;
        }
    }
    EXPECT_NEAR(bestTemp, 37, 1e-9);
    const struct {
        ElEnzyme enzyme;
        double expected, low, high;
    } cases[] = {{ElEnzyme::amylase, 6.8, 6.7, 7.0},
                 {ElEnzyme::catalase, 7.0, 6.5, 7.5},
                 {ElEnzyme::pepsin, 2.0, 1.5, 2.0},
                 {ElEnzyme::trypsin, 8.0, 7.5, 8.5}};
    for (const auto& c : cases) {
        double best = 0, top = -1;
        for (int i = 0; i <= 140; ++i) {
            const double r = elInitialRate(enzymeAt(c.enzyme, 37, i / 10.0));
            if (r > top) {
                top = r;
                best = i / 10.0;
            }
        }
        EXPECT_NEAR(best, c.expected, 1e-9) << int(c.enzyme);
        EXPECT_GE(best, c.low);
        EXPECT_LE(best, c.high);
        EXPECT_NEAR(elInfo(c.enzyme).optPh, best, 1e-9);
    }
}

TEST(ElOutside, CatalaseEquationIsBalanced)
{
    // The lab names the substrate H₂O₂ and the products water and O₂.
    EXPECT_EQ(elInfo(ElEnzyme::catalase).substrateName, QString::fromUtf8("H₂O₂"));
    EXPECT_TRUE(elInfo(ElEnzyme::catalase).productName.contains(QString::fromUtf8("O₂")));
    const auto coefs = rl::rlBalance({QStringLiteral("H2O2")},
                                     {QStringLiteral("H2O"), QStringLiteral("O2")});
    ASSERT_EQ(coefs, std::optional(std::vector<qint64>{2, 2, 1}));
    const auto term = [](qint64 n, const char* f) -> QString {
        return (n == 1 ? QString() : QString::number(n) + QChar(u' ')) + QLatin1String(f);
    };
    const QString equation = term((*coefs)[0], "H2O2") + QStringLiteral(" -> ")
                             + term((*coefs)[1], "H2O") + QStringLiteral(" + ")
                             + term((*coefs)[2], "O2");
    EXPECT_EQ(equation, QStringLiteral("2 H2O2 -> 2 H2O + O2"));
    QProcess chemeq;
    chemeq.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
    ZIRVEL_REQUIRE_PEER(chemeq.waitForStarted(5000), "chemeq");
    chemeq.write((equation + QChar(u'\n')).toUtf8());
    chemeq.closeWriteChannel();
    ASSERT_TRUE(chemeq.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed(), QStringLiteral("OK"));
}

}  // namespace
