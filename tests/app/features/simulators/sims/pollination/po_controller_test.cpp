#include "app/features/simulators/sims/pollination/model/po_controller.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

struct Screen : SimControllerOf<PoController> {
    using SimControllerOf::SimControllerOf;
    int dings() const { return count(LabSound::ding); }
    int pops() const { return count(LabSound::pop); }
    void seconds(double s) { frames(int(std::lround(s * time->frameRate()))); }
    void windFlower()
    {
        for (PoTrait t : kPoTraits)
            c->setTrait(t, true);
    }
    void allSteps()
    {
        for (PoStep s : kPoSteps)
            c->step(s);
    }
};

TEST(PoController, TheSlugChoosesTheModeAndTheView)
{
    struct Row {
        const char* slug;
        PoMode mode;
        bool sugar;
    };
    const Row rows[] = {{"bio-pollination", PoMode::pollinate, false},
                        {"bio-po-sahar", PoMode::fertilise, true},
                        {"bio-po-hooloi", PoMode::fertilise, false},
                        {"bio-po-TARHALT-sahar", PoMode::disperse, true}};
    for (const Row& row : rows) {
        Screen s(row.slug);
        EXPECT_EQ(s.c->mode(), row.mode) << row.slug;
        EXPECT_EQ(s.c->sugarView(), row.sugar) << row.slug;
        EXPECT_FALSE(s.c->tasks().tasksOn());
    }
}

TEST(PoController, EveryAnimationTakesItsTimeAtAnyFrameRate)
{
    for (int hz : {30, 60, 144}) {
        Screen s("", hz);
        s.c->release();
        s.c->setMode(PoMode::fertilise);
        s.c->step(PoStep::land);
        s.c->setSugarView(true);
        s.c->grow();
        s.c->setMode(PoMode::disperse);
        s.c->send();
        // Each mode's animation runs for one second while its mode is shown.
        s.c->setMode(PoMode::pollinate);
        s.seconds(1);
        s.c->setMode(PoMode::fertilise);
        s.seconds(1);
        s.c->setMode(PoMode::disperse);
        s.seconds(1);
        EXPECT_NEAR(s.c->runT(), 1 / 4.0, 1.5 / hz) << hz;
        EXPECT_DOUBLE_EQ(s.c->stepT(), 1) << hz << " the step takes 0.9 s";
        EXPECT_NEAR(s.c->growT(), 1 / 2.5, 1.5 / hz) << hz;
        EXPECT_NEAR(s.c->sendT(), 1 / 3.0, 1.5 / hz) << hz;
        EXPECT_NEAR(s.c->phase(), 0.4 * 2, 3.0 / hz) << hz << " the run and the flight turn the phase";
    }
}

TEST(PoController, AModeSwitchPausesItsAnimationAndAReturnResumesIt)
{
    Screen s;
    s.c->release();
    s.seconds(2);
    const double half = s.c->runT();
    s.c->setMode(PoMode::disperse);
    const int rebuilds = s.rebuilds;
    s.seconds(3);
    EXPECT_DOUBLE_EQ(s.c->runT(), half);
    EXPECT_EQ(s.rebuilds, rebuilds) << "nothing repaints while no shown lab moves";
    EXPECT_EQ(s.dings(), 0);
    s.c->setMode(PoMode::pollinate);
    EXPECT_TRUE(s.c->running());
    EXPECT_EQ(s.c->modeHint(), mn("Зөгий цэцгээс цэцэгт нисэж байна."));
    s.until([&] { return !s.c->running(); });
    EXPECT_EQ(s.dings(), 1) << "a finished run rings";
    EXPECT_EQ(s.c->finishedRun()->pollinated(), 10);
    EXPECT_TRUE(s.c->hintGood());
    EXPECT_EQ(s.c->hintMore().size(), 5);
    EXPECT_EQ(s.c->hintMore().front(), mn("✓ Дэлбэ: Том, тод дэлбэ зөгийг татна."));
}

TEST(PoController, ChangingTheDesignOrCarrierEndsTheRun)
{
    Screen s;
    s.c->release();
    s.seconds(1);
    s.c->setTrait(PoTrait::petals, false);  // the form it already has
    EXPECT_FALSE(s.c->run());
    EXPECT_FALSE(s.c->running());
    s.c->release();
    s.c->setAgent(PoAgent::wind);
    EXPECT_FALSE(s.c->run());
    s.seconds(5);
    EXPECT_EQ(s.dings(), 0);
    EXPECT_EQ(s.c->modeHint(), mn("Цэцгээ зохиож, тоос хүртээгчээ сонгоод «Талбайд гаргах» дар."));
}

TEST(PoController, PollinationTasksPassOnTheFrameTheRunEndsAndRingOnce)
{
    Screen s;
    s.toTask(PoTask::insect);
    s.c->release();
    s.seconds(2);
    EXPECT_FALSE(s.c->tasks().taskDone()) << "a run under way counts as none";
    EXPECT_EQ(s.c->tasks().check()->hint, mn("Зөгий сонгоод «Талбайд гаргах» дар."));
    s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_FALSE(s.c->running());
    EXPECT_EQ(s.dings(), 2) << "the run's end and the solve";
    s.c->setMode(PoMode::disperse);
    s.c->setMode(PoMode::pollinate);
    EXPECT_EQ(s.dings(), 2) << "a solved task rings no more while it stays current";

    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PoTask::wind);
    EXPECT_FALSE(s.c->run()) << "entering the task clears the run";
    s.c->setAgent(PoAgent::wind);
    for (PoTrait t : {PoTrait::anthers, PoTrait::stigma, PoTrait::pollen})
        s.c->setTrait(t, true);
    s.c->release();
    s.until([&] { return !s.c->running(); });
    EXPECT_EQ(s.c->finishedRun()->pollinated(), 10);
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.c->tasks().check()->hint, mn("Тоос хүрлээ, гэхдээ дэлбэ, бал салхинд хэрэггүй."));
    s.windFlower();
    s.c->release();
    s.until([&] { return !s.c->running(); });
    EXPECT_TRUE(s.c->tasks().taskDone());
}

TEST(PoController, EnteringOrRestartingTasksLeavesNoPhantomAnimation)
{
    Screen s;
    s.c->release();
    s.seconds(1);
    s.c->tasks().toggleTasks();  // enters the insect task, which clears the run
    EXPECT_FALSE(s.c->running());
    EXPECT_FALSE(s.c->animating());
    s.seconds(4);
    EXPECT_EQ(s.dings(), 0) << "no ding for a cleared run";

    s.c->setMode(PoMode::fertilise);
    s.c->setSugarView(true);
    s.c->setPercent(15);
    s.c->grow();
    s.seconds(1);
    s.c->setMode(PoMode::disperse);
    s.c->send();
    s.seconds(1);
    const int pops = s.pops();
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->mode(), PoMode::pollinate);
    s.c->setMode(PoMode::fertilise);
    EXPECT_FALSE(s.c->growing());
    s.seconds(3);
    EXPECT_TRUE(s.c->sugar().measured().empty()) << "no measurement for a cleared growth";
    EXPECT_EQ(s.pops(), pops);
    EXPECT_EQ(s.c->modeHint(), mn("Сахарозын хувийг сонгоод «2 цаг ургуулах» дар. Тоо нь хичээлийн жишээ өгөгдөл."));
    s.c->setMode(PoMode::disperse);
    EXPECT_TRUE(s.c->flying()) << "a seed in the air runs out its flight";
    s.until([&] { return !s.c->flying(); });
    EXPECT_TRUE(s.c->paired().empty()) << "and makes no pair";
    EXPECT_FALSE(s.c->dispersal());
}

TEST(PoController, RestartKeepsTheDesignTheSwitchesAndTheChoices)
{
    Screen s;
    s.windFlower();
    s.c->setAgent(PoAgent::wind);
    s.c->setMode(PoMode::fertilise);
    s.c->toggleDouble();
    s.allSteps();
    s.c->step(PoStep::land);  // already done: a poor outcome
    s.c->setSugarView(true);
    s.c->setPercent(20);
    s.c->setMode(PoMode::disperse);
    s.c->setSeed(PoSeed::burr);
    s.c->setCarrier(PoCarrier::wool);
    s.toTask(PoTask::disperse);
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->currentTask(), PoTask::insect);
    EXPECT_EQ(s.c->flower(), PoFlower::fromMask(0x1F));
    EXPECT_EQ(s.c->agent(), PoAgent::wind);
    EXPECT_TRUE(s.c->fertilisation().doubleFert());
    EXPECT_EQ(s.c->fertilisation().doneCount(), 0);
    EXPECT_TRUE(s.c->stepBad()) << "the refused look stays until the learner resets";
    EXPECT_EQ(s.c->sugar().percent(), 20);
    EXPECT_EQ(s.c->seed(), PoSeed::burr);
    EXPECT_EQ(s.c->carrier(), PoCarrier::wool);
}

TEST(PoController, StepsMarkTheRefusedButtonAndResetKeepsDouble)
{
    Screen s("bio-hooloi");
    s.c->step(PoStep::tube);
    EXPECT_TRUE(s.c->isRefused(PoStep::tube));
    EXPECT_FALSE(s.c->isRefused(PoStep::land));
    EXPECT_TRUE(s.c->hintBad());
    EXPECT_EQ(s.pops(), 0);
    s.c->step(PoStep::land);
    EXPECT_EQ(s.pops(), 1);
    EXPECT_TRUE(s.c->hintGood());
    EXPECT_EQ(s.c->animStep(), PoStep::land);
    s.c->step(PoStep::land);
    EXPECT_EQ(s.c->stepMessage(), mn("Энэ алхам аль хэдийн хийгдсэн."));
    for (PoStep st : kPoSteps)
        EXPECT_FALSE(s.c->isRefused(st)) << "an already-done step marks no button";
    EXPECT_TRUE(s.c->hintBad());

    s.c->toggleDouble();
    EXPECT_TRUE(s.c->stepMessage().isEmpty());
    EXPECT_TRUE(s.c->stepBad()) << "the double switch leaves the refused state";
    EXPECT_EQ(s.c->modeHint(), s.c->fertilisation().status());
    s.c->resetFert();
    EXPECT_TRUE(s.c->fertilisation().doubleFert());
    EXPECT_FALSE(s.c->stepBad());
    EXPECT_FALSE(s.c->animStep());
}

TEST(PoController, GrowthMeasuresOnceAndChipsWaitForIt)
{
    Screen s("bio-sahar");
    s.c->setPercent(15);
    s.c->grow();
    s.c->setPercent(20);
    EXPECT_EQ(s.c->sugar().percent(), 15) << "no choice while growing";
    EXPECT_EQ(s.c->modeHint(), mn("Тоос 15% сахарозтой агар дээр ургаж байна."));
    EXPECT_FALSE(s.c->grownLengthUm());
    s.until([&] { return !s.c->growing(); });
    EXPECT_EQ(s.pops(), 1);
    EXPECT_EQ(s.c->sugar().measured().size(), 1u);
    EXPECT_EQ(s.c->grownLengthUm(), 420);
    EXPECT_TRUE(s.c->hintGood());
    s.c->setPercent(20);
    EXPECT_EQ(s.c->grownLengthUm(), 420) << "the last growth stays on show until the next";
    EXPECT_EQ(s.c->modeHint(), poSugarMeaning(15));
}

TEST(PoController, PairsOnlyGrowAndPillsWaitForTheLanding)
{
    Screen s("bio-tarhalt");
    EXPECT_EQ(s.c->modeHint(), mn("Үр, жимс ба тараагчаа сонгоод «Тараах» дар."));
    s.c->send();  // dandelion with the wind
    s.c->setSeed(PoSeed::birch);
    s.c->setCarrier(PoCarrier::pod);
    EXPECT_EQ(s.c->seed(), PoSeed::dandelion);
    EXPECT_EQ(s.c->carrier(), PoCarrier::wind);
    EXPECT_EQ(s.c->modeHint(), mn("Багваахай: үр эх ургамлаас салж байна."));
    EXPECT_FALSE(s.c->hintGood());
    s.until([&] { return !s.c->flying(); });
    EXPECT_EQ(s.c->paired(), PoSeedSet{PoSeed::dandelion});
    EXPECT_TRUE(s.c->hintGood());
    EXPECT_EQ(s.pops(), 1);
    s.c->setCarrier(PoCarrier::pod);
    s.c->send();
    s.until([&] { return !s.c->flying(); });
    EXPECT_EQ(s.c->paired(), PoSeedSet{PoSeed::dandelion}) << "a later miss keeps the pair";
    EXPECT_TRUE(s.c->hintBad());
    EXPECT_TRUE(s.c->modeHint().endsWith(mn("ихэнх нь үхнэ.")));
}

}  // namespace
}  // namespace zirvel::pollination
