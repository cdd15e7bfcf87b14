// Sizes and positions of balloons in the balloon duel's sky.
#include "app/features/duel/areas/balloon_sky_geometry.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(BalloonSky, LongerLabelsMakeWiderBalloonsUpToAFixedLimit)
{
    const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.0}, {2, 1.0}, {3, 1.06}, {6, 1.3},
                                            {7, 1.38}, {8, 1.4}, {20, 1.4}};
    for (auto [chars, scale] : cases)
        EXPECT_NEAR(balloonLabelScale(chars), scale, 1e-9) << chars;
}

TEST(BalloonSky, BalloonsKeepSixFromEitherSideOfTheSky)
{
    EXPECT_DOUBLE_EQ(balloonGeom(2, 1, 48, 300, 200).left, 246);
    EXPECT_DOUBLE_EQ(balloonGeom(2, 1, 48, 300, 200).left + 48, 294);
    EXPECT_DOUBLE_EQ(balloonGeom(2, 0, 48, 300, 200).left, 6);
    EXPECT_DOUBLE_EQ(balloonGeom(2, 0.5, 48, 300, 200).left, 126);
    // Positions outside 0..1 are held at the edges.
    EXPECT_DOUBLE_EQ(balloonGeom(2, 3, 48, 300, 200).left, 246);
    EXPECT_DOUBLE_EQ(balloonGeom(2, -1, 48, 300, 200).left, 6);
    // A sky narrower than a balloon and its margins puts every balloon at 6.
    for (double x : {0.0, 0.5, 1.0})
        EXPECT_DOUBLE_EQ(balloonGeom(8, x, 48, 50, 200).left, 6);
}

TEST(BalloonSky, TheBaseSizeFollowsTheSkyHeightWithinItsLimits)
{
    for (auto [h, s] : {std::pair{100.0, 48.0}, {0.0, 48.0}, {250.0, 65.0}, {400.0, 92.0},
                        {1000.0, 92.0}})
        EXPECT_DOUBLE_EQ(balloonBaseSize(h), s) << h;
}

TEST(BalloonSky, ABalloonRisesFromTheBottomEdgeUntilItsStringLeavesTheTop)
{
    const BalloonGeom g = balloonGeom(6, 0.5, 48, 400, 300);
    EXPECT_DOUBLE_EQ(g.width, 1.3 * 48);
    EXPECT_DOUBLE_EQ(g.bodyHeight, 0.98 * 1.3 * 48);  // wider than 1.12 S
    EXPECT_DOUBLE_EQ(balloonGeom(1, 0.5, 48, 400, 300).bodyHeight, 1.12 * 48);
    EXPECT_DOUBLE_EQ(g.stringLength, 0.42 * 48);
    EXPECT_DOUBLE_EQ(g.top(0), 300);
    EXPECT_NEAR(g.top(1) + g.height(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(g.top(0.5), 300 - 0.5 * (g.height() + 300));
    EXPECT_DOUBLE_EQ(g.center(0).x(), g.left + g.width / 2);
    EXPECT_DOUBLE_EQ(g.center(0).y(), 300 + g.bodyHeight / 2);
}

TEST(BalloonSky, TheBannerAndGapShrinkWithTheArea)
{
    struct Case {
        double h, banner, gap, sky;
    };
    for (const Case c : {Case{500, 58, 10, 432}, Case{400, 48, 6, 346}, Case{250, 48, 6, 196},
                         Case{249, 42, 6, 201}, Case{30, 42, 6, 0}, Case{INFINITY, 48, 6, 266}}) {
        const BubblesBands b = bubblesBands(c.h);
        EXPECT_EQ(b.banner, c.banner) << c.h;
        EXPECT_EQ(b.gap, c.gap) << c.h;
        EXPECT_EQ(b.sky, c.sky) << c.h;
    }
}

}  // namespace
}  // namespace zirvel
