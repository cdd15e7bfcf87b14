#include "app/features/labs/soda/model/soda_stage_geo.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::soda;

TEST(SodaStageGeo, OpenStageOfFiveHundredByThree)
{
    const SodaStageGeo g({500, 300}, SodaStep::open);
    EXPECT_DOUBLE_EQ(g.floorH, 39);
    EXPECT_DOUBLE_EQ(g.floorTop, 261);
    EXPECT_DOUBLE_EQ(g.zoomR, 63);
    EXPECT_DOUBLE_EQ(g.u, 0.75);
    EXPECT_DOUBLE_EQ(g.cx, 250);
    // The bottle stands on the middle of the floor line and the cap overlaps the neck.
    EXPECT_DOUBLE_EQ(g.bodyRect().bottom(), 262.5);
    EXPECT_DOUBLE_EQ(g.bodyRect().width(), 97.5);
    EXPECT_DOUBLE_EQ(g.neckRect().top(), g.bodyTop() - 18);
    EXPECT_DOUBLE_EQ(g.capRect().bottom(), g.neckTop() + 1.5);
    EXPECT_DOUBLE_EQ(g.zoomC().x(), 421);
    EXPECT_DOUBLE_EQ(g.zoomC().y(), 77);
}

TEST(SodaStageGeo, StepsPlaceTheBottle)
{
    struct Case {
        SodaStep step;
        double cx;
    } cases[] = {
        {SodaStep::water, 320}, {SodaStep::flavor, 216}, {SodaStep::open, 400},
        {SodaStep::result, 400},
    };
    for (const Case& c : cases) {
        const SodaStageGeo g({800, 400}, c.step);
        EXPECT_NEAR(g.u, (354 - 6) / 340.0, 1e-12);
        EXPECT_DOUBLE_EQ(g.cx, c.cx) << int(c.step);
    }
}

TEST(SodaStageGeo, SmallStagesKeepTheSmallestUnit)
{
    for (QSizeF size : {QSizeF(100, 80), QSizeF(60, 300), QSizeF(300, 60)}) {
        for (SodaStep step : {SodaStep::water, SodaStep::gas, SodaStep::open})
            EXPECT_DOUBLE_EQ(SodaStageGeo(size, step).u, 0.35);
    }
}

TEST(SodaStageGeo, GasStageFitsCylinderBottleAndZoomSideBySide)
{
    for (double w : {360.0, 420.0, 520.0, 700.0, 1000.0}) {
        const SodaStageGeo g({w, 420}, SodaStep::gas);
        ASSERT_GT(g.u, 0.35) << w;
        const double zoomLeft = w - 16 - 2 * g.zoomR;
        EXPECT_LE(g.cylRect().right() + 24 * g.u, g.bodyRect().left() + 1e-9) << w;
        EXPECT_LE(g.bodyRect().right(), zoomLeft + 1e-9) << w;
        // Narrowing the stage never enlarges the bottle beyond the other steps' size.
        EXPECT_LE(g.u, SodaStageGeo({w, 420}, SodaStep::open).u);
    }
}

TEST(SodaStageGeo, ThermometerTubeAndChips)
{
    const SodaStageGeo tall({600, 500}, SodaStep::water);
    const QRectF tube = tall.thermoTube();
    EXPECT_DOUBLE_EQ(tube.width(), tall.thermoW());
    EXPECT_DOUBLE_EQ(tube.center().x(), tall.thermoCx());
    // Room for the bulb, a gap and the temperature chip below the tube.
    EXPECT_DOUBLE_EQ(tube.bottom(), tall.thermoChipTop() - 10 - 1.3 * tall.thermoW());
    EXPECT_DOUBLE_EQ(tube.height(), 0.62 * 186 * tall.u);
    EXPECT_GT(tall.thermoCx(), tall.bodyRect().right());

    const SodaStageGeo low({300, 90}, SodaStep::water);
    EXPECT_DOUBLE_EQ(low.thermoTube().height(), 30);
    EXPECT_DOUBLE_EQ(low.thermoW(), 9);

    EXPECT_DOUBLE_EQ(SodaStageGeo({200, 300}, SodaStep::flavor).recipeW(), 150);
    EXPECT_DOUBLE_EQ(SodaStageGeo({500, 300}, SodaStep::flavor).recipeW(), 210);
    EXPECT_DOUBLE_EQ(SodaStageGeo({900, 300}, SodaStep::flavor).recipeW(), 230);
}
