#include "app/features/simulators/sims/periodic_trends/model/trend_lists.h"

#include "app/features/activities/content/chem_build/molecule_layout.h"
#include "app/features/simulators/sims/common/model/shell_model.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(TrendLists, HeatShareFollowsTheValueOverTheLargest)
{
    struct Case {
        Trend trend;
        int z;
        double share;
    };
    const Case cases[] = {
        {Trend::Radius, 19, 0.90},      {Trend::Radius, 9, 0.12 + 0.78 * 42 / 243},
        {Trend::Ionization, 2, 0.90},   {Trend::Ionization, 19, 0.12 + 0.78 * 419 / 2372},
        {Trend::Electroneg, 9, 0.90},   {Trend::Electroneg, 2, 0.12},
        {Trend::Electroneg, 10, 0.12},  {Trend::Electroneg, 18, 0.12},
        {Trend::Metal, 3, 0.90},        {Trend::Metal, 13, 0.90},
        {Trend::Metal, 5, 0.51},        {Trend::Metal, 14, 0.51},
        {Trend::Metal, 17, 0.12},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(trendFillShare(c.trend, c.z), c.share, 1e-12) << int(c.trend) << " " << c.z;
    // Channel-wise toward the trend colour: potassium's radius tile is 90 % of the way to blue.
    const QColor k = trendFill(Trend::Radius, 19);
    EXPECT_EQ(k, QColor(std::lround(255 + (0x3D - 255) * 0.9), std::lround(255 + (0x84 - 255) * 0.9),
                        std::lround(255 + (0xC6 - 255) * 0.9)));
}

TEST(TrendLists, ValueTextsTheLearnerReads)
{
    struct Case {
        Trend trend;
        int z;
        const char* source;
        const char* arg;  // null: none
    };
    const Case cases[] = {
        {Trend::Radius, 9, "{0} нм", "0.042"},
        {Trend::Radius, 1, "{0} нм", "0.053"},
        {Trend::Ionization, 1, "{0} кЖ/моль", "1312"},
        {Trend::Electroneg, 9, "{0}", "3.98"},
        {Trend::Electroneg, 20, "{0}", "1.00"},
        {Trend::Electroneg, 10, "тодорхойлогдоогүй", nullptr},
        {Trend::Metal, 11, "металл", nullptr},
        {Trend::Metal, 5, "хагас металл", nullptr},
        {Trend::Metal, 8, "металл бус", nullptr},
    };
    for (const Case& c : cases) {
        const TrendText t = trendValueText(c.trend, c.z);
        EXPECT_EQ(t.source, QString::fromUtf8(c.source)) << c.z;
        EXPECT_EQ(t.args, c.arg ? QStringList{QString::fromUtf8(c.arg)} : QStringList{}) << c.z;
    }
}

TEST(TrendLists, RadiiFallAcrossEachPeriodAndGrowDownEachGroup)
{
    for (const BoaElement& a : kBoaElements) {
        for (const BoaElement& b : kBoaElements) {
            const double ra = kTrendRadius[size_t(a.z - 1)];
            const double rb = kTrendRadius[size_t(b.z - 1)];
            if (a.period == b.period && a.group < b.group)
                EXPECT_GT(ra, rb) << a.symbol << " before " << b.symbol;
            if (a.group == b.group && a.period < b.period)
                EXPECT_LT(ra, rb) << a.symbol << " above " << b.symbol;
        }
    }
}

TEST(TrendLists, SymbolInkFollowsTheTileLuminance)
{
    EXPECT_TRUE(trendSymbolIsInk(Trend::Radius, 2));       // nearly white
    EXPECT_FALSE(trendSymbolIsInk(Trend::Radius, 19));     // deepest blue
    EXPECT_FALSE(trendSymbolIsInk(Trend::Electroneg, 9));  // deepest purple
    EXPECT_TRUE(trendSymbolIsInk(Trend::Metal, 6));
    for (Trend t : kTrends) {
        for (int z = 1; z <= 20; ++z)
            EXPECT_EQ(trendSymbolIsInk(t, z), relativeLuminance(trendFill(t, z)) > 0.5);
    }
}

TEST(TrendLists, TableRowCapAndCells)
{
    EXPECT_EQ(trendRowMaxHeight(300), 260);
    EXPECT_NEAR(trendRowMaxHeight(1280), ((1280 - 12) * 11.0 / 18 - 16) / 8 * 1.1 * 4 + 16, 1e-9);
    const QSizeF inner(400, 200);
    EXPECT_EQ(trendCell(1, inner), QRectF(1.5, 1.5, 47, 47));
    EXPECT_EQ(trendCell(2, inner), QRectF(7 * 50 + 1.5, 1.5, 47, 47));
    EXPECT_EQ(trendCell(20, inner), QRectF(50 + 1.5, 150 + 1.5, 47, 47));
    EXPECT_TRUE(trendCell(21, inner).isNull());
}

}  // namespace
}  // namespace zirvel
