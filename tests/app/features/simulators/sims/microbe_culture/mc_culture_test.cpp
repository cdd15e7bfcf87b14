#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microbe {
namespace {

McCulture incubated(double temp, double hours)
{
    McCulture c;
    for (McPlate& p : c.plates)
        p.temp = temp;
    c.seal();
    c.start();
    c.advance(hours);
    return c;
}

TEST(McPlates, TableCountsFollowTheSkinBacteriasTemperatureRange)
{
    const std::pair<double, double> rows[] = {{-5, 5},  {0, 5},   {10, 10},     {25, 26},
                                              {35, 44}, {40, 56}, {42.5, 38.5}, {45, 21},
                                              {50, 0},  {55, 0},  {60, 0},      {70, 0}};
    for (const auto& [temp, count] : rows)
        EXPECT_DOUBLE_EQ(mcTableCount(temp), count) << temp << " °C";
    EXPECT_DOUBLE_EQ(mcColonyRate(40), 1.0);
    EXPECT_DOUBLE_EQ(mcColonyRate(60), 0.25);
    EXPECT_NEAR(mcColonyRate(25), 0.598, 5e-4);
}

TEST(McPlates, ColoniesPerDishAfterIncubation)
{
    struct Row {
        double temp, hours;
        int counts[4];  // control, unwashed, rinsed, soap
    };
    const Row rows[] = {
        {25, 48, {0, 26, 16, 3}}, {40, 48, {0, 56, 34, 7}}, {10, 48, {0, 10, 6, 1}},
        {25, 24, {0, 4, 2, 0}},   {50, 48, {0, 0, 0, 0}},   {60, 48, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        const McCulture c = incubated(r.temp, r.hours);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.count(i), r.counts[i]) << r.temp << " °C, " << r.hours << " h, dish " << i;
    }
}

TEST(McPlates, DryAgarAndUnsealedDishesGrowNothing)
{
    McCulture c;
    EXPECT_TRUE(c.deposit(1).empty());
    EXPECT_EQ(c.count(1), 0);
    c.plates[1].moist = false;
    c.seal();
    EXPECT_EQ(c.deposit(1).size(), 56u);
    c.start();
    for (double h : {12.0, 30.0, 48.0}) {
        c.advance(h - c.hours);
        EXPECT_EQ(c.count(1), 0) << h;
    }
    EXPECT_GT(c.count(2), 0);
    EXPECT_EQ(c.stage, McStage::done);
}

TEST(McPlates, SealingSeedsFollowThePlateAndTheSealCount)
{
    McCulture c;
    c.seal();
    for (int i = 0; i < 4; ++i) {
        const auto want = mcDeposit(c.plates[size_t(i)].sample, 94 + 5 * i);
        ASSERT_EQ(c.deposit(i).size(), want.size());
        for (size_t k = 0; k < want.size(); ++k)
            EXPECT_EQ(c.deposit(i)[k].x, want[k].x);
    }
    const auto first = c.deposit(1);
    c.start();
    c.advance(48);
    c.reset();
    EXPECT_EQ(c.stage, McStage::setup);
    EXPECT_EQ(c.hours, 0);
    EXPECT_TRUE(c.deposits.empty());
    c.seal();
    EXPECT_EQ(c.sealCount, 2);
    const auto second = mcDeposit(McSample::unwashed, 100);
    ASSERT_EQ(c.deposit(1).size(), 56u);
    EXPECT_EQ(c.deposit(1)[0].x, second[0].x);
    EXPECT_NE(c.deposit(1)[0].x, first[0].x);
}

TEST(McPlates, DepositSpreadsAppearancesEvenlyAndKeepsItsDistance)
{
    EXPECT_TRUE(mcDeposit(McSample::control, 5).empty());
    for (auto [sample, n, gap] :
         {std::tuple{McSample::unwashed, 56, 0.10}, std::tuple{McSample::rinsed, 34, 0.13},
          std::tuple{McSample::soap, 7, 0.13}}) {
        const auto a = mcDeposit(sample, 94);
        ASSERT_EQ(int(a.size()), n);
        std::vector<double> hours;
        for (const auto& b : a) {
            hours.push_back(b.appearAt);
            EXPECT_LE(std::hypot(b.x / 0.62, b.y / 0.72), 1.0 + 1e-12);
        }
        std::sort(hours.begin(), hours.end());
        for (int o = 0; o < n; ++o)
            EXPECT_NEAR(hours[size_t(o)], 12 + (o + 0.5) * 36 / n, 1e-12);
        // The scatter holds every bacterium apart on these seeds (no fill was needed).
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = i + 1; j < a.size(); ++j)
                EXPECT_GT(std::hypot(a[i].x - a[j].x, a[i].y - a[j].y), gap);
        const auto again = mcDeposit(sample, 94);
        EXPECT_EQ(again[n - 1].y, a[size_t(n) - 1].y);
        EXPECT_EQ(again[n - 1].kind, a[size_t(n) - 1].kind);
    }
    const auto a = mcDeposit(McSample::unwashed, 94);
    const auto [lo, hi] = std::minmax_element(
        a.begin(), a.end(), [](auto& p, auto& q) { return p.appearAt < q.appearAt; });
    EXPECT_NEAR(lo->appearAt, 12.32, 0.005);
    EXPECT_NEAR(hi->appearAt, 47.68, 0.005);
}

TEST(McPlates, ColonyRadiiStartSmallAndStopGrowing)
{
    McCulture c = incubated(40, 48);
    const double factor[] = {1.0, 0.85, 0.6};
    int seenKinds = 0;
    for (int i = 1; i < 4; ++i) {
        const auto& bacteria = c.deposit(i);
        const auto late = c.coloniesAt(i, 1000);
        ASSERT_EQ(late.size(), bacteria.size());
        for (size_t k = 0; k < late.size(); ++k) {
            EXPECT_DOUBLE_EQ(late[k].radius, 0.085 * factor[int(late[k].kind)]);
            seenKinds |= 1 << int(late[k].kind);
            const auto atStart = c.coloniesAt(i, bacteria[k].appearAt);  // rate 1 at 40 °C
            const auto it = std::find_if(atStart.begin(), atStart.end(),
                                         [&](auto& col) { return col.x == bacteria[k].x; });
            ASSERT_NE(it, atStart.end());
            EXPECT_NEAR(it->radius, 0.042 * factor[int(it->kind)], 1e-12);
        }
    }
    EXPECT_EQ(seenKinds, 7);
}

TEST(McPlates, ClockRunsOnlyWhileIncubatingAndStopsAt48Hours)
{
    McCulture c;
    c.start();
    EXPECT_EQ(c.stage, McStage::setup);
    c.seal();
    c.advance(5);
    EXPECT_EQ(c.hours, 0);
    c.start();
    c.advance(46);
    c.pause();
    c.advance(1);
    EXPECT_EQ(c.hours, 46);
    c.start();
    c.advance(5);
    EXPECT_EQ(c.hours, 48);
    EXPECT_EQ(c.stage, McStage::done);
    EXPECT_FALSE(c.running);
    c.start();
    c.advance(1);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.hours, 48);
}

TEST(McPlates, SchoolLimitIs25Degrees)
{
    McCulture c;
    EXPECT_FALSE(c.anyAboveSchool());
    c.plates[2].temp = 25.5;
    EXPECT_TRUE(c.anyAboveSchool());
}

}  // namespace
}  // namespace zirvel::microbe
