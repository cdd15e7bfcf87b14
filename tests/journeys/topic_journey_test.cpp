#include "journeys/journey_app.h"

#include "app/features/activities/content/quiz/quiz_game.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kQuizTile = QStringLiteral("activity-tile:act-states-quiz");
const QString kDuelTile = QStringLiteral("activity-tile:act-particles-duel");

QString rightOption(const JourneyApp& app, int i)
{
    const auto* quiz = qobject_cast<QuizGame*>(app.find("quiz-game"));
    return QStringLiteral("quiz-option/%1/%2").arg(i).arg(quiz ? quiz->questions()[i].correct : 0);
}

// A new learner starts from home, plays the topic's quiz from its tile and comes back to the
// topic with the tile done and the count moved on.
TEST(JourneyTopic, FromHomeStartThroughAQuizBackToADoneTile)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-start");
    ASSERT_TRUE(app.waitFor(kQuizTile));
    EXPECT_TRUE(app.visibleTexts().contains("СЭДЭВ 01"));
    // Nine listed: biology's games live in biology's topics, the atom's table and the mass
    // calculation in the topics they teach, and the activity without content, which could never
    // be finished, is not listed.
    EXPECT_TRUE(app.visibleTexts().contains("0 / 9")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.visibleTexts().contains("9 нийт"));
    EXPECT_TRUE(app.shown("topic-test-cta"));  // a guest is offered the first test, not sent

    app.click(kQuizTile);
    ASSERT_TRUE(app.waitFor("quiz-game"));
    app.click(rightOption(app, 0));
    app.click("quiz-done");
    app.run(600);
    app.click(rightOption(app, 1));
    app.click("quiz-done");
    ASSERT_TRUE(app.waitFor("quiz-review"));
    app.click("quiz-continue");

    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().contains("1 / 9"); }))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.shown("topic-screen"));
    // One done: the card now asks to finish the topic first.
    EXPECT_TRUE(app.visibleTexts().contains("Сэдвээ дуусгаад өгнө"));
    EXPECT_FALSE(app.shown("topic-test-cta"));
}

TEST(JourneyTopic, TheBackButtonEscapeAndTheMouseBackLeaveIt)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        app.click("home-start");
        ASSERT_TRUE(app.waitFor("topic-back"));
        if (way == 0)
            app.click("topic-back");
        else if (way == 1)
            app.pressKey(Qt::Key_Escape);
        else
            app.clickAt(app.view()->viewport()->rect().center(), Qt::BackButton);
        ASSERT_TRUE(app.waitFor("home", 3000));
    }
}

TEST(JourneyTopic, TheSmallestWindowKeepsTheSidebarAndTilesInView)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.click("home-start");
    ASSERT_TRUE(app.waitFor(kQuizTile));
    app.run(600);
    const QStringList outside = app.keyedItemsOutsideView();
    for (const QString& key : {QStringLiteral("topic-back"), QStringLiteral("topic-number"),
                               QStringLiteral("topic-progress"), kQuizTile}) {
        EXPECT_TRUE(app.shown(key)) << key.toStdString();
        EXPECT_FALSE(outside.contains(key)) << key.toStdString();
    }
}

// Through the chapters to the particles topic's duel, opened by a guest with no connection: the
// card says that a duel needs one, DONE asks for a win first, the small window keeps the card
// whole, and back leads the same way home.
TEST(JourneyTopic, ThroughTheChaptersToADuelThatWaitsForAWin)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.click("home-tile/groups");
    ASSERT_TRUE(app.waitFor("group-row:atom"));
    EXPECT_TRUE(app.visibleTexts().contains("БҮЛЭГ 02"));
    app.click("group-row:atom");
    ASSERT_TRUE(app.waitFor("topic-row:atomyn-hesguud"));
    app.click("topic-row:atomyn-hesguud");
    ASSERT_TRUE(app.waitFor(kDuelTile));
    app.click(kDuelTile);
    ASSERT_TRUE(app.waitFor("duel-act-card"));
    // Offline the settings never came: the card says a connection is needed (not "soon").
    EXPECT_TRUE(app.shown("duel-act-offline"));
    EXPECT_FALSE(app.shown("duel-act-unavailable"));
    EXPECT_FALSE(app.shown("duel-act-play"));
    for (const QString& key : {QStringLiteral("duel-act-card"), QStringLiteral("duel-act-done"),
                               QStringLiteral("duel-act-title")})
        EXPECT_FALSE(app.keyedItemsOutsideView().contains(key)) << key.toStdString();

    app.click("duel-act-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Эхлээд ботыг ялаарай."));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(kDuelTile, 3000));
    EXPECT_FALSE(app.shown("duel-act-card"));
    for (const char* below : {"topic-row:atomyn-hesguud", "group-row:atom", "home"}) {
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor(below, 3000)) << below;
    }
}

}  // namespace
}  // namespace zirvel::journey
