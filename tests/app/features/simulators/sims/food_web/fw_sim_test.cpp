#include "app/features/simulators/sims/food_web/model/fw_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace zirvel::foodweb;

double highest(const FwSeries& s)
{
    double best = 0;
    for (const auto& [y, v] : s)
        best = std::max(best, v);
    return best;
}

double yearOfHighest(const FwSeries& s)
{
    double best = 0, at = 0;
    for (const auto& [y, v] : s)
        if (v > best) {
            best = v;
            at = y;
        }
    return at;
}

double lowest(const FwSeries& s)
{
    double best = 9;
    for (const auto& [y, v] : s)
        best = std::min(best, v);
    return best;
}

TEST(FwSimTest, TheReferenceWebStaysWhereItIs)
{
    FwSim sim;
    for (double r : sim.deriv(sim.stateVector()))
        EXPECT_NEAR(r, 0, 1e-9);
    sim.advance(3);
    for (double a : sim.amounts)
        EXPECT_NEAR(a, 1, 1e-9);
    EXPECT_NEAR(sim.minerals, 2, 1e-9);
    EXPECT_NEAR(sim.litter, 1, 1e-9);
    EXPECT_EQ(sim.snaps.size(), 31u);  // year 0 and one every 0.1 year
    EXPECT_NEAR(sim.snaps.back().year, 3, 1e-9);
    sim.advance(0.05);
    ASSERT_EQ(sim.lastSteps.size(), 3u);
    EXPECT_DOUBLE_EQ(sim.lastSteps[0], 0.02);
    EXPECT_DOUBLE_EQ(sim.lastSteps[1], 0.02);
    EXPECT_NEAR(sim.lastSteps[2], 0.01, 1e-12);
}

TEST(FwSimTest, ReferenceValuesFollowFromTheDiet)
{
    struct Row {
        const char* id;
        double production, biomass, loss;
    };
    const Row rows[] = {
        {"grass", 10000, 25000, 6600},  {"wormwood", 3000, 10714.29, 2100},
        {"grasshopper", 300, 100, 145}, {"vole", 240, 80, 120},
        {"marmot", 210, 262.5, 145},    {"gazelle", 540, 360, 380},
        {"lark", 39, 32.5, 19},         {"corsac", 31.5, 39.375, 26.5},
        {"kestrel", 13.5, 16.875, 13.5}, {"wolf", 61.5, 175.71, 61.5},
        {"eagle", 12, 40, 12},          {"decomposers", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const int i = FwSim::indexOf(r.id);
        EXPECT_NEAR(FwSim::refProduction(i), r.production, 1e-9);
        EXPECT_NEAR(FwSim::refBiomass(i), r.biomass, 0.01);
        EXPECT_NEAR(FwSim::refLoss(i), r.loss, 1e-9);
    }
}

TEST(FwSimTest, RemovingASpeciesSpreadsThroughTheWeb)
{
    {
        SCOPED_TRACE("wolf removed for 10 years");
        FwSim sim;
        sim.remove("wolf");
        sim.advance(10);
        const FwSeries gazelle = sim.series("gazelle");
        EXPECT_NEAR(highest(gazelle), 2.987, 1e-3);
        EXPECT_NEAR(yearOfHighest(gazelle), 5.4, 1e-6);
        EXPECT_NEAR(sim.rel("gazelle"), 2.581, 1e-3);
        EXPECT_NEAR(lowest(sim.series("grass")), 0.730, 1e-3);
        EXPECT_LT(sim.rel("gazelle"), 0.97 * highest(gazelle));
    }
    {
        SCOPED_TRACE("decomposers removed for 5 years");
        FwSim sim;
        sim.remove("decomposers");
        sim.advance(5);
        EXPECT_NEAR(sim.litter, 3.154, 1e-3);
        EXPECT_NEAR(sim.minerals, 0.840, 1e-3);
        EXPECT_NEAR(sim.rel("grass"), 0.628, 1e-3);
    }
}

TEST(FwSimTest, APersistentToxinBuildsUpLevelByLevel)
{
    FwSim sim;
    sim.toxinOn = true;
    sim.advance(6);
    struct Row {
        const char* id;
        double lo, hi;
    };
    const Row persistent[] = {
        {"grass", 0.0395, 0.0405}, {"wormwood", 0.0395, 0.0405}, {"grasshopper", 0.129, 0.133},
        {"vole", 0.129, 0.133},    {"marmot", 0.128, 0.133},     {"gazelle", 0.129, 0.133},
        {"lark", 0.434, 0.436},    {"corsac", 0.509, 0.511},     {"kestrel", 0.617, 0.619},
        {"wolf", 0.329, 0.331},    {"eagle", 0.378, 0.380},
    };
    for (const Row& r : persistent) {
        SCOPED_TRACE(r.id);
        EXPECT_GE(sim.conc(r.id), r.lo);
        EXPECT_LE(sim.conc(r.id), r.hi);
    }
    EXPECT_EQ(sim.mostToxic(), QStringLiteral("kestrel"));
    EXPECT_NEAR(sim.toxinYears, 6, 1e-9);

    FwSim breaksDown;
    breaksDown.toxinOn = true;
    breaksDown.persistent = false;
    breaksDown.advance(6);
    EXPECT_NEAR(breaksDown.conc("grass"), 0.020, 1e-3);
    for (const char* id : {"grasshopper", "vole", "marmot", "gazelle", "lark", "corsac", "kestrel",
                           "wolf", "eagle"}) {
        SCOPED_TRACE(id);
        EXPECT_LE(breaksDown.conc(id), 0.005);
    }
    EXPECT_LT(breaksDown.conc("lark"), breaksDown.conc("grasshopper"));
}

TEST(FwSimTest, ActionsApplyOnceAndLeaveOneSnapshotForTheirYear)
{
    FwSim sim;
    sim.advance(1);
    const size_t before = sim.snaps.size();
    sim.scale("vole", 2);
    EXPECT_DOUBLE_EQ(sim.rel("vole"), 2);
    sim.remove("wolf");
    EXPECT_EQ(sim.snaps.size(), before);
    EXPECT_EQ(sim.snaps.back().amounts[size_t(FwSim::indexOf("wolf"))], 0);
    EXPECT_EQ(sim.snaps.back().amounts[size_t(FwSim::indexOf("vole"))], 2);

    // Actions that do not apply record nothing.
    const size_t events = sim.events.size();
    sim.remove("wolf");
    sim.scale("wolf", 2);
    sim.add("vole");
    EXPECT_EQ(sim.events.size(), events);

    sim.scale("marmot", 10);
    EXPECT_DOUBLE_EQ(sim.rel("marmot"), 6);

    sim.add("wolf");
    EXPECT_DOUBLE_EQ(sim.rel("wolf"), 0.25);
    EXPECT_FALSE(sim.isAbsent("wolf"));
    ASSERT_TRUE(sim.lastEvent("wolf"));
    EXPECT_EQ(sim.lastEvent("wolf")->kind, FwEventKind::remove);
    EXPECT_FALSE(sim.lastEvent("vole"));
}

TEST(FwSimTest, ASpeciesThatLosesAllItsFoodDiesOutAndCanComeBack)
{
    FwSim sim;
    sim.remove("grasshopper");
    sim.advance(30);
    ASSERT_TRUE(sim.diedOut.contains("lark"));
    EXPECT_EQ(sim.rel("lark"), 0);
    EXPECT_TRUE(sim.isAbsent("lark"));
    EXPECT_FALSE(sim.isPresent("lark"));
    EXPECT_EQ(sim.absent(), (QSet<QString>{"grasshopper", "lark"}));
    sim.add("lark");
    EXPECT_FALSE(sim.diedOut.contains("lark"));
    EXPECT_DOUBLE_EQ(sim.rel("lark"), 0.25);
}

TEST(FwSimTest, TheHistoryKeepsTheLatestEightHundredSnapshots)
{
    FwSim sim;
    sim.advance(80.05);  // 800 periodic snapshots after the one at year 0, which goes
    EXPECT_EQ(sim.snaps.size(), 800u);
    EXPECT_NEAR(sim.snaps.front().year, 0.1, 1e-6);
    EXPECT_EQ(sim.seriesSince("grass", 79.5).size(), 6u);
}

TEST(FwSimTest, AnIdOutsideTheWebChangesNothing)
{
    FwSim sim;
    EXPECT_EQ(FwSim::indexOf("unicorn"), -1);
    EXPECT_DEBUG_DEATH(sim.remove("unicorn"), "unknown species");
    EXPECT_DEBUG_DEATH(sim.scale("unicorn", 2), "unknown species");
    EXPECT_DEBUG_DEATH(sim.rel("unicorn"), "unknown species");
    EXPECT_TRUE(sim.events.empty());
    EXPECT_EQ(sim.snaps.size(), 1u);
}

TEST(FwSimTest, MainPreyEaterAndDots)
{
    FwSim sim;
    EXPECT_FALSE(sim.mainPrey("grass"));
    EXPECT_EQ(sim.mainPrey("corsac"), QStringLiteral("vole"));
    EXPECT_EQ(sim.mainEater("gazelle"), QStringLiteral("wolf"));
    EXPECT_EQ(sim.mainEater("grass"), QStringLiteral("gazelle"));
    EXPECT_FALSE(sim.mainEater("eagle"));
    EXPECT_FALSE(sim.mostToxic());
    sim.remove("vole");
    sim.remove("lark");
    EXPECT_EQ(sim.mainPrey("kestrel"), QStringLiteral("vole"));  // largest diet entry
    sim.ppm[size_t(FwSim::indexOf("wolf"))] = 3;
    sim.ppm[size_t(FwSim::indexOf("eagle"))] = 0.1;
    EXPECT_EQ(sim.dots("wolf"), 60);
    EXPECT_EQ(sim.dots("eagle"), 3);
}

TEST(FwSimTest, ChainsListTheLongestFirstWithTheLarkChainInFront)
{
    FwSim sim;
    std::vector<QString> joined;
    for (const QStringList& c : sim.chains())
        joined.push_back(c.join(u'>'));
    ASSERT_GE(joined.size(), 3u);
    EXPECT_EQ(joined[0], "grass>grasshopper>lark>kestrel");
    EXPECT_EQ(joined[1], "grass>grasshopper>lark>corsac>eagle");
    EXPECT_EQ(joined[2], "wormwood>grasshopper>lark>corsac>eagle");
    for (size_t i = 2; i + 1 < joined.size(); ++i)
        EXPECT_GE(joined[i].count(u'>'), joined[i + 1].count(u'>'));

    sim.remove("kestrel");
    for (const QStringList& c : sim.chains())
        EXPECT_NE(c.last(), "kestrel");
    EXPECT_EQ(sim.chains().front().join(u'>'), "grass>grasshopper>lark>corsac>eagle");
}

TEST(FwMeasuresTest, ReferenceSharesAndLevelRanges)
{
    struct Row {
        const char* id;
        FwShares shares;
        std::pair<int, int> range;
    };
    const Row rows[] = {
        {"grass", {1, 0, 0, 0}, {1, 1}},     {"vole", {0, 1, 0, 0}, {2, 2}},
        {"wolf", {0, 0, 1, 0}, {3, 3}},      {"corsac", {0, 0, 0.905, 0.095}, {3, 4}},
        {"kestrel", {0, 0, 0.778, 0.222}, {3, 4}}, {"eagle", {0, 0, 0.875, 0.125}, {3, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const FwShares s = FwSim::referenceShares().value(r.id);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(s[size_t(k)], r.shares[size_t(k)], 1e-3);
        EXPECT_EQ(FwSim::levelRange(r.id), r.range);
    }
    EXPECT_EQ(FwSim::levelRange("decomposers"), (std::pair<int, int>{0, 0}));

    // A consumer whose prey are all gone keeps its usual place.
    FwSim sim;
    sim.remove("vole");
    sim.remove("lark");
    const FwShares kestrel = sim.levelShares().value("kestrel");
    EXPECT_NEAR(kestrel[2], 0.778, 1e-3);
}

TEST(FwMeasuresTest, PyramidsAtTheReference)
{
    struct Row {
        FwPyramidKind kind;
        std::array<double, 4> totals;
        double tolerance;
    };
    const Row rows[] = {
        {FwPyramidKind::numbers, {35000000, 5002060, 301.594, 0.2755}, 1e-4},
        {FwPyramidKind::biomass, {140, 0.675, 0.004289, 0.000091}, 1e-3},
        {FwPyramidKind::energy, {13000, 1290, 150, 7.5}, 1e-9},
    };
    FwSim sim;
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.kind));
        const FwPyramid p = sim.pyramid(r.kind);
        ASSERT_EQ(p.levels.size(), 4u);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(p.levels[size_t(k)].total, r.totals[size_t(k)],
                        r.tolerance * r.totals[size_t(k)]);
    }
    const std::vector<double> t = sim.pyramid(FwPyramidKind::energy).transfers();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0], 0.0992, 1e-4);
    EXPECT_NEAR(t[1], 0.1163, 1e-4);
    EXPECT_NEAR(t[2], 0.05, 1e-9);

    sim.remove("eagle");
    const FwLevel top = sim.pyramid(FwPyramidKind::energy).levels.back();
    ASSERT_EQ(top.parts.size(), 2u);
    EXPECT_EQ(top.parts[0].first, "corsac");
    EXPECT_NEAR(top.parts[0].second, 3, 1e-9);
    EXPECT_EQ(top.parts[1].first, "kestrel");
    EXPECT_NEAR(top.parts[1].second, 3, 1e-9);
}

TEST(FwMeasuresTest, ChainEnergy)
{
    EXPECT_EQ(fwChainEnergy(4, 10000, 0.1).size(), 4u);
    const std::vector<double> e = fwChainEnergy(4, 10000, 0.1);
    const double want[] = {10000, 1000, 100, 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(e[size_t(i)], want[i], 1e-9);
    EXPECT_TRUE(fwChainEnergy(0, 10000, 0.1).empty());
}

TEST(FwMeasuresTest, BarWidthsStepDownAShareForEveryTenfold)
{
    struct Row {
        const char* name;
        std::vector<double> values, widths;
    };
    const Row rows[] = {
        {"four decades", {1000, 100, 10, 1}, {1, 0.75, 0.5, 0.25}},
        {"at least three steps", {10, 1}, {1, 2.0 / 3}},
        {"a tiny level keeps a sliver", {1e12, 1}, {1, 0.05}},
        {"empty and negative levels", {100, 0, -3}, {1, 0, 0}},
        {"nothing above zero", {0, 0}, {0, 0}},
        {"no levels", {}, {}},
    };
    for (const Row& r : rows) {
        const std::vector<double> got = fwLogWidths(r.values);
        ASSERT_EQ(got.size(), r.widths.size()) << r.name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], r.widths[i], 1e-9) << r.name << " " << i;
    }
    // The energy pyramid at the reference, as the panel draws it.
    std::vector<double> energy;
    for (const FwLevel& l : FwSim().pyramid(FwPyramidKind::energy).levels)
        energy.push_back(l.total);
    const std::vector<double> w = fwLogWidths(energy);
    EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));
}

TEST(FwMeasuresTest, PeaksNeedARiseAndHalfAYearAfter)
{
    auto make = [](std::vector<double> values) {
        FwSeries s;
        for (size_t i = 0; i < values.size(); ++i)
            s.emplace_back(0.1 * double(i), values[i]);
        return s;
    };
    struct Row {
        const char* name;
        std::vector<double> values;
        std::vector<double> peaks;
    };
    const Row rows[] = {
        {"fewer than six samples", {1, 2, 3, 2, 1}, {}},
        {"steady rise", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
        {"2 % above the trough", {1, 1, 1, 1, 1, 1.02, 1, 1, 1, 1, 1, 1}, {}},
        {"4 % above the trough", {1, 1, 1, 1, 1, 1.04, 1, 1, 1, 1, 1, 1}, {0.5}},
        {"flat top counts once", {1, 1, 1, 1, 1.1, 1.1, 1, 1, 1, 1, 1, 1}, {0.4}},
        {"sample 0 above sample 5", {2, 1.8, 1.6, 1.4, 1.2, 1, 1, 1}, {0}},
        {"second peak must rise from its trough",
         {1, 1, 1, 1, 1, 1.5, 1, 1, 1, 1, 1, 1.02, 1, 1, 1, 1, 1, 1.2, 1, 1, 1, 1, 1},
         {0.5, 1.7}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<double> got = fwPeaks(make(r.values));
        ASSERT_EQ(got.size(), r.peaks.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], r.peaks[i], 1e-9);
    }
}

TEST(FwMeasuresTest, AfterTheVoleDoublesTheCorsacPeaksLater)
{
    FwSim sim;
    const double start = 0;
    sim.scale("vole", 2);
    sim.advance(20);
    const std::vector<double> vole = fwPeaks(sim.seriesSince("vole", start));
    const std::vector<double> corsac = fwPeaks(sim.seriesSince("corsac", start));
    ASSERT_GE(vole.size(), 3u);
    EXPECT_NEAR(vole[0], start, 1e-9);
    EXPECT_NEAR(vole[1] - start, 8.3, 0.15);
    EXPECT_NEAR(vole[2] - start, 15.9, 0.15);
    ASSERT_FALSE(corsac.empty());
    EXPECT_GT(corsac[0], vole[0]);
}

}  // namespace
