#include "app/features/simulators/sims/acid_base/model/acid_base_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::ab;

namespace {

int countOf(const AbSolutionData& d, Species s)
{
    for (const Pop& p : d.pops)
        if (p.species == s)
            return p.count;
    return 0;
}

double barOf(const AbSolutionData& d, Species s)
{
    for (const Bar& b : d.bars)
        if (b.species == s)
            return b.conc;
    return -1;
}

// The full charge balance of a weak monoprotic acid with water's own ions,
// [H⁺]³ + K[H⁺]² − (Kc + Kw)[H⁺] − K·Kw = 0, solved by bisection on log [H⁺].
double chargeBalancePh(double c, double k)
{
    const double kw = 1e-14;
    auto f = [&](double h) { return h * h * h + k * h * h - (k * c + kw) * h - k * kw; };
    double lo = -14, hi = 1;  // log10 [H⁺]
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(std::pow(10.0, mid)) > 0 ? hi : lo) = mid;
    }
    return -(lo + hi) / 2;
}

}  // namespace

TEST(AcidBaseModel, CustomSolutionsGiveTheirPhConductivityParticlesAndBars)
{
    const struct {
        const char* name;
        AbCustom custom;
        const char* ph;
        double conductivity;  // negative: not checked
        Species first, second;
        int firstCount, secondCount;
    } rows[] = {
        {"weak acid 0.01", {false, 0.01, false, 0.5}, "3,75", 0.0397, Species::ha, Species::h3o, 20, 1},
        {"strong acid 0.01", {false, 0.01, true, 0.5}, "2,00", 0.900, Species::a, Species::h3o, 11, 11},
        {"strong acid 1", {false, 1, true, 0.5}, "0,00", 1.0, Species::a, Species::h3o, 23, 23},
        {"strong base 1", {true, 1, true, 0.5}, "14,00", 1.0, Species::m, Species::oh, 23, 23},
        {"strong base 0.001", {true, 0.001, true, 0.5}, "11,00", -1, Species::m, Species::oh, 4, 4},
        {"weak acid s 0", {false, 0.001, false, 0}, "6,50", -1, Species::ha, Species::h3o, 8, 1},
        {"weak base s 0", {true, 0.001, false, 0}, "7,50", -1, Species::b, Species::oh, 8, 1},
        {"weak acid s 1 at 1 M", {false, 1, false, 1}, "0,57", -1, Species::ha, Species::h3o, 26, 10},
    };
    for (const auto& row : rows) {
        const AbSolutionData d = buildCustom(row.custom);
        EXPECT_EQ(d.phLabel(), QString::fromUtf8(row.ph)) << row.name;
        if (row.conductivity >= 0) {
            EXPECT_NEAR(d.conductivity, row.conductivity, 5e-4) << row.name;
        }
        EXPECT_EQ(countOf(d, row.first), row.firstCount) << row.name;
        EXPECT_EQ(countOf(d, row.second), row.secondCount) << row.name;
        EXPECT_DOUBLE_EQ(barOf(d, Species::h2o), 55.0) << row.name;
        EXPECT_EQ(d.reversible, !row.custom.isStrong) << row.name;
    }
    EXPECT_NEAR(dissociated({false, 0.01, false, 0.5}), 1.763e-4, 5e-7);
    EXPECT_EQ(countOf(buildCustom({false, 0.01, false, 0.5}), Species::a), 0)
        << "A⁻ rounds to none and is not forced";
    const AbSolutionData strong = buildCustom({false, 0.01, true, 0.5});
    EXPECT_EQ(countOf(strong, Species::ha), 0);
    EXPECT_DOUBLE_EQ(barOf(strong, Species::ha), 1e-13);
    EXPECT_FALSE(std::signbit(buildCustom({false, 1, true, 0.5}).ph)) << "never a negative zero";
    const AbSolutionData weak = buildCustom({false, 1, false, 1});
    EXPECT_NEAR(dissociated({false, 1, false, 1}), 0.2702, 5e-5);
    EXPECT_EQ(countOf(weak, Species::a), 10);
    const int budgets[] = {particleBudget(0.001), particleBudget(0.01), particleBudget(1)};
    EXPECT_EQ(budgets[0], 8);
    EXPECT_EQ(budgets[1], 21);
    EXPECT_EQ(budgets[2], 46);
}

// Acetic acid (Ka 1.8e-5) at 0.1 M reads 2.88; over the grid the simplified model agrees with the
// full charge balance within 0.005 pH, except where water's own ions matter (6.50 vs 6.48).
TEST(AcidBaseModel, WeakAcidPhAgreesWithTheFullChargeBalance)
{
    const double acetic = (std::log10(1.8e-5) + 10) / 9;
    EXPECT_NEAR(acetic, 0.58392, 5e-6);
    const AbSolutionData vinegar = buildCustom({false, 0.1, false, acetic});
    EXPECT_NEAR(vinegar.ph, 2.875, 5e-4);
    EXPECT_EQ(vinegar.phLabel(), QStringLiteral("2,88"));
    for (const double c : {0.001, 0.01, 0.1, 1.0}) {
        for (const double s : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const AbCustom custom{false, c, false, s};
            const double model = buildCustom(custom).ph;
            const double full = chargeBalancePh(c, custom.k());
            if (s == 0 && c == 0.001) {
                EXPECT_EQ(buildCustom(custom).phLabel(), QStringLiteral("6,50"));
                EXPECT_NEAR(full, 6.48, 0.005);
                continue;
            }
            EXPECT_NEAR(model, full, 0.005) << "c " << c << " s " << s;
        }
    }
}

TEST(AcidBaseModel, PaperColourRoundsHalvesUpAndKeepsTheEnds)
{
    EXPECT_EQ(phPaperColor(6.5), phPaperColor(7));
    EXPECT_EQ(phPaperColor(-3), 0xFFC02060u);
    EXPECT_EQ(phPaperColor(0), 0xFFC02060u);
    EXPECT_EQ(phPaperColor(20), 0xFF1D3052u);
    EXPECT_EQ(phPaperColor(14), 0xFF1D3052u);
    EXPECT_NEAR(concFromSlider(0), 0.001, 1e-15);
    EXPECT_NEAR(concFromSlider(1), 1, 1e-15);
    EXPECT_NEAR((AbCustom{false, 0.01, false, 0}.k()), 1e-10, 1e-24);
}

// Pure water's lens draws water as it is: with 10⁻⁷ mol/L of each ion beside 55 mol/L of
// water, eleven molecules hold no ion, so no species is drawn whose share would round to none.
TEST(AcidBaseModel, PureWatersLensShowsOnlyWhatElevenMoleculesHold)
{
    const AbSolutionData& water = readySolution(AbSolution::water);
    int shown = 0;
    for (const Pop& p : water.pops)
        shown += p.count;
    ASSERT_GT(shown, 0);
    for (const Pop& p : water.pops) {
        const double expected = shown * barOf(water, p.species) / barOf(water, Species::h2o);
        EXPECT_GE(expected, 0.5) << speciesLabel(p.species).toStdString() << " × " << p.count;
    }
    EXPECT_EQ(countOf(water, Species::h2o), shown);
}

// The ready solutions against water's constants at 25 °C: Kw = 1.0 × 10⁻¹⁴ (IUPAC; pKw 13.995
// in the CRC Handbook) and pure water's 997.05 g/L over 18.015 g/mol (CRC), read as the lens card
// writes the pH and as the bars take their amounts; pH within its two decimals, amounts 5 %.
TEST(AcidBaseOutside, ReadySolutionsMatchWatersConstants)
{
    const double kw = 1.0e-14;
    const double water = 997.05 / 18.015;
    const struct {
        AbSolution kind;
        const char* ph;
        Species ion;       // the ion water's own balance sets
        double ionConc;    // mol/L
    } rows[] = {
        {AbSolution::water, "7,00", Species::h3o, std::sqrt(kw)},
        {AbSolution::strongAcid, "2,00", Species::oh, kw / 0.01},
        {AbSolution::strongBase, "12,00", Species::h3o, kw / 0.01},
        {AbSolution::weakAcid, "4,50", Species::oh, kw / std::pow(10.0, -4.5)},
        {AbSolution::weakBase, "9,50", Species::h3o, kw / std::pow(10.0, -4.5)},
    };
    for (const auto& r : rows) {
        const AbSolutionData& d = readySolution(r.kind);
        SCOPED_TRACE(d.name.toStdString());
        EXPECT_EQ(d.phLabel(), QString::fromLatin1(r.ph));
        EXPECT_NEAR(barOf(d, r.ion), r.ionConc, 0.05 * r.ionConc);
        EXPECT_NEAR(barOf(d, Species::h2o), water, 0.05 * water);
    }
    const AbSolutionData& pure = readySolution(AbSolution::water);
    EXPECT_NEAR(barOf(pure, Species::oh), std::sqrt(kw), 0.05 * std::sqrt(kw));
}
