#include "app/features/labs/dry_ice/model/dry_ice_stage.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::dry_ice;

// The drawing scale, and the smaller one of the balloon step where the chips would crowd it.
TEST(DryIceStage, DrawingScaleAndTheBalloonsScale)
{
    const struct {
        double w, h;
        double floorH, u, balloonU;
    } cases[] = {
        {800, 560, 46, 2.1, 2.1},                // room on both sides: the balloon keeps `u`
        {500, 400, 46, 484.0 / 360, 282.0 / 234},  // the gas chip is too close: the height decides
        {300, 560, 46, 284.0 / 360, 284.0 / 360},  // narrow and tall: `u` is already the smaller
        {100, 60, 28, 0.4, 0.4},                 // tiny: never below 0.4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "×" << c.h);
        const DryIceGeo g({c.w, c.h});
        EXPECT_DOUBLE_EQ(g.floorH, c.floorH);
        EXPECT_NEAR(g.u, c.u, 1e-9);
        EXPECT_NEAR(g.balloonU(), c.balloonU, 1e-9);
        EXPECT_NEAR(g.unitFor(DryIceStep::fog), c.u, 1e-9);
        // Design point (240, 270) stands on the middle of the floor line.
        const QPointF floor = g.designToStage(DryIceStep::balloon).map(QPointF(240, 270));
        EXPECT_NEAR(floor.x(), c.w / 2, 1e-9);
        EXPECT_NEAR(floor.y(), c.h - c.floorH, 1e-9);
    }
}

TEST(DryIceStage, PuffsFollowTheirPaths)
{
    const DryIcePuff spill{.path = 0, .x = 168, .y = 158, .size = 10, .period = 1, .phase = 0};
    const struct {
        double time;
        double dx, dy, wf, hf, alpha;
    } spilling[] = {
        {0.14, -8, -16, 0.95, 0.95, 1},
        {0.53, -35, 48, 1.05, 1.1, 1},        // halfway between the keys at 0.38 and 0.68
        {0.84, -85, 96, 1.4, 0.95, 0.5},      // spreading flat on the table while fading
        {-0.47, -35, 48, 1.05, 1.1, 1},       // times before 0 wrap to the same place
        {3.07, -4, -8, 0.725, 0.725, 0.5},
    };
    for (const auto& r : spilling) {
        SCOPED_TRACE(r.time);
        const DryIcePuffShape s = dryIcePuffAt(spill, r.time, 0.5);
        EXPECT_NEAR(s.centre.x(), 168 + r.dx, 1e-9);
        EXPECT_NEAR(s.centre.y(), 158 + r.dy, 1e-9);
        EXPECT_NEAR(s.width, 2 * 1.25 * 10 * 0.5 * r.wf, 1e-9);
        EXPECT_NEAR(s.height, 2 * 10 * 0.5 * r.hf, 1e-9);
        EXPECT_NEAR(s.alpha, r.alpha, 1e-9);
    }
    // The right spill mirrors the left; a rising puff with its phase.
    DryIcePuff right = spill;
    right.path = 1;
    EXPECT_NEAR(dryIcePuffAt(right, 0.53, 1).centre.x(), 168 + 35, 1e-9);
    const DryIcePuff rise{.path = 3, .x = 200, .y = 160, .size = 10, .period = 2, .phase = 0.5};
    const DryIcePuffShape up = dryIcePuffAt(rise, 0.2, 1);  // m = 0.6
    EXPECT_NEAR(up.centre.x(), 200, 1e-9);
    EXPECT_NEAR(up.centre.y(), 160 - 0.6 * 62, 1e-9);
    EXPECT_NEAR(up.height, 2 * 10 * (0.4 + 0.6 * 1.2), 1e-9);
    EXPECT_NEAR(up.alpha, 0.475, 1e-9);
}

// The tub's cloud by the animated fog value: a fractional count fades the last puff in.
TEST(DryIceStage, FogCloudGrowsWithTheFog)
{
    EXPECT_EQ(dryIceFogCloud(0.01).alpha, 0);
    EXPECT_TRUE(dryIceCloudShapes(dryIceFogPuffs(), dryIceFogCloud(0.01), 0).empty());

    // One piece in cold water settles the fog at 0.15 + 0.85 / 12.
    const DryIceCloud cold = dryIceFogCloud(0.15 + 0.85 / 12);
    EXPECT_NEAR(cold.count, 10.5, 1e-9);
    EXPECT_NEAR(cold.scale, 0.6 + 0.4 / 12, 1e-9);
    EXPECT_NEAR(cold.alpha, 0.95, 1e-9);
    const double t = 1.7;
    const auto shapes = dryIceCloudShapes(dryIceFogPuffs(), cold, t);
    ASSERT_EQ(shapes.size(), 11u);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const DryIcePuffShape alone = dryIcePuffAt(dryIceFogPuffs()[i], t, cold.scale);
        EXPECT_NEAR(shapes[i].width, alone.width, 1e-9);
        EXPECT_NEAR(shapes[i].alpha, alone.alpha * (i == 10 ? 0.5 : 1), 1e-9) << i;
    }

    const DryIceCloud full = dryIceFogCloud(1);
    EXPECT_EQ(dryIceCloudShapes(dryIceFogPuffs(), full, t).size(), 38u);
    EXPECT_DOUBLE_EQ(full.scale, 1);
    // While it fades in, the whole cloud is fainter, not smaller than its least.
    const DryIceCloud faint = dryIceFogCloud(0.075);
    EXPECT_NEAR(faint.alpha, 0.475, 1e-9);
    EXPECT_DOUBLE_EQ(faint.count, 8);
    EXPECT_DOUBLE_EQ(faint.scale, 0.6);
}

TEST(DryIceStage, PuffListsStayWithinTheirPlaces)
{
    const auto& fog = dryIceFogPuffs();
    ASSERT_EQ(fog.size(), 38u);
    for (size_t i = 0; i < fog.size(); ++i) {
        SCOPED_TRACE(i);
        const DryIcePuff& p = fog[i];
        EXPECT_EQ(p.path, int(i % 5));
        if (p.path < 2) {
            const double rim = p.path == 0 ? 168 : 312;
            EXPECT_LE(std::abs(p.x - rim), 8);
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_TRUE(p.size >= 11 && p.size < 18);
            EXPECT_TRUE(p.period >= 3.2 && p.period < 4.6);
        } else {
            EXPECT_TRUE(p.x >= 192 && p.x <= 288);
            EXPECT_TRUE(p.size >= 9 && p.size < 16);
            EXPECT_TRUE(p.period >= 1.8 && p.period < 2.7);
        }
    }
    const auto& wisps = dryIceBoxWisps();
    ASSERT_EQ(wisps.size(), 8u);
    for (const DryIcePuff& w : wisps) {
        EXPECT_GE(w.path, 2);
        EXPECT_TRUE(w.x >= 150 && w.x <= 270);
        EXPECT_TRUE(w.period >= 1.8 * 1.7 && w.period < 2.7 * 1.7);
    }
    // Different puffs, not one repeated.
    EXPECT_NE(fog[2].x, fog[7].x);
    EXPECT_NE(fog[0].phase, fog[5].phase);
}
