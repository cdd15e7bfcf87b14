#include "app/features/simulators/sims/microscope/model/ms_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microscope/model/ms_hold.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microscope {
namespace {

struct Screen {
    platform::time::FakeTime time;
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    std::unique_ptr<MsController> c;

    explicit Screen(const char* slug = "", int hz = 60)
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        time->setFrameRate(hz);
        c = std::make_unique<MsController>(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); });
        c->onRebuild = [this] { ++rebuilds; };
    }
    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    // Sharp under the objective in place, with good light.
    void focus(MsObjective o)
    {
        c->pickObjective(o);
        c->stage(false, msOptics(o).focusHeightUm - c->scope().stageUm);
        c->setLight(o == MsObjective::x4 ? 0.6 : 1);
    }
};

TEST(MsController, TheSlugPicksTheSlideAndOnlyLivingPondWaterMoves)
{
    Screen leaf("bio-navch");
    EXPECT_EQ(leaf.c->scope().slide, MsSlide::leaf);
    EXPECT_FALSE(leaf.c->pondRunning());
    leaf.c->pickSlide(MsSlide::pond);
    EXPECT_TRUE(leaf.c->pondRunning());
    leaf.time.advanceMs(100);
    EXPECT_GT(leaf.c->ticks(), 0);

    // Stained organisms stop where they are; unstained they go on with a first step of 1/60 s.
    leaf.c->pickStain(MsStain::iodine);
    EXPECT_FALSE(leaf.c->pondRunning());
    const QPointF stopped = leaf.c->pond().organisms[0].pos;
    const int ticks = leaf.c->ticks();
    leaf.time.advanceMs(500);
    EXPECT_EQ(leaf.c->pond().organisms[0].pos, stopped);
    EXPECT_EQ(leaf.c->ticks(), ticks);
    leaf.c->pickStain(MsStain::none);
    leaf.time.advanceMs(17);
    const MsOrganism& o = leaf.c->pond().organisms[0];
    EXPECT_NEAR(std::hypot(o.pos.x() - stopped.x(), o.pos.y() - stopped.y()), o.speed / 60, 1e-9);

    EXPECT_EQ(Screen("bio-tsuurm").c->scope().slide, MsSlide::pond);
    EXPECT_TRUE(Screen("bio-tsuurm").c->pondRunning());
    EXPECT_EQ(Screen("mikroskop").c->scope().slide, MsSlide::onion);
}

TEST(MsController, EachOrganismSwimsItsSpeedPerSecondAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        Screen s("tsuurm", hz);
        s.time.advanceMs(50);  // past the first frame, which counts as 1/60 s
        std::vector<QPointF> last;
        std::vector<double> path(s.c->pond().organisms.size(), 0.0);
        for (const MsOrganism& o : s.c->pond().organisms)
            last.push_back(o.pos);
        QObject::connect(s.c.get(), &MsController::ticked, [&] {
            for (std::size_t i = 0; i < path.size(); ++i) {
                const QPointF p = s.c->pond().organisms[i].pos;
                path[i] += std::hypot(p.x() - last[i].x(), p.y() - last[i].y());
                last[i] = p;
            }
        });
        // From one frame to the frame one second later.
        const std::int64_t now = s.time->monotonicUs();
        std::int64_t k = now * hz / 1000000;
        while (k * 1000000 / hz <= now)
            ++k;
        s.time->advance(std::chrono::microseconds(k * 1000000 / hz - now));
        std::fill(path.begin(), path.end(), 0.0);
        const int before = s.c->ticks();
        s.time.advanceMs(1000);
        EXPECT_EQ(s.c->ticks() - before, hz);
        for (std::size_t i = 0; i < path.size(); ++i)
            EXPECT_NEAR(path[i], s.c->pond().organisms[i].speed, 1e-6 * s.c->pond().organisms[i].speed)
                << hz << " Hz, organism " << i;
    }
}

TEST(MsController, AWarningClearsItselfAndTheSameWarningKeepsItsTimer)
{
    Screen s;
    s.focus(MsObjective::x4);
    s.c->pickObjective(MsObjective::x40);
    s.c->stage(false, 9550 - s.c->scope().stageUm);
    s.c->stage(false, 30);
    ASSERT_EQ(s.c->scope().warning, MsWarning::crash);
    s.time.advanceMs(2000);
    s.c->stage(false, 30);  // the same crash again
    s.time.advanceMs(599);
    EXPECT_EQ(s.c->scope().warning, MsWarning::crash);
    const int rebuilds = s.rebuilds;
    s.time.advanceMs(1);
    EXPECT_EQ(s.c->scope().warning, MsWarning::none);
    EXPECT_EQ(s.rebuilds, rebuilds + 1);

    // A different warning restarts the time.
    s.c->stage(false, 30);
    s.time.advanceMs(2000);
    s.c->coarseStep(-1);
    ASSERT_EQ(s.c->scope().warning, MsWarning::coarseAtHigh);
    s.time.advanceMs(2599);
    EXPECT_EQ(s.c->scope().warning, MsWarning::coarseAtHigh);
    s.time.advanceMs(1);
    EXPECT_EQ(s.c->scope().warning, MsWarning::none);
    EXPECT_FALSE(s.c->warningTimerActive());
}

TEST(MsController, WheelsTurnWithTheFingerEvenAtAStop)
{
    Screen s;
    s.c->coarseDrag(10);
    EXPECT_DOUBLE_EQ(s.c->scope().stageUm, 2300);
    EXPECT_DOUBLE_EQ(s.c->coarseTurn(), 10);
    s.c->coarseStep(1);
    EXPECT_DOUBLE_EQ(s.c->scope().stageUm, 3300);
    EXPECT_DOUBLE_EQ(s.c->coarseTurn(), 10 + 1000.0 / 30);
    s.c->fineDrag(-5);
    s.c->fineStep(1);
    EXPECT_DOUBLE_EQ(s.c->scope().stageUm, 3299);
    EXPECT_NEAR(s.c->fineTurn(), -5 + 2 / 0.6, 1e-12);
    s.c->coarseDrag(1000);  // into the top of the stage's travel
    EXPECT_DOUBLE_EQ(s.c->scope().stageUm, 12000);
    EXPECT_DOUBLE_EQ(s.c->coarseTurn(), 1010 + 1000.0 / 30);
}

// From where the lab starts, the coarse knob brings each objective's image in a few wheel
// notches, and the fine knob sharpens it in a few more.
TEST(MsController, TheCoarseKnobFocusesInAFewNotchesAndTheFineOneSharpens)
{
    Screen s;
    ASSERT_EQ(s.c->scope().objective, MsObjective::x4);
    ASSERT_EQ(s.c->scope().focus(), MsFocus::lost);
    int coarse = 0;
    while (s.c->scope().focus() != MsFocus::sharp && s.c->scope().focus() != MsFocus::near && coarse < 100) {
        s.c->coarseStep(s.c->scope().defocusUm() < 0 ? 1 : -1);
        ++coarse;
    }
    EXPECT_LE(coarse, 8) << "coarse notches to bring the ×4 image in";
    // Then up the turret: the fine knob alone sharpens each objective.
    for (const MsObjective objective : {MsObjective::x4, MsObjective::x10, MsObjective::x40}) {
        s.c->pickObjective(objective);
        ASSERT_EQ(s.c->scope().objective, objective);
        int fine = 0;
        while (s.c->scope().focus() != MsFocus::sharp && fine < 1000) {
            s.c->fineStep(s.c->scope().defocusUm() < 0 ? 1 : -1);
            ++fine;
        }
        EXPECT_LE(fine, 40) << "fine notches at ×" << msTotalMag(objective);
    }
}

TEST(MsController, AHeldArrowStepsOnTheClock)
{
    for (int hz : {30, 144}) {
        platform::time::FakeTime time;
        time->setFrameRate(hz);
        int steps = 0;
        MsHoldRepeat hold([&] { ++steps; });
        hold.press();
        EXPECT_EQ(steps, 1);
        time.advanceMs(1000);
        hold.release();
        EXPECT_EQ(steps, 9) << hz;  // at once, then 450, 520, … 940 ms
        time.advanceMs(500);
        EXPECT_EQ(steps, 9);

        steps = 0;
        hold.press();
        time.advanceMs(379);
        hold.release();
        time.advanceMs(1000);
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(hold.holding());
    }
    // Tear-down stops the repeat.
    platform::time::FakeTime time;
    int steps = 0;
    {
        MsHoldRepeat hold([&] { ++steps; });
        hold.press();
        time.advanceMs(500);
    }
    const int held = steps;
    time.advanceMs(500);
    EXPECT_EQ(steps, held);
}

TEST(MsController, TaskFlowSkipsMetTasksAndEndsAfterTheFifth)
{
    Screen s;
    s.c->setMode(1);
    ASSERT_TRUE(s.c->tasksMode());
    EXPECT_EQ(s.c->taskIndex(), 0);
    EXPECT_FALSE(s.c->met());
    s.focus(MsObjective::x4);
    EXPECT_TRUE(s.c->met());
    EXPECT_EQ(s.dings(), 1);
    // Further changes do not ring again.
    s.c->setLight(0.55);
    EXPECT_EQ(s.dings(), 1);
    s.c->nextTask();
    EXPECT_EQ(s.c->taskIndex(), 1);
    EXPECT_FALSE(s.c->met());
    EXPECT_EQ(s.c->check().message, QString::fromUtf8("Эхлээд бага өсгөлтөөр тодруулаад ×40 объектив руу шилж"));

    s.c->pickStain(MsStain::iodine);
    s.c->stage(false, msOptics(MsObjective::x40).focusHeightUm - s.c->scope().stageUm);
    s.focus(MsObjective::x40);
    EXPECT_TRUE(s.c->met());
    EXPECT_EQ(s.c->metTasks(), (std::set<int>{0, 1}));

    s.c->setMode(0);
    s.c->setMode(1);
    EXPECT_EQ(s.c->taskIndex(), 2);

    s.c->nextTask();
    s.c->nextTask();
    EXPECT_EQ(s.c->taskIndex(), 4);
    s.c->nextTask();
    EXPECT_TRUE(s.c->allDone());
    EXPECT_EQ(s.c->shownTaskNumber(), 5);
    s.c->setMode(0);
    s.c->setMode(1);
    EXPECT_FALSE(s.c->allDone());
    EXPECT_EQ(s.c->taskIndex(), 2);
    s.c->restartTasks();
    EXPECT_EQ(s.c->taskIndex(), 0);
    EXPECT_TRUE(s.c->metTasks().empty());
}

TEST(MsController, EnteringTasksAfterAllWereMetStopsAtTheLast)
{
    Screen s;
    s.c->setMode(1);
    for (int i = 0; i < 5; ++i)
        s.c->nextTask();
    EXPECT_TRUE(s.c->allDone());
    s.c->setMode(0);
    s.c->setMode(1);
    EXPECT_EQ(s.c->taskIndex(), 0);  // nothing was met, skipping marks nothing
}

TEST(MsController, AParameciumSwimmingIntoTheCentreMeetsItsTask)
{
    Screen s("tsuurm");
    s.c->setMode(1);
    for (int i = 0; i < 4; ++i)
        s.c->nextTask();
    ASSERT_EQ(s.c->task(), MsTask::paramecium);
    s.focus(MsObjective::x4);
    s.c->pickObjective(MsObjective::x40);
    s.c->stage(false, msOptics(MsObjective::x40).focusHeightUm - s.c->scope().stageUm);
    s.c->setLight(1);
    ASSERT_EQ(s.c->scope().focus(), MsFocus::sharp);
    // Put the first paramecium's path just ahead of the field centre and wait for it.
    const MsOrganism& p = s.c->pond().organisms[0];
    const QPointF ahead = p.pos + QPointF(std::cos(p.heading), std::sin(p.heading)) * p.speed * 3;
    s.c->stageDrag(-(ahead + s.c->scope().slideOffset) / (450 * 1.5 / 300), {300, 200});
    ASSERT_FALSE(s.c->met());
    for (int i = 0; i < 600 && !s.c->met(); ++i)
        s.time.advanceMs(17);
    EXPECT_TRUE(s.c->met());
    EXPECT_EQ(s.dings(), 1);
}

TEST(MsController, RulerDrawsOnTheSampleAndNeverMovesTheSlide)
{
    Screen s;
    s.focus(MsObjective::x4);
    s.c->pickObjective(MsObjective::x10);
    s.c->stage(false, msOptics(MsObjective::x10).focusHeightUm - s.c->scope().stageUm);
    s.c->setLight(0.8);
    s.c->setMode(1);
    s.c->nextTask();
    s.c->nextTask();
    ASSERT_EQ(s.c->task(), MsTask::measureCell);
    EXPECT_FALSE(s.c->met());

    // Without the ruler a drag pushes the slide against the image.
    s.c->panStart({150, 150});
    s.c->panUpdate({160, 150}, {10, 0});
    const QPointF pushed = s.c->scope().slideOffset;
    EXPECT_NEAR(pushed.x(), -10 / s.c->view().scale, 1e-9);
    s.c->panEnd();

    s.c->toggleMeasuring();
    const MsSample& onion = s.c->sample();
    const MsCell* cell = onion.cellAt(s.c->scope().viewCenter());
    ASSERT_NE(cell, nullptr);
    const MsView v = s.c->view();
    const QPointF half(cell->length * 0.5, 0);
    s.c->panStart(v.toScreen(cell->center - half));
    s.c->panUpdate(v.toScreen(cell->center), {40, 3});
    EXPECT_FALSE(s.c->measure());
    EXPECT_FALSE(s.c->met());
    s.c->panUpdate(v.toScreen(cell->center + half), {40, 3});
    EXPECT_EQ(s.c->scope().slideOffset, pushed);
    EXPECT_NEAR(*s.c->rulerLengthUm(), cell->length, 1e-6);
    s.c->panEnd();
    EXPECT_TRUE(s.c->measuredCell());
    EXPECT_TRUE(s.c->met());

    s.c->toggleMeasuring();
    EXPECT_FALSE(s.c->rulerA());
    EXPECT_FALSE(s.c->rulerLengthUm());
    EXPECT_FALSE(s.c->measure());
}

TEST(MsController, PickingTheSameSlideKeepsItsPlace)
{
    Screen s;
    s.c->stageDrag({30, -10}, {200, 100});
    EXPECT_EQ(s.c->scope().slideOffset, QPointF(30, -10) * (4500 * 1.5 / 200));
    s.c->pickSlide(MsSlide::onion);
    EXPECT_EQ(s.c->scope().slideOffset, QPointF(30, -10) * (4500 * 1.5 / 200));
    s.c->stageDrag({10, 0}, {20, 100});  // a narrow stage still counts as 60 px
    EXPECT_DOUBLE_EQ(s.c->scope().slideOffset.x(), 30 * 4500 * 1.5 / 200 + 10 * 4500 * 1.5 / 60);
    s.c->pickSlide(MsSlide::cheek);
    EXPECT_EQ(s.c->scope().slideOffset, QPointF());
    EXPECT_EQ(s.c->scope().lastMove, QPointF());
}

TEST(MsController, LayoutNumbers)
{
    Screen s;
    s.c->setBodyWidth(591);
    EXPECT_TRUE(s.c->compact());
    s.c->setBodyWidth(592);
    EXPECT_FALSE(s.c->compact());
    s.c->setFieldSize({300, 300});
    EXPECT_DOUBLE_EQ(s.c->scaleBarPx(), 32);
    s.focus(MsObjective::x4);
    s.c->pickObjective(MsObjective::x40);
    EXPECT_EQ(s.c->scaleBarUm(), 50);
    EXPECT_EQ(msFieldLabel(s.c->scope().objective), QString::fromUtf8("0,45 мм"));
}

}  // namespace
}  // namespace zirvel::microscope
