#include "app/features/simulators/sims/heart_circulation/model/hc_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/app/random.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace zirvel;
using namespace zirvel::heartcirc;
using platform::time::FakeTime;

class HcControllerTest : public ::testing::Test {
protected:
    explicit HcControllerTest(const char* slug = "bio-zurh-sim")
        : seeds(7)
        , hc(QString::fromLatin1(slug), &seeds, [this](LabSound s) { sounds.push_back(s); })
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        QObject::connect(&hc, &HcController::rebuilt, [this] { ++rebuilds; });
    }

    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void run(double seconds) { time->advance(std::chrono::microseconds(qint64(seconds * 1e6))); }
    // Frames until the condition holds; the seconds it took, or −1 after `limit` seconds.
    double until(const std::function<bool()>& done, double limit = 60)
    {
        for (int frame = 0; frame <= limit * 60; ++frame) {
            if (done())
                return frame / 60.0;
            time->advance(std::chrono::microseconds(16667));
        }
        return -1;
    }

    FakeTime time;
    platform::app::SeededRandom seeds;
    std::vector<LabSound> sounds;
    HcController hc;
    int rebuilds = 0;
};

TEST_F(HcControllerTest, TheRateSnapsToFivesAndOnlyTheShownModelMoves)
{
    struct Row {
        double slider, bpm;
    };
    for (const Row& row : {Row{77, 75}, Row{78, 80}, Row{178, 180}, Row{41, 40}}) {
        hc.setBpm(row.slider);
        EXPECT_EQ(hc.heart().bpm(), row.bpm) << row.slider;
    }
    hc.setBpm(75);
    EXPECT_EQ(hc.mode(), HcMode::heart);
    run(0.3);
    const double heartTime = hc.heart().cycleTime();
    EXPECT_GT(heartTime, 0.2);
    EXPECT_EQ(hc.loop().pos(), 0);

    hc.setMode(HcMode::loop);
    hc.setBpm(120);
    run(0.5);
    EXPECT_NEAR(hc.heart().cycleTime(), heartTime * 0.5 / 0.8, 1e-12)
        << "the heart of heart mode keeps its share of the beat and does not move";
    EXPECT_EQ(hc.loopHeart().bpm(), 120) << "the loop heart follows the slider";
    EXPECT_GT(hc.loop().pos(), 0.5);
    EXPECT_EQ(hc.pulse().time(), 0);
}

TEST_F(HcControllerTest, ResetsBelongToTheirMode)
{
    hc.toggleValve(HcValve::aortic);
    hc.toggleValve(HcValve::aortic);
    EXPECT_FALSE(hc.heart().faulty()) << "a second tap stops the leak";
    hc.toggleValve(HcValve::mitral);
    hc.toggleValve(HcValve::aortic);
    EXPECT_EQ(hc.heart().faulty(), HcValve::aortic) << "one leaking valve at a time";

    hc.setMode(HcMode::loop);
    hc.setBpm(160);
    run(2);
    hc.reset();
    EXPECT_EQ(hc.heart().bpm(), 75);
    EXPECT_EQ(hc.loop().pos(), 0);
    EXPECT_EQ(hc.heart().faulty(), HcValve::aortic) << "the leak belongs to heart mode's reset";

    hc.setMode(HcMode::heart);
    hc.toggleSlow();
    hc.setStepView();
    hc.reset();
    EXPECT_FALSE(hc.heart().faulty());
    EXPECT_FALSE(hc.heart().step());
    EXPECT_FALSE(hc.slow());

    hc.setMode(HcMode::pulse);
    hc.startCount();
    run(16);
    ASSERT_EQ(hc.pulse().restCounts().size(), 1u);
    hc.reset();
    EXPECT_TRUE(hc.pulse().restCounts().empty());
}

TEST_F(HcControllerTest, SlowMotionAndStepView)
{
    hc.toggleSlow();
    run(1);
    EXPECT_NEAR(hc.heart().cycleTime(), 0.25, 1.0 / 60);
    EXPECT_NEAR(hc.animTime(), hc.heart().cycleTime(), 1e-9);

    hc.setStepView();
    ASSERT_EQ(hc.heart().step(), 0);
    run(0.5);
    EXPECT_NEAR(hc.heart().cycleTime(), 0.05, 1e-12) << "slow motion does nothing in step view";
    hc.stepPrevious();
    EXPECT_EQ(hc.heart().step(), 0) << "no step before the first";
    for (int expected : {1, 2, 3, 4, 0}) {
        hc.stepNext();
        EXPECT_EQ(hc.heart().step(), expected);
    }
    // At 75 bpm the heart sounds fall on steps 2 and 4 of 5.
    hc.stepNext();
    EXPECT_TRUE(hc.heart().sinceLub());
    hc.stepNext();
    hc.stepNext();
    EXPECT_TRUE(hc.heart().sinceDub());
    hc.setContinuous();
    EXPECT_FALSE(hc.heart().step());
    EXPECT_NEAR(hc.heart().cycleTime(), 0.425, 1e-12);
}

TEST_F(HcControllerTest, WidgetsRebuildTenTimesASecondAndAtOnceOnPulseChanges)
{
    run(0.5);
    rebuilds = 0;
    run(1);
    EXPECT_GE(rebuilds, 9);
    EXPECT_LE(rebuilds, 10);

    hc.setMode(HcMode::pulse);
    hc.run();
    ASSERT_TRUE(hc.pulseBusy());
    hc.startCount();
    EXPECT_FALSE(hc.pulse().counting()) << "no count while running";
    // The frame in which the run ends rebuilds, so the controls come back at once.
    int sawEnd = -1;
    QObject::connect(&hc, &HcController::rebuilt, [&] {
        if (sawEnd < 0 && !hc.pulseBusy())
            sawEnd = int(hc.pulse().time() * 1000);
    });
    until([&] { return !hc.pulseBusy(); });
    EXPECT_NEAR(sawEnd, 2000, 20);
}

TEST_F(HcControllerTest, OneDingPerSolveAtTheMomentOfSolving)
{
    hc.toggleTasks();
    ASSERT_EQ(hc.currentTask(), HcTask::semilunar);
    EXPECT_EQ(hc.check()->hint, HcHint::chooseValve);
    hc.toggleValve(HcValve::aortic);
    const double took = until([&] { return hc.taskSolved(); }, 2);
    // 0.1 s of atrial systole at once, then 0.05 s from the semilunar valves' shutting at 0.4 s.
    EXPECT_NEAR(took, 0.45, 2.0 / 60) << "solved once the valve has leaked for 0.15 s";
    EXPECT_EQ(dings(), 1);
    run(2);
    EXPECT_EQ(dings(), 1);

    hc.nextTask();
    ASSERT_EQ(hc.currentTask(), HcTask::leftVentricle);
    hc.tapHeart(60, 115);
    EXPECT_FALSE(hc.tappedChamber()) << "between the boxes";
    hc.tapHeart(70, 150);
    EXPECT_EQ(hc.check()->hint, HcHint::rightVentricle);
    hc.tapHeart(150, 160);
    EXPECT_TRUE(hc.taskSolved()) << "solved by the tap itself, between frames";
    EXPECT_EQ(dings(), 2);

    // Switching the tasks off and on again: the first unsolved one opens.
    hc.toggleTasks();
    hc.toggleTasks();
    EXPECT_EQ(hc.currentTask(), HcTask::oxygen);
    EXPECT_EQ(hc.mode(), HcMode::loop);
    EXPECT_FALSE(hc.taskSolved());
}

TEST_F(HcControllerTest, TheOxygenAnswerWaitsForTheDropsReturn)
{
    hc.toggleTasks();
    hc.nextTask();
    hc.nextTask();
    ASSERT_EQ(hc.currentTask(), HcTask::oxygen);
    ASSERT_TRUE(hc.answerMode());
    hc.pickSeg(HcSeg::lungCap);
    EXPECT_FALSE(hc.pickedSeg()) << "discarded before the first lap";
    EXPECT_EQ(hc.check()->hint, HcHint::followDrop);
    EXPECT_EQ(hc.check()->visited, 1);
    ASSERT_GT(until([&] { return hc.loop().laps() > 0; }, 30), 20);
    hc.pickSeg(HcSeg::bodyCap);
    EXPECT_EQ(hc.check()->hint, HcHint::bodyGivesOxygen);
    hc.restartDrop();
    EXPECT_FALSE(hc.pickedSeg()) << "a new circuit discards the pick";
    ASSERT_GT(until([&] { return hc.loop().laps() > 0; }, 30), 20);
    hc.pickSeg(HcSeg::lungCap);
    EXPECT_TRUE(hc.taskSolved());
    EXPECT_FALSE(hc.answerMode());
    hc.pickSeg(HcSeg::aorta);
    EXPECT_EQ(hc.pickedSeg(), HcSeg::lungCap) << "no picks outside answer mode";

    hc.togglePause();
    ASSERT_TRUE(hc.loop().paused());
    hc.nextTask();
    ASSERT_EQ(hc.currentTask(), HcTask::slowest);
    EXPECT_FALSE(hc.loop().paused()) << "entering the task lets the drop move";
}

TEST_F(HcControllerTest, TheLastTaskEndsTheSeriesEvenUnsolved)
{
    hc.toggleTasks();
    for (int i = 0; i < 4; ++i)
        hc.nextTask();
    ASSERT_EQ(hc.currentTask(), HcTask::pulse);
    EXPECT_EQ(hc.mode(), HcMode::pulse);
    hc.nextTask();
    EXPECT_TRUE(hc.allTasksDone());
    EXPECT_FALSE(hc.currentTask());
    EXPECT_EQ(hc.taskIndex(), 4) << "the pill reads 5/5";
    hc.restartTasks();
    EXPECT_EQ(hc.currentTask(), HcTask::semilunar);
    EXPECT_EQ(hc.mode(), HcMode::heart);
    EXPECT_EQ(dings(), 0);
}

// The same second at three display rates: heart time, drop, cells, pulse beats and the
// backflow time agree to within a frame.
TEST(HcControllerRates, OneSecondAgreesAt30_60And144Hz)
{
    struct Result {
        double heart, backflow, drop, cell;
        size_t beats;
    };
    const auto at = [](int hz) {
        FakeTime time;
        time->setFrameRate(hz);
        platform::app::SeededRandom seeds(3);
        Result r{};
        {
            HcController hc({}, &seeds, [](LabSound) {});
            hc.toggleValve(HcValve::mitral);
            time->advance(std::chrono::milliseconds(1000));
            r.heart = hc.heart().cycleTime();
            r.backflow = hc.heart().backflowTime();
            hc.setMode(HcMode::loop);
            time->advance(std::chrono::milliseconds(1000));
            r.drop = hc.loop().pos();
            r.cell = hc.loop().cells()[5];
            hc.setMode(HcMode::pulse);
            time->advance(std::chrono::milliseconds(3000));
            r.beats = hc.pulse().beatTimes().size();
        }
        // Closed: nothing runs any more.
        time->advance(std::chrono::milliseconds(500));
        return r;
    };
    const Result base = at(60);
    for (int hz : {30, 144}) {
        SCOPED_TRACE(hz);
        const Result r = at(hz);
        const double frame = 1.0 / 30;
        EXPECT_NEAR(r.heart, base.heart, frame);
        EXPECT_NEAR(r.backflow, base.backflow, frame);
        EXPECT_NEAR(r.drop, base.drop, frame);
        EXPECT_NEAR(r.cell, base.cell, frame);
        EXPECT_NEAR(double(r.beats), double(base.beats), 1);
    }
    // The mitral window of the first beat (0.1 to 0.45 s) and the start of the second one's.
    EXPECT_NEAR(base.backflow, 0.45, 1.0 / 30);
}

}  // namespace
