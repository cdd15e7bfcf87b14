#include "app/features/simulators/sims/grazing/model/gr_controller.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace zirvel::grazing {
namespace {

using platform::time::FakeTime;

class GrControllerTest : public ::testing::Test {
protected:
    explicit GrControllerTest(const char* slug = "")
        : gr(QString::fromUtf8(slug), [this](LabSound s) { sounds.push_back(s); })
    {
    }

    int chimes() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void run(double seconds) { time->advance(std::chrono::microseconds(qint64(seconds * 1e6))); }
    // Seconds of frames until the condition holds, or −1 after `limit` seconds.
    double until(const std::function<bool()>& done, double limit = 30)
    {
        const int hz = time->frameRate();
        for (int frame = 0; frame <= limit * hz; ++frame) {
            if (done())
                return double(frame) / hz;
            time->advance(std::chrono::microseconds(1000000 / hz));
        }
        return -1;
    }
    void playOneYear(int herd, GrRain rain, GrWinter winter = GrWinter::normal)
    {
        gr.setOneHerd(herd);
        gr.setOneRain(rain);
        gr.setWinter(winter);
        gr.setPrediction(GrPrediction::thin);
        gr.runOneYear();
        ASSERT_GE(until([&] { return gr.oneDone(); }), 0);
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    GrController gr;
};

TEST(GrSlugTest, ModeAndWinterFromTheSlug)
{
    struct Case {
        const char* slug;
        GrMode mode;
        GrWinter winter;
    };
    const Case cases[] = {
        {"", GrMode::oneYear, GrWinter::normal},
        {"belcheer-daats", GrMode::years, GrWinter::normal},
        {"belcheer-20-jil", GrMode::years, GrWinter::normal},
        {"daats-amraa", GrMode::rotation, GrWinter::normal},
        {"Belcheer-SELGEE", GrMode::rotation, GrWinter::normal},
        {"zud-belcheer", GrMode::oneYear, GrWinter::zud},
        {"daats-zud", GrMode::years, GrWinter::zud},
    };
    FakeTime time;
    for (const Case& c : cases) {
        GrController gr(QString::fromUtf8(c.slug), [](LabSound) {});
        EXPECT_EQ(gr.mode(), c.mode) << c.slug;
        EXPECT_EQ(gr.winter(), c.winter) << c.slug;
    }
}

TEST(GrSlugTest, LayoutBreakpointsHerdStepsAndScale)
{
    EXPECT_TRUE(grCompactFor(791));
    EXPECT_TRUE(grTitleTwoLines(791));
    EXPECT_FALSE(grCompactFor(792));
    EXPECT_TRUE(grTitleTwoLines(792));
    EXPECT_TRUE(grTitleTwoLines(811));
    EXPECT_FALSE(grTitleTwoLines(812));
    EXPECT_EQ(grHerdStep(124.9), 120);
    EXPECT_EQ(grHerdStep(125), 130);
    EXPECT_EQ(grHerdStep(-3), 0);
    EXPECT_EQ(grHerdStep(999), 400);
    EXPECT_EQ(grHerdScaleTop({}), 400);
    EXPECT_EQ(grHerdScaleTop({160, 400}), 400);
    EXPECT_EQ(grHerdScaleTop({160, 401}), 600);
    EXPECT_EQ(grHerdScaleTop({1000}), 1000);
}

TEST_F(GrControllerTest, OneYearPlaysInThreeAndAHalfSecondsAtEveryRate)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        gr.againOne();
        sounds.clear();
        gr.runOneYear();
        EXPECT_FALSE(gr.onePlaying()) << "no prediction, no run";
        gr.setPrediction(GrPrediction::thin);
        gr.runOneYear();
        ASSERT_TRUE(gr.onePlaying());
        const double took = until([&] { return gr.oneDone(); });
        EXPECT_NEAR(took, 3.6, 2.0 / hz);
        EXPECT_EQ(chimes(), 1);
    }
    ASSERT_EQ(gr.oneRuns().size(), 3u);
    EXPECT_EQ(gr.oneRuns().back().number, 2);
    EXPECT_EQ(gr.oneRuns().back().result->herdAfter, 136);
    EXPECT_TRUE(gr.oneRuns().back().predictionRight());
}

TEST_F(GrControllerTest, StalledFrameAdvancesOneSixtiethOnly)
{
    gr.setPrediction(GrPrediction::recover);
    gr.runOneYear();
    gr.frame(0.5);
    EXPECT_NEAR(*gr.onePhase(), 1.0 / 54, 1e-12);
    gr.frame(-1);
    EXPECT_NEAR(*gr.onePhase(), 2.0 / 54, 1e-12);
    gr.frame(0.09);
    EXPECT_NEAR(*gr.onePhase(), 2.0 / 54 + 0.1, 1e-12);
}

TEST_F(GrControllerTest, ChangesWaitWhileTheYearPlaysAndKeepThePrediction)
{
    gr.setPrediction(GrPrediction::recover);
    gr.runOneYear();
    gr.setOneHerd(200);
    EXPECT_EQ(gr.oneHerd(), 120);
    ASSERT_GE(until([&] { return gr.oneDone(); }), 0);
    gr.setOneHerd(200);
    EXPECT_EQ(gr.oneHerd(), 200);
    EXPECT_FALSE(gr.oneResult());
    EXPECT_EQ(gr.prediction(), GrPrediction::recover);
    gr.runOneYear();
    ASSERT_GE(until([&] { return gr.oneDone(); }), 0);
    gr.pressOne();  // "again": predict afresh
    EXPECT_FALSE(gr.prediction().has_value());
    EXPECT_FALSE(gr.oneResult());
}

TEST_F(GrControllerTest, TwentyAutomaticYearsTakeSixSecondsWithOneChime)
{
    gr.pickMode(GrMode::years);
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        gr.restartRun();
        sounds.clear();
        gr.toggleAuto();
        ASSERT_TRUE(gr.autoOn());
        gr.nextYear();  // ignored while stepping by itself
        const double took = until([&] { return !gr.autoOn(); });
        // The first year comes at the first frame; each later one takes the first frame at or past
        // 0.3 s, so slow or uneven rates run a little longer.
        EXPECT_GE(took, 5.7 - 1.0 / hz);
        EXPECT_LE(took, 5.85);
        EXPECT_TRUE(gr.run().finished());
        EXPECT_EQ(chimes(), 1);
        EXPECT_EQ(gr.run().herd(), 25);
    }
    gr.toggleAuto();
    EXPECT_FALSE(gr.autoOn()) << "a finished run does not start again by itself";
    gr.nextYear();
    EXPECT_FALSE(gr.run().started()) << "after twenty years the button starts afresh";
}

TEST_F(GrControllerTest, StartingHerdAndSeriesMakeAFreshRun)
{
    gr.pickMode(GrMode::years);
    gr.setYearsHerd(134);
    EXPECT_EQ(gr.run().startHerd(), 130);
    gr.nextYear();
    gr.setYearsHerd(200);
    EXPECT_EQ(gr.run().startHerd(), 130) << "fixed once a year has run";
    gr.otherSeries();
    gr.otherSeries();
    EXPECT_EQ(gr.seriesIndex(), 2);
    EXPECT_FALSE(gr.run().started());
    gr.otherSeries();
    EXPECT_EQ(gr.seriesIndex(), 0);
}

TEST_F(GrControllerTest, RotationRevealRecordsOneRowPerHerdAndPlan)
{
    gr.pickMode(GrMode::rotation);
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        time->setFrameRate(hz);
        sounds.clear();
        gr.runRotation();
        gr.setRotHerd(100);
        EXPECT_EQ(gr.rotHerd(), 150) << "locked while revealing";
        const double took = until([&] { return !gr.rotPlaying(); });
        EXPECT_NEAR(took, 2.4, 3.0 / hz + 1e-9);
        EXPECT_EQ(chimes(), 1);
        EXPECT_EQ(gr.rotRows().size(), 1u);
    }
    EXPECT_NEAR(gr.rotPasture()->cover(), 0.594, 1e-3);
    gr.setRotPlan(GrPlan::all);
    EXPECT_FALSE(gr.rotRun().has_value());
    EXPECT_NEAR(gr.rotPasture()->cover(), 0.7, 1e-12);
    gr.runRotation();
    ASSERT_GE(until([&] { return !gr.rotPlaying(); }), 0);
    ASSERT_EQ(gr.rotRows().size(), 2u);
    EXPECT_EQ(gr.rotRows()[1].plan, GrPlan::all);
}

TEST_F(GrControllerTest, LeavingARevealDropsTheUnrecordedRun)
{
    gr.pickMode(GrMode::rotation);
    gr.runRotation();
    ASSERT_GE(until([&] { return gr.rotShown() == 2; }), 0);
    gr.pickMode(GrMode::oneYear);
    gr.pickMode(GrMode::rotation);
    EXPECT_FALSE(gr.rotPlaying());
    EXPECT_FALSE(gr.rotRun().has_value());
    EXPECT_EQ(gr.rotShown(), 0);
    EXPECT_TRUE(gr.rotRows().empty());
    run(3);
    EXPECT_TRUE(gr.rotRows().empty());
    EXPECT_EQ(chimes(), 0);
}

TEST_F(GrControllerTest, LeavingMidYearRecordsItSilentlyAndChecksAtOnce)
{
    gr.toggleTasks();
    ASSERT_EQ(gr.task(), GrTask::capacity);
    gr.setOneHerd(110);
    gr.setPrediction(GrPrediction::recover);
    gr.runOneYear();
    run(1.0);
    ASSERT_TRUE(gr.onePlaying());
    gr.pickMode(GrMode::rotation);
    EXPECT_EQ(gr.oneRuns().size(), 1u);
    EXPECT_TRUE(gr.taskSolved());
    EXPECT_EQ(chimes(), 1) << "only the solved task rings";
}

TEST_F(GrControllerTest, RunsBeforeATaskNeverCount)
{
    playOneYear(110, GrRain::normal);
    ASSERT_FALSE(gr.oneRuns().back().result->thinned());
    gr.toggleTasks();
    EXPECT_FALSE(gr.taskSolved());
    EXPECT_EQ(gr.check(GrTask::capacity).hint, GrHint::capacityNoRun);
    sounds.clear();
    gr.againOne();
    playOneYear(110, GrRain::normal);
    EXPECT_TRUE(gr.taskSolved());
    EXPECT_EQ(chimes(), 2) << "the year's chime and the task's";
}

TEST_F(GrControllerTest, TaskCycleStartsPresetsAndResumes)
{
    gr.setOneRain(GrRain::dry);
    gr.toggleTasks();
    EXPECT_EQ(gr.oneRain(), GrRain::normal);
    playOneYear(110, GrRain::normal);
    ASSERT_TRUE(gr.taskSolved());
    gr.nextTask();
    EXPECT_EQ(gr.task(), GrTask::droughtZud);
    EXPECT_EQ(gr.winter(), GrWinter::zud);
    EXPECT_FALSE(gr.taskSolved());
    gr.nextTask();  // skipped, stays unsolved
    EXPECT_EQ(gr.task(), GrTask::carry);
    EXPECT_EQ(gr.mode(), GrMode::years);
    EXPECT_EQ(gr.decision(), (GrDecision{GrHerdPolicy::keep, GrPlan::all, false}));
    gr.nextTask();
    gr.nextTask();
    EXPECT_EQ(gr.task(), GrTask::rotation);
    EXPECT_EQ(gr.mode(), GrMode::rotation);
    gr.nextTask();
    EXPECT_TRUE(gr.allTasksDone());
    gr.toggleTasks();
    gr.toggleTasks();
    EXPECT_EQ(gr.task(), GrTask::droughtZud) << "the first unsolved task";
    EXPECT_TRUE(gr.isTaskSolved(0));
    gr.restartTasks();
    EXPECT_EQ(gr.task(), GrTask::capacity);
    EXPECT_FALSE(gr.isTaskSolved(0));
}

TEST_F(GrControllerTest, RotationRowsRecordedAgainDuringTheTaskCount)
{
    gr.pickMode(GrMode::rotation);
    gr.setRotHerd(100);
    for (GrPlan plan : {GrPlan::all, GrPlan::rotate}) {
        gr.setRotPlan(plan);
        gr.runRotation();
        ASSERT_GE(until([&] { return !gr.rotPlaying(); }), 0);
    }
    gr.toggleTasks();
    while (gr.task() != GrTask::rotation)
        gr.nextTask();
    EXPECT_FALSE(gr.taskSolved()) << "rows from before the task";
    EXPECT_EQ(gr.taskRotFrom(), 2);
    // Both plans again: each new row replaces an older one and both count, whatever the order.
    for (GrPlan plan : {GrPlan::rotate, GrPlan::all}) {
        gr.setRotPlan(plan);
        gr.runRotation();
        ASSERT_GE(until([&] { return !gr.rotPlaying(); }), 0);
    }
    EXPECT_EQ(gr.rotRows().size(), 2u);
    EXPECT_EQ(gr.taskRotFrom(), 0);
    EXPECT_TRUE(gr.taskSolved());
}

TEST_F(GrControllerTest, FinishedYearClearsOnlyOnARealChange)
{
    struct Case {
        const char* name;
        std::function<void(GrController&)> act;
        bool clears;
    };
    const Case cases[] = {
        {"herd that rounds to the same", [](GrController& g) { g.setOneHerd(124); }, false},
        {"herd that rounds up to 400", [](GrController& g) { g.setOneHerd(396); }, true},
        {"the goats already chosen", [](GrController& g) { g.setOneGoats(GrGoats::some); }, true},
        {"the rain already chosen", [](GrController& g) { g.setOneRain(GrRain::normal); }, true},
        {"a new prediction", [](GrController& g) { g.setPrediction(GrPrediction::recover); }, true},
    };
    for (const Case& c : cases) {
        gr.againOne();
        gr.setOneHerd(120);
        gr.setPrediction(GrPrediction::thin);
        gr.runOneYear();
        ASSERT_GE(until([&] { return gr.oneDone(); }), 0) << c.name;
        c.act(gr);
        EXPECT_EQ(!gr.oneResult(), c.clears) << c.name;
        EXPECT_TRUE(gr.prediction().has_value()) << c.name << ": the prediction stays";
    }
    EXPECT_EQ(gr.oneHerd(), 120);
    gr.setOneHerd(396);
    EXPECT_EQ(gr.oneHerd(), 400);
}

TEST_F(GrControllerTest, PredictionIgnoredWhileSomethingPlays)
{
    gr.pickMode(GrMode::years);
    gr.toggleAuto();
    gr.setPrediction(GrPrediction::recover);
    EXPECT_FALSE(gr.prediction().has_value());
    gr.toggleAuto();
    gr.setPrediction(GrPrediction::recover);
    EXPECT_EQ(gr.prediction(), GrPrediction::recover);
    gr.setPrediction(GrPrediction::thin);
    gr.runOneYear();
    gr.setPrediction(GrPrediction::recover);
    EXPECT_EQ(gr.prediction(), GrPrediction::thin);
}

}  // namespace
}  // namespace zirvel::grazing
