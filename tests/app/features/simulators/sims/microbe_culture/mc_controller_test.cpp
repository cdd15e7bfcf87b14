#include "app/features/simulators/sims/microbe_culture/model/mc_controller.h"

#include "tests/app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::microbe {
namespace {

using Screen = SimControllerOf<McController>;

void placeAllDiscs(McController& c)
{
    for (int d = 0; d < kMcDiscCount; ++d)
        c.toggleDisc(McDisc(d));
}

TEST(McController, EachClockRunsItsHoursInFixedFrames)
{
    struct Row {
        McMode mode;
        bool fast;
        int frames;
    };
    const Row rows[] = {{McMode::culture, false, 480}, {McMode::culture, true, 120},
                        {McMode::curve, false, 960},   {McMode::curve, true, 240},
                        {McMode::discs, false, 361},   {McMode::discs, true, 91}};
    for (const Row& r : rows) {
        Screen s;
        s.frames(2);
        s.c->setMode(r.mode);
        if (r.fast)
            s.c->toggleFast();
        if (r.mode == McMode::discs)
            s.c->toggleDisc(McDisc::water);
        s.c->action();
        if (r.mode == McMode::culture)
            s.c->action();  // sealed, now incubating
        const auto running = [&] {
            return s.c->culture().running || s.c->curve().running || s.c->discs().running;
        };
        ASSERT_TRUE(running());
        EXPECT_EQ(s.until([&] { return !running(); }), r.frames)
            << int(r.mode) << (r.fast ? " fast" : "");
    }
}

TEST(McController, AfterOneSecondEveryFrameRateReadsTheSameHours)
{
    std::vector<int> unwashed;
    for (int hz : {30, 60, 144}) {
        Screen s("", hz);
        s.frames(2);  // past the loop's first two frames, which count 1/60 s
        s.c->cultureAction();
        s.c->cultureAction();
        s.c->setMode(McMode::curve);
        s.c->curveAction();
        s.c->setMode(McMode::discs);
        s.c->toggleDisc(McDisc::vancomycin);
        s.c->discAction();
        for (int i = 0; i < hz; ++i)
            s.frame();
        EXPECT_NEAR(s.c->culture().hours, 6, 1e-9) << hz;
        EXPECT_NEAR(s.c->curve().run->t, 1.5, 1e-9) << hz;
        EXPECT_NEAR(s.c->discs().hours, 4, 1e-9) << hz;
        s.until([&] { return !s.c->culture().running; });
        unwashed.push_back(s.c->culture().count(1));
    }
    EXPECT_EQ(unwashed, (std::vector<int>{26, 26, 26}));
}

TEST(McController, DingsWhenALabFinishesEvenInAnotherModeAndIdlesWithoutRebuilds)
{
    Screen s;
    s.c->cultureAction();
    EXPECT_EQ(s.count(LabSound::pop), 1);
    s.c->cultureAction();
    s.c->setMode(McMode::discs);
    s.until([&] { return s.c->culture().stage == McStage::done; });
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(s.c->culture().count(1), 26);

    const int rebuilds = s.rebuilds;
    const double clock = s.c->clock();
    for (int i = 0; i < 30; ++i)
        s.frame();
    EXPECT_EQ(s.rebuilds, rebuilds);
    EXPECT_GT(s.c->clock(), clock);

    // Fast in the disc mode leaves the other clocks at their pace.
    s.c->toggleFast();
    EXPECT_TRUE(s.c->fast(McMode::discs));
    EXPECT_FALSE(s.c->fast(McMode::culture));
    s.c->setMode(McMode::curve);
    s.c->curveAction();
    s.frame();
    EXPECT_NEAR(s.c->curve().run->t, 1.5 / 60, 1e-5);
}

TEST(McController, PlateControlsSnapAndLockAfterSealing)
{
    const std::pair<double, double> snaps[] = {{43, 45}, {42, 40}, {42.5, 45}, {-3, 0}, {61, 60}};
    for (const auto& [value, temp] : snaps)
        EXPECT_EQ(McController::snapTemperature(value), temp) << value;

    Screen s;
    EXPECT_EQ(s.c->plateIndex(), 1);
    s.c->setPlateTemperature(33);
    s.c->setMoist(false);
    s.c->sameForAll();
    for (const McPlate& p : s.c->culture().plates) {
        EXPECT_EQ(p.temp, 35);
        EXPECT_FALSE(p.moist);
    }
    EXPECT_EQ(s.c->culture().plates[0].sample, McSample::control);
    s.c->setMoist(true);
    s.c->cultureAction();
    EXPECT_FALSE(s.c->platesEditable());
    s.c->setSample(McSample::soap);
    s.c->setPlateTemperature(10);
    s.c->setMoist(false);
    s.c->selectPlate(3);
    s.c->sameForAll();
    EXPECT_EQ(s.c->culture().plates[1].sample, McSample::unwashed);
    EXPECT_EQ(s.c->culture().plates[1].temp, 35);
    EXPECT_TRUE(s.c->culture().plates[1].moist);
    EXPECT_FALSE(s.c->culture().plates[3].moist);
    EXPECT_EQ(s.c->plateIndex(), 3);
}

TEST(McController, ANewExperimentShowsTheNoticeFor2800Ms)
{
    Screen s;
    s.c->toggleFast();
    s.c->cultureAction();
    s.c->cultureAction();
    s.until([&] { return s.c->culture().stage == McStage::done; });
    s.c->cultureAction();
    EXPECT_EQ(s.c->culture().stage, McStage::setup);
    EXPECT_EQ(s.c->notice(), McNotice::platesDisposed);
    s.run(2000);
    // A second notice restarts the time.
    s.c->cultureAction();
    s.c->cultureAction();
    s.until([&] { return s.c->culture().stage == McStage::done; });
    s.c->cultureAction();
    s.run(2799);
    EXPECT_TRUE(s.c->notice());
    const int rebuilds = s.rebuilds;
    s.run(1);
    EXPECT_FALSE(s.c->notice());
    EXPECT_EQ(s.rebuilds, rebuilds + 1);
}

TEST(McController, DiscSlotsEmptyWhilePlacingAndMeasureWhenDone)
{
    Screen s("antibiotik");
    EXPECT_EQ(s.c->mode(), McMode::discs);
    EXPECT_FALSE(s.c->discActionEnabled());
    s.c->action();
    EXPECT_EQ(s.c->discs().stage, McDiscStage::placing);
    placeAllDiscs(*s.c);
    s.c->tapSlot(2);
    EXPECT_FALSE(s.c->discs().has(McDisc::erythromycin));
    s.c->toggleDisc(McDisc::erythromycin);
    s.c->action();
    s.c->tapSlot(0);
    EXPECT_TRUE(s.c->discs().measured.empty());
    s.until([&] { return s.c->discs().stage == McDiscStage::done; });
    for (int i = 0; i < kMcDiscCount; ++i)
        s.c->tapSlot(i);
    EXPECT_TRUE(s.c->discs().allMeasured());
    EXPECT_EQ(s.c->discs().lastMeasured, 4);
    s.c->action();
    EXPECT_EQ(s.c->discs().placedCount(), 0);
}

TEST(McController, TasksOpenAtTheFirstUnsolvedAndRingOnEverySolve)
{
    Screen s("muruj");
    EXPECT_EQ(s.c->mode(), McMode::curve);
    EXPECT_FALSE(s.c->currentTask());
    s.c->toggleTasks();
    EXPECT_EQ(s.c->currentTask(), McTask::handwash);
    EXPECT_EQ(s.c->mode(), McMode::culture);

    // The default dishes, sealed and incubated, solve the fair test on the last frame.
    s.c->cultureAction();
    s.c->cultureAction();
    s.until([&] { return s.c->culture().stage == McStage::done; });
    EXPECT_TRUE(s.c->taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 2);  // the end of incubation and the task

    // Temperature: unwashed dishes at 10, 25 and 55 °C.
    s.c->nextTask();
    EXPECT_EQ(s.c->currentTask(), McTask::temperature);
    EXPECT_EQ(s.c->check()->hint, McHint::threeTemperatures);
    s.c->cultureAction();  // a new experiment
    for (auto [plate, temp] : {std::pair{0, 10.0}, std::pair{2, 25.0}, std::pair{3, 55.0}}) {
        s.c->selectPlate(plate);
        s.c->setSample(McSample::unwashed);
        s.c->setPlateTemperature(temp);
    }
    s.c->cultureAction();
    s.c->cultureAction();
    s.until([&] { return s.c->culture().stage == McStage::done; });
    EXPECT_TRUE(s.c->taskDone());

    // Skip the curve tasks; reopening starts at the first unsolved one, in its mode.
    s.c->nextTask();
    s.c->toggleTasks();
    s.c->toggleTasks();
    EXPECT_EQ(s.c->currentTask(), McTask::phases);
    EXPECT_EQ(s.c->mode(), McMode::curve);
    s.c->nextTask();
    s.c->nextTask();
    EXPECT_EQ(s.c->mode(), McMode::discs);
    placeAllDiscs(*s.c);
    s.c->discAction();
    s.until([&] { return s.c->discs().stage == McDiscStage::done; });
    for (int i = 0; i < 5; ++i)
        s.c->tapSlot(i);
    EXPECT_TRUE(s.c->taskDone());
    s.c->nextTask();
    EXPECT_TRUE(s.c->allDone());
    EXPECT_FALSE(s.c->currentTask());

    // Passing solved tasks again checks each at once: the temperature dishes and the measured
    // discs still hold, so each rings again.
    const int dings = s.count(LabSound::ding);
    s.c->restartTasks();
    EXPECT_EQ(s.c->currentTask(), McTask::handwash);
    EXPECT_FALSE(s.c->isDone(4));
    s.c->nextTask();
    s.c->nextTask();
    s.c->nextTask();
    s.c->nextTask();
    EXPECT_EQ(s.c->currentTask(), McTask::discs);
    EXPECT_TRUE(s.c->taskDone());
    EXPECT_EQ(s.count(LabSound::ding), dings + 2);
}

TEST(McController, ReopeningSkipsOnlyTheSolvedOfTheFirstFourTasks)
{
    Screen s("antibiotik");
    s.c->toggleTasks();
    for (int i = 0; i < 4; ++i)
        s.c->nextTask();
    placeAllDiscs(*s.c);
    s.c->discAction();
    s.until([&] { return s.c->discs().stage == McDiscStage::done; });
    for (int i = 0; i < 5; ++i)
        s.c->tapSlot(i);
    EXPECT_TRUE(s.c->isDone(4));
    s.c->toggleTasks();
    const int dings = s.count(LabSound::ding);
    s.c->toggleTasks();
    // Tasks 1 to 4 are unsolved, so the strip opens at the first.
    EXPECT_EQ(s.c->currentTask(), McTask::handwash);
    EXPECT_EQ(s.count(LabSound::ding), dings);
}

}  // namespace
}  // namespace zirvel::microbe
