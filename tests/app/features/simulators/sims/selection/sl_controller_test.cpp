// The selection lab's controller on a fake clock: the ticker runs only while something moves,
// the learner's taps on the trunk, the task cycle's single chime, and the mode a task opens in.
#include "app/features/simulators/sims/selection/model/sl_controller.h"

#include "tests/app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::selection {
namespace {

using Screen = SimControllerOf<SlController>;

TEST(SlController, TheTickerRunsOnlyWhileAHuntOrAFadeNeedsIt)
{
    Screen s;
    s.frames(5);
    EXPECT_FALSE(s.c->tickerRunning()) << "nothing moves on a fresh screen";
    s.c->huntAction();
    ASSERT_TRUE(s.c->hunting());
    EXPECT_TRUE(s.c->tickerRunning());
    const int hunt = s.until([&] { return !s.c->hunting(); });
    EXPECT_NEAR(hunt, 600, 1);
    EXPECT_EQ(s.c->pop().generation(), 1);
    EXPECT_TRUE(s.c->tickerRunning()) << "the caught moths' rings fade";
    const int fade = s.until([&] { return !s.c->tickerRunning(); });
    EXPECT_NEAR(fade, 72, 1);
    EXPECT_EQ(s.c->fade(), 0);
    const quint64 painted = s.c->repaints();
    s.frames(30);
    EXPECT_EQ(s.c->repaints(), painted) << "an idle ticker paints nothing";
    // Started again after five idle seconds, the first frames count one 60th of a second each.
    s.run(5000);
    s.c->huntAction();
    s.frames(2);
    EXPECT_NEAR(s.c->huntLeft(), 10 - 2.0 / 60, 1e-9);
}

TEST(SlController, PlainFramesRepaintAndLayOutOnlyOnANewSecond)
{
    Screen s;
    s.c->huntAction();
    const int rebuildsAtStart = s.rebuilds;
    const quint64 paintsAtStart = s.c->repaints();
    s.frames(125);  // a little over two seconds of the hunt
    EXPECT_EQ(s.c->repaints() - paintsAtStart, 125u);
    EXPECT_EQ(s.rebuilds - rebuildsAtStart, 2) << "10 → 9 → 8 seconds shown";
}

TEST(SlController, QueuedGenerationsAndTheRunningDishStopTheTickerWhenDone)
{
    Screen s;
    s.c->setLearnerHunts(false);
    s.c->runGens(5);
    EXPECT_EQ(s.c->pop().generation(), 1) << "the first generation runs at once";
    EXPECT_FALSE(s.c->canRunGens());
    s.until([&] { return !s.c->tickerRunning(); });
    EXPECT_EQ(s.c->pop().generation(), 5);
    EXPECT_TRUE(s.c->canRunGens());

    s.c->setMode(SlMode::antibiotic);
    s.c->runDish();
    EXPECT_FALSE(s.c->canStepDay()) << "no single day while the days run";
    const int frames = s.until([&] { return !s.c->tickerRunning(); });
    EXPECT_EQ(s.c->dish().day, 14);
    EXPECT_NEAR(frames, 14 * 24, 2);
    EXPECT_FALSE(s.c->canStepDay());
    EXPECT_TRUE(s.c->canReinfect() || s.c->dish().cured());
}

// Moths at fixed places on a 100 × 100 trunk, drawn 20 px long: a tap reaches 12.4 px.
SlMothPop trunk(std::initializer_list<QPointF> places)
{
    SlMothPop pop(1);
    pop.moths.clear();
    for (QPointF p : places)
        pop.moths.push_back({false, p, 0, false, false});
    return pop;
}

TEST(SlController, ATapCatchesTheNearestFreeMothWithinReach)
{
    const QSizeF size(100, 100);
    struct Row {
        const char* what;
        QPointF tap;
        bool firstCaught;
        int expected;
    };
    const Row rows[] = {
        {"on the moth", {50, 50}, false, 0},
        {"just within 0.62 × span", {50, 62.3}, false, 0},
        {"just beyond it", {50, 62.5}, false, -1},
        {"between two, the later one wins the tie", {56.25, 50}, false, 1},
        {"nearer the first", {56, 50}, false, 0},
        {"a caught moth is passed over", {52, 50}, true, 1},
    };
    for (const Row& r : rows) {
        SlMothPop pop = trunk({{0.5, 0.5}, {0.625, 0.5}});
        pop.moths[0].caught = r.firstCaught;
        EXPECT_EQ(slMothAt(pop, r.tap, size, 20), r.expected) << r.what;
    }
}

TEST(SlController, TapsCatchOnlyDuringAHuntAndTheCapEndsIt)
{
    Screen s;
    const SlMothPop& pop = s.c->pop();
    const QSizeF size(400, 300);
    const auto at = [&](int i) {
        return QPointF(pop.moths[size_t(i)].pos.x() * size.width(),
                       pop.moths[size_t(i)].pos.y() * size.height());
    };
    EXPECT_EQ(s.c->tapStage(at(0), size, 30), -1) << "no hunt runs";
    EXPECT_EQ(s.count(LabSound::pop), 0);

    s.c->huntAction();
    EXPECT_EQ(s.c->tapStage(QPointF(-100, -100), size, 30), -1) << "far from every moth";
    EXPECT_EQ(s.count(LabSound::pop), 0);
    ASSERT_EQ(pop.catchCap(), 12);
    for (int i = 0; i < 30 && s.c->hunting(); ++i)
        s.c->tapStage(at(i), size, 1);  // a reach too small to touch a neighbour
    EXPECT_EQ(s.count(LabSound::pop), 12);
    EXPECT_FALSE(s.c->hunting()) << "the twelfth catch ends the hunt";
    EXPECT_EQ(pop.generation(), 1);
    EXPECT_EQ(pop.history.back().caught, 12);
    EXPECT_EQ(s.c->fade(), 1);
}

TEST(SlController, SwitchingModeOrHunterDuringAHuntUndoesItsCatches)
{
    for (const bool byMode : {true, false}) {
        Screen s;
        s.c->huntAction();
        const SlMoth m = s.c->pop().moths[0];
        s.c->tapStage(QPointF(m.pos.x() * 400, m.pos.y() * 300), {400, 300}, 1);
        ASSERT_EQ(s.c->pop().caughtCount(), 1);
        if (byMode)
            s.c->setMode(SlMode::breeding);
        else
            s.c->setLearnerHunts(true);  // the hunter already chosen
        EXPECT_FALSE(s.c->hunting());
        EXPECT_EQ(s.c->pop().caughtCount(), 0);
        EXPECT_EQ(s.c->pop().generation(), 0) << "nothing breeds";
        s.frames(2);
        EXPECT_FALSE(s.c->tickerRunning());
    }
}

TEST(SlController, APassedTaskRingsOnceAndTheTasksOpenInTheirModes)
{
    Screen s("selekts");
    EXPECT_EQ(s.c->mode(), slModeForSlug(QStringLiteral("selekts")));
    s.toTask(SlTask::breeding);
    EXPECT_EQ(s.c->mode(), SlMode::breeding);
    for (int g = 0; g < 30 && !s.c->tasks().taskDone(); ++g) {
        s.c->pickBest();
        s.c->breed();
    }
    ASSERT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    s.c->pickBest();
    s.c->breed();
    EXPECT_EQ(s.count(LabSound::ding), 1) << "a met task is not checked again";
    // Reopening the tasks finds the first unmet one, in its own mode.
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), SlTask::darkRise);
    EXPECT_EQ(s.c->mode(), SlMode::moth);
}

TEST(SlController, SlidersResetThePopulationOnlyForANewSize)
{
    Screen s;
    const int seed = s.c->pop().seed;
    s.c->setPopSize(30.4);
    EXPECT_EQ(s.c->pop().seed, seed);
    s.c->setBirds(2.6);
    s.c->setMutationPercent(2.5);
    s.c->setBark(SlBark::clean);
    EXPECT_EQ(s.c->pop().seed, seed) << "birds, mutation and bark keep the population";
    EXPECT_EQ(s.c->pop().birds, 3);
    s.c->setPopSize(34.6);
    EXPECT_EQ(s.c->pop().size, 35);
    EXPECT_EQ(s.c->pop().seed, seed + 1);
    EXPECT_EQ(int(s.c->pop().moths.size()), 35);
}

}  // namespace
}  // namespace zirvel::selection
