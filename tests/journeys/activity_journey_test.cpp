#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kQuiz = QStringLiteral("/activity/act-states-quiz");

// Activities open from the topic pages; until those exist, the journey opens the location the
// way they will, through the app's router, and does everything else by input.
void openActivity(JourneyApp& app, const QString& location)
{
    ASSERT_TRUE(app.openRoute(location)) << "no app";
}

QuizGame* quizOf(const JourneyApp& app)
{
    return qobject_cast<QuizGame*>(app.find("quiz-game"));
}

// The key of the right option of question `i` as the learner sees it.
QString rightOption(const JourneyApp& app, int i)
{
    const QuizGame* quiz = quizOf(app);
    return QStringLiteral("quiz-option/%1/%2").arg(i).arg(quiz ? quiz->questions()[i].correct : 0);
}

// A guest plays the sample quiz from the first answer to the star and back home.
TEST(JourneyActivity, AGuestPlaysTheSampleQuizToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, kQuiz);
    ASSERT_TRUE(app.waitFor("quiz-game"));
    EXPECT_TRUE(app.visibleTexts().contains("Бодисын гурван төлөв"));
    EXPECT_TRUE(app.shown("quiz-symbol"));

    app.click("quiz-done");  // nothing answered yet
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));

    app.click(rightOption(app, 0));
    app.click("quiz-done");  // on to the open question
    app.run(600);
    app.click(rightOption(app, 1));
    app.click("quiz-done");
    ASSERT_TRUE(app.waitFor("quiz-review"));  // the first question explains itself
    app.click("quiz-continue");
    // The first star also unlocks the sample's first-star badge and flask sticker.
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains("⭐ Даалгавар дууслаа! +1 од · шинэ шагнал: 2");
    })) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("home"));
}

TEST(JourneyActivity, EscapeTheBackButtonAndTheMouseBackLeaveIt)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        openActivity(app, kQuiz);
        ASSERT_TRUE(app.waitFor("activity-back"));
        if (way == 0)
            app.pressKey(Qt::Key_Escape);
        else if (way == 1)
            app.click("activity-back");
        else
            app.clickAt(app.view()->viewport()->rect().center(), Qt::BackButton);
        ASSERT_TRUE(app.waitFor("home", 3000));
    }
}

TEST(JourneyActivity, AtTheSmallestWindowTheQuizKeepsItsControlsInside)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openActivity(app, kQuiz);
    ASSERT_TRUE(app.waitFor("quiz-game"));
    app.resizeView({854, 480});
    app.run(500);
    const QStringList outside = app.keyedItemsOutsideView();
    for (const char* key : {"quiz-done", "activity-back", "quiz-nav", "quiz-title", "quiz-card/0",
                            "quiz-option/0/0", "quiz-symbol"})
        EXPECT_FALSE(outside.contains(key)) << key;
    app.click(rightOption(app, 0));
    EXPECT_EQ(quizOf(app)->answers().size(), 1);
}

TEST(JourneyActivity, TheQuizSpeaksTheChosenLanguage)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.useLanguage(QStringLiteral("en")));
    ASSERT_TRUE(app.waitFor("home"));
    openActivity(app, kQuiz);
    ASSERT_TRUE(app.waitFor("quiz-game"));
    app.click("quiz-done");
    app.run(300);
    EXPECT_TRUE(app.visibleTexts().contains("Not quite. Try again."));
}

// In English, a wrong answer handed in is refused with no star and its question shown red; mended,
// the quiz plays through its review to the star.
TEST(JourneyActivity, InEnglishAWrongAnswerIsRefusedAndTheMendedQuizEarnsTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    openActivity(app, kQuiz);
    ASSERT_TRUE(app.waitFor("quiz-game"));
    expectReadable(app, QStringLiteral("the quiz"));
    QuizGame* quiz = quizOf(app);
    ASSERT_TRUE(quiz);
    const QuizQuestion& first = quiz->questions()[0];
    ASSERT_GE(first.options.size(), 2);
    const int wrong = (first.correct + 1) % int(first.options.size());
    ASSERT_TRUE(app.click(QStringLiteral("quiz-option/0/%1").arg(wrong)));
    app.click("quiz-done");  // on to the open question
    ASSERT_TRUE(app.runUntil([&] { return quiz->current() == 1; }));
    ASSERT_TRUE(app.waitFor(rightOption(app, 1)));  // once the page has come to rest
    ASSERT_TRUE(app.click(rightOption(app, 1)));
    app.click("quiz-done");
    ASSERT_TRUE(app.runUntil([&] { return quiz->feedback() == FeedbackState::wrong; }));
    EXPECT_TRUE(app.runUntil([&] { return app.visibleTexts().contains("Not quite. Try again."); }))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    // The title stays in view while the pill shows under it.
    EXPECT_TRUE(app.visibleTexts().contains("Three states of matter"));
    // The dots show the wrong question apart from the right one; its dot leads back to it.
    EXPECT_FALSE(quiz->isCorrect(0));
    EXPECT_NE(quiz->dotColor(0), quiz->dotColor(1));
    expectReadable(app, QStringLiteral("the refused quiz"));
    ASSERT_TRUE(app.click("quiz-dot/0"));
    ASSERT_TRUE(app.runUntil([&] { return quiz->current() == 0; }));
    ASSERT_TRUE(app.waitFor(rightOption(app, 0)));
    ASSERT_TRUE(app.click(rightOption(app, 0)));
    app.click("quiz-done");
    ASSERT_TRUE(app.waitFor("quiz-review"));
    expectReadable(app, QStringLiteral("the quiz review"));
    app.click("quiz-continue");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
