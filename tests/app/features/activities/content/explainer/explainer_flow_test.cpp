#include "app/features/activities/content/explainer/explainer_flow.h"

#include "support/test_env.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zirvel {
namespace {

using namespace std::chrono_literals;

class ExplainerFlowTest : public ::testing::Test {
protected:
    ExplainerFlow& open(int count, bool exam = false)
    {
        inExam = exam;
        flow = std::make_unique<ExplainerFlow>(
            count, 5200ms,
            ExplainerFlow::Hooks{.inExam = [this] { return inExam; },
                                 .report = [this](int c, int t) { reports.emplace_back(c, t); },
                                 .completing = [this] { return completing; },
                                 .onDone = [this] { ++doneCalls; },
                                 .stepChanged = [this] { ++stepChanges; },
                                 .feedbackChanged = {}});
        return *flow;
    }
    // Fake time until the step changes, in ms from now (-1 when it does not within `limit`).
    qint64 msUntilNextStep(qint64 limit = 20000)
    {
        const int from = flow->step();
        for (qint64 ms = 1; ms <= limit; ++ms) {
            time.advanceMs(1);
            if (flow->step() != from)
                return ms;
        }
        return -1;
    }

    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    std::unique_ptr<ExplainerFlow> flow;
    bool inExam = false;
    bool completing = false;
    int doneCalls = 0;
    int stepChanges = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(ExplainerFlowTest, UntouchedWalksOneStepPerWaitAndStopsFullOnTheLast)
{
    ExplainerFlow& f = open(4);
    qint64 at = 0;
    for (int k = 1; k < 4; ++k) {
        at += msUntilNextStep();
        EXPECT_EQ(f.step(), k);
        // Each wait counts from its first frame, so each step may come one 60 Hz frame late.
        EXPECT_GE(at, 5200 * k) << k;
        EXPECT_LE(at, 5200 * k + 17 * k) << k;
    }
    EXPECT_TRUE(f.isLast());
    EXPECT_EQ(f.autoProgress(), 1.0);
    EXPECT_EQ(msUntilNextStep(30000), -1);
    EXPECT_EQ(f.step(), 3);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ExplainerFlowTest, ProgressFillsDuringTheWait)
{
    ExplainerFlow& f = open(3);
    time.advanceMs(2600);
    EXPECT_NEAR(f.autoProgress(), 0.5, 0.01);
}

TEST_F(ExplainerFlowTest, OneStepFinishesOnTheFirstDoneAfterThreeSeconds)
{
    ExplainerFlow& f = open(1);
    EXPECT_TRUE(f.isLast());
    EXPECT_EQ(f.autoProgress(), 1.0);
    f.pressDone();
    EXPECT_EQ(f.feedback(), FeedbackState::correct);
    time.advanceMs(2999);
    EXPECT_EQ(doneCalls, 0);
    time.advanceMs(1);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
    time.advanceMs(10000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ExplainerFlowTest, EarlyDoneHintsMovesOnAndRestartsTheWait)
{
    ExplainerFlow& f = open(4);
    time.advanceMs(1000);
    f.pressDone();
    EXPECT_EQ(f.step(), 1);
    EXPECT_EQ(f.feedback(), FeedbackState::info);
    time.advanceMs(1599);
    EXPECT_EQ(f.feedback(), FeedbackState::info);
    time.advanceMs(1);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
    const qint64 next = 2600 + msUntilNextStep();
    EXPECT_EQ(f.step(), 2);
    EXPECT_GE(next, 6200);
    EXPECT_LE(next, 6240);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ExplainerFlowTest, ASecondEarlyDoneRestartsTheHint)
{
    ExplainerFlow& f = open(5);
    f.pressDone();
    time.advanceMs(1000);
    f.pressDone();
    time.advanceMs(1000);
    EXPECT_EQ(f.feedback(), FeedbackState::info);
    EXPECT_EQ(f.step(), 2);
    time.advanceMs(600);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
}

TEST_F(ExplainerFlowTest, AfterTheEndWasReachedDoneOnTheFirstStepFinishes)
{
    ExplainerFlow& f = open(3);
    f.go(2);
    f.go(0);
    EXPECT_EQ(f.maxSeen(), 2);
    f.pressDone();
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.feedback(), FeedbackState::correct);
    // The finish holds the page still: no wait runs out under the green banner.
    time.advanceMs(2999);
    EXPECT_EQ(f.step(), 0);
    time.advanceMs(1);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ExplainerFlowTest, DoneDuringTheFinishIsIgnored)
{
    ExplainerFlow& f = open(1);
    f.pressDone();
    time.advanceMs(2000);
    f.pressDone();
    time.advanceMs(1000);
    EXPECT_EQ(doneCalls, 1);
    time.advanceMs(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(ExplainerFlowTest, LeavingDuringTheFinishHandsItOverOnceUnlessAlreadyRecording)
{
    {
        ExplainerFlow& f = open(1);
        f.pressDone();
        time.advanceMs(1500);
        f.handOver();
        EXPECT_EQ(doneCalls, 1);
        flow.reset();
        time.advanceMs(3000);
        EXPECT_EQ(doneCalls, 1);
    }
    {
        // Nothing pending (a hint, not a finish): handing over does nothing.
        ExplainerFlow& f = open(2);
        f.pressDone();
        f.handOver();
        time.advanceMs(5000);
        EXPECT_EQ(doneCalls, 1);
    }
    {
        // The screen is recording already: no second call, neither now nor later.
        ExplainerFlow& f = open(1);
        f.pressDone();
        time.advanceMs(1500);
        completing = true;
        f.handOver();
        time.advanceMs(3000);
        EXPECT_EQ(doneCalls, 1);
    }
}

TEST_F(ExplainerFlowTest, CompletingWhenThePauseEndsCallsNoDone)
{
    ExplainerFlow& f = open(1);
    f.pressDone();
    time.advanceMs(1500);
    completing = true;
    time.advanceMs(1500);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ExplainerFlowTest, InAnExamDoneWalksOnThenReportsEveryPressWithoutBannerOrDone)
{
    ExplainerFlow& f = open(3, true);
    f.pressDone();
    EXPECT_EQ(f.step(), 1);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
    EXPECT_TRUE(reports.empty());
    f.pressDone();
    f.pressDone();
    f.pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{3, 3}, {3, 3}}));
    time.advanceMs(10000);
    EXPECT_EQ(f.feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ExplainerFlowTest, MovesAreClampedAndTheLastStepGoesNowhere)
{
    ExplainerFlow& f = open(3);
    f.previous();
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(stepChanges, 0);
    f.go(99);
    EXPECT_EQ(f.step(), 2);
    f.next();
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(stepChanges, 1);
    f.go(-5);
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.maxSeen(), 2);
}

TEST_F(ExplainerFlowTest, ANewWaitTakesEffectFromTheNextRun)
{
    ExplainerFlow& f = open(4);
    time.advanceMs(1000);
    f.setAutoDuration(13000ms);
    // The running wait keeps its pace.
    const qint64 first = 1000 + msUntilNextStep();
    EXPECT_LE(first, 5240);
    const qint64 second = msUntilNextStep();
    EXPECT_GE(second, 13000);
    EXPECT_LE(second, 13040);
}

}  // namespace
}  // namespace zirvel
