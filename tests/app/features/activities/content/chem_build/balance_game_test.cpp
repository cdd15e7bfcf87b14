#include "app/core/services/analytics.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chem_build/balance_game.h"

#include "../answer_game_fixture.h"
#include "support/run_task.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

class BalanceGameTest : public test::AnswerGameTest {
protected:
    BalanceGame* openWater(QSizeF size = {1280, 720}, bool inExam = false)
    {
        game = open<BalanceGame>(
            [](ActivityGameInputs in) {
                auto eq = BalanceEquation::read(json::parse(R"({"reactants":[
                    {"formula":"H₂","coeff":2},{"formula":"O₂","coeff":1}],
                    "products":[{"formula":"H₂O","coeff":2}]})")
                                                    .as_object());
                return new BalanceGame(QStringLiteral("Тэгшитгэл"), QStringLiteral("Баяр хүргэе! ✨"),
                                       std::move(*eq), std::move(in), nullptr);
            },
            size, inExam);
        return game;
    }
    void up(int term) { tap(QStringLiteral("balance-up-%1").arg(term)); }
    void down(int term) { tap(QStringLiteral("balance-down-%1").arg(term)); }
    void done() { tap(QStringLiteral("balance-done")); }

    BalanceGame* game = nullptr;
};

TEST_F(BalanceGameTest, ArrowsOnScreenBalanceTheEquationAndDoneFinishesAfterThePause)
{
    openWater();
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    up(0);  // one arrow press hides the wrong banner at once
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    up(2);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    up(1);  // a change keeps the success banner
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(2500);
    EXPECT_EQ(doneCalls, 0);
    settle(600);
    EXPECT_EQ(doneCalls, 1);
}

// 4 H₂ + 2 O₂ → 4 H₂O is balanced: the pill says that the smallest whole numbers are wanted,
// and a plainly wrong choice after it gets the plain words again.
TEST_F(BalanceGameTest, TwiceTheAnswerIsToldToUseTheSmallestWholeNumbers)
{
    openWater();
    const auto shown = [this] {
        return static_cast<ActivityFeedbackBanner*>(item(QStringLiteral("activity-feedback")))
            ->shownText();
    };
    for (int term : {0, 0, 0, 1, 2, 2, 2})
        up(term);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_TRUE(shown().contains(QStringLiteral("хамгийн бага бүхэл тоо"))) << shown().toStdString();
    down(1);  // 4, 1, 4
    done();
    EXPECT_EQ(shown(), ActivityFeedbackBanner::defaultWrongText());
}

TEST_F(BalanceGameTest, ArrowsStopAtOne)
{
    openWater();
    down(1);
    EXPECT_EQ(game->equation().chosen(1), 1);
}

TEST_F(BalanceGameTest, AnExamGetsOneOrNothingOfOneAndNoBanner)
{
    openWater({1280, 720}, true);
    done();
    up(0);
    up(2);
    done();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(BalanceGameTest, TheRowFillsItsBandOnATallStageAndScrollsOnALowOne)
{
    openWater({1280, 720});
    const QSizeF natural = game->row()->size();
    EXPECT_NEAR(game->rowScale(), std::min(1232 / natural.width(), 140 / natural.height()), 1e-6);

    openWater({854, 480});  // the area is 378 high
    EXPECT_DOUBLE_EQ(game->rowScale(), 1);
    const QRectF row = game->row()->sceneBoundingRect();
    EXPECT_NEAR(row.width(), natural.width(), 0.5);
}

TEST_F(BalanceGameTest, AWideEquationScrollsSidewaysAtSmallSizes)
{
    game = open<BalanceGame>(
        [](ActivityGameInputs in) {
            std::vector<content::BalanceTerm> left, right;
            for (const char* f : {"C₆H₁₂O₆", "O₂", "H₂O"})
                left.push_back({QString::fromUtf8(f), 1});
            for (const char* f : {"CO₂", "H₂O", "CH₃COOH"})
                right.push_back({QString::fromUtf8(f), 1});
            return new BalanceGame(QStringLiteral("Тэгшитгэл"), QStringLiteral("Баяр хүргэе! ✨"),
                                   BalanceEquation(left, right), std::move(in), nullptr);
        },
        {854, 480});
    EXPECT_DOUBLE_EQ(game->rowScale(), 1);
    const QGraphicsItem* scroll = item(QStringLiteral("balance-scroll"));
    ASSERT_TRUE(scroll);
    EXPECT_GT(game->row()->size().width(), scroll->boundingRect().width());
    EXPECT_LE(scroll->sceneBoundingRect().right(), 854 - 24 + 0.5);
}

TEST(BalanceKindTest, AnUnreachableCoefficientIsRefusedAndToldOnce)
{
    test_support::TestEnv env;
    registerActivityKits();
    zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    auto build = [](const char* text) {
        return std::unique_ptr<ActivityGame>(buildActivityContent(
            {QStringLiteral("act-1"), {}, {QStringLiteral("balance"), json::parse(text).as_object()},
             {}}));
    };
    EXPECT_TRUE(qobject_cast<BalanceGame*>(build(
        R"({"reactants":[{"formula":"A","coeff":12}],"products":[{"formula":"B"}]})").get()));
    EXPECT_TRUE(qobject_cast<BrokenActivity*>(
        build(R"({"reactants":[{"formula":"A"}],"products":[]})").get()));
    EXPECT_TRUE(qobject_cast<BrokenActivity*>(build(
        R"({"reactants":[{"formula":"A","coeff":13}],"products":[{"formula":"B"}]})").get()));
    int errors = 0;
    for (const auto& r : service(analyticsProvider).queuedRecords())
        errors += r.at("event").as_string() == "app_error";
    EXPECT_EQ(errors, 1);
}

// Under the equation each element's atoms are counted on both sides as the arrows move, and at
// the smallest window the tally stays clear of the equation and the DONE button.
TEST_F(BalanceGameTest, TheTallyFollowsTheArrowsAndStaysClearOfTheRow)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        openWater(size);
        const auto text = [&](const char* symbol) {
            auto* t = dynamic_cast<FitText*>(item(QStringLiteral("balance-tally-") + symbol));
            return t ? t->text() : QStringLiteral("none");
        };
        EXPECT_EQ(text("H"), QStringLiteral("H 2 = 2"));
        EXPECT_EQ(text("O"), QString::fromUtf8("O 2 ≠ 1"));
        up(2);
        EXPECT_EQ(text("H"), QString::fromUtf8("H 2 ≠ 4"));
        EXPECT_EQ(text("O"), QStringLiteral("O 2 = 2"));
        const QRectF tally = game->tally()->sceneBoundingRect();
        const QRectF row = game->row()->sceneBoundingRect();
        const QRectF doneButton = item(QStringLiteral("balance-done"))->sceneBoundingRect();
        EXPECT_GE(tally.top(), row.bottom()) << size.width();
        EXPECT_FALSE(tally.intersects(doneButton)) << size.width();
        EXPECT_LE(tally.bottom(), size.height()) << size.width();
    }
}

}  // namespace
}  // namespace zirvel
