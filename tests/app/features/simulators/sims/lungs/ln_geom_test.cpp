#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::lungs {
namespace {

TEST(LnGeom, SheetHangsAsABagOrRisesAsADome)
{
    struct Case {
        double sheet;
        bool dome;
        double extreme, knobY, stalkTop, stalkEnd;
        bool shaded;
    };
    const Case cases[] = {
        {1, false, 62, 74, 60, 70, true},
        {7, false, 62, 74, 60, 70, true},  // drawn as 1
        {0, false, -12, 14, -2, 10, false},
        {-1, true, -64, -52, -61, -56, true},
        {-3, true, -64, -52, -61, -56, true},
    };
    for (const Case& c : cases) {
        const LnSheet g = lnSheet(c.sheet);
        EXPECT_EQ(g.dome, c.dome) << c.sheet;
        EXPECT_NEAR(g.extreme, c.extreme, 1e-12) << c.sheet;
        EXPECT_NEAR(g.knobY, c.knobY, 1e-12) << c.sheet;
        EXPECT_NEAR(g.stalkTop, c.stalkTop, 1e-12) << c.sheet;
        EXPECT_NEAR(g.stalkEnd, c.stalkEnd, 1e-12) << c.sheet;
        EXPECT_EQ(g.shaded, c.shaded) << c.sheet;
    }
    EXPECT_NEAR(lnSheet(1).stretchShade, 0.28, 1e-12);
    EXPECT_NEAR(lnSheet(-0.1).domeInk, 52 * 0.1 / 12, 1e-12);
    EXPECT_EQ(lnSheet(-1).domeInk, 1);
    EXPECT_EQ(lnSquashY(QPointF(3, -12), 0.2), QPointF(3, -12));
    EXPECT_NEAR(lnSquashY(QPointF(3, 8), 0.5).y(), -2, 1e-12);
}

TEST(LnGeom, BalloonsGrowWithTheirAirUpToACap)
{
    struct Case {
        double litres;
        bool inflated;
        double scale;
    };
    const Case cases[] = {
        {0.15, true, (22 * std::sqrt(0.375) + 9) / 31},  // about 0.725
        {0.149, false, (22 * std::sqrt(0.149 / 0.4) + 9) / 22.5},
        {-1, false, 0.4},
        {0.4, true, 1},
        {0.529, true, (22 * 1.15 + 9) / 31},
        {2, true, (22 * 1.15 + 9) / 31},
    };
    for (const Case& c : cases) {
        const LnBalloon b = lnBalloon(c.litres);
        EXPECT_EQ(b.inflated, c.inflated) << c.litres;
        EXPECT_NEAR(b.scale, c.scale, 1e-12) << c.litres;
    }
    EXPECT_NEAR(lnBalloon(0.15).scale, 0.725, 1e-3);
    EXPECT_NEAR(lnBalloon(0.15 - 1e-9).scale, 1.0, 0.01);
}

TEST(LnGeom, FramesFitTheirDesignBoxes)
{
    const LnFrame jar = lnJarDesign(QSizeF(460, 296));
    EXPECT_EQ(jar.scale, 1);
    EXPECT_EQ(jar.map(QPointF(150, 0)), QPointF(115, 0)) << "centred";
    EXPECT_EQ(jar.map(QPointF(0, 296)).y(), 296) << "standing on the bottom edge";
    const LnFrame chest = lnChestDesign(QSizeF(370, 600));
    EXPECT_EQ(chest.map(QPointF(80, 2)), QPointF(0, 0)) << "anchored to the top";
    const LnFrame smoke = lnSmokeFit(QSizeF(400, 170));
    EXPECT_EQ(smoke.map(QPointF(0, 0)), QPointF(100, 0));
}

TEST(LnGeom, RibsDropAndNarrowAsTheyAreLowered)
{
    const auto lifted = lnRibsFor(1, 1);
    const auto low = lnRibsFor(-0.6, 1);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GT(low[i].end.y(), lifted[i].end.y()) << i;
        EXPECT_GT(low[i].end.y() - lifted[i].end.y(), low[i].start.y() - lifted[i].start.y()) << i;
        EXPECT_LT(low[i].end.x(), lifted[i].end.x()) << i;
        EXPECT_EQ(low[i].start.x(), lifted[i].start.x()) << "front points are not narrowed";
    }
    EXPECT_NEAR(lifted[0].end.x(), 265 + 99.23, 1e-9);
    EXPECT_NEAR((low[0].end.x() - 265) / (lifted[0].end.x() - 265), 1 - 0.032, 1e-12);
    EXPECT_EQ(lnRibsFor(1, -1)[2].end.x(), 265 - (lifted[2].end.x() - 265)) << "mirrored";
    EXPECT_EQ(lifted[1].at(0), lifted[1].start);
    EXPECT_EQ(lifted[1].at(1), lifted[1].end);
    EXPECT_NEAR(lnSternumDrop(-0.6) - lnSternumDrop(1), 6.4, 1e-12);
}

TEST(LnGeom, DiaphragmDomesWhenRelaxed)
{
    const auto flat = lnDiaphragm(1, 1);
    const auto domed = lnDiaphragm(0, 1);
    EXPECT_NEAR(flat[3].y(), 227.88, 1e-12);
    EXPECT_NEAR(flat[3].y() - domed[3].y(), 40, 1e-12);
    EXPECT_EQ(lnDiaphragm(2, 1), flat) << "clamped";
    EXPECT_EQ(lnDiaphragm(-1, 1), domed);
    EXPECT_NEAR(lnDiaphragm(1, -0.6)[0].y() - flat[0].y(), 6.72, 1e-12);
    EXPECT_NEAR(lnLungScale(0), 0.98, 1e-12);
    EXPECT_NEAR(lnLungScale(9), 1.04, 1e-12);
}

TEST(LnGeom, FibresSlopeByTheWorkingMuscles)
{
    EXPECT_TRUE(lnFibres(1, LnRibs::relaxed).empty());
    const auto external = lnFibres(1, LnRibs::external);
    const auto internal = lnFibres(1, LnRibs::internal);
    ASSERT_EQ(external.size(), 30u);
    ASSERT_EQ(internal.size(), 30u);
    // The first fifteen lie on the viewer's left: external fibres run down away from the middle.
    EXPECT_LT(external[0].p2().x(), external[0].p1().x());
    EXPECT_GT(external[0].p2().y(), external[0].p1().y());
    EXPECT_GT(internal[0].p2().x(), internal[0].p1().x());
    EXPECT_GT(external[15].p2().x(), external[15].p1().x());
}

TEST(LnGeom, ChartAxesAndTheTimeUnderATap)
{
    const QSizeF size(442, 340);
    EXPECT_DOUBLE_EQ(LnChartAxes::xAt(size, 10, 10, 40), 34 + 0.25 * 400);
    EXPECT_DOUBLE_EQ(LnChartAxes::yAt(size, 0, 4.5), 330);
    EXPECT_DOUBLE_EQ(LnChartAxes::yAt(size, 4.5, 4.5), 30);
    struct Case {
        double x, now, t;
    };
    const Case cases[] = {
        {0, 10, 0},      {1000, 10, 40},   {0, 100, 60},
        {1000, 100, 100}, {234, 100, 80}, {34, 39, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LnChartAxes::timeAtX(size, c.x, c.now), c.t) << c.x << " at " << c.now;
    EXPECT_EQ(LnChartAxes::plot(size), QRectF(34, 30, 400, 300));
}

TEST(LnGeom, AirwayCiliaStubsAndDust)
{
    const auto cilia = lnCilia(0.3);
    ASSERT_EQ(cilia.size(), 25u);
    EXPECT_NE(lnCilia(0.4)[0].to, cilia[0].to) << "they beat";
    EXPECT_EQ(cilia[0].from, QPointF(6, 104));
    const auto stubs = lnStubs();
    ASSERT_EQ(stubs.size(), 12u);
    EXPECT_NEAR(stubs[0].to.x() - stubs[0].from.x(), -2.47, 1e-12);
    EXPECT_NEAR(stubs[11].to.x() - stubs[11].from.x(), -5.73, 1e-12);
    EXPECT_EQ(stubs[3].from.x(), 33 * 2 + 6) << "the second ciliated cell of the smoker is at 2";
    EXPECT_TRUE(lnIsGoblet(false, 2));
    EXPECT_TRUE(lnIsGoblet(true, 1));
    EXPECT_TRUE(lnIsGoblet(true, 4));
    EXPECT_EQ(lnMucusTop(true), 22);

    EXPECT_EQ(lnDustAt(LnDust{0, 0, 0}, false), QPointF(0, 40));
    EXPECT_EQ(lnDustAt(LnDust{0, 0.5, 1}, false), QPointF(100, 74));
    EXPECT_FALSE(lnDustAt(LnDust{0, -0.03, 0.5}, false));
    EXPECT_EQ(lnDustAt(LnDust{1, 0.1, 0}, true), QPointF(20, 28));
}

TEST(LnGeom, AlveoliSacsArcsAndCells)
{
    EXPECT_EQ(lnCapArcs(false).size(), 28u);
    const auto damaged = lnCapArcs(true);
    ASSERT_EQ(damaged.size(), 11u);
    EXPECT_NEAR(damaged.back().radius, 3.2 + 22 * std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(damaged.back().startDeg, 240 + 20, 1e-12);
    EXPECT_EQ(lnBloodCells(false).size(), 4u);
    EXPECT_EQ(lnBloodCells(true).size(), 3u);
    // The cavity has the area of five sacs.
    const auto sacs = lnSacs(true);
    EXPECT_NEAR(sacs[2].radius * sacs[2].radius, 5 * 22 * 22, 1e-9);
    EXPECT_EQ(lnSacs(false).size(), 7u);
}

TEST(LnGeom, ArrowsAndSlidingAirArrows)
{
    EXPECT_FALSE(lnArrow(QPointF(1, 1), QPointF(1, 1)));
    const auto a = lnArrow(QPointF(0, 0), QPointF(0, 20));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->headLeft, QPointF(-4.8, 14));
    EXPECT_EQ(a->headRight, QPointF(4.8, 14));
    EXPECT_FALSE(lnAirArrow(QPointF(0, 0), LnFlow::none, 0.3));
    const auto in = lnAirArrow(QPointF(265, 4), LnFlow::inward, 1.5);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->from, QPointF(265, 7));
    EXPECT_EQ(in->to, QPointF(265, 27)) << "pointing down, into the model";
    const auto out = lnAirArrow(QPointF(265, 4), LnFlow::outward, 0.5);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->from, QPointF(265, 21));
    EXPECT_EQ(out->to, QPointF(265, 1)) << "pointing up and sliding up";
}

}  // namespace
}  // namespace zirvel::lungs
