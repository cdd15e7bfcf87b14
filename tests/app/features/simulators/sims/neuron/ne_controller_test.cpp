#include "../sim_screen_host.h"
#include "app/features/simulators/sims/neuron/model/ne_controller.h"

#include <gtest/gtest.h>

namespace zirvel::neuron {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using Screen = SimControllerOf<NeController>;

TEST(NeController, ALessonSlugOpensItsTaskSetUp)
{
    Screen pump("bio-neuron-shahuurga");
    EXPECT_TRUE(pump.c->tasks().tasksOn());
    EXPECT_EQ(pump.c->tasks().current(), int(NeTask::pump));
    EXPECT_EQ(pump.c->lab().strength, 20);
    EXPECT_EQ(pump.c->tasks().toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(pump.c->tasks().check()->hint, u("Эхлээд шахуургыг зогсоо."));

    Screen free("bio-neuron");
    EXPECT_FALSE(free.c->tasks().tasksOn());
    EXPECT_EQ(free.c->readout(), u("−70 мВ"));
    EXPECT_EQ(free.c->hint().text,
              u("Тайван үед дотор тал −70 мВ, сөрөг цэнэгтэй. Хүчийг тохируулаад «Цочроох» дар."));
}

TEST(NeController, AMetTaskRingsInTheFrameItsTrialIsRecorded)
{
    Screen s;
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->lab().strength, 10) << "the first task is set up";
    s.c->tasks().nextTask();  // the spike task
    s.c->setStrength(20);
    s.c->stimulate();
    EXPECT_EQ(s.count(LabSound::pop), 1);
    for (int i = 0; i < 1000 && s.c->lab().trials.empty(); ++i) {
        s.run(16);
        EXPECT_EQ(s.c->tasks().taskDone(), !s.c->lab().trials.empty());
    }
    ASSERT_EQ(s.c->lab().trials.size(), 1u);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    s.run(1000);
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_TRUE(s.c->hint().success);
}

TEST(NeController, APressInTheRefractoryPeriodShowsAWarningForItsTime)
{
    Screen s;
    s.c->stimulate();
    while (s.c->lab().sweep->spikes.empty())
        s.run(16);
    s.run(300);  // 0.5 ms of membrane time after the spike
    s.c->stimulate();
    EXPECT_EQ(s.count(LabSound::pop), 2);
    EXPECT_EQ(s.c->tasks().notice(), u("Хариугүй — рефрактер үе"));
    EXPECT_FALSE(s.c->tasks().noticeGood());
    s.run(3100);
    EXPECT_FALSE(s.c->tasks().notice().isEmpty());
    s.run(150);
    EXPECT_TRUE(s.c->tasks().notice().isEmpty());
}

TEST(NeController, TheAtpChipShowsInTheMiddleOfAStroke)
{
    Screen s;
    s.c->stimulate();
    bool seen = false;
    for (int i = 0; i < 2000; ++i) {
        s.run(16);
        if (const auto& cycle = s.c->lab().pumpCycle) {
            EXPECT_EQ(s.c->showsAtp(), cycle->progress >= 0.3 && cycle->progress < 0.9)
                << cycle->progress;
            seen = seen || s.c->showsAtp();
        } else {
            EXPECT_FALSE(s.c->showsAtp());
        }
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace zirvel::neuron
