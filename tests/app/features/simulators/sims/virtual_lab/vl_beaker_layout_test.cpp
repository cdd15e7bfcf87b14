#include "app/features/simulators/sims/virtual_lab/model/vl_beaker_layout.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

TEST(VlBeakerLayout, FullAtThreeHundredFiftyAndNeverOnTheFloor)
{
    const QSizeF canvas(300, 400);
    const VlBeakerLayout full = vlBeakerLayout(canvas, 350);
    EXPECT_EQ(full.fill, 1.0);
    EXPECT_DOUBLE_EQ(full.levelY, full.beaker.top());
    EXPECT_EQ(vlBeakerLayout(canvas, 900).levelY, full.levelY);

    for (double ml : {0.0, 0.01, 1.0}) {
        const VlBeakerLayout l = vlBeakerLayout(canvas, ml);
        EXPECT_LE(l.surfaceY, l.floorY - 1) << ml;
        EXPECT_LE(l.liquid.top(), l.floorY) << ml;
    }
    EXPECT_FALSE(vlBeakerLayout(canvas, 0).wet());
}

TEST(VlBeakerLayout, MetalPiecesByAmount)
{
    struct Row {
        double mol;
        int pieces;
    };
    for (const Row row : {Row{0.4, 1}, Row{2.6, 3}, Row{7, 3}, Row{1.4, 1}})
        EXPECT_EQ(vlMetalPieceCount(row.mol), row.pieces) << row.mol;
}

TEST(VlBeakerLayout, FirstPrecipitateGrowsOverFourSeconds)
{
    const double h = 100;
    EXPECT_DOUBLE_EQ(vlSedimentHeight(h, 0, true), 0.065 * h * 0.25);
    EXPECT_LT(vlSedimentHeight(h, 0.4, true), 0.065 * h);
    EXPECT_DOUBLE_EQ(vlSedimentHeight(h, 0.8, true), 0.065 * h);
    EXPECT_DOUBLE_EQ(vlSedimentHeight(h, 0, false), 0.065 * h);
}

TEST(VlBeakerLayout, SplashOnlyWhenVigorous)
{
    for (int vigor : {0, 1, 2})
        EXPECT_TRUE(vlSplashDrops(vigor, 0.3, 20).empty());
    EXPECT_EQ(vlSplashDrops(3, 0.3, 20).size(), 5u);
    EXPECT_EQ(vlSplashDrops(4, 0.3, 20).size(), 9u);
    for (const VlSplashDrop& d : vlSplashDrops(4, 0.3, 20))
        EXPECT_LE(d.offset.y(), 0);
}

TEST(VlBeakerLayout, SteelCacheKeepsTheFourLatest)
{
    for (int i = 0; i < 4; ++i)
        vlSteelFor(QRectF(i, 0, 10, 10));
    EXPECT_TRUE(vlSteelCached(QRectF(0, 0, 10, 10)));
    vlSteelFor(QRectF(2, 0, 10, 10));  // already there: nothing evicted
    EXPECT_EQ(vlSteelCacheSize(), 4);
    vlSteelFor(QRectF(9, 0, 10, 10));
    EXPECT_EQ(vlSteelCacheSize(), 4);
    EXPECT_FALSE(vlSteelCached(QRectF(0, 0, 10, 10)));
    EXPECT_TRUE(vlSteelCached(QRectF(1, 0, 10, 10)));
}

TEST(VlBeakerLayout, MarksByGlassWidth)
{
    struct Row {
        double width;
        std::size_t marks;
        bool numerals;
    };
    for (const Row row :
         {Row{59, 0, false}, Row{60, 6, false}, Row{124, 6, false}, Row{200, 6, true}}) {
        const VlMarks m =
            vlMarks(QRectF(0, 0, row.width, row.width * 1.2), std::nullopt, std::nullopt);
        EXPECT_EQ(m.marks.size(), row.marks) << row.width;
        EXPECT_EQ(m.numerals, row.numerals) << row.width;
    }
    // Numerals squeezed into a flat glass would overlap: none are shown.
    EXPECT_FALSE(vlMarks(QRectF(0, 0, 200, 40), std::nullopt, std::nullopt).numerals);
}

TEST(VlBeakerLayout, MarksUnderTheSurfaceTakeTheContrastColour)
{
    const QRectF r(0, 0, 200, 240);
    const VlMarks dry = vlMarks(r, std::nullopt, std::nullopt);
    for (const VlMark& m : dry.marks)
        EXPECT_EQ(m.color, 0xFF2A1F1Du);
    const double surface = r.bottom() - 175.0 / 350 * r.height();
    const VlMarks wet = vlMarks(r, 0xFF1A2A6C, surface);
    for (const VlMark& m : wet.marks)
        EXPECT_EQ(m.color != 0xFF2A1F1Du, m.y > surface) << m.y;
}
