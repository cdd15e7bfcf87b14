#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <memory>

namespace zirvel::biokit {
namespace {

class BioDoneFlowTest : public ::testing::Test {
protected:
    platform::time::FakeTime time;
    int updates = 0;
    int cleared = 0;
    int done = 0;
    bool busy = false;
    std::unique_ptr<BioDoneFlow> flow = std::make_unique<BioDoneFlow>(
        BioDoneFlow::Hooks{[this] { ++updates; }, [this] { ++cleared; }});

    void finish()
    {
        flow->finishCorrect([this] { ++done; }, [this] { return busy; });
    }
};

TEST_F(BioDoneFlowTest, WrongBannerLastsAndRestarts)
{
    flow->showWrong();
    EXPECT_EQ(flow->feedback(), FeedbackState::wrong);
    time.advanceMs(2000);
    flow->showWrong();  // a second wrong check restarts the 2200 ms
    time.advanceMs(2199);
    EXPECT_EQ(flow->feedback(), FeedbackState::wrong);
    EXPECT_EQ(cleared, 0);
    time.advanceMs(1);
    EXPECT_EQ(flow->feedback(), FeedbackState::none);
    EXPECT_EQ(cleared, 1);
}

TEST_F(BioDoneFlowTest, CorrectionClearsAtOnceAndTheOldTimerNeverFires)
{
    flow->showWrong();
    const int before = updates;
    flow->clearWrong();
    EXPECT_EQ(flow->feedback(), FeedbackState::none);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(updates, before);  // the host's own update carries it
    time.advanceMs(5000);
    EXPECT_EQ(cleared, 1);

    // Outside the wrong state a correction changes nothing.
    flow->flashCorrect(bioStepCorrect());
    flow->clearWrong();
    EXPECT_EQ(flow->feedback(), FeedbackState::correct);
    EXPECT_EQ(cleared, 1);
}

TEST_F(BioDoneFlowTest, StepFlashShowsItsTextBriefly)
{
    flow->flashCorrect(bioStepCorrect());
    EXPECT_EQ(flow->feedbackText(), QStringLiteral("Зөв!"));
    time.advanceMs(1099);
    EXPECT_EQ(flow->feedback(), FeedbackState::correct);
    time.advanceMs(1);
    EXPECT_EQ(flow->feedback(), FeedbackState::none);
    EXPECT_FALSE(flow->solved());
}

TEST_F(BioDoneFlowTest, FinishCallsDoneAfterThreeSecondsUnlessBusy)
{
    finish();
    EXPECT_TRUE(flow->solved());
    EXPECT_FALSE(flow->feedbackText());
    time.advanceMs(2999);
    EXPECT_EQ(done, 0);
    time.advanceMs(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(flow->solved());

    busy = true;
    finish();
    time.advanceMs(3000);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(flow->solved());  // DONE can be pressed again
}

TEST_F(BioDoneFlowTest, LeavingDuringTheFinishHandsItOver)
{
    finish();
    time.advanceMs(1000);
    flow.reset();
    EXPECT_EQ(done, 1);
    time.advanceMs(5000);
    EXPECT_EQ(done, 1);

    // A wrong banner pending when the game leaves fires nothing.
    flow = std::make_unique<BioDoneFlow>(
        BioDoneFlow::Hooks{[this] { ++updates; }, [this] { ++cleared; }});
    flow->showWrong();
    flow.reset();
    time.advanceMs(5000);
    EXPECT_EQ(cleared, 0);
}

TEST_F(BioDoneFlowTest, ReviewReplacesThePendingFinish)
{
    finish();
    flow->finishWithReview();
    EXPECT_TRUE(flow->reviewing());
    EXPECT_TRUE(flow->solved());
    EXPECT_EQ(flow->feedback(), FeedbackState::none);
    time.advanceMs(5000);
    flow.reset();
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace zirvel::biokit
