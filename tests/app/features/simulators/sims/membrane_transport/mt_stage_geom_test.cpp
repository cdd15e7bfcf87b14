#include "app/features/simulators/sims/membrane_transport/view/mt_stage_geom.h"

#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

TEST(MtStageGeom, ParticleRadiusFollowsTheSmallerSideWithinFourToNine)
{
    struct Row {
        double w, h, r;
    };
    const Row rows[] = {{300, 200, 6}, {150, 100, 4}, {1200, 800, 9}, {1000, 250, 7.5}, {0, 0, 4}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(mtParticleRadius(row.w, row.h), row.r) << row.w << "x" << row.h;
    EXPECT_DOUBLE_EQ(mtBandThickness(200), 22);
}

TEST(MtStageGeom, OverlappingGapsLeaveOneHole)
{
    const std::vector<MtSpan> gaps = {{30, 60}, {10, 40}};
    EXPECT_EQ(mtFreeSpans(0, 100, gaps), (std::vector<MtSpan>{{0, 10}, {60, 100}}));
    EXPECT_EQ(mtFreeSpans(0, 100, {}), (std::vector<MtSpan>{{0, 100}}));
    EXPECT_EQ(mtFreeSpans(0, 100, {{0, 20}, {80, 100}}), (std::vector<MtSpan>{{20, 80}}));

    const double r = 2.5;
    const auto lipids = mtLipidPositions(0, 100, r, gaps);
    ASSERT_FALSE(lipids.empty());
    for (double l : lipids)
        EXPECT_TRUE(l + r < 10 || l - r > 60) << l;
    EXPECT_NEAR(lipids.front(), r, 1e-12);
    // Without gaps the heads run the whole width, 2.05 r apart.
    const auto all = mtLipidPositions(0, 100, r, {});
    EXPECT_EQ(all.size(), 19u);  // 2.5 + 18 × 5.125 = 94.75; the next would pass 98.75
    EXPECT_LE(all.back(), 100 - 0.5 * r);
}

}  // namespace
}  // namespace zirvel::membrane_transport
