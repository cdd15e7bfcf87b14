#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/lab/calc_game.h"
#include "app/features/activities/content/chart/curve_read_game.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QWheelEvent>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The sample answer games sit on the equations topic; each opens from its tile there.
void openFromTopic(JourneyApp& app, const QString& activityId)
{
    ASSERT_TRUE(app.openRoute(QStringLiteral("/topic/urvalyn-tegshitgel")));
    const QString tile = QStringLiteral("activity-tile:") + activityId;
    ASSERT_TRUE(app.waitFor(QStringLiteral("topic-back")));
    // Later tiles lie further down the page: the wheel brings them up.
    QWidget* viewport = app.view()->viewport();
    const QPointF middle = QRectF(viewport->rect()).center();
    for (int turn = 0; turn < 40 && !app.reachable(tile); ++turn) {
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(120);
    }
    ASSERT_TRUE(app.waitFor(tile)) << app.visibleTexts().join(" | ").toStdString();
    app.run(300);
    ASSERT_TRUE(app.click(tile));
}

// The star, then back on the topic page the game was opened from.
void expectStarAndTopic(JourneyApp& app)
{
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("topic-back"));
}

void clickAll(JourneyApp& app, std::initializer_list<const char*> keys, int ms = 150)
{
    for (const char* key : keys) {
        ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
        app.run(ms);
    }
}

TEST(JourneyAnswerGames, AGuestBalancesTheWaterEquationToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-balance"));
    ASSERT_TRUE(app.waitFor("balance-game"));
    clickAll(app, {"balance-done"});
    EXPECT_TRUE(app.visibleTexts().contains("Буруу байна. Дахин үзээрэй."));
    clickAll(app, {"balance-up-0", "balance-up-2", "balance-done"});
    expectStarAndTopic(app);
}

TEST(JourneyAnswerGames, AGuestSolvesTheSampleCalculationsToTheirStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-calc"));
    ASSERT_TRUE(app.waitFor("calc-game"));
    clickAll(app, {"calc-key-2", "calc-done"}, 400);
    clickAll(app, {"calc-key-2", "calc-key-9", "calc-key-.", "calc-key-2", "calc-key-5", "calc-done"});
    expectStarAndTopic(app);
}

// A learner who picked English walks home, the groups and the equations topic to the mole
// problems, types the answers on the keyboard as English writes them (29.25 with a point) and
// earns the star; every page on the way reads whole.
TEST(JourneyAnswerGames, InEnglishTheTypedAnswersEarnTheCalculationsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    for (const char* key : {"home-tile/groups", "group-row:urval", "topic-row:urvalyn-tegshitgel"}) {
        ASSERT_TRUE(app.waitFor(QString::fromUtf8(key))) << key;
        app.run(200);
        ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
    }
    ASSERT_TRUE(app.waitFor("topic-back"));
    app.run(300);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the equations topic"), true));
    openFromTopic(app, QStringLiteral("act-equations-calc"));
    ASSERT_TRUE(app.waitFor("calc-game"));
    auto* game = qobject_cast<CalcGame*>(app.find("calc-game"));
    ASSERT_TRUE(game);
    app.run(300);
    const QStringList shown = app.visibleTexts();
    EXPECT_TRUE(shown.contains("Mole problems")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.join(' ').contains("How many moles are in 36 g of water?"))
        << shown.join(" | ").toStdString();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the mole problems")));

    app.typeText(QStringLiteral("2"));
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.runUntil([&] { return game->current() == 1; }));
    app.typeText(QStringLiteral("29.25"));
    EXPECT_EQ(game->shownAnswer(1), QStringLiteral("29.25"));
    EXPECT_TRUE(app.visibleTexts().join(' ').contains("How many grams are in 0.5 mol of NaCl?"));
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().join(' ').contains("⭐ Activity done! +1 star");
    })) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("topic-back"));
}

TEST(JourneyAnswerGames, AGuestReadsTheSampleCylindersToTheirStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-volume"));
    ASSERT_TRUE(app.waitFor("read-volume-game"));
    clickAll(app, {"volume-option-0-1", "volume-done"}, 500);
    clickAll(app, {"volume-option-1-1", "volume-done"});
    expectStarAndTopic(app);
}

TEST(JourneyAnswerGames, AGuestReadsTheSixCurveQuestionsToTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-curve"));
    ASSERT_TRUE(app.waitFor("curve-read-game"));
    auto* game = qobject_cast<CurveReadGame*>(app.find("curve-read-game"));
    ASSERT_TRUE(game);
    for (int p = 0; p < solubility::kProblems; ++p) {
        const int right = game->reading().current().correct;
        clickAll(app, {QStringLiteral("curve-option-%1").arg(right).toUtf8().constData(), "curve-done"});
        if (p + 1 < solubility::kProblems)
            app.run(3200);
    }
    expectStarAndTopic(app);
}

TEST(JourneyAnswerGames, AGuestExploresTheSolubilityCurvesToTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-solubility"));
    ASSERT_TRUE(app.waitFor("solubility-curve-game"));
    clickAll(app, {"solubility-done"});
    EXPECT_TRUE(app.visibleTexts().contains("Өөр бодис, өөр температур туршаад үзээрэй 🌡"));
    app.run(2400);  // the note goes by itself
    clickAll(app, {"solubility-substance-2"});
    // One drag along the slider passes several temperatures.
    const QRectF slider = app.rectInView(QStringLiteral("solubility-slider"));
    QWidget* viewport = app.view()->viewport();
    const QPoint from(int(slider.left() + slider.width() * 0.2), int(slider.center().y()));
    const QPoint to(int(slider.left() + slider.width() * 0.6), int(slider.center().y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 10);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(200);
    EXPECT_TRUE(app.visibleTexts().contains("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    clickAll(app, {"solubility-done"});
    expectStarAndTopic(app);
}

TEST(JourneyAnswerGames, AGuestSortsSixSolutionsByTapsToTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    openFromTopic(app, QStringLiteral("act-equations-solvent"));
    ASSERT_TRUE(app.waitFor("solvent-solute-game"));
    for (int round = 0; round < 6; ++round) {
        clickAll(app, {"solvent-chip-0", "solvent-zone-tap-0", "solvent-chip-1", "solvent-zone-tap-1",
                       "solvent-done"});
        if (round < 5)
            app.run(3200);
    }
    expectStarAndTopic(app);
}

// Its topic does not list it, since it can never be finished; a link still leads to it.
TEST(JourneyAnswerGames, ACalculationWhoseProblemsAreNoListShowsTheBrokenView)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-equations-calc-broken")));
    ASSERT_TRUE(app.waitFor("activity-broken"));
}

// In English, each answer game checked once with a wrong answer says so and gives no star; the
// right answers then earn it.
TEST(JourneyAnswerGames, InEnglishAWrongCheckIsRefusedAndTheRightAnswersEarnTheStar)
{
    struct Row {
        const char* id;
        const char* game;
        std::vector<const char*> wrong;  // ends with the check
        std::vector<const char*> right;  // ends with the check that finishes
    };
    const Row rows[] = {
        {"act-equations-balance", "balance-game", {"balance-up-0", "balance-done"},
         {"balance-up-2", "balance-done"}},
        {"act-equations-calc", "calc-game", {"calc-key-2", "calc-done", "calc-key-3", "calc-done"},
         {"calc-key-⌫", "calc-key-2", "calc-key-9", "calc-key-.", "calc-key-2", "calc-key-5",
          "calc-done"}},
        {"act-equations-volume", "read-volume-game", {"volume-option-0-0", "volume-done"},
         {"volume-option-0-1", "volume-done", "volume-option-1-1", "volume-done"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
        openFromTopic(app, QString::fromLatin1(row.id));
        ASSERT_TRUE(app.waitFor(QString::fromLatin1(row.game)));
        expectReadable(app, QString::fromLatin1(row.game));
        for (const char* key : row.wrong) {
            ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
            app.run(450);
        }
        EXPECT_TRUE(app.visibleTexts().contains("Not quite. Try again."))
            << app.visibleTexts().join(" | ").toStdString();
        EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
        app.run(2500);  // the red pill goes
        for (const char* key : row.right) {
            ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
            app.run(450);
        }
        expectStarAndTopic(app);
    }
}

}  // namespace
}  // namespace zirvel::journey
