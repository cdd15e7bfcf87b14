#include "app/features/simulators/sims/digestion/model/dg_controller.h"

#include "app/features/simulators/sims/digestion/model/dg_text.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace zirvel;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class DgControllerTest : public ::testing::Test {
protected:
    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    int pops() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::pop)); }
    // Moves time on in single frames until `done` holds, at most `limitMs`; the time it took.
    int msUntil(const std::function<bool()>& done, int limitMs = 20000)
    {
        int ms = 0;
        while (!done() && ms < limitMs) {
            time.advanceMs(1);
            ++ms;
        }
        return ms;
    }
    // Presses the next button `presses` times, then lets the stop reached play out.
    void walk(DgMeal meal, int presses)
    {
        dg.selectMeal(meal);
        for (int i = 0; i < presses; ++i)
            dg.advance();
        msUntil([&] { return dg.stationT() >= 1; });
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    DgController dg{QString(), [this](LabSound s) { sounds.push_back(s); }};
};

TEST_F(DgControllerTest, AJourneyStopPlaysForItsTimeAndTheNextButtonWalksAndRestarts)
{
    EXPECT_EQ(dg.mode(), DgMode::journey);
    EXPECT_EQ(dg.meal(), DgMeal::bread);
    EXPECT_EQ(dg.reached(), -1);
    // The mouth plays 2.4 s, then counts as reached.
    const int ms = msUntil([&] { return dg.stationT() >= 1; });
    EXPECT_NEAR(ms, 2400, 17);
    EXPECT_EQ(dg.reached(), 0);
    EXPECT_EQ(dg.modeHint(), dgStationText(dg.trip().stop(DgStation::mouth), DgMeal::bread, {}));
    // Leaving a stop early still marks it reached; each press pops.
    dg.advance();
    dg.advance();
    EXPECT_EQ(dg.station(), 2);
    EXPECT_EQ(dg.reached(), 1);
    for (int i = 0; i < 4; ++i)
        dg.advance();
    EXPECT_EQ(dg.station(), 6);
    EXPECT_EQ(pops(), 6);
    // Reaching the end with the button is not yet good: the last stop must play out.
    EXPECT_FALSE(dg.hintGood());
    time.advanceMs(2300);
    EXPECT_FALSE(dg.hintGood());
    msUntil([&] { return dg.hintGood(); }, 200);
    EXPECT_TRUE(dg.hintGood());
    EXPECT_EQ(dg.reached(), 6);
    // A seventh press starts the same meal again with an empty table.
    dg.advance();
    EXPECT_EQ(dg.station(), 0);
    EXPECT_EQ(dg.reached(), -1);
    EXPECT_EQ(dg.meal(), DgMeal::bread);
    EXPECT_EQ(pops(), 6);
    // Choosing a meal starts over with that meal's trip.
    dg.advance();
    dg.selectMeal(DgMeal::butter);
    EXPECT_EQ(dg.station(), 0);
    EXPECT_EQ(dg.trip().meal(), DgMeal::butter);
}

TEST_F(DgControllerTest, AWhatIfRunPlaysSevenStopsAndRingsOnceAndItsHintsFollowTheSteps)
{
    dg.setMode(DgMode::missing);
    EXPECT_EQ(dg.modeHint(),
              s("Цөс, нойр булчирхайн шүүс, ходоодны хүчил, зажлахаас нэгийг унтраагаарай."));
    // Before any run the stage shows the mouth of tsuivan with the factor off, at progress 0.
    dg.setOff(DgOff::chewing);
    const DgStageStop before = dg.stageStop();
    EXPECT_EQ(before.stop.station, DgStation::mouth);
    EXPECT_EQ(before.stop.cutsBy(DgEnzyme::salivaryAmylase), 1);
    EXPECT_EQ(before.off, DgOff::chewing);
    EXPECT_EQ(before.progress, 0);
    EXPECT_EQ(dg.modeHint(), s("Эхлээд таамагла: аль шим бодисын задрал өөрчлөгдөх вэ?"));
    EXPECT_FALSE(dg.canRun());
    dg.runMissing();  // refused without a guess
    EXPECT_FALSE(dg.missTrip());
    // Tapping the factor that is off switches it back on and drops the guess.
    dg.setGuess(DgGuess::fat);
    dg.setOff(DgOff::chewing);
    EXPECT_FALSE(dg.off());
    EXPECT_FALSE(dg.guess());

    dg.setOff(DgOff::bile);
    dg.setGuess(DgGuess::protein);
    EXPECT_EQ(dg.modeHint(), s("«Явуулах» дарж цуйванг замаар явуулаарай."));
    dg.runMissing();
    EXPECT_TRUE(dg.running());
    EXPECT_FALSE(dg.canRun());
    // A guess changed mid-run does not stop it and is the one judged.
    time.advanceMs(1000);
    EXPECT_EQ(dg.missStation(), 1);
    EXPECT_EQ(dg.modeHint(), dgStationText(dg.missTrip()->stops()[1], DgMeal::tsuivan, DgOff::bile));
    dg.setGuess(DgGuess::fat);
    EXPECT_TRUE(dg.running());
    const int ms = 1000 + msUntil([&] { return dg.ran(); });
    EXPECT_NEAR(ms, 7 * 900, 17 * 7);
    EXPECT_FALSE(dg.running());
    EXPECT_EQ(dg.missT(), 1);
    EXPECT_EQ(dings(), 1);
    EXPECT_TRUE(dg.hintGood());
    EXPECT_EQ(dg.modeHint(), s("Таамаг зөв!") + ' ' + dgOffReason(DgOff::bile));
    time.advanceMs(2000);
    EXPECT_EQ(dings(), 1);
    // A new guess after the run asks for a new run.
    dg.setGuess(DgGuess::all);
    EXPECT_FALSE(dg.ran());
    EXPECT_FALSE(dg.missTrip());
    dg.runMissing();
    msUntil([&] { return dg.ran(); });
    EXPECT_FALSE(dg.hintGood());
    EXPECT_EQ(dg.modeHint(), s("Таамаг зөрлөө.") + ' ' + dgOffReason(DgOff::bile));
}

TEST_F(DgControllerTest, TheWavePushesTheBolusDownInSixSqueezesAndStops)
{
    dg.setMode(DgMode::peristalsis);
    dg.setPose(DgPose::headDown);
    dg.toggleWave();
    EXPECT_TRUE(dg.waveOn());
    // It squeezes on the very next frame, then every 0.9 s.
    time.advanceMs(17);
    EXPECT_EQ(dg.peri().bolus, 2);
    EXPECT_EQ(dg.peri().outcome, DgPeriOutcome::pushed);
    EXPECT_GT(dg.pushGlow(), 0.9);
    const int ms = 17 + msUntil([&] { return dg.peri().arrived(); });
    EXPECT_NEAR(ms, 4500, 17);
    EXPECT_EQ(dg.peri().squeezes, 6);
    EXPECT_FALSE(dg.waveOn());
    EXPECT_FALSE(dg.canWave());
    EXPECT_EQ(dings(), 1);
    EXPECT_TRUE(dg.hintGood());
    time.advanceMs(2000);
    EXPECT_EQ(dg.peri().squeezes, 6);
    EXPECT_EQ(dg.bolusAt(), 7);
    EXPECT_EQ(dg.squeezeGlow(), 0);
    // A squeeze after arrival chimes again.
    dg.tapRing(6);
    EXPECT_EQ(dg.peri().outcome, DgPeriOutcome::arrived);
    EXPECT_EQ(dings(), 2);
}

TEST_F(DgControllerTest, TappingARingStopsTheWaveAndAPoseRestartsTheSwallow)
{
    dg.setMode(DgMode::peristalsis);
    dg.toggleWave();
    time.advanceMs(17);
    ASSERT_EQ(dg.peri().bolus, 2);
    dg.tapRing(4);
    EXPECT_FALSE(dg.waveOn());
    EXPECT_EQ(dg.peri().outcome, DgPeriOutcome::ahead);
    EXPECT_EQ(dg.modeHint(), dgPeriText(DgPeriOutcome::ahead));
    EXPECT_EQ(dg.squeezeGlow(), 1);
    dg.tapRing(7);  // off the tube: nothing
    EXPECT_EQ(dg.peri().squeezes, 2);
    // Other modes freeze the glows and the bolus.
    dg.tapRing(1);
    ASSERT_EQ(dg.peri().bolus, 3);
    dg.setMode(DgMode::journey);
    time.advanceMs(1000);
    dg.setMode(DgMode::peristalsis);
    EXPECT_EQ(dg.squeezeGlow(), 1);
    EXPECT_EQ(dg.bolusAt(), 1);
    time.advanceMs(1000);
    EXPECT_EQ(dg.bolusAt(), 3);
    // Choosing a pose, even the one shown, starts again.
    dg.setPose(DgPose::upright);
    EXPECT_EQ(dg.peri().bolus, 1);
    EXPECT_EQ(dg.peri().squeezes, 0);
    EXPECT_EQ(dg.peri().outcome, DgPeriOutcome::start);
    dg.setPose(DgPose::lying);
    dg.tapRing(0);
    dg.swallowAgain();
    EXPECT_EQ(dg.peri().pose, DgPose::lying);
    EXPECT_EQ(dg.peri().bolus, 1);
}

TEST(DgControllerFrameRate, TheSameMomentLooksTheSameAtAnyFrameRate)
{
    struct Seen {
        double stationT, missT, bolusAt, glow;
        int missStation;
    };
    std::vector<Seen> seen;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        FakeTime time;
        time->setFrameRate(hz);
        DgController dg({}, [](LabSound) {});
        time.advanceMs(1200);
        const double stationT = dg.stationT();
        dg.setMode(DgMode::missing);
        dg.setOff(DgOff::acid);
        dg.setGuess(DgGuess::protein);
        dg.runMissing();
        time.advanceMs(2400);
        const double missT = dg.missT();
        const int missStation = dg.missStation();
        dg.setMode(DgMode::peristalsis);
        dg.tapRing(0);
        dg.tapRing(1);
        time.advanceMs(240);
        seen.push_back({stationT, missT, dg.bolusAt(), dg.squeezeGlow(), missStation});
    }
    for (const Seen& v : seen) {
        EXPECT_NEAR(v.stationT, 0.5, 0.02);
        EXPECT_EQ(v.missStation, seen[1].missStation);
        EXPECT_NEAR(v.missT, seen[1].missT, 0.04);
        // The bolus eases by min(8·dt, 1) a frame: the same curve within 0.01 of the 60 Hz one.
        EXPECT_NEAR(v.bolusAt, seen[1].bolusAt, 0.06);
        EXPECT_NEAR(v.glow, 0.6, 0.04);
    }
}

TEST_F(DgControllerTest, TasksResumeAtTheFirstUnsolvedAndRingOncePerSolve)
{
    EXPECT_EQ(dg.taskPillText(), s("Даалгаврууд"));
    dg.toggleTasks();
    EXPECT_EQ(dg.currentTask(), DgTask::starchGlucose);
    EXPECT_EQ(dg.taskPillText(), s("Даалгавар 1/5"));
    EXPECT_EQ(dg.check(DgTask::starchGlucose).hint, s("«Цааш» дарж хөхлөг хүртэл явуул."));
    // Standing at the villi is not enough: they must have played.
    dg.selectMeal(DgMeal::bread);
    for (int i = 0; i < 4; ++i)
        dg.advance();
    EXPECT_FALSE(dg.taskSolved());
    msUntil([&] { return dg.stationT() >= 1; });
    EXPECT_TRUE(dg.taskSolved());
    EXPECT_TRUE(dg.isTaskSolved(0));
    EXPECT_EQ(dings(), 1);
    time.advanceMs(500);
    dg.advance();
    EXPECT_EQ(dings(), 1);
    // Off and on: the solved marks stay, not the current task's solved state.
    dg.nextTask();
    EXPECT_EQ(dg.currentTask(), DgTask::proteinStomach);
    walk(DgMeal::meat, 2);
    EXPECT_TRUE(dg.isTaskSolved(1));
    dg.toggleTasks();
    EXPECT_FALSE(dg.currentTask());
    dg.toggleTasks();
    EXPECT_EQ(dg.currentTask(), DgTask::fatSmall);
    EXPECT_FALSE(dg.taskSolved());
    // Entering a journey task restarts the journey of the meal chosen.
    EXPECT_EQ(dg.mode(), DgMode::journey);
    EXPECT_EQ(dg.meal(), DgMeal::meat);
    EXPECT_EQ(dg.station(), 0);

    // The bile task entered with bile already off and the right guess still needs a run.
    dg.nextTask();
    EXPECT_EQ(dg.mode(), DgMode::missing);
    dg.setOff(DgOff::bile);
    dg.setGuess(DgGuess::fat);
    dg.runMissing();
    msUntil([&] { return dg.ran(); });
    const int before = dings();  // the run's chime and the task's
    EXPECT_TRUE(dg.isTaskSolved(3));
    dg.toggleTasks();
    dg.toggleTasks();
    EXPECT_EQ(dg.currentTask(), DgTask::fatSmall);
    dg.nextTask();
    EXPECT_EQ(dg.off(), DgOff::bile);
    EXPECT_EQ(dg.guess(), DgGuess::fat);
    EXPECT_FALSE(dg.ran());
    EXPECT_FALSE(dg.taskSolved());
    time.advanceMs(500);
    EXPECT_FALSE(dg.taskSolved());
    // Solved before and solved again after re-entry: it rings again.
    dg.runMissing();
    msUntil([&] { return dg.taskSolved(); });
    EXPECT_EQ(dings(), before + 2);

    // Skipping the last task finishes the series.
    dg.nextTask();
    EXPECT_EQ(dg.currentTask(), DgTask::lying);
    EXPECT_EQ(dg.mode(), DgMode::peristalsis);
    dg.nextTask();
    EXPECT_TRUE(dg.tasksFinished());
    EXPECT_FALSE(dg.currentTask());
    EXPECT_EQ(dg.taskPillText(), s("Даалгавар 5/5"));
    EXPECT_FALSE(dg.isTaskSolved(4));
    // Restarting clears every mark and enters the first task.
    dg.restartTasks();
    EXPECT_EQ(dg.currentTask(), DgTask::starchGlucose);
    for (int i = 0; i < kDgTaskCount; ++i)
        EXPECT_FALSE(dg.isTaskSolved(i));
}

TEST_F(DgControllerTest, WithTheFirstFourSolvedTheTasksOpenAtTheLastAndItMustBeDoneAgain)
{
    dg.toggleTasks();
    walk(DgMeal::bread, 4);
    dg.nextTask();
    walk(DgMeal::tsuivan, 2);
    dg.nextTask();
    walk(DgMeal::tsuivan, 6);
    dg.nextTask();
    dg.setOff(DgOff::bile);
    dg.setGuess(DgGuess::fat);
    dg.runMissing();
    msUntil([&] { return dg.taskSolved(); });
    dg.nextTask();
    dg.setPose(DgPose::lying);
    for (int ring = 0; ring < 6; ++ring)
        dg.tapRing(ring);
    ASSERT_TRUE(dg.taskSolved());
    EXPECT_EQ(dg.taskPillText(), s("Даалгавар 5/5"));
    for (int i = 0; i < kDgTaskCount; ++i)
        EXPECT_TRUE(dg.isTaskSolved(i)) << i;
    dg.toggleTasks();
    dg.toggleTasks();
    EXPECT_EQ(dg.currentTask(), DgTask::lying);
    EXPECT_EQ(dg.peri().bolus, 1);
    EXPECT_EQ(dg.peri().pose, DgPose::lying);
    EXPECT_FALSE(dg.taskSolved());
}

TEST(DgControllerLayout, CompactRuleSlugsAndShares)
{
    struct Case {
        double w, h;
        bool compact;
    };
    const Case cases[] = {{700, 300, false}, {700, 298, true},  {634, 2000, true},
                          {635, 300, false}, {1280, 720, false}, {854, 480, false}};
    for (const Case& c : cases)
        EXPECT_EQ(dgCompactFor(c.w, c.h), c.compact) << c.w << " × " << c.h;
    EXPECT_EQ(dgBodyShares(DgMode::peristalsis, true), std::pair(66, 30));
    EXPECT_EQ(dgBodyShares(DgMode::journey, true), std::pair(54, 46));
    EXPECT_EQ(dgBodyShares(DgMode::missing, false), std::pair(58, 42));
    FakeTime time;
    EXPECT_EQ(DgController(QStringLiteral("bio-Gurvelzeh"), [](LabSound) {}).mode(),
              DgMode::peristalsis);
    EXPECT_EQ(DgController(QStringLiteral("ces-dutval"), [](LabSound) {}).mode(),
              DgMode::missing);
}

}  // namespace
