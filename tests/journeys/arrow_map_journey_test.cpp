#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/arrow_map/arrow_map_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Rolls the wheel over `over` until a click reaches the item.
bool scrollTo(JourneyApp& app, const QString& key, const QString& over)
{
    QWidget* viewport = app.view()->viewport();
    const QPoint at = app.rectInView(over).center().toPoint();
    for (int i = 0; i < 40 && !app.reachable(key); ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(60);
    }
    return app.reachable(key);
}

// Press on one item, move over the other in steps as a hand would, release.
void dragBetween(JourneyApp& app, const QString& fromKey, const QString& toKey)
{
    const QPoint from = app.rectInView(fromKey).center().toPoint();
    const QPoint to = app.rectInView(toKey).center().toPoint();
    QWidget* viewport = app.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(300);
}

// A new learner opens the steppe food map from its biology topic, drags a wrong card and then the
// right one into the empty node, sets both arrows, reads the longest chain and returns with the
// tile done.
TEST(JourneyArrowMap, AGuestDragsCardsOnTheFoodMapFromTheTopicPage)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app));
    const QString tile = QStringLiteral("activity-tile:bio-act-foodweb");
    for (const char* key : {"home-tile/groups", "group-row:bio-urgamal", "topic-row:bio-khunsnii-suljee"}) {
        ASSERT_TRUE(app.waitFor(QString::fromUtf8(key))) << key;
        app.click(QString::fromUtf8(key));
    }
    ASSERT_TRUE(app.waitFor(tile));
    app.click(tile);
    ASSERT_TRUE(app.waitFor("arrow-map-game"));
    auto* game = qobject_cast<ArrowMapGame*>(app.find("arrow-map-game"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(app.shown("am-figure"));
    // Cards: 0 "Царцаа" for the grasshopper's node (node 1), 1 "Чоно" to mislead.
    dragBetween(app, "am-chip-1", "am-node-1");
    EXPECT_EQ(game->play().chipIn({true, 1}), 1);
    app.click("bio-done");
    EXPECT_TRUE(game->play().wrong().contains({true, 1}));
    dragBetween(app, "am-chip-0", "am-node-1");
    EXPECT_EQ(game->play().chipIn({true, 1}), 0);
    EXPECT_TRUE(game->play().wrong().isEmpty());
    EXPECT_TRUE(app.shown("am-chip-1")) << "the replaced card is back in the tray";

    app.click("am-edge-1");  // unanswered: its two choices open
    ASSERT_TRUE(app.click("am-choice-1-lark"));
    app.click("am-edge-3");  // preset backward: flips toward the kestrel
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue"));
    EXPECT_TRUE(app.visibleTexts().join(' ').contains("Хамгийн урт хэлхээ"))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("bio-review-continue");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("topic-screen"));
}

// A guest fills the water cycle from the tray by taps, is told a wrong try, and finishes it.
TEST(JourneyArrowMap, AGuestFillsTheWaterCycleToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-states-cycle")));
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

// Both maps of the content read whole in every language at the smallest window, each node's
// words whole: the states map's Russian «Температура» no longer breaks as «Температур/а».
TEST(JourneyArrowMap, EveryMapReadsWholeInEveryLanguageAtTheSmallWindow)
{
    for (const char* code : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        for (const char* map : {"act-states-arrows", "act-states-cycle"}) {
            JourneyApp app;
            ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(code)));
            app.resizeView({854, 480});
            ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + QLatin1String(map)));
            ASSERT_TRUE(app.waitFor("arrow-map-game"));
            app.run(300);
            expectReadable(app, QStringLiteral("%1 in %2").arg(QLatin1String(map), QLatin1String(code)));
        }
    }
}

}  // namespace
}  // namespace zirvel::journey
