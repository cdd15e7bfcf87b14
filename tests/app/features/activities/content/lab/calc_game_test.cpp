#include "app/core/l10n/app_locale.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/lab/calc_game.h"
#include "platform/ui/input/keyboard.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/scene/overlay_host.h"

#include "../answer_game_fixture.h"
#include "support/run_task.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

const char* kThree = R"({"problems":[
    {"q":"NaCl-ийн молийн масс?","answer":58.5,"unit":"г/моль","hint":"Na 23, Cl 35.5","formula":"M = Σ Ar"},
    {"q":"Хэдэн моль?","answer":2.5,"tolerance":0.05,"unit":"моль","hint":"   "},
    {"q":"Масс?","answer":10,"unit":"г"}]})";

class CalcGameTest : public test::AnswerGameTest {
protected:
    CalcGame* openGame(const char* data = kThree, bool inExam = false, QSizeF size = {1280, 720},
                       bool comma = false, bool fit = false)
    {
        game = open<CalcGame>(
            [data, comma, fit, this](ActivityGameInputs in) {
                auto* g = new CalcGame(QStringLiteral("Бодлого"), QStringLiteral("Баяр хүргэе! ✨"),
                                       calc::readProblems(json::parse(data).as_object()), comma,
                                       fit, std::move(in), nullptr);
                host = nullptr;
                return g;
            },
            size, inExam);
        return game;
    }
    // The game inside an overlay host, as the app shows it, for the hint dialog.
    void openHosted(const char* data = kThree, QSizeF size = {1280, 720}, bool fit = false)
    {
        scene.setSceneRect(QRectF(QPointF(), size));
        game = new CalcGame(QStringLiteral("Бодлого"), QStringLiteral("Баяр хүргэе! ✨"),
                            calc::readProblems(json::parse(data).as_object()), false, fit,
                            inputs(false), nullptr);
        host = new platform::ui::OverlayHost;
        host->setContent(game);
        delete m_root;
        m_root = host;
        m_game = game;
        scene.addItem(host);
        host->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void keys(const QString& presses)
    {
        for (const QString& key : presses.split(QLatin1Char(' ')))
            tap(QStringLiteral("calc-key-") + key);
    }
    void done()
    {
        tap(QStringLiteral("calc-done"));
        settle(400);
    }

    CalcGame* game = nullptr;
    platform::ui::OverlayHost* host = nullptr;
};

TEST_F(CalcGameTest, TheKeypadTypesAndTheBoxTurnsGreenWhenRight)
{
    openGame();
    keys("5 8 . 4");
    EXPECT_EQ(game->answer(0), "58.4");
    EXPECT_TRUE(game->solvedShown(0));  // within 2 %
    keys(QString::fromUtf8("⌫ ⌫ ⌫"));
    EXPECT_FALSE(game->solvedShown(0));
    EXPECT_EQ(game->shownAnswer(0), "5");
}

// The keyboard types into the problem on show, and Enter is DONE.
TEST_F(CalcGameTest, TheKeyboardTypesLikeTheKeypadAndEnterChecks)
{
    using platform::ui::KeyPress;
    openGame();
    for (const KeyPress& p : {KeyPress{Qt::Key_5, {}, "5"}, KeyPress{Qt::Key_8, {}, "8"},
                              KeyPress{Qt::Key_Comma, {}, ","}, KeyPress{Qt::Key_5, {}, "5"},
                              KeyPress{Qt::Key_9, {}, "9"}, KeyPress{Qt::Key_Backspace, {}, ""}})
        EXPECT_TRUE(game->keyPressed(p));
    EXPECT_EQ(game->answer(0), "58.5");
    EXPECT_FALSE(game->keyPressed(KeyPress{Qt::Key_Q, {}, "q"}));
    EXPECT_TRUE(game->keyPressed(KeyPress{Qt::Key_Return, {}, "\r"}));
    settle(400);
    // DONE walks to the first unsolved problem, as a tap on it does.
    EXPECT_EQ(game->current(), 1);
}

TEST_F(CalcGameTest, WithTheCommaTheKeyAndTheBoxShowACommaButStoreAPoint)
{
    openGame(kThree, false, {1280, 720}, true);
    keys("3 . 5");
    EXPECT_EQ(game->answer(0), "3.5");
    EXPECT_EQ(game->shownAnswer(0), "3,5");
}

TEST_F(CalcGameTest, DoneWalksToTheWrongProblemThenFinishes)
{
    openGame();
    keys("5 8 . 5");
    done();  // right: on to the next open one
    EXPECT_EQ(game->current(), 1);
    keys("9");
    game->goTo(2);
    settle(400);
    keys("1 0");
    done();  // right here, the second is wrong: back to it, past the end
    EXPECT_EQ(game->current(), 1);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    // The check marks the wrong answer's box red, and only that one, past the pill's time.
    EXPECT_TRUE(game->wrongShown(1));
    EXPECT_FALSE(game->wrongShown(0));
    EXPECT_FALSE(game->wrongShown(2));
    settle(ChemDoneCycle::kWrongMs + 200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(game->wrongShown(1));
    keys(QString::fromUtf8("⌫"));  // a key clears the red banner and the red box
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_FALSE(game->wrongShown(1));
    keys("2 . 4 6");
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(CalcGameTest, InAnExamNothingTurnsGreenAndDoneReports)
{
    openGame(kThree, true);
    EXPECT_FALSE(item(QStringLiteral("calc-hint-0"))->isVisible());
    keys("5 8 . 5");
    EXPECT_FALSE(game->solvedShown(0));
    done();
    EXPECT_EQ(game->current(), 1);
    done();  // unanswered: reports at once
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(CalcGameTest, TheStageIsCentredOnLargeWindowsAndInsetOnSmallOnes)
{
    openGame();
    EXPECT_EQ(game->stage()->geometry(), QRectF(150, 150, 980, 460));
    openGame(kThree, false, {854, 480});
    // Under the title and the band kept for the check's pill.
    EXPECT_EQ(game->stage()->geometry(), QRectF(QPointF(70, 82), QPointF(830, 464)));
}

// A wrong check's pill, at the smallest window and larger ones, covers no key of the keypad and
// not the card it judges.
TEST_F(CalcGameTest, TheWrongPillLeavesTheKeypadAndTheCardInView)
{
    const char* one = R"({"problems":[{"q":"Масс?","answer":10,"unit":"г"}]})";
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1024, 600), QSizeF(1280, 720)}) {
        openGame(one, false, size);
        keys("9");
        done();
        ASSERT_EQ(game->feedback(), FeedbackState::wrong);
        ActivityFeedbackBanner* banner = nullptr;
        for (QGraphicsItem* i : scene.items())
            if (auto* b = dynamic_cast<ActivityFeedbackBanner*>(i))
                banner = b;
        ASSERT_TRUE(banner);
        QGraphicsWidget* shown = banner->pill(FeedbackState::wrong);
        const QRectF pill = shown->mapRectToScene(shown->rect());
        EXPECT_TRUE(scene.sceneRect().contains(pill)) << size.width();
        EXPECT_FALSE(pill.intersects(game->pager()->sceneBoundingRect())) << size.width();
        for (const QString& key : calc::keypadKeys())
            EXPECT_FALSE(
                pill.intersects(item(QStringLiteral("calc-key-") + key)->sceneBoundingRect()))
                << key.toStdString() << " under the pill at " << size.width();
    }
}

TEST_F(CalcGameTest, TheDotsShowTheWayAndOnlyTheChevronsTurn)
{
    openGame();
    const QRectF current = item(QStringLiteral("calc-dot/0"))->sceneBoundingRect();
    const QRectF other = item(QStringLiteral("calc-dot/1"))->sceneBoundingRect();
    EXPECT_DOUBLE_EQ(current.height(), 10);
    EXPECT_DOUBLE_EQ(current.width(), 20);
    EXPECT_DOUBLE_EQ(other.width(), 10);
    tap(QStringLiteral("calc-dot/2"));
    settle();
    EXPECT_EQ(game->current(), 0);
    tap(QStringLiteral("calc-next"));
    settle();
    EXPECT_EQ(game->current(), 1);
}

TEST_F(CalcGameTest, OnlyAHintWithTextShowsItsButtonAndTheDialogCloses)
{
    openHosted();
    EXPECT_TRUE(item(QStringLiteral("calc-hint-0")));
    EXPECT_FALSE(item(QStringLiteral("calc-hint-1")));  // only spaces
    EXPECT_TRUE(item(QStringLiteral("calc-formula-0")));
    tap(QStringLiteral("calc-hint-0"));
    settle();
    ASSERT_TRUE(game->hintDialog());
    auto* text = platform::ui::findByKey(static_cast<QGraphicsItem*>(host), QStringLiteral("calc-hint-text"));
    ASSERT_TRUE(text);
    click(platform::ui::findByKey(static_cast<QGraphicsItem*>(host), QStringLiteral("calc-hint-close"))
              ->sceneBoundingRect().center());
    settle();
    EXPECT_FALSE(game->hintDialog());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tap(QStringLiteral("calc-hint-0"));
    settle();
    ASSERT_TRUE(game->hintDialog());
    click(QPointF(10, 700));  // the barrier
    settle();
    EXPECT_FALSE(game->hintDialog());
}

TEST_F(CalcGameTest, ALongBiologyTextIsScaledDownAndTapsFollowTheScale)
{
    QString prompt;
    for (int i = 0; i < 40; ++i)
        prompt += QStringLiteral("Эсийн хуваагдлын үе шат бүрийг анхааралтай уншаарай. ");
    const std::string data = R"({"problems":[{"q":")" + prompt.toStdString()
                             + R"(","answer":1,"formula":"n = N / 2"}]})";
    openGame(data.c_str(), false, {854, 480}, true, true);
    const double scale = game->bodyScale(0);
    EXPECT_GE(scale, 0.6);
    EXPECT_LT(scale, 1);
    QGraphicsItem* formula = item(QStringLiteral("calc-formula-0"));
    ASSERT_TRUE(formula);
    const QRectF local = formula->boundingRect();
    EXPECT_NEAR(formula->sceneBoundingRect().width(), local.width() * scale, 0.5);
}

TEST_F(CalcGameTest, ATapOnTheScaledDownTextFindsItWhereItIsDrawn)
{
    QString prompt;
    for (int i = 0; i < 16; ++i)
        prompt += QStringLiteral("Эсийн хуваагдлын үе шат бүрийг анхааралтай уншаарай. ");
    const std::string data = R"({"problems":[{"q":")" + prompt.toStdString()
                             + R"(","answer":1,"formula":"n = N / 2"}]})";
    openGame(data.c_str(), false, {854, 480}, true, true);
    // Scaled, yet whole: the formula shows above the answer box.
    ASSERT_LT(game->bodyScale(0), 0.95);
    ASSERT_GT(game->bodyScale(0), 0.6);
    QGraphicsItem* formula = item(QStringLiteral("calc-formula-0"));
    ASSERT_TRUE(formula);
    const QRectF drawn = formula->sceneBoundingRect();
    const auto hits = [this, formula](QPointF at) {
        const QList<QGraphicsItem*> under = scene.items(at);
        return std::any_of(under.begin(), under.end(), [formula](QGraphicsItem* i) {
            return i == formula || formula->isAncestorOf(i);
        });
    };
    EXPECT_TRUE(hits(drawn.center()));
    // Where the text's bottom right would be unscaled, nothing of it is hit.
    const QPointF unscaledEnd = drawn.topLeft() + formula->boundingRect().bottomRight()
                                - QPointF(2, 2);
    EXPECT_FALSE(drawn.contains(unscaledEnd));
    EXPECT_FALSE(hits(unscaledEnd));
}

TEST(CalcKindTest, ProblemsThatAreNoListGiveTheBrokenView)
{
    test_support::TestEnv env;
    registerActivityKits();
    auto build = [](const char* text) {
        return std::unique_ptr<ActivityGame>(buildActivityContent(
            {QStringLiteral("act-1"), {}, {QStringLiteral("calc"), json::parse(text).as_object()},
             {}}));
    };
    EXPECT_TRUE(qobject_cast<BrokenActivity*>(build(R"({"problems":{"q":"x"}})").get()));
    EXPECT_TRUE(qobject_cast<BrokenActivity*>(build(R"({"problems":[1,"x"]})").get()));
    EXPECT_TRUE(qobject_cast<CalcGame*>(build(R"({"problems":[{"q":"x","answer":1}]})").get()));
}

TEST(CalcKindTest, ABiologyCalculationWritesACommaOnlyInMongolian)
{
    test_support::TestEnv env;
    registerActivityKits();
    auto shown = [](const char* id) {
        std::unique_ptr<ActivityGame> game(buildActivityContent(
            {QString::fromLatin1(id), {},
             {QStringLiteral("calc"), json::parse(R"({"problems":[{"q":"x","answer":1}]})").as_object()},
             {}}));
        auto* calc = qobject_cast<CalcGame*>(game.get());
        EXPECT_TRUE(calc);
        if (!calc)
            return QString();
        for (const char* key : {"3", ".", "5"})
            calc->tapKey(QString::fromLatin1(key));
        return calc->shownAnswer(0);
    };
    zirvel::test::runTask(service(appLocaleProvider).set(QStringLiteral("mn")), 5000);
    EXPECT_EQ(shown("bio-cell-calc"), "3,5");
    EXPECT_EQ(shown("act-equations-calc"), "3.5");  // chemistry keeps the point
    zirvel::test::runTask(service(appLocaleProvider).set(QStringLiteral("en")), 5000);
    EXPECT_EQ(shown("bio-cell-calc"), "3.5");
    zirvel::test::runTask(service(appLocaleProvider).set(QStringLiteral("mn")), 5000);
}

}  // namespace
}  // namespace zirvel
