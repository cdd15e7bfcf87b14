#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"

#include "app/features/activities/content/genetics/genetics_cross_game.h"

#include <QGraphicsView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using biokit::GeneticsCrossGame;
using biokit::GxStepKind;

// Rolls the page under the pointer until the item can be clicked.
bool scrollTo(JourneyApp& app, const QString& key)
{
    for (int i = 0; i < 30 && !app.reachable(key); ++i) {
        QWidget* viewport = app.view()->viewport();
        const QPointF at = QRectF(viewport->rect()).center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(100);
    }
    return app.reachable(key);
}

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
    app.run(100);
}

void openFromTheTopic(JourneyApp& app, const QString& tile)
{
    app.click("home-tile/groups");
    ASSERT_TRUE(app.waitFor("group-row:bio-es-ba-bie"));
    app.click("group-row:bio-es-ba-bie");
    ASSERT_TRUE(app.waitFor("topic-row:bio-dnkh-ba-khromosom"));
    app.click("topic-row:bio-dnkh-ba-khromosom");
    ASSERT_TRUE(app.waitFor("topic-screen"));
    ASSERT_TRUE(scrollTo(app, tile)) << tile.toStdString();
    app.click(tile);
    ASSERT_TRUE(app.waitFor("genetics-cross-game"));
}

void put(JourneyApp& app, const QString& chip, std::initializer_list<const char*> slots)
{
    app.click("gx-chip-" + chip);
    app.run(50);
    for (const char* slot : slots) {
        app.click(QString::fromLatin1(slot));
        app.run(50);
    }
}

void type(JourneyApp& app, int slot, const QString& digits)
{
    app.click(QStringLiteral("gx-num-%1").arg(slot));
    app.run(50);
    for (const QChar c : digits) {
        app.click("bio-key-" + QString(c));
        app.run(30);
    }
}

void done(JourneyApp& app, GeneticsCrossGame* game, int nextStep)
{
    app.click("bio-done");
    ASSERT_TRUE(app.runUntil([&] { return game->stepIndex() == nextStep; }, 3000))
        << app.visibleTexts().join(" | ").toStdString();
    app.run(1200);
}

// A new learner finds the pea cross on its topic page and works every step by taps: the parents
// from the story, the gametes, the square, the ratios typed on the keypad and the closing question,
// then reads the review and earns the star.
TEST(JourneyGeneticsCross, ANewLearnerWorksThePeaCrossFromItsTopic)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app));
    openFromTheTopic(app, "activity-tile:bio-act-gx-pea");
    auto* game = qobject_cast<GeneticsCrossGame*>(app.find("genetics-cross-game"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(app.shown("gx-story"));

    put(app, "Yy", {"gx-parent-0", "gx-parent-1"});
    done(app, game, 1);
    put(app, "Y", {"gx-gamete-0", "gx-gamete-2"});
    // Y is still picked; dragging y instead drops the pick.
    dragBetween(app, "gx-chip-y", "gx-gamete-1");
    EXPECT_EQ(game->crossData(0)->gameteSlots[1], QStringLiteral("y"));
    EXPECT_FALSE(game->picked());
    put(app, "y", {"gx-gamete-3"});
    done(app, game, 2);
    put(app, "YY", {"gx-cell-0"});
    put(app, "yy", {"gx-cell-3"});
    put(app, "Yy", {"gx-cell-1"});
    app.click("bio-done");  // one cell empty: it alone is marked, no hint yet
    app.run(300);
    EXPECT_EQ(game->wrong(), std::set<int>{2});
    EXPECT_FALSE(game->showHint());
    app.click("gx-cell-2");  // the picked chip stays picked
    app.run(50);
    done(app, game, 3);
    ASSERT_EQ(game->step().kind, GxStepKind::ratios);
    int slot = 0;
    for (const char* n : {"1", "2", "1", "3", "1", "25"})
        type(app, slot++, QString::fromLatin1(n));
    done(app, game, 4);
    app.click("gx-opt-0");
    app.run(50);
    app.click("bio-done");
    ASSERT_TRUE(app.waitFor("bio-review-continue", 3000));
    EXPECT_TRUE(app.visibleTexts().join(' ').contains("1 YY : 2 Yy : 1 yy"))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("bio-review-continue");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// In a small window the learner builds sex cells by tapping chromosomes, leaves with Escape and
// is back on the topic page.
TEST(JourneyGeneticsCross, BuildingSexCellsInASmallWindowAndLeavingWithEscape)
{
    JourneyApp app(withBiology());
    ASSERT_TRUE(firstRunIntoBiology(app));
    app.resizeView({854, 480});
    openFromTheTopic(app, "activity-tile:bio-act-gx-gametes");
    auto* game = qobject_cast<GeneticsCrossGame*>(app.find("genetics-cross-game"));
    ASSERT_TRUE(game);
    for (const char* key : {"gx-cell", "gx-built", "gx-add", "bio-done"})
        EXPECT_FALSE(app.keyedItemsOutsideView().contains(key)) << key;
    app.click("gx-chrom-p0P");
    app.click("gx-chrom-p1M");
    app.run(100);
    EXPECT_EQ(game->chosen().size(), 2u);
    app.click("gx-add");
    app.run(100);
    EXPECT_EQ(game->built().size(), 1u);
    ASSERT_TRUE(app.waitFor("gx-built-0"));
    // A sex cell is built, so Escape asks before it is dropped.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("activity-leave-confirm-yes", 3000));
    app.click("activity-leave-confirm-yes");
    ASSERT_TRUE(app.waitFor("topic-screen", 3000));
    EXPECT_FALSE(app.shown("genetics-cross-game"));
}

}  // namespace
}  // namespace zirvel::journey
