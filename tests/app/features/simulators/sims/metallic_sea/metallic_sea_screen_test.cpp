#include "app/features/simulators/sims/metallic_sea/model/metallic_sea.h"
#include "app/features/simulators/sims/metallic_sea/view/metallic_sea_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/app/random.h"
#include "platform/ui/paint/painter_view.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::sea;

TEST(MetallicSeaScreen, EveryOpeningStartsAlikeAndTheSeaMovesInWholeSixtiethsOfASecond)
{
    SimScreenOf<MetallicSeaSimulator> first;
    first.open({1280, 720});
    const auto opening = first.screen->drift().positions();
    auto* second = first.show(new MetallicSeaSimulator, {854, 480});
    EXPECT_EQ(second->drift().positions(), opening);
    EXPECT_EQ(firstTextIn(first.find(QStringLiteral("sea-why"))),
              QStringLiteral("⚡ Тийм учраас металл цахилгаан дамжуулж, давтагддаг."));

    // A fresh drift of the same seed, stepped as often as a second of frames asks.
    platform::app::SeededRandom rng(kSeaSeed);
    ElectronDrift expected(kSeaElectrons, kSeaDriftWalls, rng);
    ASSERT_EQ(expected.positions(), first.screen->drift().positions());
    auto* stage = first.find<platform::ui::PainterView>(QStringLiteral("sea-stage"));
    ASSERT_TRUE(stage);
    const auto before = stage->painter();
    first.run(1000);
    for (int i = 0; i < 60; ++i)
        expected.step();
    const auto& moved = first.screen->drift().positions();
    ASSERT_EQ(moved.size(), expected.positions().size());
    for (size_t k = 0; k < moved.size(); ++k) {
        // ±1 step at the accumulated threshold.
        EXPECT_NEAR(moved[k].x(), expected.positions()[k].x(), 0.0151) << k;
        EXPECT_NEAR(moved[k].y(), expected.positions()[k].y(), 0.0151) << k;
        EXPECT_GE(moved[k].x(), kSeaDriftWalls.left);
        EXPECT_LE(moved[k].x(), kSeaDriftWalls.right);
        EXPECT_GE(moved[k].y(), kSeaDriftWalls.top);
        EXPECT_LE(moved[k].y(), kSeaDriftWalls.bottom);
    }
    EXPECT_NE(moved, opening);
    EXPECT_NE(stage->painter(), before);
    // The stage keeps its 3 : 2 shape.
    EXPECT_NEAR(stage->size().width() / stage->size().height(), 1.5, 0.01);
}
