#include "journeys/journey_app.h"

#include "app/features/activities/content/arrow_map_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A guest fills the water cycle from the tray by taps, is told a wrong try, and finishes it.
TEST(JourneyArrowMap, AGuestFillsTheWaterCycleToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* root = qobject_cast<ZirvelApp*>(item->toGraphicsObject()))
            (void)root->router().push(QStringLiteral("/activity/act-states-cycle"));
    ASSERT_TRUE(app.waitFor("arrow-map-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Усны эргэлт"));
    // Cards: 0 "Далай", 1 "Үүл", 2 "Мөс"; the asked nodes are 0 and 2.
    app.click("am-chip-0");
    app.click("am-node-0");
    app.click("am-chip-2");
    app.click("am-node-2");
    app.click("bio-done");
    auto* game = qobject_cast<ArrowMapGame*>(app.find("arrow-map-game"));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->play().wrong(), (QSet<AmItem>{{true, 2}}));
    app.click("am-node-2");  // sends "Мөс" back
    app.click("am-chip-1");
    app.click("am-node-2");
    EXPECT_TRUE(game->play().wrong().isEmpty());
    app.click("bio-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
