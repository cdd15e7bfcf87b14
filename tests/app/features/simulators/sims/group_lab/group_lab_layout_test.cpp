#include "app/features/simulators/sims/group_lab/model/group_lab_layout.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

TEST(GlLayout, LargeWindowsAreBuiltSmallerAndScaledUp)
{
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    struct Case {
        QSizeF space;
        double scale;
        QSizeF built;
    } cases[] = {
        {{1380, 645}, 1.5, {920, 430}},
        {{1000, 500}, 1000.0 / 920, {920, 460}},
        {{1000, 430}, 1, {1000, 430}},   // the height leaves no room to grow
        {{999, 645}, 1, {999, 645}},     // below 1000 wide
        {{2400, 1200}, 1.5, {1600, 800}},  // never more than 1.5
        {{1280, kOpen}, 1, {1280, kOpen}},  // an unbounded height
    };
    for (const Case& c : cases) {
        const GlPageScale s = glPageScale(c.space);
        EXPECT_NEAR(s.scale, c.scale, 1e-9) << c.space.width() << "×" << c.space.height();
        EXPECT_NEAR(s.built.width(), c.built.width(), 1e-6) << c.space.width();
        if (std::isfinite(c.built.height())) EXPECT_NEAR(s.built.height(), c.built.height(), 1e-6) << c.space.width();
    }
    EXPECT_NEAR(glPageScale({1000, 500}).scale, 1.087, 0.001);
}

// A title is shown when it would fit its room at a size of 10 or more (17 · room / width ≥ 10).
TEST(GlLayout, HeaderShowsTheLongestTitleThatStaysReadable)
{
    const std::vector<double> tabs{60, 70, 50};  // 180 + 3 · 25 + 2 · 5 = 265 with their padding
    struct Case {
        double row;
        bool compact;
        GlTitle title;
        double room;
    } cases[] = {
        {273 + 170, false, GlTitle::full, 170},   // 17 · 170 / 289 = 10.0
        {273 + 169, false, GlTitle::brief, 169},  // just short of the long title
        {273 + 60, false, GlTitle::none, 60},     // 17 · 60 / 120 = 8.5
        {273 + 120 + 170, true, GlTitle::full, 170},  // compact keeps 64 + 56 free
        {273 + 120 + 100, true, GlTitle::brief, 100},
        {100, false, GlTitle::none, 0},           // tabs wider than the row: no room at all
    };
    for (const Case& c : cases) {
        const GlHeaderFit fit = glHeaderFit(c.row, c.compact, tabs, 289, 120);
        EXPECT_EQ(fit.title, c.title) << c.row << " " << c.compact;
        EXPECT_NEAR(fit.room, c.room, 1e-9) << c.row << " " << c.compact;
    }
}

TEST(GlLayout, ColumnAndPanelWidthsStayWithinTheirBounds)
{
    struct Case {
        bool compact;
        double width, column, panel;
    } cases[] = {
        {false, 768, 142.08, 261.12}, {true, 560, 100.8, 190}, {true, 400, 100, 190},
        {false, 1400, 190, 400},      {false, 1000, 185, 340},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(glColumnWidth(c.compact, c.width), c.column, 1e-9) << c.width;
        EXPECT_NEAR(glPanelWidth(c.compact, c.width), c.panel, 1e-9) << c.width;
    }
}

TEST(GlLayout, DensityChartsCarryWaterOrAirAndPointsAreShifted)
{
    const auto water = glCompareReference(GlGroup::g1a, GlMetric::density);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->value, 1.0);
    EXPECT_EQ(water->label, "ус " + glNum(1));
    EXPECT_EQ(glCompareReference(GlGroup::g2a, GlMetric::density)->value, 1.0);
    const auto air = glCompareReference(GlGroup::g8a, GlMetric::density);
    ASSERT_TRUE(air);
    EXPECT_EQ(air->value, 1.29);
    EXPECT_EQ(air->label, "агаар " + glNum(1.29));
    EXPECT_FALSE(glCompareReference(GlGroup::g7a, GlMetric::density));
    for (const GlMetric m : {GlMetric::mp, GlMetric::bp, GlMetric::activity, GlMetric::color})
        EXPECT_FALSE(glCompareReference(GlGroup::g1a, m)) << int(m);
    EXPECT_EQ(glCompareShift(GlMetric::mp), 273);
    EXPECT_EQ(glCompareShift(GlMetric::bp), 273);
    EXPECT_EQ(glCompareShift(GlMetric::density), 0);
    EXPECT_EQ(glCompareUnit(GlGroup::g8a, GlMetric::density), "г/л");
    EXPECT_EQ(glCompareUnit(GlGroup::g1a, GlMetric::density), "г/см³");
    EXPECT_EQ(glCompareUnit(GlGroup::g7a, GlMetric::bp), "°C");
    EXPECT_TRUE(glCompareUnit(GlGroup::g2a, GlMetric::activity).isEmpty());
}

}  // namespace
