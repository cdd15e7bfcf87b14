#include "app/features/labs/cabbage/model/cabbage_stage_geo.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::cabbage;

// On every stage the drawing keeps its bounds 10 px inside the sides, stands on the floor, and
// clears the information chip where it reaches into the chip's row; with room it is centred.
TEST(CabbageStageGeo, TheDrawingFitsClearsTheChipAndCentres)
{
    const struct Case {
        const char* name;
        bool mix;
        QSizeF size;
        bool centred;
    } cases[] = {
        {"juice, wide", false, {1000, 300}, true},
        {"juice, narrow and tall", false, {480, 300}, false},
        {"juice, 1280×720 card", false, {459, 344}, false},
        {"mix, wide", true, {900, 320}, true},
        {"mix, 854×480 card", true, {330, 230}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CabbageStageGeo g = c.mix ? CabbageStageGeo::mix(c.size) : CabbageStageGeo::juice(c.size);
        const CabbageStageGeo::Bounds b = c.mix ? CabbageStageGeo::Bounds{232, 184, 338, 0}
                                                : CabbageStageGeo::Bounds{176, 124, 356, 24};
        EXPECT_NEAR(g.floorH, std::clamp(0.13 * c.size.height(), 28.0, 46.0), 1e-9);
        EXPECT_NEAR(g.toStage({240, 272}).y(), g.floorTop + 2, 1e-9);
        EXPECT_GE(g.u, 0.4);
        EXPECT_GE(g.toStage({b.left, 0}).x(), 10 - 1e-9);
        EXPECT_LE(g.toStage({b.right, 0}).x(), c.size.width() - 10 + 1e-9);
        EXPECT_GE(g.toStage({0, b.top}).y(), 8 - 1e-9);
        if (g.toStage({0, b.top}).y() < 66)
            EXPECT_GE(g.toStage({b.chip, 0}).x(), 206 - 1e-9);
        EXPECT_EQ(std::abs(g.cx - c.size.width() / 2) < 1e-9, c.centred) << g.cx;
    }
    // A tiny stage still draws at 0.4 a unit (the card clips what overflows).
    EXPECT_DOUBLE_EQ(CabbageStageGeo::juice({60, 40}).u, 0.4);
    EXPECT_DOUBLE_EQ(CabbageStageGeo::mix({0, 0}).u, 0.4);
}

TEST(CabbageStageGeo, SurfaceStrokesAndTheBubbleTable)
{
    const struct {
        double ml, surface;
    } levels[] = {{0, 176}, {5, 172}, {30, 152}, {32.5, 150}, {40, 150}};
    for (const auto& l : levels)
        EXPECT_DOUBLE_EQ(cabbageSurface(l.ml), l.surface) << l.ml;
    EXPECT_DOUBLE_EQ(cabbageStrokeWidth(3.5, 0.5), 5.25);
    EXPECT_DOUBLE_EQ(cabbageStrokeWidth(3.5, 1.7), 3.5);
    EXPECT_DOUBLE_EQ(cabbageThere(0), 0);
    EXPECT_DOUBLE_EQ(cabbageThere(0.5), 1);
    EXPECT_NEAR(cabbageThere(1), 0, 1e-12);

    const auto& plume = cabbagePlume();
    const struct {
        int i;
        CabbageBubble b;
    } rows[] = {{0, {225, 34, 2.068, 1.0, 0.38}}, {4, {229, 58, 4.352, 1.3, 0.86}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_DOUBLE_EQ(plume[r.i].x, r.b.x);
        EXPECT_DOUBLE_EQ(plume[r.i].depth, r.b.depth);
        EXPECT_NEAR(plume[r.i].radius, r.b.radius, 0.0005);
        EXPECT_DOUBLE_EQ(plume[r.i].period, r.b.period);
        EXPECT_DOUBLE_EQ(plume[r.i].phase, r.b.phase);
    }
    for (const CabbageBubble& b : plume) {
        EXPECT_GE(b.x, 216);
        EXPECT_LE(b.x, 264);
        EXPECT_GE(b.phase, 0);
        EXPECT_LE(b.phase, 1.4);
    }
}

// The drop falls for 0.36 s, its splash runs from 0.34 to 0.84 s, the colour it brings spreads
// from 0.33 s and fills by 1.28 s, and the disc's ring is gone by 1.43 s.
TEST(CabbageStageGeo, ADropsTimeline)
{
    const struct {
        double t;
        bool falling, splash, ring;
        double disc;
    } moments[] = {
        {0, true, false, false, 0},     {0.2, true, false, false, 0},
        {0.33, true, false, false, 0},  {0.345, true, true, true, -1},
        {0.36, false, true, true, -1},  {0.6, false, true, true, -1},
        {0.8401, false, false, true, -1}, {1.28, false, false, true, 1},
        {1.4301, false, false, false, 1}, {3, false, false, false, 1},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.t);
        EXPECT_EQ(cabbageDropFall(m.t).has_value(), m.falling);
        EXPECT_EQ(cabbageSplash(m.t).has_value(), m.splash);
        EXPECT_EQ(cabbageBloomRing(m.t).has_value(), m.ring);
        if (m.disc >= 0)
            EXPECT_NEAR(cabbageBloomDisc(m.t), m.disc, 1e-9);
        else
            EXPECT_GT(cabbageBloomDisc(m.t), 0);
    }
    EXPECT_DOUBLE_EQ(cabbageDropFall(0)->opacity, 0);
    EXPECT_DOUBLE_EQ(cabbageDropFall(0)->lift, 24);
    EXPECT_DOUBLE_EQ(cabbageDropFall(0.1)->opacity, 1);
    EXPECT_LT(cabbageDropFall(0.35)->lift, cabbageDropFall(0.2)->lift);
    EXPECT_LT(cabbageDropFall(0.2)->lift, 24);
}
