#include "app/features/simulators/sims/plant_growth/model/pg_controller.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::plant_growth {
namespace {

using Screen = SimControllerOf<PgController>;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(PgController, ARunLastsSevenSecondsAndRingsOnceInEitherLab)
{
    for (bool fast : {false, true}) {
        for (PgMode mode : {PgMode::germ, PgMode::minerals}) {
            SCOPED_TRACE(std::string(fast ? "fast " : "") + (mode == PgMode::germ ? "germ" : "minerals"));
            Screen s;
            s.c->setMode(mode);
            if (fast)
                s.c->toggleFast();
            s.c->action();
            EXPECT_EQ(s.c->actionLabel(), u("Түр зогсоох"));
            const int frames = s.until([&] { return s.c->finished(); });
            EXPECT_NEAR(frames, fast ? 105 : 420, 1);
            EXPECT_FALSE(s.c->running());
            EXPECT_EQ(s.c->actionLabel(), u("Шинэ туршилт"));
            s.frames(60);
            EXPECT_EQ(s.count(LabSound::ding), 1);
        }
    }
}

TEST(PgController, BothLabsRunTogetherEachAtItsOwnSpeed)
{
    Screen s;
    s.c->action();
    s.frames(30);
    s.c->setMode(PgMode::minerals);
    s.c->toggleFast();
    s.c->action();
    s.frames(30);
    EXPECT_TRUE(s.c->germ().running());
    // Frames fall on whole microseconds.
    EXPECT_NEAR(s.c->germ().day(), 1.0, 1e-6);
    EXPECT_NEAR(s.c->mineral().day(), 30 * 16.0 / 60, 1e-5);
    EXPECT_FALSE(s.c->fastGerm());
    EXPECT_TRUE(s.c->fast());
    s.c->setMode(PgMode::germ);
    EXPECT_TRUE(s.c->running());
    EXPECT_FALSE(s.c->fast());
    // The mineral run (16 days a second) ends first; each rings once.
    s.until([&] { return !s.c->germ().running(); });
    EXPECT_EQ(s.c->mineral().day(), 28);
    EXPECT_EQ(s.c->germ().day(), 7);
    EXPECT_EQ(s.count(LabSound::ding), 2);
}

TEST(PgController, AfterOneSecondBothLabsAgreeAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        Screen s("", hz);
        s.c->action();
        s.c->setMode(PgMode::minerals);
        s.c->action();
        s.run(1000);
        EXPECT_NEAR(s.c->mineral().day() / kPgMineralDaysPerSecond, s.c->germ().day(), 1e-9) << hz;
        // About a day: the first frame counts 1/60 s, every later one its own time.
        EXPECT_NEAR(s.c->germ().day(), 1, 1.0 / 60 + 1.0 / hz) << hz;
    }
}

TEST(PgController, IdleFramesRedrawNothing)
{
    Screen s;
    s.frames(5);
    EXPECT_EQ(s.rebuilds, 0);
    s.c->action();
    const int before = s.rebuilds;
    s.frames(5);
    EXPECT_EQ(s.rebuilds, before + 5);
}

TEST(PgController, TheSliderPausesRoundsAndNeverRings)
{
    Screen s;
    s.c->action();
    s.frames(40);
    s.c->setDay(3.4);
    EXPECT_FALSE(s.c->running());
    EXPECT_EQ(s.c->day(), 3);
    EXPECT_EQ(s.c->actionLabel(), u("Үргэлжлүүлэх"));
    s.c->setDay(0.4);
    EXPECT_EQ(s.c->actionLabel(), u("Эхлүүлэх"));
    EXPECT_TRUE(s.c->editable());
    s.c->setDay(6.6);
    EXPECT_TRUE(s.c->finished());
    EXPECT_EQ(s.c->actionLabel(), u("Шинэ туршилт"));
    s.frames(10);
    EXPECT_EQ(s.count(LabSound::ding), 0);
}

TEST(PgController, ANewExperimentShowsItsNoticeAndASecondReplacesIt)
{
    Screen s;
    s.c->setDay(7);
    s.c->setMode(PgMode::minerals);
    s.c->setDay(28);
    s.c->setMode(PgMode::germ);
    const int run = s.c->germ().run();
    s.c->action();
    EXPECT_EQ(s.c->germ().run(), run + 1);
    EXPECT_EQ(s.c->day(), 0);
    EXPECT_EQ(s.c->notice(), u("Шинэ үр тавилаа — нөхцлөө дахин сонго."));
    s.run(2000);
    s.c->setMode(PgMode::minerals);
    s.c->action();
    EXPECT_EQ(s.c->notice(), u("Шинэ соёо суулгалаа — уусмалаа дахин сонго."));
    s.run(2000);  // 4 s after the first: the second is still up
    EXPECT_EQ(s.c->notice(), u("Шинэ соёо суулгалаа — уусмалаа дахин сонго."));
    s.run(799);
    EXPECT_FALSE(s.c->notice().isEmpty());
    s.run(2);
    EXPECT_TRUE(s.c->notice().isEmpty());
}

TEST(PgController, SetUpIsLockedOnceARunBegins)
{
    Screen s;
    s.c->setWater(PgWater::flooded);
    s.c->setLight(true);
    s.c->setRepeats(3);
    s.c->setRepeats(2);  // not a choice
    EXPECT_EQ(s.c->germ().cups[1], (PgCup{PgWater::flooded, PgWarmth::room, true}));
    EXPECT_EQ(s.c->germ().repeats, 3);
    s.c->action();
    s.frames(2);
    s.c->setWarmth(PgWarmth::fridge);
    s.c->setRepeats(1);
    s.c->selectCup(3);
    s.c->togglePair(3);
    EXPECT_EQ(s.c->germ().cups[1].warmth, PgWarmth::room);
    EXPECT_EQ(s.c->germ().repeats, 3);
    EXPECT_EQ(s.c->selectedCup(), 3);
    EXPECT_EQ(s.c->pair(), (std::vector<int>{1, 3}));

    s.c->setMode(PgMode::minerals);
    s.c->setSolution(PgSolution::excess);
    EXPECT_EQ(s.c->mineral().jars[1], PgSolution::excess);
    s.c->action();
    s.frames(1);
    s.c->setSolution(PgSolution::full);
    EXPECT_EQ(s.c->mineral().jars[1], PgSolution::excess);
    s.c->setDay(0);
    s.c->setSolution(PgSolution::noK);
    EXPECT_EQ(s.c->mineral().jars[1], PgSolution::noK);
}

TEST(PgController, TheTaskCycleFollowsTheLabs)
{
    Screen s;
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PgTask::three);
    EXPECT_EQ(s.c->mode(), PgMode::germ);
    s.c->action();
    s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_NEAR(s.c->day(), 4, 1.0 / 60 + 1e-9);
    EXPECT_EQ(s.count(LabSound::ding), 1);

    // A skip does not solve: the light task is left unmet.
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PgTask::light);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PgTask::nitrogen);
    EXPECT_EQ(s.c->mode(), PgMode::minerals);
    EXPECT_FALSE(s.c->tasks().isDone(1));

    // Reopening goes to the first task not yet met, in its lab.
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PgTask::light);
    EXPECT_EQ(s.c->mode(), PgMode::germ);

    // A next task that already holds is met at once, with its ding.
    s.c->setMode(PgMode::minerals);
    s.c->setDay(28);
    const int dings = s.count(LabSound::ding);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PgTask::nitrogen);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), dings + 1);
}

TEST(PgController, TwoSolvedTasksReopenAtTheThirdInTheMineralLab)
{
    Screen s;
    s.c->tasks().toggleTasks();
    s.c->setDay(4);
    EXPECT_TRUE(s.c->tasks().taskDone());
    s.c->tasks().nextTask();
    // Light: a lit moist room cup beside a dark one, three repeats, four days.
    s.c->setDay(0);
    s.c->selectCup(1);
    s.c->setWater(PgWater::moist);
    s.c->setLight(true);
    s.c->setRepeats(3);
    EXPECT_EQ(s.c->check(PgTask::light).hint, u("4 хоног хүлээ."));
    s.c->setDay(4);
    EXPECT_TRUE(s.c->tasks().taskDone());
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PgTask::nitrogen);
    EXPECT_EQ(s.c->mode(), PgMode::minerals);
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 3/5"));
}

TEST(PgController, TheSlugChoosesTheLabAndTheHintTurnsToAFinding)
{
    Screen minerals("bio-ERDES-bodis");
    EXPECT_EQ(minerals.c->mode(), PgMode::minerals);
    Screen s("ur-soyololt");
    EXPECT_EQ(s.c->mode(), PgMode::germ);
    EXPECT_FALSE(s.c->tasks().tasksOn());
    EXPECT_FALSE(s.c->hasFinding());
    s.c->action();
    s.until([&] { return s.c->day() >= 3; });
    EXPECT_TRUE(s.c->hasFinding());
    EXPECT_EQ(s.c->hint(), *pgGermDiscovery(s.c->germ()));
    EXPECT_EQ(s.c->verdict(), u("Зөвхөн ус ялгаатай — шударга туршилт"));
}

TEST(PgController, CompactBelowABodyOf592)
{
    EXPECT_TRUE(pgCompact(591));
    EXPECT_TRUE(pgCompact(591.9));
    EXPECT_FALSE(pgCompact(592));
}

}  // namespace
}  // namespace zirvel::plant_growth
