#include "app/features/simulators/sims/photosynthesis/model/ps_geom.h"

#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

TEST(PsGeom, TheDesignBoxIsCentredAndRaised)
{
    const PsFit f = psFit(QSizeF(520, 400));
    EXPECT_DOUBLE_EQ(f.scale, 2);
    EXPECT_DOUBLE_EQ(f.origin.x(), 0);
    EXPECT_DOUBLE_EQ(f.origin.y(), (400 - 316) / 2.0 - 64);
}

TEST(PsGeom, TheLampArmRisesOnlyWhenTheStandWouldLeaveTheBench)
{
    struct Case {
        int cm;
        bool indicator;
        double fold, standX, headX, headY;
    } cases[] = {
        {2, false, 0, 155.90, 272.37, 118.65},
        {5, false, 0, 137.84, 257.18, 115.12},
        {10, false, 0, 109.14, 231.88, 110.25},
        {20, false, 0.5406, 79.00, 181.28, 77.51},
    };
    for (const Case& k : cases) {
        const PsLampGeo& g = psLamp(k.cm, k.indicator);
        SCOPED_TRACE(k.cm);
        EXPECT_NEAR(g.fold, k.fold, 5e-4);
        EXPECT_EQ(g.folded, k.fold != 0);
        EXPECT_NEAR(g.standX, k.standX, 0.01);
        EXPECT_NEAR(g.head.x(), k.headX, 0.01);
        EXPECT_NEAR(g.head.y(), k.headY, 0.01);
    }
    EXPECT_FALSE(psLamp(15, false).folded);
    EXPECT_TRUE(psLamp(16, false).folded);
    EXPECT_NEAR(psLamp(20, true).fold, 0.61, 0.005);
    EXPECT_FALSE(psLamp(14, true).folded);
    EXPECT_TRUE(psLamp(15, true).folded);
    // Fully raised far away: the stand may then stand left of the bench's edge.
    EXPECT_EQ(psLamp(40, false).fold, 1);
    EXPECT_NEAR(psLamp(30, false).standX, 52.8, 0.05);
    EXPECT_NEAR(psLamp(40, false).standX, -0.3, 0.05);
    // The raised arm carries its springs; a level arm draws the kit's stand instead.
    EXPECT_FALSE(psLamp(20, false).upperSpring.isEmpty());
    EXPECT_TRUE(psLamp(2, false).upperSpring.isEmpty());
    EXPECT_EQ(psLamp(2, false).elbow, QPointF(58, -176));
}

TEST(PsGeom, ThePoseIsSolvedOncePerDistanceAndStage)
{
    const PsLampGeo* first = &psLamp(12, false);
    const int size = psLampCacheSize();
    EXPECT_EQ(&psLamp(12, false), first);
    EXPECT_EQ(psLampCacheSize(), size);
    EXPECT_NE(&psLamp(12, true), first);
    for (int d = 1; d <= 41; ++d) {
        psLamp(d, false);
        psLamp(d, true);
    }
    EXPECT_EQ(psLampCacheSize(), 78);  // 39 distances on two stages; outside ones clamp
}

TEST(PsGeom, TheSecondRulerComesFrom31Centimetres)
{
    const double end = psRulerEnd(false);
    EXPECT_EQ(psRulerCount(psLamp(30, false).head.x(), end), 1);
    EXPECT_EQ(psRulerCount(psLamp(31, false).head.x(), end), 2);
}

TEST(PsGeom, BubblesMeetTheTubesWaterLineAtTheSurfaceRise)
{
    for (double dx : {-1.5, 0.0, 1.5}) {
        const PsBubble b{kPsTubeSurface, dx, 2};
        EXPECT_NEAR(psBubbleInTube(b).y(), -118, 1e-9) << dx;
    }
    // Bubbles grow as they rise: 0.55 of their size at the leaves, 1.2 at the top.
    const PsBubble low{0, 0, 2};
    const PsBubble top{1, 0, 2};
    EXPECT_NEAR(psBubbleSizeInTube(top) / psBubbleSizeInTube(low), 1.2 / 0.55, 1e-12);
}

TEST(PsGeom, TheThermometerColumnTopsOutAt52AndIsKeptWhileItsHeightHolds)
{
    EXPECT_NEAR(psThermoHeight(5), 14.86, 0.005);
    EXPECT_DOUBLE_EQ(psThermoHeight(48), 120);
    EXPECT_DOUBLE_EQ(psThermoHeight(65), 120);
    EXPECT_DOUBLE_EQ(psThermoHeight(-10), 3);
    psThermoColumn(25.06);
    const int made = psThermoPathsMade();
    const QRectF r = psThermoColumn(25.06).boundingRect();
    EXPECT_EQ(psThermoPathsMade(), made);
    EXPECT_NEAR(r.top(), -8 - psThermoHeight(25.06), 1e-9);
    EXPECT_DOUBLE_EQ(r.bottom(), -8);
    psThermoColumn(60);
    psThermoColumn(70);  // the same full column
    EXPECT_EQ(psThermoPathsMade(), made + 1);
}

}  // namespace
}  // namespace zirvel::photosynthesis
