#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/kit/zoom_stage.h"

#include "support/test_env.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

// The smallest game on the cycle: solved or not, with its score for an exam.
class CycleGame : public ActivityGame {
public:
    explicit CycleGame(ActivityGameInputs inputs)
        : ActivityGame(std::move(inputs))
    {
        banner = new ActivityFeedbackBanner(FeedbackState::none, QStringLiteral("Баяр хүргэе! ✨"));
        adopt(banner);
        cycle.setBanner(banner);
    }
    void press() { cycle.pressStandard(solved ? 2 : 1, 2, solved); }
    void pressExamFirst()
    {
        cycle.pressExamFirst([this] { ExamAttempt::report(this, 1, 3); }, solved);
    }

    bool solved = false;
    ActivityFeedbackBanner* banner;
    ChemDoneCycle cycle{this};

protected:
    QSizeF measureContent(QSizeF) const override { return {100, 100}; }
    void arrange(const QRectF&) override {}
};

class ChemDoneCycleTest : public ::testing::Test {
protected:
    ~ChemDoneCycleTest() override { delete root; }

    CycleGame* open(bool inExam = false)
    {
        auto* game = new CycleGame({false, false, [this] { ++doneCalls; }});
        root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        return game;
    }
    void setCompleting(CycleGame* game, bool completing)
    {
        game->setInputs({false, completing, [this] { ++doneCalls; }});
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QPointer<QGraphicsWidget> root;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(ChemDoneCycleTest, TwoQuickPressesWhenSolvedFinishOnce)
{
    CycleGame* game = open();
    game->solved = true;
    game->press();
    time.advanceMs(1000);
    game->press();  // a success under way is left alone: no new timer
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::correct);
    EXPECT_EQ(game->banner->state(), FeedbackState::correct);
    time.advanceMs(1999);
    EXPECT_EQ(doneCalls, 0);
    time.advanceMs(1);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);
    time.advanceMs(10000);
    EXPECT_EQ(doneCalls, 1);
    // The game stays on screen: a further press repeats the success.
    game->press();
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 2);
}

TEST_F(ChemDoneCycleTest, CompletingDuringThePauseClearsWithoutDone)
{
    CycleGame* game = open();
    game->solved = true;
    game->press();
    time.advanceMs(1500);
    setCompleting(game, true);
    time.advanceMs(1500);
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ChemDoneCycleTest, WrongLastsFromTheLastPressAndAnAnswerClearsIt)
{
    CycleGame* game = open();
    game->press();
    EXPECT_EQ(game->banner->state(), FeedbackState::wrong);
    time.advanceMs(2000);
    game->press();
    time.advanceMs(2199);
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::wrong);
    time.advanceMs(1);
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);

    game->press();
    game->cycle.clearWrong();
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);

    // A success is never cleared by an answer, and a wrong press turns into it when solved.
    game->press();
    game->solved = true;
    game->press();
    game->cycle.clearWrong();
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::correct);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ChemDoneCycleTest, LeavingDuringThePauseStillFinishesAndLaterTimersDoNothing)
{
    CycleGame* game = open();
    game->solved = true;
    game->press();
    time.advanceMs(1000);
    delete root;
    EXPECT_EQ(doneCalls, 1);
    time.advanceMs(5000);
    EXPECT_EQ(doneCalls, 1);

    // A wrong pill's timer after the game has gone changes nothing either.
    game = open();
    game->press();
    delete root;
    time.advanceMs(5000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ChemDoneCycleTest, InsideAnExamBothOrdersOnlyReport)
{
    CycleGame* game = open(true);
    game->solved = true;
    game->press();
    game->pressExamFirst();
    game->solved = false;
    game->press();
    time.advanceMs(5000);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{2, 2}, {1, 3}, {1, 2}}));
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ChemDoneCycleTest, AnExplorationShowsItsHintInsteadOfRed)
{
    CycleGame* game = open();
    game->cycle.pressStandard(0, 5, false, FeedbackState::info);
    EXPECT_EQ(game->banner->state(), FeedbackState::info);
    game->cycle.clearWrong();
    EXPECT_EQ(game->cycle.feedback(), FeedbackState::none);
}

TEST(ZoomStageTest, ZoomsOnlyWhenTallEnough)
{
    const QSizeF design(760, 330);
    struct Row {
        const char* name;
        QSizeF available;
        double scale;
        QSizeF layout;
        QPointF offset;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {"grows at most 1.4", {1600, 900}, 1.4, design, {(1600 - 1064) / 2.0, (900 - 462) / 2.0}},
        {"narrow window shrinks", {380, 600}, 0.5, design, {0, (600 - 165) / 2.0}},
        {"exactly 400 high zooms", {760, 400}, 1.0, design, {0, 35}},
        {"short window unscaled", {1600, 399}, 1.0, {1600, 399}, {0, 0}},
        {"unbounded height unscaled", {500, inf}, 1.0, {500, 330}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto fit = ZoomStage::fitFor(design, row.available);
        EXPECT_NEAR(fit.scale, row.scale, 1e-9);
        EXPECT_NEAR(fit.layoutSize.width(), row.layout.width(), 1e-9);
        EXPECT_NEAR(fit.layoutSize.height(), row.layout.height(), 1e-9);
        EXPECT_NEAR(fit.offset.x(), row.offset.x(), 1e-9);
        EXPECT_NEAR(fit.offset.y(), row.offset.y(), 1e-9);
    }
}

TEST(ZoomStageTest, TheHostFollowsItsHeight)
{
    test_support::TestEnv env;
    auto* stage = new QGraphicsWidget;
    ZoomStage host(QSizeF(760, 340), stage);
    host.resize(1064, 476);
    EXPECT_NEAR(host.contentScale(), 1.4, 1e-9);
    EXPECT_EQ(stage->size(), QSizeF(760, 340));
    host.resize(1064, 380);
    EXPECT_DOUBLE_EQ(host.contentScale(), 1.0);
    EXPECT_EQ(stage->size(), QSizeF(1064, 380));
}

}  // namespace
}  // namespace zirvel
