#include "app/features/simulators/sims/exercise/model/ex_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace zirvel::exercise {
namespace {

using platform::time::FakeTime;

class ExControllerTest : public ::testing::Test {
protected:
    ExControllerTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }

    std::unique_ptr<ExController> make(const char* slug = "bio-dasgal")
    {
        auto c = std::make_unique<ExController>(QString::fromLatin1(slug),
                                                [this](LabSound s) { sounds.push_back(s); });
        QObject::connect(c.get(), &ExController::frameDone, [this] { ++frames; });
        return c;
    }
    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void run(double seconds) { time->advance(std::chrono::microseconds(qint64(seconds * 1e6))); }
    // Frame pulses until the condition holds; the real seconds it took, or −1 after `limit`.
    double until(const std::function<bool()>& done, double limit = 120)
    {
        const int hz = time->frameRate();
        for (int frame = 0; frame <= limit * hz; ++frame) {
            if (done())
                return double(frame) / hz;
            time->advance(std::chrono::microseconds(1000000 / hz));
        }
        return -1;
    }
    // Three accurate taps-free friend counts at rest, so the lab may run.
    static void countAtRest(ExController& c)
    {
        c.autoCount();
        ASSERT_TRUE(c.lab().restBpm());
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    int frames = 0;
};

TEST_F(ExControllerTest, TheSlugPicksTheModeAndTheRun)
{
    struct Case {
        const char* slug;
        ExMode mode;
        ExActivity activity;
        int duration;
    } const cases[] = {
        {"bio-dasgal-bie", ExMode::exercise, ExActivity::jog, 180},
        {"bio-energi-zartsuulalt", ExMode::exercise, ExActivity::sprint, 30},
        {"bio-bulchin-es", ExMode::muscle, ExActivity::jog, 180},
        {"bio-tsohilt-toolokh", ExMode::pulse, ExActivity::jog, 180},
        {"bio-bulchin-tsohilt", ExMode::muscle, ExActivity::jog, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        auto ex = make(c.slug);
        EXPECT_EQ(ex->mode(), c.mode);
        EXPECT_EQ(ex->run().activity, c.activity);
        EXPECT_EQ(ex->duration(), c.duration);
        EXPECT_EQ(ex->run().person, ExPerson::untrained);
        EXPECT_EQ(ex->run().phase, ExPhase::ready);
    }
}

TEST_F(ExControllerTest, ASprintRunsFiveRealSecondsAtEveryFrameRateAndFilesOneTrial)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        sounds.clear();
        auto ex = make("bio-energi");
        ex->action();
        ASSERT_TRUE(ex->playing());
        const double exercise = until([&] { return ex->run().phase != ExPhase::exercise; });
        // 29 steps after the first one, 6 a real second: 4.83 s. The first frame counts as
        // 1/60 s at every rate, and the carry may cross 1 a frame either side.
        EXPECT_NEAR(exercise, 29.0 / 6, 2.0 / hz + 1.0 / 60);
        ASSERT_EQ(ex->trials().size(), 1u);
        EXPECT_EQ(ex->trials()[0].activity, ExActivity::sprint);
        EXPECT_EQ(ex->trials()[0].seconds, 30);
        // The recovery plays at 30 simulated seconds a real second and ends with one ding.
        const double stopAt = *ex->run().stopAt;
        run(2);
        EXPECT_NEAR(ex->run().time - stopAt, 60, 2) << ex->run().time << " " << stopAt;
        ASSERT_GT(until([&] { return !ex->playing(); }), 0);
        EXPECT_EQ(ex->run().phase, ExPhase::done);
        EXPECT_EQ(dings(), 1);
        EXPECT_EQ(ex->trials().size(), 1u) << "the trial is filed once";
    }
}

TEST_F(ExControllerTest, TheMainButtonPausesContinuesAndStartsAFreshRunAfterTheEnd)
{
    auto ex = make();
    ex->setGuessWhich(ExGuessWhich::demand);
    ex->action();
    run(1);
    ex->action();
    EXPECT_FALSE(ex->playing());
    const double paused = ex->run().time;
    EXPECT_GT(paused, 20);
    run(1);
    EXPECT_EQ(ex->run().time, paused) << "a paused run waits";
    const double stride = ex->stride();
    ex->action();
    run(0.5);
    EXPECT_GT(ex->run().time, paused);
    EXPECT_NE(ex->stride(), stride) << "the runner moves while the run plays";
    ASSERT_GT(until([&] { return ex->run().phase == ExPhase::done; }, 200), 0);
    EXPECT_EQ(ex->lockedWhich(), ExGuessWhich::demand);
    EXPECT_FALSE(ex->lockedWhy());

    ex->setGuessWhy(ExGuessWhy::repay);
    ex->action();
    EXPECT_TRUE(ex->playing());
    EXPECT_EQ(ex->run().phase, ExPhase::exercise) << "one press after the end starts anew";
    EXPECT_EQ(ex->run().time, 0);
    EXPECT_EQ(ex->lockedWhy(), ExGuessWhy::repay) << "the guesses are copied at the start";
    ex->setGuessWhy(ExGuessWhy::working);
    EXPECT_EQ(ex->lockedWhy(), ExGuessWhy::repay);

    // A choice of activity, duration or person replaces the run; the current activity does not.
    ex->setActivity(ExActivity::jog);
    EXPECT_TRUE(ex->playing());
    ex->setActivity(ExActivity::sprint);
    EXPECT_FALSE(ex->playing());
    EXPECT_EQ(ex->run().phase, ExPhase::ready);
    EXPECT_EQ(ex->duration(), 30) << "the duration index is kept: 180 s becomes 30 s";
    EXPECT_FALSE(ex->lockedWhy());
    ex->setDurIndex(2);
    EXPECT_EQ(ex->duration(), 60);
}

TEST_F(ExControllerTest, OnlyTheShownModeMovesAndAnIdleCellCostsNothing)
{
    auto ex = make();
    ex->action();
    run(0.5);
    ex->setMode(ExMode::muscle);
    EXPECT_FALSE(ex->playing()) << "leaving exercise mode pauses the run";
    const double runTime = ex->run().time;
    frames = 0;
    run(1);
    EXPECT_EQ(frames, 0) << "a resting, empty cell repaints nothing";
    EXPECT_NEAR(ex->cell().time, 1, 0.02);
    EXPECT_EQ(ex->run().time, runTime);
    EXPECT_EQ(ex->lab(ExPerson::untrained).clock, 0);

    ex->setOxygen(0.2);
    ex->action();
    ASSERT_GT(until([&] { return ex->sawLactic(); }, 30), 0);
    EXPECT_GT(ex->cell().lactic, 5);
    EXPECT_GT(ex->cell().anaerobicCount, 2);
    EXPECT_GT(frames, 0);
    ex->resetCell();
    EXPECT_FALSE(ex->sawLactic());
    EXPECT_EQ(ex->cell().o2, 0.2) << "starting over keeps the oxygen";

    ex->setMode(ExMode::pulse);
    ex->setMode(ExMode::exercise);
    EXPECT_EQ(ex->run().time, runTime);
    EXPECT_EQ(ex->run().phase, ExPhase::exercise) << "the run keeps its state, paused";
}

TEST_F(ExControllerTest, ThePulseRunCountsDownAndTheCountsDing)
{
    auto ex = make("bio-tsohilt");
    EXPECT_FALSE(ex->canStartRun()) << "no rest count yet";
    // A count by hand with no taps is off by many beats: no ding for a friend's count either.
    ex->action();
    EXPECT_TRUE(ex->lab().counting);
    EXPECT_FALSE(ex->actionEnabled());
    ex->setWho(ExPerson::trained);
    EXPECT_EQ(ex->who(), ExPerson::untrained) << "the person stays while the lab counts";
    ASSERT_GT(until([&] { return !ex->lab().counting; }, 20), 0);
    EXPECT_EQ(dings(), 1) << "a count by hand closing rings";
    ASSERT_TRUE(ex->lab().lastCount);
    EXPECT_FALSE(ex->lab().lastCount->accurate());
    countAtRest(*ex);
    EXPECT_EQ(dings(), 1) << "the friend's count does not ring";

    ex->startRun();
    EXPECT_EQ(ex->runCountdown(), kExRunCountdown);
    EXPECT_FALSE(ex->actionEnabled());
    EXPECT_FALSE(ex->canAutoCount());
    EXPECT_FALSE(ex->canResetLab());
    const double countdown = until([&] { return ex->lab().ran; }, 5);
    EXPECT_NEAR(countdown, 1.5, 1.5 / 60);
    EXPECT_EQ(ex->lab().minute, 0);
    EXPECT_TRUE(ex->actionEnabled());

    // B may be chosen during the countdown, which then runs B's lab: B cannot run yet.
    ex->setWho(ExPerson::trained);
    countAtRest(*ex);
    ex->startRun();
    ex->setWho(ExPerson::untrained);
    run(2);
    EXPECT_EQ(ex->runCountdown(), 0);
    EXPECT_FALSE(ex->lab(ExPerson::trained).ran);
    EXPECT_TRUE(ex->lab(ExPerson::untrained).ran);
}

TEST_F(ExControllerTest, FriendsCountsAtEveryMinuteSolveTheComparison)
{
    auto ex = make("bio-tsohilt");
    ex->toggleTasks();
    while (ex->taskIndex() < int(ExTask::compare))
        ex->nextTask();
    ASSERT_EQ(ex->currentTask(), ExTask::compare);
    EXPECT_EQ(ex->mode(), ExMode::pulse);
    for (const ExPerson p : {ExPerson::trained, ExPerson::untrained}) {
        ex->setWho(p);
        countAtRest(*ex);
        ex->startRun();
        ASSERT_GT(until([&] { return ex->lab().ran; }, 5), 0);
        while (ex->canAutoCount() && !ex->taskSolved())
            ex->autoCount();
    }
    EXPECT_EQ(ex->lab(ExPerson::trained).recoveredMinute(), 4);
    EXPECT_EQ(ex->lab(ExPerson::untrained).recoveredMinute(), 8);
    EXPECT_TRUE(ex->taskSolved());
    EXPECT_EQ(dings(), 1);
    ex->nextTask();
    EXPECT_TRUE(ex->allTasksDone());
    EXPECT_FALSE(ex->currentTask());
}

TEST_F(ExControllerTest, EnteringTheFirstTwoTasksPresetsTheRun)
{
    struct Case {
        const char* name;
        ExPerson person;
        ExActivity activity;
        ExTask task;
        ExPerson wantPerson;
        ExActivity wantActivity;
        int wantDuration;
    } const cases[] = {
        {"debt from a jog", ExPerson::untrained, ExActivity::jog, ExTask::debt, ExPerson::untrained,
         ExActivity::sprint, 30},
        {"debt keeps a trained sprint", ExPerson::trained, ExActivity::sprint, ExTask::debt,
         ExPerson::trained, ExActivity::sprint, 10},
        {"threshold from a sprint", ExPerson::untrained, ExActivity::sprint, ExTask::threshold,
         ExPerson::untrained, ExActivity::jog, 180},
        {"threshold from a trained walk", ExPerson::trained, ExActivity::walk, ExTask::threshold,
         ExPerson::untrained, ExActivity::jog, 180},
        {"threshold keeps an untrained walk", ExPerson::untrained, ExActivity::walk,
         ExTask::threshold, ExPerson::untrained, ExActivity::walk, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ex = make("bio-bulchin");
        // The threshold task is reached from the debt task, whose choices may be changed first.
        const auto choose = [&] {
            ex->setActivity(c.activity);
            ex->setPerson(c.person);
            ex->setDurIndex(0);
        };
        if (c.task == ExTask::debt)
            choose();
        ex->toggleTasks();
        if (c.task == ExTask::threshold) {
            choose();
            ex->nextTask();
        }
        ASSERT_EQ(ex->currentTask(), c.task);
        EXPECT_EQ(ex->mode(), ExMode::exercise);
        EXPECT_EQ(ex->person(), c.wantPerson);
        EXPECT_EQ(ex->activity(), c.wantActivity);
        EXPECT_EQ(ex->duration(), c.wantDuration);
    }
}

TEST_F(ExControllerTest, TheDebtTaskSolvesInTheFrameThatRecordsTheBreathingTwoMinutesOn)
{
    auto ex = make();
    ex->toggleTasks();
    ASSERT_EQ(ex->currentTask(), ExTask::debt);
    EXPECT_EQ(ex->activity(), ExActivity::sprint);
    EXPECT_EQ(ex->duration(), 30);
    EXPECT_EQ(ex->check()->hint, ExHint::guessFirst);
    ex->setGuessWhich(ExGuessWhich::breathing);
    ex->action();
    EXPECT_EQ(ex->check()->hint, ExHint::startedUnguessed) << "started with one guess only";
    ex->setActivity(ExActivity::jog);
    ex->setActivity(ExActivity::sprint);
    ex->setGuessWhy(ExGuessWhy::repay);
    EXPECT_EQ(ex->check()->hint, ExHint::pressStart);
    ex->action();
    bool solvedWithTheBreathing = false;
    QObject::connect(ex.get(), &ExController::frameDone, [&] {
        if (ex->taskSolved() && !solvedWithTheBreathing)
            solvedWithTheBreathing =
                ex->run().brAfter2 && ex->run().time == *ex->run().stopAt + 120;
    });
    ASSERT_GT(until([&] { return ex->taskSolved(); }), 0);
    EXPECT_TRUE(solvedWithTheBreathing);
    EXPECT_EQ(dings(), 1);
    EXPECT_EQ(ex->guessOutcome(), ExGuessOutcome::right);
}

TEST_F(ExControllerTest, TheThresholdTaskNeedsAnUntrainedJogAndFastRun)
{
    time->setFrameRate(30);
    auto ex = make();
    ex->toggleTasks();
    ex->nextTask();
    ASSERT_EQ(ex->currentTask(), ExTask::threshold);
    EXPECT_EQ(ex->check()->hint, ExHint::jogThreeMinutes);
    const auto runToStop = [&] {
        ex->action();
        ASSERT_GT(until([&] { return ex->run().phase != ExPhase::exercise; }), 0);
    };
    ex->setActivity(ExActivity::fast);
    runToStop();
    EXPECT_EQ(ex->check()->hint, ExHint::nowJog);
    ex->setPerson(ExPerson::trained);
    EXPECT_EQ(ex->check()->hint, ExHint::chooseUntrained);
    ex->setActivity(ExActivity::jog);
    runToStop();
    EXPECT_FALSE(ex->taskSolved()) << "a trained person's jog does not count";
    ex->setPerson(ExPerson::untrained);
    runToStop();
    EXPECT_TRUE(ex->taskSolved());
    ASSERT_EQ(ex->trials().size(), 3u);
    EXPECT_LT(ex->trials()[2].lacticPct, 5);
    EXPECT_GE(ex->trials()[0].lacticPct, 20);
}

TEST_F(ExControllerTest, TheLayoutKeyFollowsModeAndTasksButNotTheFrames)
{
    auto ex = make();
    const quint64 start = ex->layoutKey();
    ex->action();
    run(1);
    EXPECT_EQ(ex->layoutKey(), start);
    ex->toggleTasks();
    const quint64 debt = ex->layoutKey();
    EXPECT_NE(debt, start);
    ex->setMode(ExMode::muscle);
    EXPECT_NE(ex->layoutKey(), debt);
    ex->toggleTasks();
    ex->toggleTasks();
    EXPECT_EQ(ex->mode(), ExMode::exercise) << "turning tasks on again enters the open task";
}

}  // namespace
}  // namespace zirvel::exercise
