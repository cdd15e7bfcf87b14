#include "app/features/activities/content/explainer/explainer_kit.h"

#include <gtest/gtest.h>
#include <limits>

namespace zirvel::explainer {
namespace {

TEST(ExplainerKit, StageInsetCentresOnlyBeyondTheLargestStage)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double w, h;
        QPointF inset;
    };
    const Row rows[] = {
        {"exactly the margins plus the stage", 1254, 752, {0, 0}},
        {"a hundred more each way", 1354, 852, {50, 50}},
        {"a wide laptop window", 1280, 720, {13, 0}},
        {"smaller than the stage", 800, 500, {0, 0}},
        {"unbounded", inf, inf, {0, 0}},
        {"unbounded as a negative maximum", -1, -1, {0, 0}},
    };
    for (const Row& row : rows) {
        const QPointF got = stageInset(row.w, row.h);
        EXPECT_DOUBLE_EQ(got.x(), row.inset.x()) << row.name;
        EXPECT_DOUBLE_EQ(got.y(), row.inset.y()) << row.name;
    }
}

TEST(ExplainerKit, RevealShowsEarlierPartsWholeLaterNoneAndCutsTheOvershoot)
{
    EXPECT_EQ(reveal(0, 2, 0.0), 1.0);
    EXPECT_EQ(reveal(3, 2, 1.0), 0.0);
    EXPECT_EQ(reveal(2, 2, 0.0), 0.0);
    EXPECT_EQ(reveal(2, 2, 1.0), 1.0);
    // The curve overshoots above 1 before the end: cut, so the part stands whole early.
    EXPECT_EQ(reveal(2, 2, 0.8), 1.0);
    EXPECT_GT(reveal(2, 2, 0.2), 0.0);
    EXPECT_LT(reveal(2, 2, 0.2), 1.0);
}

TEST(ExplainerKit, EaseClampsItsInput)
{
    EXPECT_EQ(ease(-3), 0.0);
    EXPECT_EQ(ease(4), 1.0);
    EXPECT_NEAR(ease(0.5), 0.5, 1e-6);
}

TEST(ExplainerKit, StarStartsStraightUpAndAlternatesRadii)
{
    const QPolygonF s = starPolygon({10, 10}, 20);
    ASSERT_EQ(s.size(), 10);
    EXPECT_NEAR(s[0].x(), 10, 1e-9);
    EXPECT_NEAR(s[0].y(), -10, 1e-9);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(QLineF(QPointF(10, 10), s[k]).length(), k % 2 ? 9 : 20, 1e-9) << k;
}

}  // namespace
}  // namespace zirvel::explainer
