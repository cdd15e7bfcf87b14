#include "app/features/eesh/progress/eesh_progress_layout.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(EeshProgressLayoutTest, PointsSpanThePlotAndValuesAreClamped)
{
    const EeshChartFrame f = eeshChartFrame(300, 200, 22);
    EXPECT_DOUBLE_EQ(f.left, 30);
    EXPECT_DOUBLE_EQ(f.right, 286);
    EXPECT_DOUBLE_EQ(f.bottom, 182);
    EXPECT_DOUBLE_EQ(f.y(100), 14);
    EXPECT_DOUBLE_EQ(f.y(0), 182);
    EXPECT_DOUBLE_EQ(f.y(150), 14);
    EXPECT_DOUBLE_EQ(f.y(-20), 182);
    EXPECT_DOUBLE_EQ(f.y(50), 98);

    const auto one = eeshChartPoints(f, {40});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].x(), 158);

    const auto three = eeshChartPoints(f, {0, 50, 120});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_DOUBLE_EQ(three[0].x(), 46);
    EXPECT_DOUBLE_EQ(three[1].x(), 158);
    EXPECT_DOUBLE_EQ(three[2].x(), 270);
    EXPECT_DOUBLE_EQ(three[2].y(), 14);
    EXPECT_TRUE(eeshChartPoints(f, {}).empty());
}

TEST(EeshProgressLayoutTest, TargetNumberKeepsClearOfTheAxisTexts)
{
    const EeshChartFrame f = eeshChartFrame(300, 200, 22);  // 1.68 px per point
    const double textHeight = 16;
    EXPECT_FALSE(eeshTargetLabelShown(f, 50, textHeight));
    EXPECT_FALSE(eeshTargetLabelShown(f, 100, textHeight));
    EXPECT_FALSE(eeshTargetLabelShown(f, 91, textHeight));  // 15.1 px below 100
    EXPECT_TRUE(eeshTargetLabelShown(f, 90, textHeight));   // 16.8 px
    EXPECT_FALSE(eeshTargetLabelShown(f, 59, textHeight));
    EXPECT_TRUE(eeshTargetLabelShown(f, 75, textHeight));
}

TEST(EeshProgressLayoutTest, MapColumnsCardWidthAndBands)
{
    struct Cols {
        double width;
        int columns;
    };
    for (const Cols c : {Cols{219, 1}, Cols{220, 2}, Cols{389, 2}, Cols{390, 3}, Cols{559, 3},
                         Cols{560, 4}, Cols{2000, 4}})
        EXPECT_EQ(eeshMapColumns(c.width), c.columns) << c.width;

    EXPECT_DOUBLE_EQ(eeshChartCardWidth(500), 240);
    EXPECT_DOUBLE_EQ(eeshChartCardWidth(1100), 460);
    EXPECT_DOUBLE_EQ(eeshChartCardWidth(800), 336);

    EXPECT_EQ(eeshChapterBand(49, 3), EeshBand::red);
    EXPECT_EQ(eeshChapterBand(50, 3), EeshBand::yellow);
    EXPECT_EQ(eeshChapterBand(74, 3), EeshBand::yellow);
    EXPECT_EQ(eeshChapterBand(75, 3), EeshBand::green);
    EXPECT_EQ(eeshChapterBand(90, 0), EeshBand::none);
    EXPECT_EQ(eeshChapterBand(std::nullopt, 4), EeshBand::none);
}
