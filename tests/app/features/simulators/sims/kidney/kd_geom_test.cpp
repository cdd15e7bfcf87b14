#include "app/features/simulators/sims/kidney/model/kd_geom.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

TEST(KdGeom, TheFitCentresTheFrameAndMapsBothWays)
{
    const KdFit fit = KdFit::of({400, 300});
    EXPECT_DOUBLE_EQ(fit.scale, std::min(388 / 1.3, 288.0));
    EXPECT_DOUBLE_EQ(fit.origin.x(), (400 - 1.3 * fit.scale) / 2);
    EXPECT_DOUBLE_EQ(fit.origin.y(), 6);
    const QPointF at = fit.to({0.52, 0.24});
    const KdPt back = *fit.from(at);
    EXPECT_NEAR(back.x, 0.52, 1e-12);
    EXPECT_NEAR(back.y, 0.24, 1e-12);
    EXPECT_EQ(fit.partAt(at), KdPart::glomerulus);
}

TEST(KdGeom, ACanvasWithNoRoomFindsNoPart)
{
    for (QSizeF size : {QSizeF(12, 12), QSizeF(200, 12), QSizeF(12, 200), QSizeF(0, 0), QSizeF(-5, 40)}) {
        const KdFit fit = KdFit::of(size);
        EXPECT_FALSE(fit.drawable()) << size.width() << "x" << size.height();
        EXPECT_FALSE(fit.from({3, 3}));
        EXPECT_FALSE(fit.partAt({3, 3}));
    }
    EXPECT_TRUE(KdFit::of({13, 13}).drawable());
}

TEST(KdGeom, GlyphOutlinesAndSizes)
{
    EXPECT_DOUBLE_EQ(kdGlyphOutline(KdKind::water, 2), 0.6);
    EXPECT_DOUBLE_EQ(kdGlyphOutline(KdKind::salt, 2), 0.8);
    for (KdKind kind : kKdKinds)
        EXPECT_DOUBLE_EQ(kdGlyphOutline(kind, 10), 2.8) << kdKindKey(kind);
    EXPECT_EQ(kdParticleSize(KdKind::cell), 0.022);
}

TEST(KdGeom, TheDuctOpensPoresByAdhAndDrawsArrowsWhereThereIsRoom)
{
    const std::pair<double, int> pores[] = {{0, 0}, {0.25, 2}, {0.5, 3}, {1, 6}, {1.4, 6}, {-0.2, 0}, {NAN, 0}};
    for (const auto& [adh, n] : pores)
        EXPECT_EQ(kdOpenPores(adh), n) << adh;
    EXPECT_TRUE(KdDuctGeom({64, 200}).showsArrows());
    EXPECT_TRUE(KdDuctGeom({47.4, 200}).showsArrows());
    EXPECT_FALSE(KdDuctGeom({47.3, 200}).showsArrows());
    const KdDuctGeom g({64, 124});
    EXPECT_DOUBLE_EQ(g.rowY(0), 12);
    EXPECT_DOUBLE_EQ(g.rowY(5), 112);
    EXPECT_DOUBLE_EQ(g.lumen.left(), 0.35 * 64);
    EXPECT_DOUBLE_EQ(g.cellWidth, 0.16 * 64);
}

TEST(KdGeom, TheDialyserStageAndItsCounts)
{
    const KdDialyserLayout wide = KdDialyserLayout::of({400, 300});
    ASSERT_TRUE(wide.figure);
    EXPECT_EQ(wide.housing, QRectF(QPointF(6, 120), QPointF(394, 294)));
    EXPECT_DOUBLE_EQ(wide.fibre.top(), 120 + 0.34 * 174);
    EXPECT_DOUBLE_EQ(wide.housingScale(), std::min(117 / 150.0, 0.8 * 400 / 612));
    EXPECT_DOUBLE_EQ(wide.housingOrigin()->y(), 2 + 102 * wide.housingScale());
    for (QSizeF size : {QSizeF(219, 400), QSizeF(400, 119)}) {
        const KdDialyserLayout small = KdDialyserLayout::of(size);
        EXPECT_FALSE(small.figure);
        EXPECT_EQ(small.housing, QRectF(QPointF(0, 0), size));
        EXPECT_DOUBLE_EQ(small.fibre.top(), 0.34 * size.height());
        EXPECT_EQ(small.housingScale(), 0);
    }
    EXPECT_DOUBLE_EQ(kdDialyserParticleRadius(300, wide), std::max(3.0, std::min(10.5, 0.16 * wide.fibre.height())));

    struct Row {
        bool matched;
        double hours;
        int bloodUrea, bloodGlucose, solutionUrea, solutionGlucose;
    };
    const Row rows[] = {{true, 0, 10, 6, 0, 6}, {false, 0, 10, 6, 0, 0}, {false, 4, 4, 3, 6, 3}, {true, 4, 4, 6, 6, 6}};
    for (const Row& r : rows) {
        KdDialysis d(r.matched);
        d.setHours(r.hours);
        const KdDialyserCounts c = kdDialyserCounts(d);
        EXPECT_EQ(c.bloodUrea, r.bloodUrea) << r.matched << r.hours;
        EXPECT_EQ(c.bloodGlucose, r.bloodGlucose) << r.matched << r.hours;
        EXPECT_EQ(c.solutionUrea, r.solutionUrea) << r.matched << r.hours;
        EXPECT_EQ(c.solutionGlucose, r.solutionGlucose) << r.matched << r.hours;
        EXPECT_EQ(c.bloodProtein, 3);
        EXPECT_EQ(c.bloodCells, 3);
    }
}

}  // namespace
}  // namespace zirvel::kidney
