#include "app/features/simulators/sims/grazing/model/gr_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirvel::grazing {
namespace {

const QSizeF kSize(800, 340);

TEST(GrSceneTest, PlantsAndPatchesFollowTheCover)
{
    struct Case {
        double cover;
        int tufts, bushes, weeds, patches;
    };
    const Case cases[] = {
        {1.0, 30, 0, 0, 0}, {0.6, 18, 9, 0, 6}, {0.5, 15, 5, 3, 8},
        {0.35, 11, 0, 8, 10}, {0.1, 3, 0, 0, 14}, {0.0, 0, 0, 0, 16},
    };
    for (const Case& c : cases) {
        GrSceneInput in;
        in.grass = c.cover;
        const GrSceneLayout l = grSceneLayout(in, kSize);
        EXPECT_EQ(l.count(GrItemKind::tuft) + l.count(GrItemKind::grazedTuft), c.tufts) << c.cover;
        EXPECT_EQ(l.count(GrItemKind::wormwood), c.bushes) << c.cover;
        EXPECT_EQ(l.count(GrItemKind::weed), c.weeds) << c.cover;
        EXPECT_EQ(int(l.patches.size()), c.patches) << c.cover;
    }
}

TEST(GrSceneTest, GrazingDownTheSward)
{
    GrSceneInput in;
    in.height = 1;
    EXPECT_EQ(grSceneLayout(in, kSize).count(GrItemKind::grazedTuft), 0);
    EXPECT_EQ(grSceneLayout(in, kSize).grazedLook, 0);
    in.height = 0.4;
    const GrSceneLayout low = grSceneLayout(in, kSize);
    EXPECT_EQ(low.count(GrItemKind::grazedTuft), 30);
    EXPECT_DOUBLE_EQ(low.grazedLook, 0.7);
    // A grazed tuft is 1.75 of its base size; a standing one shrinks with the height.
    in.height = 1;
    const GrSceneLayout full = grSceneLayout(in, kSize);
    for (size_t i = 0; i < full.items.size(); ++i) {
        const GrSceneItem& up = full.items[i];
        const auto it = std::find_if(low.items.begin(), low.items.end(),
                                     [&](const GrSceneItem& x) { return x.index == up.index; });
        ASSERT_NE(it, low.items.end());
        EXPECT_NEAR(it->scale, 1.75 * up.scale, 1e-12);
    }
}

TEST(GrSceneTest, GoatsSpreadThroughTheHerd)
{
    GrSceneInput in;
    in.sheep = 6;
    in.goats = 2;
    const GrSceneLayout l = grSceneLayout(in, kSize);
    std::vector<int> goats;
    for (const GrSceneItem& i : l.items)
        if (i.kind == GrItemKind::goat)
            goats.push_back(i.index);
    std::sort(goats.begin(), goats.end());
    EXPECT_EQ(goats, (std::vector<int>{3, 7}));
    EXPECT_EQ(l.count(GrItemKind::sheep), 6);
    in.sheep = 0;
    in.goats = 3;
    EXPECT_EQ(grSceneLayout(in, kSize).count(GrItemKind::goat), 3);
}

TEST(GrSceneTest, WinterAndSnow)
{
    GrSceneInput in;
    in.snow = 1;
    in.zud = true;
    const GrSceneLayout zud = grSceneLayout(in, kSize);
    EXPECT_EQ(zud.winterLook, 1);
    EXPECT_TRUE(zud.patches.empty());
    EXPECT_EQ(zud.drifts.size(), 10u);
    EXPECT_EQ(zud.flakes.size(), 40u);
    in.zud = false;
    in.snow = 0.34;
    const GrSceneLayout light = grSceneLayout(in, kSize);
    EXPECT_EQ(light.drifts.size(), 5u);
    EXPECT_EQ(light.flakes.size(), 16u);
    EXPECT_DOUBLE_EQ(light.winterLook, 0.3);
    in.snow = 0;
    EXPECT_TRUE(grSceneLayout(in, kSize).flakes.empty());
}

TEST(GrSceneTest, SameInputsSameSceneAndItemsBackToFront)
{
    GrSceneInput in;
    in.grass = 0.5;
    in.sheep = 5;
    in.goats = 3;
    const GrSceneLayout a = grSceneLayout(in, kSize);
    const GrSceneLayout b = grSceneLayout(in, kSize);
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i)
        EXPECT_EQ(a.items[i].pos, b.items[i].pos);
    EXPECT_TRUE(std::is_sorted(a.items.begin(), a.items.end(),
                               [](const GrSceneItem& x, const GrSceneItem& y) { return x.y < y.y; }));
    in.seed = 5;
    EXPECT_NE(grSceneLayout(in, kSize).items.front().pos, a.items.front().pos);
    EXPECT_TRUE(grSceneLayout(in, QSizeF(0, 100)).items.empty());
}

}  // namespace
}  // namespace zirvel::grazing
