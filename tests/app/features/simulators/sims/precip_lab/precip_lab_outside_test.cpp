// The pair table against chemistry outside the app: every equation balances (by the reaction
// engine's parser and by Debian's chemeq), and with the lab's 0.1 mol/L bottles mixed 1:1 the
// ion product passes the published solubility product exactly where the table says a solid
// settles.
#include "../sim_chemeq.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::pl;

namespace {

// One side of an equation, coefficients applied; charges summed from the superscripts.
struct Side {
    std::map<QString, qint64> atoms;
    int charge = 0;
};

int chargeOf(const QString& species)
{
    static const std::map<QString, int> marks = {{"³⁺", 3}, {"²⁺", 2}, {"⁺", 1},
                                                 {"³⁻", -3}, {"²⁻", -2}, {"⁻", -1}};
    for (const auto& [mark, q] : marks)
        if (species.endsWith(mark))
            return q;
    return 0;
}

Side sideOf(const QString& text)
{
    Side side;
    for (QString term : text.split(QStringLiteral(" + "))) {
        term = term.trimmed();
        term.remove(u'↓').remove(u'↑');
        int i = 0;
        while (i < term.size() && term[i].isDigit())
            ++i;
        const qint64 k = i ? term.left(i).toLongLong() : 1;
        QString species = term.mid(i);
        side.charge += int(k) * chargeOf(species);
        for (const QString& mark : {QStringLiteral("³⁺"), QStringLiteral("²⁺"), QStringLiteral("⁺"),
                                    QStringLiteral("³⁻"), QStringLiteral("²⁻"), QStringLiteral("⁻")})
            if (species.endsWith(mark)) {
                species.chop(mark.size());
                break;
            }
        const rl::AtomCounts counts = rl::rlParse(chemAscii(species));
        for (const auto& [element, n] : counts.items())
            side.atoms[element] += k * n;
    }
    return side;
}

void expectBalanced(const QString& equation)
{
    const QStringList sides = equation.split(QStringLiteral(" → "));
    ASSERT_EQ(sides.size(), 2) << equation.toStdString();
    const Side left = sideOf(sides[0]);
    const Side right = sideOf(sides[1]);
    EXPECT_EQ(left.atoms, right.atoms) << equation.toStdString();
    EXPECT_EQ(left.charge, right.charge) << equation.toStdString();
}

// Solubility products at 25 °C: CRC Handbook of Chemistry and Physics, "Solubility product
// constants" (AgOH, Ag₂S, PbS, CuS and FeS from the same table's older editions), with the
// ions each one is made of (cation count, anion count).
struct Ksp {
    double value;
    int cations;
    int anions;
};
const std::map<QString, Ksp> kKsp = {
    {"AgCl", {1.77e-10, 1, 1}},   {"AgI", {8.52e-17, 1, 1}},     {"Ag₂SO₄", {1.20e-5, 2, 1}},
    {"Ag₂CO₃", {8.46e-12, 2, 1}}, {"AgOH", {2.0e-8, 1, 1}},      {"Ag₂S", {6.3e-50, 2, 1}},
    {"PbCl₂", {1.70e-5, 1, 2}},   {"PbI₂", {9.8e-9, 1, 2}},      {"PbSO₄", {2.53e-8, 1, 1}},
    {"PbCO₃", {7.40e-14, 1, 1}},  {"Pb(OH)₂", {1.43e-20, 1, 2}}, {"PbS", {8.0e-28, 1, 1}},
    {"BaSO₄", {1.08e-10, 1, 1}},  {"BaCO₃", {2.58e-9, 1, 1}},    {"CaSO₄", {4.93e-5, 1, 1}},
    {"CaCO₃", {3.36e-9, 1, 1}},   {"Ca(OH)₂", {5.02e-6, 1, 2}},  {"CuCO₃", {1.4e-10, 1, 1}},
    {"Cu(OH)₂", {2.2e-20, 1, 2}}, {"CuS", {6.3e-36, 1, 1}},      {"FeCO₃", {3.13e-11, 1, 1}},
    {"Fe(OH)₂", {4.87e-17, 1, 2}}, {"FeS", {6.3e-18, 1, 1}},     {"Fe(OH)₃", {2.79e-39, 1, 3}},
    {"Ba(OH)₂", {2.55e-4, 1, 2}},
};

// Each bottle holds 0.1 mol/L; mixed 1:1 each salt stands at half that.
constexpr double kMixed = 0.05;

double ionProduct(const Ksp& k, double c = kMixed)
{
    return std::pow(c, k.cations) * std::pow(c, k.anions);
}

// The concentration of each salt above which the solid settles.
double threshold(const Ksp& k)
{
    return std::pow(k.value, 1.0 / (k.cations + k.anions));
}

// Pairs the solubility product cannot decide: hydrolysis or redox takes over.
const std::set<QString> kUndecided = {"6-3", "6-5", "4-1", "6-1"};

}  // namespace

TEST(PrecipLabOutside, EveryEquationBalancesInAtomsAndCharge)
{
    for (int c = 0; c < 8; ++c)
        for (int a = 0; a < 7; ++a)
            if (const PlMix* m = plPair(c, a)) {
                expectBalanced(m->molecular);
                expectBalanced(m->ionic);
            }
    expectBalanced(QStringLiteral("2Fe³⁺ + 2I⁻ → 2Fe²⁺ + I₂"));  // the redox text's equation
}

TEST(PrecipLabOutside, ChemeqAcceptsEveryMolecularEquation)
{
    bool started = false;
    chemeqSays(QStringLiteral("H2 + Cl2 -> 2HCl"), &started);
    ZIRVEL_REQUIRE_PEER(started, "chemeq");
    for (int c = 0; c < 8; ++c)
        for (int a = 0; a < 7; ++a)
            if (const PlMix* m = plPair(c, a)) {
                for (const QString& eq : {m->molecular, m->ionic})
                    EXPECT_EQ(chemeqSays(chemeqForm(eq), &started), QStringLiteral("OK"))
                        << eq.toStdString();
            }
}

TEST(PrecipLabOutside, SolubilityProductsDecideEveryPairTheyCan)
{
    // The thresholds of the sparingly soluble rows, in mmol/L, as they follow from the table.
    const std::pair<const char*, double> sparing[] = {
        {"CaSO₄", 7.0}, {"Ca(OH)₂", 17.1}, {"Ag₂SO₄", 22.9}, {"PbCl₂", 25.7}};
    for (const auto& [formula, mmol] : sparing)
        EXPECT_NEAR(threshold(kKsp.at(QString::fromUtf8(formula))) * 1000, mmol, 0.1) << formula;

    int settles = 0;
    int clear = 0;
    std::vector<QString> undecided;
    for (int c = 0; c < 8; ++c) {
        for (int a = 0; a < 7; ++a) {
            const QString key = plKey(c, a);
            const PlMix* m = plPair(c, a);
            SCOPED_TRACE(QString(plCations()[size_t(c)].ion + QStringLiteral(" + ") + plAnions()[size_t(a)].ion).toStdString());
            if (kUndecided.count(key)) {
                undecided.push_back(key);
                continue;
            }
            if (m) {
                ASSERT_TRUE(kKsp.count(m->formula)) << m->formula.toStdString();
                EXPECT_GT(ionProduct(kKsp.at(m->formula)), kKsp.at(m->formula).value);
                ++settles;
            } else {
                // Ba(OH)₂ is the one clear pair with a solubility product; every other clear pair
                // is a salt far more soluble than 0.05 mol/L (a nitrate, a sodium or potassium
                // salt, an alkaline-earth halide or sulfide, a copper or iron halide or sulfate).
                if (c == 2 && a == 4)
                    EXPECT_LT(ionProduct(kKsp.at(QStringLiteral("Ba(OH)₂"))),
                              kKsp.at(QStringLiteral("Ba(OH)₂")).value);
                ++clear;
            }
        }
    }
    EXPECT_EQ(settles + clear + int(undecided.size()), 56);
    EXPECT_EQ(settles, 24);
    EXPECT_EQ(clear, 28);
    EXPECT_EQ(undecided, (std::vector<QString>{"4-1", "6-1", "6-3", "6-5"}));
}
