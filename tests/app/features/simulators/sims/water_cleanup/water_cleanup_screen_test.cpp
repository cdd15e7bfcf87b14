#include "../sim_screen_host.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/water_cleanup/view/water_cleanup_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::wc;

using Host = SimScreenOf<WaterCleanupSimulator>;

TEST(WaterCleanupScreen, AWrongBinKeepsTheItemAndTheRightOneSortsIt)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(50);
    ASSERT_TRUE(host.shown(QStringLiteral("wc-item-g1")));
    host.drag(QStringLiteral("wc-item-g1"), QStringLiteral("wc-bin-plastic"));
    host.run(50);
    EXPECT_TRUE(host.screen->game().isRemaining(QStringLiteral("g1")));
    EXPECT_EQ(host.screen->game().binCount(QStringLiteral("plastic")), 0);
    EXPECT_EQ(host.textOf(QStringLiteral("wc-counter")), QStringLiteral("Цэвэрлэсэн 0/12"));

    host.drag(QStringLiteral("wc-item-g1"), QStringLiteral("wc-bin-glass"));
    host.run(50);
    EXPECT_FALSE(host.screen->game().isRemaining(QStringLiteral("g1")));
    EXPECT_FALSE(host.shown(QStringLiteral("wc-item-g1")));
    EXPECT_EQ(host.textOf(QStringLiteral("wc-counter")), QStringLiteral("Цэвэрлэсэн 1/12"));
    // The water clears over 800 ms, not at once.
    EXPECT_GT(host.screen->shownPollution(), 11.0 / 12);
    host.run(900);
    EXPECT_DOUBLE_EQ(host.screen->shownPollution(), 11.0 / 12);
}

TEST(WaterCleanupScreen, EveryPressSplashesAndSplashesFadeAway)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    for (int i = 0; i < 30; ++i)
        host.tap(QStringLiteral("wc-item-p1"));
    EXPECT_LE(host.screen->game().splashes().size(), 21u);
    EXPECT_FALSE(host.screen->game().splashes().empty());
    host.run(850);
    EXPECT_TRUE(host.screen->game().splashes().empty());
}

TEST(WaterCleanupScreen, SortingEverythingShowsTheBannerAndResetBringsTheTrashBack)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    for (const eco::EcoItem& item : wcItems()) {
        host.drag(QStringLiteral("wc-item-") + item.id, QStringLiteral("wc-bin-") + *item.target);
        host.run(20);
    }
    EXPECT_TRUE(host.screen->game().done());
    auto* banner = host.find<eco::EcoDoneBanner>(QStringLiteral("wc-banner"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->shown());
    host.tap(QStringLiteral("wc-reset"));
    host.run(30);
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(host.screen->game().remaining().size(), 12u);
    EXPECT_TRUE(host.shown(QStringLiteral("wc-item-o3")));
}
