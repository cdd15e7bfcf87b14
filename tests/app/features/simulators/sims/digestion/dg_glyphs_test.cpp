#include "app/features/simulators/sims/digestion/model/dg_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace zirvel;
using K = DgGlyphKind;

int countOf(const QList<DgGlyph>& glyphs, K kind)
{
    return int(std::count_if(glyphs.begin(), glyphs.end(),
                             [kind](const DgGlyph& g) { return g.kind == kind; }));
}

TEST(DgGlyphs, ContentsBecomeGlyphsInAFixedOrderWithWaterInDropsOfEight)
{
    DgContents c;
    c.starch = {4, 6};
    c.maltose = 1;
    c.protein = {8};
    c.polypeptide = 1;
    c.amino = 2;
    c.fatBig = 4;
    c.glycerol = 1;
    c.fattyAcid = 3;
    c.water = 40;
    const QList<DgGlyph> g = dgGlyphs(c, true);
    const QList<DgGlyph> expected = {
        {K::starch, 4},      {K::starch, 6},     {K::maltose, 1},   {K::protein, 8},
        {K::polypeptide, 1}, {K::amino, 1},      {K::amino, 1},     {K::fatBig, 4},
        {K::glycerol, 1},    {K::fattyAcid, 1},  {K::fattyAcid, 1}, {K::fattyAcid, 1},
        {K::water, 1},       {K::water, 1},      {K::water, 1},     {K::water, 1},
        {K::water, 1}};
    EXPECT_EQ(g, expected);
    struct Case {
        qint64 water;
        int drops;
    };
    for (const Case& w : {Case{40, 5}, Case{4, 1}, Case{1, 1}, Case{0, 0}, Case{9, 2}}) {
        DgContents only;
        only.water = w.water;
        EXPECT_EQ(countOf(dgGlyphs(only, true), K::water), w.drops) << w.water;
        EXPECT_TRUE(dgGlyphs(only, false).isEmpty());
    }
    // A fat amount of 4 is one drop 50 wide and tall; none without fat.
    EXPECT_DOUBLE_EQ((DgGlyph{K::fatBig, 4}.width()), 50);
    EXPECT_DOUBLE_EQ((DgGlyph{K::fatBig, 4}.height()), 50);
    EXPECT_EQ(countOf(dgGlyphs(DgContents::meal(DgMeal::bread), true), K::fatBig), 0);
}

TEST(DgFlow, TriesTwentyFourScalesThenTheSmallestThenTheCentre)
{
    // One glucose ring (10 × 11) in a box exactly 11·k high fits first at that k.
    const QList<DgGlyph> one = {{K::glucose, 1}};
    for (int i = 0; i < 24; ++i) {
        const double k = 1.5 - 0.05 * i;
        EXPECT_NEAR(dgFlow(one, QRectF(0, 0, 100, 11 * k + 1e-7)).second, k, 1e-12) << i;
    }
    // Below 0.35 the next try is 0.3.
    EXPECT_DOUBLE_EQ(dgFlow(one, QRectF(0, 0, 100, 11 * 0.32)).second, 0.3);
    // Nothing fits even at 0.3: every glyph at the centre, scale 0.3.
    const QList<DgGlyph> two = {{K::glucose, 1}, {K::glycerol, 1}};
    const auto [centres, k] = dgFlow(two, QRectF(10, 20, 100, 2));
    EXPECT_DOUBLE_EQ(k, 0.3);
    EXPECT_EQ(centres, (QList<QPointF>{QPointF(60, 21), QPointF(60, 21)}));
    // A fixed scale is reported whatever placed the glyphs.
    EXPECT_DOUBLE_EQ(dgFlow(two, QRectF(10, 20, 100, 2), 0.9).second, 0.9);
    EXPECT_TRUE(dgFlow({}, QRectF(0, 0, 10, 10)).first.isEmpty());
    EXPECT_DOUBLE_EQ(dgFlow({}, QRectF(0, 0, 10, 10)).second, 1.0);
}

TEST(DgFlow, RowsAreTopAlignedCentredAndAWideChainStandsAlone)
{
    // A glycerol bar (6 × 18) and a fatty acid (11 × 11) at k 1 in one row share its top.
    const QList<DgGlyph> fat = {{K::glycerol, 1}, {K::fattyAcid, 1}};
    const auto [c, k] = dgFlow(fat, QRectF(0, 0, 200, 18), 1.0);
    EXPECT_DOUBLE_EQ(c[0].y() - 9, c[1].y() - 5.5);
    EXPECT_DOUBLE_EQ(c[0].y() - 9, 0);
    // The row (6 + 6 + 11 = 23 wide) is centred in 200.
    EXPECT_DOUBLE_EQ(c[0].x() - 3, (200 - 23) / 2.0);
    // A chain of 12 (120 wide) in a band 50 wide stands alone, centred, over both edges; the
    // next glyph starts a row below.
    const QList<DgGlyph> wide = {{K::starch, 12}, {K::glucose, 1}};
    const auto [w, wk] = dgFlow(wide, QRectF(0, 0, 50, 100), 1.0);
    EXPECT_DOUBLE_EQ(w[0].x(), 25);
    EXPECT_DOUBLE_EQ(w[1].x(), 25);
    EXPECT_DOUBLE_EQ(w[1].y() - w[0].y(), 11 + 6);
}

TEST(DgBands, TsuivanAtTheMouthSharesOneScaleSetByTheBigFatDrop)
{
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
    const DgStop& mouth = trip.stop(DgStation::mouth);
    const QRectF lumen(0, 0, 540, 165.6);
    const auto [before, after] = dgBands(mouth.before, mouth.after, lumen, true);
    ASSERT_FALSE(before.isEmpty());
    // Bands of 46.6, 46.6, 46.6 and 25.7: the fat drop (50 units) fits first at 0.9.
    for (const DgPlaced& p : before)
        EXPECT_DOUBLE_EQ(p.k, 0.9);
    for (const DgPlaced& p : after)
        EXPECT_DOUBLE_EQ(p.k, 0.9);
    const double band = 165.6 / 3.55;
    EXPECT_NEAR(band, 46.6, 0.05);
    EXPECT_NEAR(0.55 * band, 25.7, 0.05);
    for (const DgPlaced& p : before) {
        const int f = dgFamily(p.g.kind);
        const double top = f * band;
        const double h = f == 3 ? 0.55 * band : band;
        EXPECT_GE(p.at.y(), top) << int(p.g.kind);
        EXPECT_LE(p.at.y(), top + h) << int(p.g.kind);
    }
    // The glyphs that did not change keep their places: proteins, fat and water stand alike.
    for (const DgPlaced& b : before) {
        if (dgFamily(b.g.kind) == 0)
            continue;
        const bool same = std::any_of(after.begin(), after.end(), [&](const DgPlaced& a) {
            return a.g == b.g && a.at == b.at;
        });
        EXPECT_TRUE(same) << int(b.g.kind);
    }
}

TEST(DgBands, AFamilyInOneListKeepsItsBandInBoth)
{
    // In the small intestine of butter the big drop becomes glycerol and fatty acids: the fat
    // band is there on both sides, and nothing else is.
    const DgTrip butter = DgTrip::run(DgMeal::butter);
    const DgStop& small = butter.stop(DgStation::small);
    const QRectF lumen(0, 0, 300, 100);
    const auto [before, after] = dgBands(small.before, small.after, lumen, false);
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(after.size(), 16);  // 4 glycerol, 12 fatty acids
    // One band only: the whole lumen.
    EXPECT_NEAR(before[0].at.y(), 50, 1e-9);
    // A stop where protein appears only on leaving keeps an empty protein band before.
    DgContents in;
    in.glucose = 2;
    DgContents out = in;
    out.amino = 2;
    const auto [b2, a2] = dgBands(in, out, QRectF(0, 0, 300, 100), false);
    EXPECT_LT(b2[0].at.y(), 50);  // the carbohydrate band is the upper half
    EXPECT_GT(a2.back().at.y(), 50);
    // Nothing at all gives nothing.
    const auto [e1, e2] = dgBands(DgContents{}, DgContents{}, lumen, true);
    EXPECT_TRUE(e1.isEmpty());
    EXPECT_TRUE(e2.isEmpty());
}

TEST(DgBands, TsuivanInTheSmallIntestineLaysOutItsHundredGlyphs)
{
    const DgTrip tsuivan = DgTrip::run(DgMeal::tsuivan);
    const DgStop& small = tsuivan.stop(DgStation::small);
    const auto [before, after] = dgBands(small.before, small.after, QRectF(0, 0, 540, 165.6), true);
    // Leaving: 12 glucose, 16 amino acids, 4 glycerol, 12 fatty acids, 5 drops of water.
    EXPECT_EQ(after.size(), 12 + 16 + 4 + 12 + 5);
    std::set<std::pair<double, double>> places;
    for (const DgPlaced& p : after)
        places.insert({p.at.x(), p.at.y()});
    EXPECT_EQ(places.size(), std::size_t(after.size()));  // no two glyphs on one spot
    EXPECT_GT(after.front().k, 0.3);
}

}  // namespace
