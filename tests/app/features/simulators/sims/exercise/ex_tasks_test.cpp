#include "app/features/simulators/sims/exercise/model/ex_tasks.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirvel::exercise {
namespace {

// The screen's fields with their models, as the checks read them.
struct Fixture {
    ExRun run{ExActivity::sprint, 30, ExPerson::untrained};
    std::vector<ExTrial> trials;
    ExCell cell;
    ExPulseLab a{ExPerson::trained};
    ExPulseLab b{ExPerson::untrained};
    ExTaskFields f;

    Fixture()
    {
        f.activity = ExActivity::sprint;
        f.run = &run;
        f.trials = &trials;
        f.cell = &cell;
        f.measured = &b;
        f.labA = &a;
        f.labB = &b;
    }
    ExCheck check(ExTask task) const { return exCheckTask(task, f); }
    void startRun()
    {
        f.lockedWhich = f.guessWhich;
        f.lockedWhy = f.guessWhy;
        run.start();
    }
};

std::optional<ExHint> hintOf(const ExCheck& c)
{
    return c.hint;
}

TEST(ExTasksTest, SlugChoosesTheModeAndTheSprint)
{
    struct Case {
        const char* slug;
        ExMode mode;
        bool sprint;
    } const cases[] = {
        {"bio-bulchin-ajil", ExMode::muscle, false},
        {"Bio-Tsohilt-Hemjee", ExMode::pulse, false},
        {"bulchin-tsohilt", ExMode::muscle, false},
        {"bio-energi-zartsuulalt", ExMode::exercise, true},
        {"bio-dasgal", ExMode::exercise, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        EXPECT_EQ(exModeForSlug(QString::fromLatin1(c.slug)), c.mode);
        EXPECT_EQ(exSprintForSlug(QString::fromLatin1(c.slug)), c.sprint);
    }
}

TEST(ExTasksTest, DebtGuessLocksAtTheStartAndSolvesWhenBreathingIsRecorded)
{
    {
        Fixture x;
        x.f.activity = ExActivity::jog;
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::chooseSprint);
        x.f.activity = ExActivity::sprint;
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::guessFirst);
        x.f.guessWhich = ExGuessWhich::breathing;
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::guessFirst);
        x.startRun();  // one guess only
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::startedUnguessed);
        x.f.guessWhy = ExGuessWhy::repay;  // too late for this run
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::startedUnguessed);
    }
    {
        Fixture x;
        x.f.guessWhich = ExGuessWhich::breathing;
        x.f.guessWhy = ExGuessWhy::repay;
        EXPECT_EQ(hintOf(x.check(ExTask::debt)), ExHint::pressStart);
        x.startRun();
        // Changing the guess afterwards does not change what was locked.
        x.f.guessWhich = ExGuessWhich::demand;
        int solvedAt = -1;
        while (x.run.phase != ExPhase::done && solvedAt < 0) {
            x.run.step();
            const ExCheck c = x.check(ExTask::debt);
            if (c.ok)
                solvedAt = static_cast<int>(x.run.time);
            else
                EXPECT_EQ(c.hint, ExHint::watchTwoMinutes);
        }
        EXPECT_EQ(solvedAt, 30 + 120);
        EXPECT_EQ(exGuessOutcome(x.f), ExGuessOutcome::right);
    }
    {
        Fixture x;
        x.f.guessWhich = ExGuessWhich::demand;
        x.f.guessWhy = ExGuessWhy::repay;
        x.startRun();
        while (!x.run.brAfter2)
            x.run.step();
        EXPECT_EQ(x.check(ExTask::debt), (ExCheck{false, ExHint::guessAgain, 20, 0}));
        EXPECT_EQ(exGuessOutcome(x.f), ExGuessOutcome::wrong);
    }
}

ExTrial trialOf(ExActivity activity, int duration, ExPerson person)
{
    ExRun run(activity, duration, person);
    run.start();
    while (run.phase == ExPhase::exercise)
        run.step();
    return run.trial();
}

TEST(ExTasksTest, ThresholdNeedsAnUntrainedJogAndFastRunOfThreeMinutes)
{
    const ExTrial jog = trialOf(ExActivity::jog, 180, ExPerson::untrained);
    const ExTrial fast = trialOf(ExActivity::fast, 180, ExPerson::untrained);
    const ExTrial exhausted = trialOf(ExActivity::fast, 360, ExPerson::untrained);
    const ExTrial shortFast = trialOf(ExActivity::fast, 60, ExPerson::untrained);
    const ExTrial trainedJog = trialOf(ExActivity::jog, 180, ExPerson::trained);
    ExTrial trainedFast = trialOf(ExActivity::fast, 180, ExPerson::trained);
    trainedFast.lacticPct = 30;  // even a high reading of a trained trial never counts
    struct Case {
        const char* name;
        std::vector<ExTrial> trials;
        std::optional<ExHint> hint;
    } const cases[] = {
        {"none", {}, ExHint::jogThreeMinutes},
        {"jog then fast", {jog, fast}, std::nullopt},
        {"fast then jog", {fast, jog}, std::nullopt},
        {"jog and an exhausted run", {jog, exhausted}, std::nullopt},
        {"fast only", {fast}, ExHint::nowJog},
        {"jog only", {jog}, ExHint::nowFast},
        {"a minute's fast run", {jog, shortFast}, ExHint::nowFast},
        {"trained trials", {trainedJog, trainedFast}, ExHint::jogThreeMinutes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        x.trials = c.trials;
        const ExCheck check = x.check(ExTask::threshold);
        EXPECT_EQ(check.ok, !c.hint);
        EXPECT_EQ(check.hint, c.hint);
    }
    Fixture trained;
    trained.f.person = ExPerson::trained;
    trained.trials = {jog, fast};
    EXPECT_EQ(hintOf(trained.check(ExTask::threshold)), ExHint::chooseUntrained);
}

TEST(ExTasksTest, MuscleSolvesOnlyWhenLacticAcidAppearedAndWasCleared)
{
    Fixture x;
    EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::lowerOxygen);
    x.cell.o2 = 0.2;
    EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::contract);
    x.cell.setWorking(true);
    while (!(x.cell.lactic > 5 && x.cell.anaerobicCount > 2))
        x.cell.advance(1.0 / 60);
    x.f.sawLactic = true;
    EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::nowRest);
    x.cell.setWorking(false);
    EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::raiseOxygen);
    x.cell.o2 = 0.5;
    EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::waitCleared);
    int frames = 0;
    while (!x.check(ExTask::muscle).ok && frames++ < 6000) {
        EXPECT_EQ(hintOf(x.check(ExTask::muscle)), ExHint::waitCleared);
        x.cell.advance(1.0 / 60);
    }
    EXPECT_EQ(x.cell.lactic, 0);
    EXPECT_GT(x.cell.cleared, 0);
}

TEST(ExTasksTest, RecoveryNeedsTappedCountsBeforeAndAfterTheRun)
{
    Fixture x;
    ExPulseLab& lab = x.b;
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::startCounting);
    lab.autoCount();  // the friend's rest count does not count for this task
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::startCounting);
    lab.restCounts.push_back(ExCount{18, 22, true});
    lab.lastCount = lab.restCounts.back();
    lab.restCounts.pop_back();
    EXPECT_EQ(x.check(ExTask::recovery), (ExCheck{false, ExHint::countMissed, 18, 22}));
    lab.restCounts.push_back(ExCount{18, 18, true});
    lab.lastCount = lab.restCounts.back();
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::runFourMinutes);
    lab.doRun();
    // The friend alone, minute after minute, never solves it.
    for (int k = 0; k < 9; ++k)
        lab.autoCount();
    ASSERT_TRUE(lab.recoveredMinute());
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::countAfterByHand);
    // One tapped after-run count, and the friend's counts give the minute.
    lab.afterCounts[0].byHand = true;
    EXPECT_TRUE(x.check(ExTask::recovery).ok);
    // Tapped but not yet back at rest: go on, or start over once the table is full.
    lab.afterCounts.erase(8);
    lab.minute = 8;
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::keepCounting);
    lab.minute = 9;
    EXPECT_EQ(hintOf(x.check(ExTask::recovery)), ExHint::newMeasure);
}

TEST(ExTasksTest, CompareNeedsTheTrainedBackFirst)
{
    const auto measured = [](ExPulseLab& lab) {
        lab.autoCount();
        lab.doRun();
        for (int k = 0; k < 9; ++k)
            lab.autoCount();
    };
    Fixture x;
    EXPECT_EQ(hintOf(x.check(ExTask::compare)), ExHint::measureBoth);
    measured(x.b);
    EXPECT_EQ(hintOf(x.check(ExTask::compare)), ExHint::measureA);
    Fixture y;
    measured(y.a);
    EXPECT_EQ(hintOf(y.check(ExTask::compare)), ExHint::measureB);
    measured(y.b);
    EXPECT_EQ(y.a.recoveredMinute(), 4);
    EXPECT_EQ(y.b.recoveredMinute(), 8);
    EXPECT_TRUE(y.check(ExTask::compare).ok);
    // Counts that bring A back no sooner than B.
    y.b.afterCounts[4] = ExCount{18, 18, true};
    EXPECT_EQ(hintOf(y.check(ExTask::compare)), ExHint::newMeasure);
}

TEST(ExTasksTest, CycleResumesAtTheFirstUnsolvedOfTheFirstFour)
{
    ExTaskCycle cycle;
    EXPECT_FALSE(cycle.current());
    EXPECT_EQ(cycle.toggle(), ExTask::debt);
    EXPECT_TRUE(cycle.solve());
    EXPECT_FALSE(cycle.solve());  // one ding per task
    EXPECT_EQ(cycle.next(), ExTask::threshold);
    EXPECT_EQ(cycle.next(), ExTask::muscle);  // skipped, not solved
    EXPECT_TRUE(cycle.solve());
    EXPECT_EQ(cycle.toggle(), std::nullopt);
    EXPECT_FALSE(cycle.current());
    EXPECT_EQ(cycle.toggle(), ExTask::threshold);
    cycle.solve();
    EXPECT_EQ(cycle.next(), ExTask::muscle);
    EXPECT_EQ(cycle.next(), ExTask::recovery);
    cycle.solve();
    EXPECT_EQ(cycle.next(), ExTask::compare);
    cycle.solve();
    EXPECT_EQ(cycle.next(), std::nullopt);
    EXPECT_TRUE(cycle.allDone);
    EXPECT_FALSE(cycle.current());
    cycle.toggle();
    EXPECT_EQ(cycle.toggle(), ExTask::compare);  // the first four solved: the fifth again
    EXPECT_EQ(cycle.restart(), ExTask::debt);
    EXPECT_TRUE(cycle.solvedTasks.empty());
    EXPECT_EQ(cycle.current(), ExTask::debt);
}

TEST(ExTasksTest, TaskModesAndDurations)
{
    EXPECT_EQ(exTaskMode(ExTask::debt), ExMode::exercise);
    EXPECT_EQ(exTaskMode(ExTask::threshold), ExMode::exercise);
    EXPECT_EQ(exTaskMode(ExTask::muscle), ExMode::muscle);
    EXPECT_EQ(exTaskMode(ExTask::recovery), ExMode::pulse);
    EXPECT_EQ(exTaskMode(ExTask::compare), ExMode::pulse);
    EXPECT_EQ(exDurations(ExActivity::sprint), (std::vector<int>{10, 30, 60}));
    EXPECT_EQ(exDurations(ExActivity::walk), (std::vector<int>{60, 180, 360}));
}

}  // namespace
}  // namespace zirvel::exercise
