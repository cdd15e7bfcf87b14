#include "journeys/journey_app.h"

#include "app/features/activities/content/lab/lab_game.h"
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/quiz/order_game.h"
#include "app/features/activities/content/drag/sort_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openActivity(JourneyApp& app, const QString& location)
{
    ASSERT_TRUE(app.openRoute(location)) << "no app";
}

// Where an item with that key lies, also while it is outside the window.
QRectF anywhereInView(JourneyApp& app, const QString& key)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == key)
            return app.rectInView(object);
    return {};
}

// A card the sort tray holds past either edge comes wholly into the tray by the wheel over it,
// as a learner brings it: the tray is dealt in a new order each time, so the card may lie
// before what is shown as well as after it.
void reachInTray(JourneyApp& app, const QString& key)
{
    if (!key.startsWith(QLatin1String("sort-card/")))
        return;
    QWidget* viewport = app.view()->viewport();
    const QRectF tray = app.rectInView(QStringLiteral("sort-tray"));
    for (int turn = 0; turn < 24; ++turn) {
        const QRectF card = anywhereInView(app, key);
        if (card.left() >= tray.left() - 1 && card.right() <= tray.right() + 1 && app.reachable(key))
            return;
        // The wheel turned towards the learner brings later cards in, away from them earlier ones.
        const int turnBy = card.center().x() > tray.center().x() ? -120 : 120;
        const QPointF at = tray.center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, turnBy}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(120);
    }
    ASSERT_TRUE(app.reachable(key)) << key.toStdString();
}

// Press on one item, move over the other in steps as a hand would, release.
void dragBetween(JourneyApp& app, const QString& fromKey, const QString& toKey)
{
    reachInTray(app, fromKey);
    const QPoint from = app.rectInView(fromKey).center().toPoint();
    const QPoint to = app.rectInView(toKey).center().toPoint();
    QWidget* viewport = app.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(50);
}

// A guest links the sample elements to their names by drawing lines, then by taps, to the star.
TEST(JourneyMatch, AGuestDrawsTheSampleLinksToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-particles-match"));
    ASSERT_TRUE(app.waitFor("match-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Элемент ба нэр"));

    app.click("match-done");  // nothing linked
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));

    dragBetween(app, "match-left/fe", "match-right/fe");
    dragBetween(app, "match-right/cu", "match-left/cu");
    app.click("match-left/ag");
    app.click("match-right/ag");
    app.click("match-right/au");
    app.click("match-left/au");
    auto* game = qobject_cast<MatchElementsActivity*>(app.find("match-game"));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->board().correctCount(), 4);

    app.click("match-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().join(' ').contains("Баяр"))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// A guest drags each sample substance into its state's bin, mends a wrong one and earns the star.
TEST(JourneySort, AGuestDragsTheSampleIntoItsBinsToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-states-sort"));
    ASSERT_TRUE(app.waitFor("sort-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Төлвөөр нь ангил"));

    dragBetween(app, "sort-card/steam", "sort-bin/solid");  // a slip
    dragBetween(app, "sort-card/ice", "sort-bin/solid");
    dragBetween(app, "sort-card/iron", "sort-bin/solid");
    reachInTray(app, "sort-card/milk");
    app.click("sort-card/milk");
    app.click("sort-bin/liquid");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Бүгдийг ангиллаа — ✓ товчийг дарж шалгаарай!"));
    app.click("sort-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));

    app.click("sort-chip/steam");  // back to the tray, then where it belongs
    app.run(200);
    dragBetween(app, "sort-card/steam", "sort-bin/gas");
    auto* game = qobject_cast<SortBinsGame*>(app.find("sort-game"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->board().allCorrect());
    app.click("sort-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// The built-in metals set, opened by its route, plays to the end.
TEST(JourneyMatch, TheBuiltInMetalsSetPlaysToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/c29795da-d04f-4460-b092-a2ea34d9c9f5"));
    ASSERT_TRUE(app.waitFor("match-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Элементүүдийг холбоорой"));
    for (const char* id : {"Fe", "Cu", "Ag", "Au", "Hg"})
        dragBetween(app, QStringLiteral("match-left/") + id, QStringLiteral("match-right/") + id);
    auto* game = qobject_cast<MatchElementsActivity*>(app.find("match-game"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->board().allCorrect());
    app.click("match-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Баяр хүргэе! Бүгд зөв ✨"));
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// A guest drags the steps of balancing an equation by their handles into order, to the star.
TEST(JourneyOrder, AGuestDragsTheSampleStepsIntoOrderToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-equations-order"));
    ASSERT_TRUE(app.waitFor("order-game"));
    app.run(300);
    auto* game = qobject_cast<OrderGame*>(app.find("order-game"));
    ASSERT_TRUE(game);
    const std::vector<OrderItem> want = game->items();
    ASSERT_EQ(want.size(), 4u);
    // Each step in turn goes from wherever it is to its own row.
    for (size_t i = 0; i < want.size(); ++i) {
        if (game->order()[i].id == want[i].id)
            continue;
        dragBetween(app, QStringLiteral("order-handle/") + want[i].id,
                    QStringLiteral("order-row/") + game->order()[i].id);
        app.run(400);
        ASSERT_EQ(game->order()[i].id, want[i].id) << "step " << i;
    }
    app.click("order-done");
    app.run(300);
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// A guest names the parts of an atom: one chip dragged into its slot, the others by two taps.
TEST(JourneyLabel, AGuestNamesTheSampleAtomPartsToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-particles-label"));
    ASSERT_TRUE(app.waitFor("label-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Атомын хэсгүүдийг нэрлэ"));
    dragBetween(app, "label-chip/proton", "label-target/proton");
    app.click("label-chip/neutron");
    app.click("label-target/neutron");
    app.click("label-chip/electron");
    app.click("label-target/electron");
    app.run(300);
    auto* game = qobject_cast<LabelGame*>(app.find("label-game"));
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->board().allCorrect());
    app.click("label-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

// In English, a learner checks each drag game with one item wrong: the check marks that item
// alone, mending it takes its mark away, and the next check earns the star.
TEST(JourneyDragGames, AWrongCheckMarksTheWrongItemsAndMendingThemEarnsTheStar)
{
    struct Row {
        const char* id;
        const char* game;
        const char* done;
        // Plays the activity with one item wrong; returns that item's id.
        std::function<QString(JourneyApp&)> playWrong;
        std::function<void(JourneyApp&)> mend;
        std::function<const CheckMarks&(JourneyApp&)> marks;
    };
    const Row rows[] = {
        {"act-states-sort", "sort-game", "sort-done",
         [](JourneyApp& app) {
             dragBetween(app, "sort-card/steam", "sort-bin/liquid");
             dragBetween(app, "sort-card/ice", "sort-bin/solid");
             dragBetween(app, "sort-card/iron", "sort-bin/solid");
             dragBetween(app, "sort-card/milk", "sort-bin/liquid");
             return QStringLiteral("steam");
         },
         [](JourneyApp& app) {
             app.click("sort-chip/steam");
             app.run(200);
             dragBetween(app, "sort-card/steam", "sort-bin/gas");
         },
         [](JourneyApp& app) -> const CheckMarks& {
             return qobject_cast<SortBinsGame*>(app.find("sort-game"))->board().marks();
         }},
        {"act-particles-match", "match-game", "match-done",
         [](JourneyApp& app) {
             dragBetween(app, "match-left/fe", "match-right/cu");
             dragBetween(app, "match-left/cu", "match-right/fe");
             dragBetween(app, "match-left/ag", "match-right/ag");
             dragBetween(app, "match-left/au", "match-right/au");
             return QStringLiteral("fe");
         },
         [](JourneyApp& app) {
             dragBetween(app, "match-left/fe", "match-right/fe");
             dragBetween(app, "match-left/cu", "match-right/cu");
         },
         [](JourneyApp& app) -> const CheckMarks& {
             return qobject_cast<MatchElementsActivity*>(app.find("match-game"))->board().marks();
         }},
        {"act-particles-label", "label-game", "label-done",
         [](JourneyApp& app) {
             dragBetween(app, "label-chip/proton", "label-target/proton");
             dragBetween(app, "label-chip/electron", "label-target/electron");
             return QStringLiteral("neutron");  // left empty
         },
         [](JourneyApp& app) { dragBetween(app, "label-chip/neutron", "label-target/neutron"); },
         [](JourneyApp& app) -> const CheckMarks& {
             return qobject_cast<LabelGame*>(app.find("label-game"))->board().marks();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome());
        ASSERT_TRUE(app.useLanguage(QStringLiteral("en")));
        ASSERT_TRUE(app.waitFor("home"));
        openActivity(app, QStringLiteral("/activity/") + row.id);
        ASSERT_TRUE(app.waitFor(row.game));
        const QString wrong = row.playWrong(app);
        EXPECT_TRUE(row.marks(app).ids().isEmpty());  // nothing tells an answer before the check
        app.click(row.done);
        app.run(300);
        EXPECT_TRUE(app.visibleTexts().contains("Not quite. Try again."));
        QSet<QString> marked = row.marks(app).ids();
        if (QString(row.game) == u"match-game")
            EXPECT_EQ(marked, (QSet<QString>{QStringLiteral("fe"), QStringLiteral("cu")}));
        else
            EXPECT_EQ(marked, QSet<QString>{wrong});
        app.run(2500);  // the pill goes, the marks stay until mended
        EXPECT_EQ(row.marks(app).ids(), marked);
        row.mend(app);
        EXPECT_TRUE(row.marks(app).ids().isEmpty());
        app.click(row.done);
        ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
            << app.visibleTexts().join(" | ").toStdString();
        ASSERT_TRUE(app.waitFor("home"));
    }
}

// A guest walks through the home lab page by page and answers its question, to the star.
TEST(JourneyLab, AGuestWalksTheSampleHomeLabToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, QStringLiteral("/activity/act-mixtures-home-lab"));
    ASSERT_TRUE(app.waitFor("lab-game"));
    auto* game = qobject_cast<LabGame*>(app.find("lab-game"));
    ASSERT_TRUE(game);
    app.run(300);
    ASSERT_TRUE(game->walk());
    // Introduction, four steps and the explanation lead to the question.
    for (int page = 0; page < 6 && game->walk()->phase() != LabWalk::Phase::quiz; ++page) {
        ASSERT_TRUE(app.click("lab-next")) << "page " << page;
        app.run(400);
    }
    ASSERT_EQ(game->walk()->phase(), LabWalk::Phase::quiz);
    ASSERT_TRUE(app.click("lab-option/0"));
    app.click("lab-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

}  // namespace
}  // namespace zirvel::journey
