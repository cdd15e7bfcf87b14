#include "app/features/simulators/sims/photosynthesis/model/ps_controller.h"

#include "../sim_screen_host.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::photosynthesis {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen : SimControllerOf<PsController> {
    using SimControllerOf::SimControllerOf;
    platform::app::ScriptedRandom* script(std::vector<double> reals)
    {
        auto r = std::make_unique<platform::app::ScriptedRandom>(std::move(reals));
        auto* raw = r.get();
        c->setRandom(std::move(r));
        return raw;
    }
    void seed(std::uint64_t s) { c->setRandom(std::make_unique<platform::app::SeededRandom>(s)); }
    int countToEnd()
    {
        c->startCount();
        return until([&] { return !c->counting(); });
    }
    int runToEnd()
    {
        c->startRun();
        return until([&] { return !c->runProgress(); });
    }
};

TEST(PsController, ACountLastsTenSecondsAndEndsOnExactlyTheDrawnCount)
{
    Screen s;
    // u1 = e^-2 and u2 = 0 give z = 2: 19.68 + 2 × 1.484 rounds to 23.
    s.script({std::exp(-2.0), 0.0});
    s.c->startCount();
    ASSERT_TRUE(s.c->counting());
    EXPECT_EQ(s.c->bubbleTimes().size(), 23u);
    EXPECT_EQ(s.count(LabSound::bubble), 1);
    EXPECT_EQ(s.c->stopwatchText(), u("0:00"));
    s.run(5000);
    EXPECT_EQ(s.c->stopwatchText(), u("0:30"));
    EXPECT_GT(s.c->released(), 5);
    EXPECT_LT(s.c->released(), 18);
    EXPECT_EQ(s.c->counterText(), QString::number(s.c->released()) + u(" бөмбөлөг"));
    s.until([&] { return !s.c->counting(); });
    EXPECT_EQ(s.c->released(), 23);
    EXPECT_EQ(s.c->lastCount(), 23);
    EXPECT_EQ(s.c->stopwatchText(), u("1:00"));
    EXPECT_EQ(s.c->counterText(), u("23 бөмбөлөг"));
    EXPECT_EQ(s.c->repeatsText(), u("Тоолсон: 1/3"));
    EXPECT_EQ(s.c->notice(), u("23 бөмбөлөг · 1-р тоолол"));
    EXPECT_EQ(s.c->table().rows().front().counts, std::vector<int>{23});
}

TEST(PsController, EveryFrameRateCountsAndRunsTheSame)
{
    std::vector<double> times;
    int result = -1;
    double shift = 0;
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Screen s("", hz);
        s.run(500);  // the screen has been open a moment: the loop's first frames are behind it
        s.seed(42);
        const int frames = s.countToEnd();
        EXPECT_NEAR(frames / double(hz), 10, 1.0 / hz + 1e-9);
        if (result < 0) {
            result = *s.c->lastCount();
            times = s.c->bubbleTimes();
        }
        EXPECT_EQ(*s.c->lastCount(), result);
        EXPECT_EQ(s.c->bubbleTimes(), times);
        EXPECT_EQ(s.c->released(), result);

        s.c->setLab(PsLab::indicator);
        const int runFrames = s.runToEnd();
        EXPECT_NEAR(runFrames / double(hz), 4, 1.0 / hz + 1e-9);
        if (hz == 30)
            shift = s.c->runs().back().shift;
        EXPECT_EQ(s.c->runs().back().shift, shift);
        EXPECT_EQ(s.c->shownShift(), shift);
    }
}

TEST(PsController, TheGeneratorIsSeededFromTheClockOnFirstUse)
{
    const auto timesAfter = [](qint64 waitMs) {
        Screen s;
        s.c->change({.lampOn = false});  // no idle bubbles: the first draws are the count's
        s.time->setWallClock(s.time->now().addMSecs(waitMs));
        s.c->change({.lampOn = true});
        s.c->startCount();
        return s.c->bubbleTimes();
    };
    EXPECT_EQ(timesAfter(0), timesAfter(0));
    EXPECT_NE(timesAfter(0), timesAfter(1));
}

TEST(PsController, IdleBubblesFollowTheExpectedRateAndStopInTheDark)
{
    Screen s;
    // Every draw 0.5: each due bubble costs exactly 1, and takes three draws (due, dx, size).
    auto* r = s.script({0.5});
    s.run(10000);  // one simulated minute
    EXPECT_EQ(r->draws(), 3 * 19);  // the default rate is 19.68 a minute
    s.c->change({.lampOn = false});
    const int before = r->draws();
    s.run(10000);
    EXPECT_EQ(r->draws(), before);
    EXPECT_TRUE(s.c->stageBubbles().empty());  // the last ones rose out within 1.3 s
}

TEST(PsController, AnIndicatorRunEasesToItsTargetInFourSecondsAndKeepsEightTubes)
{
    Screen s("indikator");
    ASSERT_EQ(s.c->lab(), PsLab::indicator);
    EXPECT_EQ(s.c->hoursText(), u("0,0 цаг"));
    EXPECT_EQ(s.c->indicatorStatus(), u("Улбар улаан (эхлэл)"));
    s.c->startRun();
    EXPECT_EQ(s.count(LabSound::drip), 1);
    EXPECT_EQ(s.c->indicatorStatus(), u("Хүлээж байна"));
    s.until([&] { return *s.c->runProgress() >= 0.5 - 1e-9; });
    EXPECT_NEAR(s.c->shownShift(), 0.75 * s.c->targetShift(), 0.01);
    s.until([&] { return !s.c->runProgress(); });
    EXPECT_EQ(s.c->hoursText(), u("2,0 цаг"));
    EXPECT_EQ(s.c->indicatorStatus(), u("Нил ягаан болов"));  // 10 cm: the plant takes up CO₂

    s.c->change({.distance = 30});
    EXPECT_EQ(s.c->shownShift(), 0);
    EXPECT_EQ(s.c->hoursText(), u("0,0 цаг"));
    s.runToEnd();
    EXPECT_EQ(s.c->indicatorStatus(), u("Өнгө өөрчлөгдсөнгүй"));
    EXPECT_EQ(s.c->runs().back().plantColour(), PsColour::red);

    for (int d = 3; d <= 9; ++d) {
        s.c->change({.distance = d});
        s.runToEnd();
    }
    ASSERT_EQ(s.c->runs().size(), 8u);
    EXPECT_EQ(s.c->runs().front().conditions.distance, 30);  // the first run (10 cm) dropped
    EXPECT_EQ(s.c->runs().back().conditions.distance, 9);
}

TEST(PsController, BusyBlocksTheSetUpLabAndTasksButNotHelpOrTheGraph)
{
    Screen s;
    s.seed(1);
    s.c->startCount();
    const int revision = s.c->layoutRevision();
    s.c->change({.distance = 20});
    s.c->setLab(PsLab::indicator);
    s.c->toggleTasks();
    s.c->clearTable();
    s.c->startCount();
    EXPECT_EQ(s.c->conditions().distance, 10);
    EXPECT_EQ(s.c->lab(), PsLab::bubbles);
    EXPECT_FALSE(s.c->tasksOn());
    EXPECT_EQ(s.count(LabSound::bubble), 1);
    EXPECT_EQ(s.c->layoutRevision(), revision);
    s.c->toggleHelp();
    EXPECT_TRUE(s.c->helpOpen());
    s.c->setXVar(PsVar::temp);
    EXPECT_EQ(s.c->xVar(), PsVar::temp);
    s.until([&] { return !s.c->counting(); });
    s.c->change({.distance = 20});
    EXPECT_EQ(s.c->conditions().distance, 20);
    // After a count the stopwatch keeps it while the repeats follow the new set-up.
    EXPECT_EQ(s.c->stopwatchText(), u("1:00"));
    EXPECT_EQ(s.c->repeatsText(), u("Тоолсон: 0/3"));
}

TEST(PsController, RefusedCountsGiveNoticesAndANewNoticeRestartsItsTime)
{
    Screen s;
    s.c->change({.lampOn = false});  // the dark counts 0 and draws nothing
    for (int i = 0; i < 3; ++i)
        s.countToEnd();
    EXPECT_EQ(s.c->notice(), u("0 бөмбөлөг · 3 удаа тоолсон, дундаж 0"));
    s.c->startCount();
    EXPECT_FALSE(s.c->counting());
    EXPECT_EQ(s.c->notice(), u("Энэ нөхцөлд 3 удаа тоолсон. Нөхцлөө өөрчил."));
    EXPECT_FALSE(s.c->noticeWarn());
    s.run(2000);
    s.c->startCount();
    s.run(2000);
    EXPECT_TRUE(s.c->notice().has_value());  // 4 s after the first, 2 s after the second
    s.run(700);
    EXPECT_FALSE(s.c->notice().has_value());

    // Ten set-ups fill the table; their rows still take repeats.
    for (int t = 6; t <= 14; ++t) {
        s.c->change({.temp = t});
        s.countToEnd();
    }
    ASSERT_EQ(s.c->table().rows().size(), 10u);
    s.c->change({.temp = 40});
    s.c->startCount();
    EXPECT_FALSE(s.c->counting());
    EXPECT_EQ(s.c->notice(), u("Хүснэгт дүүрсэн. «Цэвэрлэх» дараад дахин эхэл."));
    EXPECT_TRUE(s.c->noticeWarn());
    s.c->change({.temp = 6});
    s.c->startCount();
    EXPECT_TRUE(s.c->counting());
}

TEST(PsController, TheGraphFollowsTheOneQuantityVariedSoFar)
{
    Screen s;
    s.seed(3);
    s.countToEnd();
    s.c->change({.soda = 6});
    s.countToEnd();
    EXPECT_EQ(s.c->xVar(), PsVar::soda);
    s.c->clearTable();
    s.c->setXVar(PsVar::temp);
    s.c->change({.light = PsLight::white});
    s.countToEnd();
    s.c->change({.light = PsLight::blue});
    s.countToEnd();
    EXPECT_EQ(s.c->xVar(), PsVar::temp);  // colour alone does not take the axis
}

TEST(PsController, TasksRunInOrderAndARepeatedSolveRingsAgain)
{
    Screen s("indikator");
    EXPECT_TRUE(s.c->tasksOn());
    EXPECT_EQ(s.c->currentTask(), PsTask::compensation);
    EXPECT_EQ(s.c->taskButtonText(), u("Даалгавар 5/5"));
    EXPECT_FALSE(s.c->taskDone());  // not checked before the learner acts
    s.c->nextTask();                // an unsolved task cannot be skipped
    EXPECT_FALSE(s.c->allDone());
    for (PsChange c : {PsChange{.lampOn = false}, PsChange{.distance = 5, .lampOn = true}}) {
        s.c->change(c);
        s.runToEnd();
    }
    EXPECT_EQ(s.c->taskProgress(), u("Харанхуй ✓ · хурц гэрэл ✓ · өнгө өөрчлөгдөхгүй"));
    s.c->change({.distance = 28});
    s.runToEnd();
    EXPECT_TRUE(s.c->taskDone());
    EXPECT_TRUE(s.c->successShown());
    EXPECT_TRUE(s.c->successText().startsWith(u("28 см-т")));
    EXPECT_EQ(s.count(LabSound::ding), 1);
    // Clearing the bubble table checks again: the tubes still solve it, with a second ding.
    s.c->clearTable();
    EXPECT_TRUE(s.c->taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 2);

    s.c->nextTask();
    EXPECT_TRUE(s.c->allDone());
    EXPECT_FALSE(s.c->currentTask().has_value());
    EXPECT_EQ(s.c->taskButtonText(), u("Даалгавар 5/5"));
    s.c->toggleTasks();
    EXPECT_EQ(s.c->taskButtonText(), u("Даалгаврууд"));
    s.c->toggleTasks();
    EXPECT_FALSE(s.c->allDone());
    EXPECT_EQ(s.c->currentTask(), PsTask::compensation);  // the index is kept
    EXPECT_TRUE(s.c->taskDone());                         // checked again at once
    EXPECT_EQ(s.count(LabSound::ding), 3);
}

TEST(PsController, TasksOpenTheirOwnLab)
{
    Screen s("fotosintez");
    EXPECT_FALSE(s.c->tasksOn());
    EXPECT_EQ(s.c->lab(), PsLab::bubbles);
    s.c->setLab(PsLab::indicator);
    s.c->toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PsTask::light);
    EXPECT_EQ(s.c->lab(), PsLab::bubbles);
    EXPECT_EQ(s.c->taskButtonText(), u("Даалгавар 1/5"));
    EXPECT_EQ(s.c->taskProgress(), u("Зай: 0/5 · 7 см-ээс ойр, 15 см-ээс хол"));
}

TEST(PsController, ChipsAndBarsFollowTheSetUpAtOnce)
{
    Screen s("indikator");
    EXPECT_EQ(s.c->lightChipText(), u("1/d² = 0,0100"));
    EXPECT_EQ(s.c->waterChipText(), u("Ус 25 °C"));
    EXPECT_FALSE(s.c->waterHeated());
    s.c->change({.distance = 2, .shield = false, .temp = 25});
    EXPECT_TRUE(s.c->waterHeated());
    EXPECT_EQ(s.c->waterChipText(), u("Ус 25 → 40 °C"));
    s.c->change({.distance = 3, .lamp = PsLamp::led});  // 0.67 °C warmer
    EXPECT_FALSE(s.c->waterHeated());
    EXPECT_EQ(s.c->waterChipText(), u("Ус 26 °C"));

    s.c->change({.lampOn = false, .shield = true});
    EXPECT_EQ(s.c->lightChipText(), u("Харанхуй"));
    EXPECT_EQ(s.c->photoBarShare(), 0);
    EXPECT_DOUBLE_EQ(s.c->respBarShare(), 3.0 / 8);
    EXPECT_EQ(s.c->balanceText(),
              u("Фотосинтез CO₂ шингээнэ, амьсгал CO₂ ялгаруулна. Амьсгал давамгай: CO₂ ялгаруулна."));

    EXPECT_EQ(psBalance(8.4, 8), PsBalance::photosynthesis);
    EXPECT_EQ(psBalance(8, 8.4), PsBalance::respiration);
    EXPECT_EQ(psBalance(8.39, 8), PsBalance::even);
}

TEST(PsController, CompactBelow592)
{
    EXPECT_TRUE(psCompact(591));
    EXPECT_FALSE(psCompact(592));
    Screen s;
    const int revision = s.c->layoutRevision();
    s.c->setBodyWidth(800);
    EXPECT_EQ(s.c->layoutRevision(), revision);
    s.c->setBodyWidth(591);
    EXPECT_TRUE(s.c->compact());
    EXPECT_GT(s.c->layoutRevision(), revision);
}

}  // namespace
}  // namespace zirvel::photosynthesis
