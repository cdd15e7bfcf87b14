#include "app/features/simulators/sims/population/model/pop_models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::population {
namespace {

const QString kNbsp(QChar(0x00A0));

std::vector<std::int64_t> countsOf(const std::vector<PopYear>& years)
{
    std::vector<std::int64_t> out;
    for (const PopYear& y : years)
        out.push_back(y.count);
    return out;
}

TEST(PopGrowth, AYearSplitsItsChangeIntoBirthsDeathsAndShortage)
{
    EXPECT_EQ(popGrowthStep(20, PopGrowthConfig{}), (PopYear{33, 18, 5, 0, 0, 0}));
    // Near the capacity the ordinary deaths are not enough: the rest die of shortage, and the
    // year's births are still 90 %.
    const PopYear crowded = popGrowthStep(900, PopGrowthConfig{});
    EXPECT_EQ(crowded.born, 810);
    EXPECT_EQ(crowded.died, 225);
    EXPECT_EQ(crowded.count, 900 + 810 - crowded.died - crowded.diedOfShortage);
    EXPECT_GT(crowded.diedOfShortage, 0);
    // Leavers are counted after the arrivals and never make the count negative.
    const PopGrowthConfig out = PopGrowthConfig{}.copyWith({.emigration = true});
    EXPECT_EQ(popGrowthStep(20, out), (PopYear{3, 18, 5, 0, 0, 30}));
    EXPECT_EQ(popGrowthStep(3, out).count, 0);
}

TEST(PopGrowth, EachSettingEndsWhereTheLearnerReadsIt)
{
    using C = PopGrowthConfig::Change;
    struct Row {
        const char* name;
        C change;
        std::vector<std::pair<int, std::int64_t>> years;  // year, count
        PopLevel outcome;
    };
    const Row rows[] = {
        {"default", {}, {{8, 532}, {20, 998}}, PopLevel::k1000},
        {"capacity 500", {.capacity = 500}, {{100, 499}}, PopLevel::k500},
        {"capacity 1500", {.capacity = 1500}, {{100, 1499}}, PopLevel::k1500},
        {"unlimited", {.unlimited = true}, {{8, 1092}, {100, kPopCountCap}}, PopLevel::grows},
        {"emigration", {.emigration = true}, {{1, 3}, {2, 0}, {100, 0}}, PopLevel::declines},
        {"immigrants only", {.births = false, .deaths = false, .immigration = true}, {{1, 30}, {100, 1020}},
         PopLevel::k1000},
        {"births only, unlimited", {.deaths = false, .unlimited = true}, {{100, kPopCountCap}}, PopLevel::grows},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PopGrowthConfig config = PopGrowthConfig{}.copyWith(r.change);
        const auto series = popGrowthSeries(config, 100);
        ASSERT_EQ(series.size(), 101u);
        EXPECT_EQ(series.front(), (PopYear{20, 0, 0, 0, 0, 0}));
        for (const auto& [year, count] : r.years)
            EXPECT_EQ(series[year].count, count) << "year " << year;
        EXPECT_EQ(popGrowthOutcome(config), r.outcome);
        for (const PopYear& y : series) {
            EXPECT_GE(y.count, 0);
            EXPECT_LE(y.count, kPopCountCap + y.arrived);
        }
    }
    // Deaths alone: the count halves its way down and stays at 2, as round(0.75 · 2) is 2.
    const auto dying = popGrowthSeries(PopGrowthConfig{}.copyWith({.births = false}), 12);
    EXPECT_EQ(countsOf(dying), (std::vector<std::int64_t>{20, 15, 11, 8, 6, 5, 4, 3, 2, 2, 2, 2, 2}));
    EXPECT_EQ(popGrowthOutcome(PopGrowthConfig{}.copyWith({.births = false})), PopLevel::declines);
}

TEST(PopGrowth, TheCapacityIsApproachedButNeverPassed)
{
    for (int k : {500, 1000, 1500}) {
        const auto series = popGrowthSeries(PopGrowthConfig{}.copyWith({.capacity = k}), 100);
        for (std::size_t i = 1; i < series.size(); ++i) {
            EXPECT_LT(series[i].count, k) << k << " year " << i;
            EXPECT_GE(series[i].count, series[i - 1].count) << k << " year " << i;
        }
    }
}

TEST(PopGrowth, CopyWithKeepsWhatItIsNotGiven)
{
    const PopGrowthConfig base;
    EXPECT_EQ(base.copyWith({.capacity = 500, .unlimited = true}).capacity, std::nullopt);
    const PopGrowthConfig open = base.copyWith({.unlimited = true});
    EXPECT_EQ(open.copyWith({.capacity = 1500}).capacity, 1500);
    EXPECT_EQ(open.copyWith({.births = false}).capacity, std::nullopt);
    EXPECT_EQ(base.copyWith({}), base);
    EXPECT_NE(base.copyWith({.immigration = true}), base);
    for (auto [births, deaths, lambda] : {std::tuple{true, true, 1.65}, std::tuple{true, false, 1.9},
                                          std::tuple{false, true, 0.75}, std::tuple{false, false, 1.0}})
        EXPECT_DOUBLE_EQ(base.copyWith({.births = births, .deaths = deaths}).lambda(), lambda);
    EXPECT_EQ(PopCompeteConfig{}.copyWith({.split = true}), (PopCompeteConfig{true, true}));
}

TEST(PopPredPrey, AFullRunCyclesWithThePredatorLaggingThePrey)
{
    PopPredPrey model;
    EXPECT_EQ(model.points().front().grassPct(), 97);
    while (model.stepTenth()) {
    }
    EXPECT_EQ(model.steps, 2000);
    ASSERT_EQ(model.points().size(), 401u);
    EXPECT_FALSE(model.stepTenth());
    EXPECT_EQ(model.points().size(), 401u);
    EXPECT_NEAR(model.grass, 0.843, 0.0005);
    EXPECT_NEAR(model.voles, 0.506, 0.0005);
    EXPECT_NEAR(model.buzzards, 12.31, 0.005);

    const auto volePeaks = model.peaksOf([](const PopPredPoint& p) { return p.voles; });
    const std::vector<double> expected{4.1, 11.7, 19.1, 26.4, 33.7};
    ASSERT_EQ(volePeaks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(volePeaks[i], expected[i], 1e-9);
        if (i > 0) {
            EXPECT_GE(volePeaks[i] - volePeaks[i - 1], 7.3 - 1e-9);
            EXPECT_LE(volePeaks[i] - volePeaks[i - 1], 7.6 + 1e-9);
        }
    }
    const auto buzzardPeaks = model.peaksOf([](const PopPredPoint& p) { return p.buzzards; });
    ASSERT_EQ(buzzardPeaks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(buzzardPeaks[i] - volePeaks[i], 1.2 - 1e-9);
        EXPECT_LE(buzzardPeaks[i] - volePeaks[i], 1.3 + 1e-9);
    }
    ASSERT_TRUE(model.lastLag());
    EXPECT_NEAR(*model.lastLag(), buzzardPeaks.back() - volePeaks.back(), 1e-12);
}

TEST(PopPredPrey, RemovingTheBuzzardsBoomsAndCrashesTheVoles)
{
    struct Row {
        int year;
        bool crash;
    };
    for (const Row r : {Row{3, true}, Row{10, true}, Row{20, true}, Row{30, true}, Row{35, true}, Row{38, false}}) {
        SCOPED_TRACE(r.year);
        PopPredPrey model;
        while (model.now() < r.year - 1e-9)
            model.stepTenth();
        const std::size_t before = model.points().size();
        model.removeBuzzards();
        EXPECT_EQ(model.points().size(), before) << "the removal replaces the point of its instant";
        EXPECT_EQ(model.points().back().buzzards, 0);
        EXPECT_EQ(model.removedAt, double(r.year));
        EXPECT_FALSE(model.afterRemoval());
        EXPECT_FALSE(model.crashSeen());
        // The lag is read from the cycles before the removal only.
        const auto lag = model.lastLag();
        while (model.stepTenth()) {
        }
        EXPECT_EQ(model.lastLag(), lag);
        EXPECT_EQ(model.crashSeen(), r.crash);
        const auto seen = model.afterRemoval();
        ASSERT_TRUE(seen);
        if (r.crash) {
            EXPECT_NEAR(seen->peak, 1.9, 0.1);
            EXPECT_LT(seen->low, 0.13);
            EXPECT_LE(seen->low, 0.4 * seen->peak);
        }
    }
}

TEST(PopPredPrey, InterventionsActOnlyWhenTheyCan)
{
    PopPredPrey model;
    model.returnBuzzards();
    EXPECT_FALSE(model.returnedAt);
    model.addBuzzards();
    EXPECT_EQ(model.buzzards, 48);
    EXPECT_EQ(model.addedAt, 0.0);
    EXPECT_EQ(model.points().size(), 1u);
    EXPECT_EQ(model.points().back().buzzards, 48);
    for (int i = 0; i < 10; ++i)
        model.stepTenth();
    model.removeBuzzards();
    model.stepTenth();
    model.removeBuzzards();  // none left: keeps the first removal
    EXPECT_EQ(model.removedAt, 1.0);
    model.addBuzzards();  // nothing to triple
    EXPECT_TRUE(model.noBuzzards());
    EXPECT_EQ(model.addedAt, 0.0);
    model.returnBuzzards();
    EXPECT_EQ(model.buzzards, 16);
    EXPECT_DOUBLE_EQ(*model.returnedAt, 1.1);
    EXPECT_EQ(model.points().size(), 12u) << "start, ten tenths, one more; the marks replaced their instants";

    EXPECT_EQ((PopPredPoint{0, 0, 0, 0.3}).buzzardsN(), 1);
    EXPECT_EQ((PopPredPoint{0, 0, 0, 0}).buzzardsN(), 0);
    EXPECT_EQ((PopPredPoint{0, 0, 0, 12.5}).buzzardsN(), 13);
}

TEST(PopCompete, GausesThreeCulturesEndAsInHisExperiment)
{
    const auto same = popCompeteSeries({true, false});
    ASSERT_EQ(same.size(), 21u);
    int gone = -1;
    for (int d = 0; d < int(same.size()) && gone < 0; ++d)
        if (same[d].caudatum == 0)
            gone = d;
    EXPECT_EQ(gone, 16) << "P. caudatum dies out in mixed culture";
    EXPECT_NEAR(same.back().aurelia, 200, 1);
    EXPECT_EQ(popCompeteOutcome({true, false}), PopCompeteGuess::aurelia);

    // Shared food: the Lotka–Volterra competition equilibrium.
    const PopDay shared = popCompeteSeries({true, true}).back();
    EXPECT_NEAR(shared.aurelia, (200 - 0.3 * 150) / 0.91, 0.01);
    EXPECT_NEAR(shared.caudatum, (150 - 0.3 * 200) / 0.91, 0.01);
    EXPECT_EQ(popCompeteOutcome({true, true}), PopCompeteGuess::both);

    const PopDay apart = popCompeteSeries({false, false}).back();
    EXPECT_NEAR(apart.aurelia, 200, 1e-6);
    EXPECT_NEAR(apart.caudatum, 150, 1e-6);
    EXPECT_EQ(popCompeteSeries({false, true}).back(), apart) << "sharing means nothing apart";
}

TEST(PopHarvest, TheLakeHoldsAQuotaUpToItsYield)
{
    const PopFishYear first = popFishStep(60, 1000);
    EXPECT_DOUBLE_EQ(first.stock, 940);
    EXPECT_DOUBLE_EQ(first.caught, 60);
    EXPECT_EQ(popLargestSustainableQuota(), 100);
    EXPECT_TRUE(popFishHolds(100));
    EXPECT_FALSE(popFishHolds(120));
    // The quota stays below the lake's maximum sustainable yield: the largest yearly growth
    // over the stock, found by a scan of stocks.
    double bestYield = 0;
    double bestStock = 0;
    for (double x = 1; x < 2000; x += 0.5) {
        const double surplus = 1.55 * x / (0.55 * x / 1000 + 1) - x;
        if (surplus > bestYield) {
            bestYield = surplus;
            bestStock = x;
        }
    }
    EXPECT_NEAR(bestYield, 109.1, 0.05);
    EXPECT_NEAR(bestStock, 445, 1);
    EXPECT_LT(popLargestSustainableQuota(), bestYield);

    PopHarvest lake(false);
    lake.quota = 120;
    lake.reset();
    while (lake.step()) {
    }
    EXPECT_EQ(lake.year(), 40);
    EXPECT_FALSE(lake.step());
    EXPECT_NEAR(lake.now(), 2, 1e-6);
    EXPECT_TRUE(lake.collapsed());
    EXPECT_FALSE(lake.held());

    PopHarvest steady(false);
    while (steady.step()) {
    }
    EXPECT_TRUE(steady.held());
    EXPECT_FALSE(steady.collapsed());
    EXPECT_EQ(steady.stock.size(), steady.caught.size());
    EXPECT_EQ(steady.stock.size(), steady.quotas.size());
}

TEST(PopHarvest, AQuotaChangedMidwayCountsAsNoHeldRun)
{
    PopHarvest lake(false);
    lake.setQuota(40);
    EXPECT_FALSE(lake.quotaChanged) << "before the first year";
    lake.step();
    lake.setQuota(40);
    EXPECT_FALSE(lake.quotaChanged) << "the same quota";
    lake.setQuota(80);
    EXPECT_TRUE(lake.quotaChanged);
    while (lake.step()) {
    }
    EXPECT_EQ(lake.quotas[1], 40);
    EXPECT_EQ(lake.quotas[2], 80);
    EXPECT_FALSE(lake.held());
    lake.reset();
    EXPECT_FALSE(lake.quotaChanged);
    EXPECT_EQ(lake.quotas, std::vector<int>{80});
}

TEST(PopHarvest, TakhiWintersAndTransports)
{
    PopHarvest herd(true);
    EXPECT_EQ(herd.now(), 16);
    herd.dzud();
    herd.dzud();
    EXPECT_EQ(herd.now(), 5);
    EXPECT_EQ(herd.dzudYears, (std::vector<int>{0, 0}));
    ASSERT_EQ(herd.events.size(), 2u);
    EXPECT_EQ(herd.events[1].before, 9);
    EXPECT_EQ(herd.dzudBefore, 9.0);
    EXPECT_EQ(herd.dzudAfter, 5.0);
    herd.reset();
    herd.transport();
    EXPECT_EQ(herd.now(), 32);
    EXPECT_EQ(herd.transportYears, std::vector<int>{0});
    while (herd.step()) {
    }
    EXPECT_EQ(herd.year(), 30);
    EXPECT_FALSE(herd.held());
    EXPECT_FALSE(herd.collapsed());

    PopHarvest lake(false);
    lake.dzud();
    lake.transport();
    EXPECT_EQ(lake.now(), 1000);
    EXPECT_TRUE(lake.events.empty());

    EXPECT_EQ(popDzudDeaths(1), 0);
    EXPECT_EQ(popDzudDeaths(84), 38);
    struct Row {
        double target, start;
        std::optional<int> years;
    };
    for (const Row r : {Row{16, 9, 5}, Row{84, 46, 6}, Row{399, 219, 39}, Row{16, 0, std::nullopt}, Row{0.3, 0, 1},
                        Row{10, 20, 1}})
        EXPECT_EQ(popTakhiRecoveryYears(r.target, r.start), r.years) << r.target << " from " << r.start;
}

TEST(PopNumbers, GroupsWithNoBreakSpacesAndATrueMinus)
{
    EXPECT_EQ(popInt(1234567.4), "1" + kNbsp + "234" + kNbsp + "567");
    EXPECT_EQ(popInt(-5), QString(QChar(0x2212)) + "5");
    EXPECT_EQ(popInt(999), "999");
    EXPECT_EQ(popInt(1000), "1" + kNbsp + "000");
    EXPECT_EQ(popInt(-1500.5), QString(QChar(0x2212)) + "1" + kNbsp + "501");
    EXPECT_EQ(popInt(-0.4), "0");
    EXPECT_EQ(popUnit(100, QStringLiteral("т")), "100" + kNbsp + "т");
}

TEST(PopNumbers, TheSlugChoosesTheMode)
{
    struct Row {
        const char* slug;
        PopMode mode;
        bool takhi;
    };
    const Row rows[] = {
        {"populyats", PopMode::growth, false},          {"populyats-mahchin", PopMode::predator, false},
        {"mahchin-zolios", PopMode::predator, false},   {"populyats-gauze", PopMode::compete, false},
        {"populyats-kvot", PopMode::harvest, false},    {"populyats-tahi", PopMode::harvest, true},
        {"ursuldun-ashiglalt", PopMode::compete, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(popModeForSlug(QString::fromLatin1(r.slug)), r.mode) << r.slug;
        EXPECT_EQ(popTakhiForSlug(QString::fromLatin1(r.slug)), r.takhi) << r.slug;
    }
}

}  // namespace
}  // namespace zirvel::population
