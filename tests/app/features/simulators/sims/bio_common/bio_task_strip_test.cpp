#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "support/test_env.h"

#include <QGraphicsWidget>
#include <gtest/gtest.h>
#include <array>
#include <memory>

using namespace zirvel;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

bool holds(const QGraphicsItem* item, const QString& key)
{
    if (auto* w = dynamic_cast<const QGraphicsWidget*>(item); w && w->objectName() == key)
        return true;
    for (const QGraphicsItem* child : item->childItems())
        if (holds(child, key))
            return true;
    return false;
}

}  // namespace

// The strip shows the state after the check: cream while unmet (with skip and hint), green with
// the success words and a next button once met, the closing column with restart after the
// fifth; closed tasks leave the strip to the lab.
TEST(BioTaskStripTest, TheStripFollowsTheCycle)
{
    test_support::TestEnv env;
    std::array<bool, 5> holdsTask{};
    BioTaskHooks hooks;
    hooks.check = [&](int t) {
        return holdsTask[std::size_t(t)] ? kBioTaskMet : BioTaskCheck{false, s("подсказка")};
    };
    hooks.text = [](int) { return s("task"); };
    hooks.success = [](int) { return s("well done"); };
    BioTaskCycle cycle(BioTaskLab::neuron, hooks);
    cycle.setDing({});
    EXPECT_EQ(bioTaskStrip(cycle, {}, false), nullptr);
    EXPECT_EQ(bioTaskNextButton(cycle), nullptr);

    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<const char*> shown, hidden;
    } steps[] = {
        {"unmet", [&] { cycle.toggleTasks(); }, {"ne-task-open", "ne-task-text", "ne-task-hint", "ne-task-skip"},
         {"ne-task-success", "ne-task-restart"}},
        {"met", [&] { cycle.changed([&] { holdsTask[0] = true; }); }, {"ne-task-open", "ne-task-success"},
         {"ne-task-hint", "ne-task-skip"}},
        {"after the fifth", [&] { for (int i = 0; i < 5; ++i) cycle.nextTask(); }, {"ne-task-restart"},
         {"ne-task-success", "ne-task-skip"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        std::unique_ptr<QGraphicsWidget> strip(bioTaskStrip(cycle, {}, false));
        ASSERT_TRUE(strip);
        for (const char* key : step.shown)
            EXPECT_TRUE(holds(strip.get(), QString::fromLatin1(key))) << key;
        for (const char* key : step.hidden)
            EXPECT_FALSE(holds(strip.get(), QString::fromLatin1(key))) << key;
        std::unique_ptr<QGraphicsWidget> next(bioTaskNextButton(cycle));
        EXPECT_EQ(bool(next), std::string(step.name) == "met");
    }
}

// The page has the cycle's words, and its action moves the cycle on.
TEST(BioTaskStripTest, ThePageActsOnTheCycle)
{
    test_support::TestEnv env;
    BioTaskHooks hooks;
    hooks.check = [](int) { return BioTaskCheck{false, s("подсказка")}; };
    hooks.text = [](int t) { return QStringLiteral("task %1").arg(t); };
    BioTaskCycle cycle(BioTaskLab::neuron, hooks);
    EXPECT_FALSE(bioTaskCycleReadable(cycle).heading);
    cycle.toggleTasks();
    SimReadableContent page = bioTaskCycleReadable(cycle);
    EXPECT_EQ(page.heading, s("Даалгавар 1/5"));
    EXPECT_EQ(page.paragraphs, QStringList{"task 0"});
    EXPECT_EQ(page.hint, s("подсказка"));
    EXPECT_EQ(page.actionLabel, s("Дараах"));
    page.action();
    EXPECT_EQ(cycle.taskIndex(), 1);
    const BioTaskState state = bioTaskStateOf(cycle);
    EXPECT_EQ(state.index, 1);
    EXPECT_EQ(state.text, "task 1");
    EXPECT_EQ(state.hint, s("подсказка"));
    EXPECT_DOUBLE_EQ(bioTaskStripHeight(cycle, 200), 48);
    EXPECT_DOUBLE_EQ(bioTaskStripHeight(cycle, 330), 330 * 0.16);
    EXPECT_DOUBLE_EQ(bioTaskStripHeight(cycle, 900), 58);
}
