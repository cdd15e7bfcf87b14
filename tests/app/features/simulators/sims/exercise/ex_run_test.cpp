#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include <gtest/gtest.h>

#include <string>

namespace zirvel::exercise {
namespace {

// Started, stepped through the exercise and on to the end of recovery.
ExRun finishedRun(ExActivity activity, int duration, ExPerson person)
{
    ExRun run(activity, duration, person);
    run.start();
    for (int i = 0; i < 5000 && run.phase != ExPhase::done; ++i)
        run.step();
    return run;
}

struct ReferenceRun {
    std::string name;
    ExPerson person;
    ExActivity activity;
    int duration;
    double lacticAtStop;  // percent of the limit
    double hrAfter2;
    double brAfter2;
    double recoveredAfter;  // seconds from the stop
    double endAfter;
};

TEST(ExRunTest, ReferenceRunsStopRecoverAndEndAtTheirTimes)
{
    const ReferenceRun runs[] = {
        {"trained walk", ExPerson::trained, ExActivity::walk, 180, 0, 56.8, 15.4, 199, 286},
        {"trained jog", ExPerson::trained, ExActivity::jog, 180, 0, 67.3, 16.1, 258, 344},
        {"trained fast", ExPerson::trained, ExActivity::fast, 180, 11.1, 78.5, 16.8, 289, 375},
        {"trained sprint", ExPerson::trained, ExActivity::sprint, 30, 42.2, 85.3, 19.9, 341, 427},
        {"untrained walk", ExPerson::untrained, ExActivity::walk, 180, 0, 79.2, 15.6, 230, 327},
        {"untrained jog", ExPerson::untrained, ExActivity::jog, 180, 1.6, 94.0, 16.5, 297, 395},
        {"untrained fast", ExPerson::untrained, ExActivity::fast, 180, 58.3, 111.7, 21.0, 459,
         557},
        {"untrained sprint", ExPerson::untrained, ExActivity::sprint, 30, 46.5, 104.2, 20.5, 439,
         537},
    };
    for (const ReferenceRun& ref : runs) {
        SCOPED_TRACE(ref.name);
        ExRun run(ref.activity, ref.duration, ref.person);
        run.start();
        while (run.phase == ExPhase::exercise)
            run.step();
        EXPECT_NEAR(run.lacticPct(), ref.lacticAtStop, 0.05);
        ASSERT_TRUE(run.stopAt);
        EXPECT_EQ(*run.stopAt, ref.duration);
        EXPECT_FALSE(run.exhausted);
        if (ref.lacticAtStop == 0)
            EXPECT_EQ(run.lactic, 0);
        while (run.phase != ExPhase::done)
            run.step();
        ASSERT_TRUE(run.hrAfter2 && run.brAfter2 && run.recoveredAt);
        EXPECT_NEAR(*run.hrAfter2, ref.hrAfter2, 0.05);
        EXPECT_NEAR(*run.brAfter2, ref.brAfter2, 0.05);
        EXPECT_EQ(*run.recoveredAt - *run.stopAt, ref.recoveredAfter);
        EXPECT_EQ(run.time - *run.stopAt, ref.endAfter);
        // One sample every 5 s and one at the end.
        ASSERT_FALSE(run.samples.empty());
        EXPECT_EQ(run.samples.back().time, run.time);
        EXPECT_EQ(run.samples[1].time, 5);
    }
}

TEST(ExRunTest, FirstStepSplitsTheDemandBetweenTheSupplies)
{
    ExRun jog(ExActivity::jog, 180, ExPerson::untrained);
    jog.start();
    ASSERT_EQ(jog.samples.size(), 1u);
    EXPECT_EQ(jog.samples[0].time, 0);
    EXPECT_EQ(jog.samples[0].hr, 70);
    EXPECT_EQ(jog.samples[0].br, 15);
    EXPECT_EQ(jog.samples[0].lacticPct, 0);
    EXPECT_EQ(jog.samples[0].aerobicShare, 1);
    jog.step();
    EXPECT_NEAR(jog.aerobicRate, 1.1639, 5e-5);
    EXPECT_NEAR(jog.pcRate, 4.8361, 5e-5);
    EXPECT_EQ(jog.anaerobicRate, 0);
    const ExShares s = jog.shares();
    EXPECT_NEAR(s.pc, 0.806, 5e-4);
    EXPECT_EQ(s.anaerobic, 0);
    EXPECT_NEAR(s.aerobic, 0.194, 5e-4);

    ExRun sprint(ExActivity::sprint, 30, ExPerson::untrained);
    sprint.start();
    sprint.step();
    EXPECT_EQ(sprint.pcRate, 12);
    EXPECT_NEAR(sprint.anaerobicRate, 4.80, 5e-3);
}

TEST(ExRunTest, LacticLimitEndsOnlyTheUntrainedFastRun)
{
    ExRun untrained(ExActivity::fast, 360, ExPerson::untrained);
    untrained.start();
    while (untrained.phase == ExPhase::exercise)
        untrained.step();
    EXPECT_TRUE(untrained.exhausted);
    EXPECT_EQ(*untrained.stopAt, 347);
    EXPECT_EQ(untrained.lactic, 800);
    // The peak read by the charts stays at the limit too.
    EXPECT_EQ(untrained.peakLactic, 800);
    EXPECT_LE(untrained.peakDebt, 870);

    ExRun trained(ExActivity::fast, 360, ExPerson::trained);
    trained.start();
    while (trained.phase == ExPhase::exercise)
        trained.step();
    EXPECT_FALSE(trained.exhausted);
    EXPECT_EQ(*trained.stopAt, 360);
}

TEST(ExRunTest, WalkingNeverMakesLacticAcid)
{
    for (const ExPerson person : {ExPerson::trained, ExPerson::untrained}) {
        const ExRun run = finishedRun(ExActivity::walk, 1200, person);
        EXPECT_EQ(run.peakLactic, 0);
    }
}

TEST(ExRunTest, CallsOutsideTheirPhaseChangeNothing)
{
    ExRun run(ExActivity::jog, 10, ExPerson::trained);
    run.step();
    run.stopNow();
    EXPECT_EQ(run.phase, ExPhase::ready);
    EXPECT_EQ(run.time, 0);
    EXPECT_TRUE(run.samples.empty());
    run.start();
    run.start();
    EXPECT_EQ(run.samples.size(), 1u);
    run.stopNow();
    EXPECT_EQ(run.phase, ExPhase::recovery);
    EXPECT_EQ(*run.stopAt, 0);
    run.stopNow();
    EXPECT_EQ(*run.stopAt, 0);
    while (run.phase != ExPhase::done)
        run.step();
    const double end = run.time;
    const size_t samples = run.samples.size();
    run.step();
    EXPECT_EQ(run.time, end);
    EXPECT_EQ(run.samples.size(), samples);
    // Recovery never outlasts the stop by more than 1230 s.
    EXPECT_LE(end, 1230);
}

TEST(ExRunTest, CardiacOutputGrowsWithTheStrokeVolumeUpToItsCap)
{
    struct Case {
        const char* name;
        ExPerson person;
        double rate;
        double litres;
    } const cases[] = {
        {"untrained at rest", ExPerson::untrained, 80, 5.6},
        {"trained at rest", ExPerson::trained, 60, 6.0},
        {"trained at the cap", ExPerson::trained, 185, 27.75},
        {"untrained at the cap", ExPerson::untrained, 190, 22.8},
        {"trained on the rise", ExPerson::trained, 140, 140 * 150 / 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(exCardiacOutput(c.person, c.rate), c.litres, 1e-12);
    }
}

}  // namespace
}  // namespace zirvel::exercise
