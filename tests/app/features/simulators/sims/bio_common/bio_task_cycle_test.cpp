#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "platform/media/sound_player.h"
#include "platform/time/fake_time.h"
#include "../shipped_language.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace zirvel;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A lab whose five tasks are met while their flag is up; it counts set-ups, checks and redraws.
struct FakeLab {
    std::array<bool, 5> holds{};
    std::vector<int> setUps;
    int redraws = 0;
    int dings = 0;
    std::unique_ptr<BioTaskCycle> cycle;

    explicit FakeLab(BioTaskLab kind = BioTaskLab::neuron)
    {
        BioTaskHooks hooks;
        hooks.setUp = [this](int t) { setUps.push_back(t); };
        hooks.check = [this](int t) {
            return holds[std::size_t(t)] ? kBioTaskMet : BioTaskCheck{false, u("ещё")};
        };
        hooks.text = [](int t) { return QStringLiteral("task %1").arg(t); };
        hooks.success = [](int t) { return QStringLiteral("done %1").arg(t); };
        cycle = std::make_unique<BioTaskCycle>(kind, hooks);
        cycle->redraw = [this] { ++redraws; };
        cycle->setDing([this] { ++dings; });
    }
    // Meets the current task through a learner's change.
    void meet()
    {
        cycle->changed([this] { holds[std::size_t(cycle->taskIndex())] = true; });
    }
};

}  // namespace

TEST(BioTaskCycle, ReopensAtTheFirstUnmetOfTheFirstFourElseTheFifth)
{
    struct Case {
        const char* name;
        std::vector<int> met;
        int opensAt;
    } cases[] = {
        {"nothing met", {}, 0},
        {"first two met", {0, 1}, 2},
        {"a gap", {0, 2}, 1},
        {"first four met", {0, 1, 2, 3}, 4},
        {"every task met", {0, 1, 2, 3, 4}, 4},
    };
    for (const Case& c : cases) {
        FakeLab lab;
        lab.cycle->toggleTasks();
        for (int t = 0; t < 5; ++t) {
            if (std::find(c.met.begin(), c.met.end(), t) != c.met.end())
                lab.meet();
            lab.cycle->nextTask();
        }
        lab.holds = {};  // the conditions no longer hold when the panel reopens
        lab.cycle->toggleTasks();
        EXPECT_FALSE(lab.cycle->tasksOn()) << c.name;
        EXPECT_EQ(lab.cycle->toggleText(), u("Даалгаврууд")) << c.name;
        lab.setUps.clear();
        lab.cycle->toggleTasks();
        EXPECT_EQ(lab.cycle->taskIndex(), c.opensAt) << c.name;
        EXPECT_FALSE(lab.cycle->taskDone()) << c.name;
        EXPECT_FALSE(lab.cycle->allDone()) << c.name;
        EXPECT_EQ(lab.setUps, std::vector<int>{c.opensAt}) << c.name;
        EXPECT_EQ(lab.dings, int(c.met.size())) << c.name;
    }
}

// The header's pill names the lab's tasks, not an activity of the app, in every language.
TEST(BioTaskCycle, TheClosedPillNamesTheTasks)
{
    const struct {
        const char* code;
        const char* closed;
        const char* open;
    } cases[] = {
        {"mn", "Даалгаврууд", "Даалгавар 1/5"},
        {"en", "Tasks", "Task 1/5"},
        {"fr", "Tâches", "Tâche 1/5"},
        {"ru", "Задания", "Задание 1/5"},
    };
    for (const auto& c : cases) {
        ShippedLanguage language(c.code);
        FakeLab lab;
        EXPECT_EQ(lab.cycle->toggleText(), u(c.closed)) << c.code;
        lab.cycle->toggleTasks();
        EXPECT_EQ(lab.cycle->toggleText(), u(c.open)) << c.code;
    }
}

TEST(BioTaskCycle, AMetTaskRingsOnceAndStaysMetWhileTheLearnerStays)
{
    auto& output = platform::media::SoundPlayer::instance();
    output.clearLog();
    BioTaskHooks hooks;
    bool holds = false;
    hooks.check = [&](int) { return holds ? kBioTaskMet : kBioTaskNotYet; };
    BioTaskCycle cycle(BioTaskLab::hormones, hooks);  // the lab's own chime
    cycle.toggleTasks();
    cycle.ticked();
    EXPECT_FALSE(cycle.taskDone());
    cycle.changed([&] { holds = true; });
    EXPECT_TRUE(cycle.taskDone()) << "the change and its check run in one redraw";
    cycle.changed([&] { holds = false; });
    for (int i = 0; i < 3; ++i)
        cycle.ticked();
    EXPECT_TRUE(cycle.taskDone());
    EXPECT_TRUE(cycle.isDone(0));
    EXPECT_EQ(output.count("lab_ding"), 1);
}

TEST(BioTaskCycle, ATaskThatAlreadyHoldsIsMetWhenEntered)
{
    FakeLab lab;
    lab.holds[1] = true;
    lab.cycle->toggleTasks();
    EXPECT_FALSE(lab.cycle->taskDone());
    const int before = lab.redraws;
    lab.cycle->nextTask();
    EXPECT_EQ(lab.redraws, before + 1) << "one redraw for the move and its check";
    EXPECT_TRUE(lab.cycle->taskDone());
    EXPECT_EQ(lab.dings, 1);
    EXPECT_EQ(lab.cycle->nextText(), u("Дараагийн даалгавар ›"));
}

TEST(BioTaskCycle, SkippedTasksStayUnmetAndTheFinishOffersARestart)
{
    FakeLab lab;
    lab.cycle->toggleTasks();
    lab.cycle->nextTask();  // skip the first
    lab.meet();
    for (int i = 0; i < 3; ++i)
        lab.cycle->nextTask();
    EXPECT_EQ(lab.cycle->taskIndex(), 4);
    EXPECT_EQ(lab.cycle->nextText(), u("Дуусгах"));
    EXPECT_EQ(lab.cycle->page().actionLabel, u("Дараах")) << "an unmet fifth is skipped";
    lab.cycle->pageAction();
    EXPECT_TRUE(lab.cycle->allDone());
    EXPECT_FALSE(lab.cycle->current());
    EXPECT_EQ(lab.cycle->toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(lab.cycle->stripText(), u("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    const BioTaskPage closing = lab.cycle->page();
    EXPECT_EQ(closing.title, u("Даалгавар 5/5"));
    EXPECT_EQ(closing.actionLabel, u("Дахин эхлүүлэх"));
    EXPECT_FALSE(lab.cycle->isDone(0));
    EXPECT_TRUE(lab.cycle->isDone(1));

    lab.setUps.clear();
    lab.holds = {};
    lab.cycle->pageAction();  // restart
    EXPECT_TRUE(lab.cycle->tasksOn());
    EXPECT_EQ(lab.cycle->taskIndex(), 0);
    EXPECT_FALSE(lab.cycle->allDone());
    EXPECT_FALSE(lab.cycle->isDone(1));
    EXPECT_EQ(lab.setUps, std::vector<int>{0});

    lab.cycle->toggleTasks();
    lab.cycle->toggleTasks();
    EXPECT_EQ(lab.cycle->taskIndex(), 0) << "the skipped task is the first unmet";
}

TEST(BioTaskCycle, ThePageFollowsTheState)
{
    FakeLab lab;
    EXPECT_TRUE(lab.cycle->page().title.isEmpty());
    EXPECT_TRUE(lab.cycle->page().paragraphs.isEmpty());
    lab.cycle->toggleTasks();
    BioTaskPage page = lab.cycle->page();
    EXPECT_EQ(page.title, u("Даалгавар 1/5"));
    EXPECT_EQ(page.paragraphs, QStringList{"task 0"});
    EXPECT_EQ(page.feedback, u("ещё"));
    EXPECT_EQ(page.actionLabel, u("Дараах"));
    lab.meet();
    page = lab.cycle->page();
    EXPECT_EQ(page.paragraphs, QStringList{"done 0"});
    EXPECT_TRUE(page.feedback.isEmpty());
    EXPECT_EQ(page.actionLabel, u("Дараагийн даалгавар"));
    for (int i = 0; i < 4; ++i)
        lab.cycle->nextTask();
    lab.meet();
    EXPECT_EQ(lab.cycle->page().actionLabel, u("Дуусгах"));
}

TEST(BioTaskCycle, ALessonOpensItsTaskSetUp)
{
    FakeLab lab;
    lab.cycle->start(4);
    EXPECT_TRUE(lab.cycle->tasksOn());
    EXPECT_EQ(lab.cycle->current(), 4);
    EXPECT_EQ(lab.setUps, std::vector<int>{4});
    EXPECT_EQ(lab.cycle->toggleText(), u("Даалгавар 5/5"));

    FakeLab free;
    free.cycle->start(std::nullopt);
    EXPECT_FALSE(free.cycle->tasksOn());
    EXPECT_FALSE(free.cycle->current());
    EXPECT_TRUE(free.setUps.empty());
}

TEST(BioTaskCycle, ANewNoticeReplacesTheOldAndIsClearedAfterItsOwnTime)
{
    platform::time::FakeTime time;
    FakeLab lab;
    lab.cycle->showNotice(u("первое"));
    EXPECT_FALSE(lab.cycle->noticeGood());
    time.advanceMs(1000);
    lab.cycle->showNotice(u("второе"), true);
    EXPECT_TRUE(lab.cycle->noticeGood());
    time.advanceMs(3199);
    EXPECT_EQ(lab.cycle->notice(), u("второе")) << "the first timer was cancelled";
    const int before = lab.redraws;
    time.advanceMs(1);
    EXPECT_TRUE(lab.cycle->notice().isEmpty());
    EXPECT_EQ(lab.redraws, before + 1);
}

TEST(BioTaskCycle, ANoticeTimerAfterTheScreenClosedDoesNothing)
{
    platform::time::FakeTime time;
    int redraws = 0;
    {
        BioTaskCycle cycle(BioTaskLab::neuron, {});
        cycle.redraw = [&] { ++redraws; };
        cycle.showNotice(u("x"));
    }
    time.advanceMs(5000);
    EXPECT_EQ(redraws, 0);
}

TEST(BioTaskCycle, TheReactionTimeVariantIsAlwaysOpenAndChecksAfterNext)
{
    FakeLab lab(BioTaskLab::reactionTime);
    lab.cycle->start(std::nullopt);
    EXPECT_TRUE(lab.cycle->tasksOn());
    EXPECT_EQ(lab.cycle->current(), 0);
    lab.cycle->toggleTasks();
    EXPECT_TRUE(lab.cycle->tasksOn()) << "no toggle";
    lab.holds[1] = true;
    lab.cycle->nextTask();
    EXPECT_TRUE(lab.cycle->taskDone()) << "checked at the end of next";
    EXPECT_TRUE(lab.setUps.empty()) << "no set-up: the lab keeps its data";
    EXPECT_EQ(lab.cycle->successText(), u("Биеллээ! done 1"));
    EXPECT_EQ(lab.cycle->page().paragraphs, (QStringList{"task 1", u("Биеллээ! done 1")}));
    for (int i = 0; i < 4; ++i)
        lab.cycle->nextTask();
    EXPECT_EQ(lab.cycle->stripText(), u("Бүх даалгаврыг гүйцэтгэлээ!"));
    lab.holds[0] = true;
    lab.cycle->restartTasks();
    EXPECT_FALSE(lab.cycle->taskDone()) << "a restart does not check";
    EXPECT_EQ(lab.dings, 1);
}
