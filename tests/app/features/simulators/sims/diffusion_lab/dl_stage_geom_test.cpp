#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_geom.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

using namespace zirvel::dl;

TEST(DlStageGeom, TheVesselWidensWithTheVolumeAtOneHeight)
{
    const QSizeF stage(600, 400);
    struct Case {
        double volL, share;
    } cases[] = {{0.5, 0.441}, {1.0, 0.556}, {2.0, 0.7}};
    for (const Case& c : cases) {
        const DlGeom g = dlStageGeom(stage, DlMedium::water, c.volL);
        EXPECT_NEAR(g.vessel.width() / stage.width(), c.share, 5e-4) << c.volL;
        EXPECT_DOUBLE_EQ(g.vessel.height(), 240);
        EXPECT_DOUBLE_EQ(g.vessel.bottom(), 342);
        EXPECT_DOUBLE_EQ(g.vessel.center().x(), 300);
    }
    const DlGeom water = dlStageGeom(stage, DlMedium::water, 1);
    const DlGeom air = dlStageGeom(stage, DlMedium::air, 1);
    EXPECT_DOUBLE_EQ(water.inner.top(), water.vessel.top() + 0.048 * 400) << "water below the rim";
    EXPECT_EQ(air.inner, air.vessel.adjusted(3, 3, -3, -3));
    EXPECT_DOUBLE_EQ(air.gaugeR, 20);
    EXPECT_DOUBLE_EQ(dlStageGeom({300, 200}, DlMedium::air, 1).gaugeR, 15);
    EXPECT_DOUBLE_EQ(air.nose.x(), air.vessel.right() + 20);
    EXPECT_DOUBLE_EQ(dlStageGeom({200, 400}, DlMedium::air, 2).nose.x(), 182) << "kept on stage";
    EXPECT_EQ(air.cell(0, 0), QPointF(air.inner.left() + air.inner.width() / 80,
                                      air.inner.top() + air.inner.height() / 72));
}

TEST(DlStageGeom, ReadingsOfHeatPressureAndTheThermometer)
{
    EXPECT_NEAR(dlPlateHeat(80), 0.714, 1e-3) << "almost fully orange";
    EXPECT_EQ(dlPlateHeat(30), 0);
    EXPECT_EQ(dlPlateHeat(5), 0);
    EXPECT_EQ(dlPlateHeat(100), 1);

    const double pi = std::numbers::pi;
    EXPECT_NEAR(dlGaugeAngle(1.75), 1.5 * pi, 1e-12) << "straight up, clockwise from the right";
    EXPECT_NEAR(std::sin(dlGaugeAngle(1.75)), -1, 1e-12);
    EXPECT_NEAR(dlGaugeAngle(0.5), 0.75 * pi, 1e-12);
    EXPECT_NEAR(dlGaugeAngle(3), 2.25 * pi, 1e-12);
    EXPECT_NEAR(dlGaugeAngle(5), 2.25 * pi, 1e-12);

    EXPECT_DOUBLE_EQ(dlThermometerShare(-20), 0.05);
    EXPECT_DOUBLE_EQ(dlThermometerShare(40), 0.5);
    EXPECT_DOUBLE_EQ(dlThermometerShare(100), 1);
    EXPECT_GT(dlThermometerX(dlStageGeom({600, 400}, DlMedium::water, 1)), 8);
    EXPECT_LT(dlThermometerX(dlStageGeom({40, 400}, DlMedium::water, 2)), 0) << "no room";
}

TEST(DlStageGeom, LitmusStripsAndTheCrystal)
{
    int columns[4];
    for (size_t i = 0; i < 4; ++i)
        columns[i] = dlLitmusColumn(kDlLitmusShares[i]);
    EXPECT_EQ(columns[0], 8);
    EXPECT_EQ(columns[1], 17);
    EXPECT_EQ(columns[2], 26);
    EXPECT_EQ(columns[3], 34);
    EXPECT_EQ(dlLitmusLevel(nullptr, 0.2), 0);
    DlField ammonia(DlSource::vial);
    EXPECT_EQ(dlLitmusLevel(&ammonia, 0.2), 0);
    ammonia.advance(3000);
    for (double share : kDlLitmusShares)
        EXPECT_EQ(dlLitmusLevel(&ammonia, share), 1) << "an even field turns every strip blue";

    EXPECT_DOUBLE_EQ(dlCrystalSize(1), 8.5);
    EXPECT_NEAR(dlCrystalSize(0.125), 5, 1e-12);
    EXPECT_GE(dlCrystalSize(0.0031), 1);
    EXPECT_LT(dlCrystalSize(0.0029), 1) << "gone below about 0.003";
}
