#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/shipped_language.h"
#include "support/test_env.h"

#include <QCoreApplication>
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

// The first item of type T under `item` (itself included), with that key when one is given.
template <class T> T* firstIn(QGraphicsItem* item, const QString& key = {})
{
    if (auto* found = dynamic_cast<T*>(item); found && (key.isEmpty() || found->objectName() == key))
        return found;
    for (QGraphicsItem* child : item->childItems())
        if (T* found = firstIn<T>(child, key))
            return found;
    return nullptr;
}

}  // namespace

// The task page says where the learner stands and offers the one way on that fits: skip while
// unsolved (with the hint), the next task or the finish once solved, the restart once all are
// done, where the heading counts the last task rather than one past it.
TEST(BioTaskBarTest, TheTaskPageOffersTheWayOnThatFits)
{
    struct Case {
        const char* name;
        int index;
        bool solved;
        bool done;
        const char* solvedText;
        const char* heading;
        const char* paragraph;
        bool hint;
        const char* action;
        bool restarts;
    };
    const Case cases[] = {
        {"unsolved", 1, false, false, "", "Даалгавар 2/5", "task", true, "Дараах", false},
        {"solved", 1, true, false, "", "Даалгавар 2/5", "task", false, "Дараагийн даалгавар", false},
        {"solved, own words", 1, true, false, "well done", "Даалгавар 2/5", "well done", false,
         "Дараагийн даалгавар", false},
        {"the last solved", 4, true, false, "", "Даалгавар 5/5", "task", false, "Дуусгах", false},
        {"all done", 5, false, true, "", "Даалгавар 5/5",
         "Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.", false, "Дахин эхлүүлэх", true},
    };
    test_support::TestEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int nexts = 0, restarts = 0;
        const SimReadableContent page = bioTaskReadable({.index = c.index,
                                                         .count = 5,
                                                         .done = c.done,
                                                         .solved = c.solved,
                                                         .text = s("task"),
                                                         .hint = s("hint"),
                                                         .solvedText = s(c.solvedText),
                                                         .next = [&] { ++nexts; },
                                                         .restart = [&] { ++restarts; }});
        EXPECT_EQ(page.heading, s(c.heading));
        EXPECT_EQ(page.paragraphs, QStringList{s(c.paragraph)});
        EXPECT_EQ(page.hint.has_value(), c.hint);
        EXPECT_EQ(page.actionLabel, s(c.action));
        ASSERT_TRUE(page.action);
        page.action();
        EXPECT_EQ(restarts, c.restarts ? 1 : 0);
        EXPECT_EQ(nexts, c.restarts ? 0 : 1);
    }
    // A task without a hint shows no empty hint box.
    EXPECT_FALSE(bioTaskReadable({.index = 0, .count = 5, .text = s("task")}).hint);
}

// The bar's column shows the hint and the skip arrow only while the task is unsolved, and the
// restart button only once all are done; every part carries the screen's own key.
TEST(BioTaskBarTest, TheColumnShowsThePartsOfItsState)
{
    struct Case {
        const char* name;
        bool solved;
        bool done;
        bool hint, skip, restart;
    };
    const Case cases[] = {
        {"unsolved", false, false, true, true, false},
        {"solved", true, false, false, false, false},
        {"all done", false, true, false, false, true},
    };
    test_support::TestEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BioTaskState state{.index = c.done ? 3 : 1,
                                 .count = 3,
                                 .done = c.done,
                                 .solved = c.solved,
                                 .text = s("task"),
                                 .hint = s("hint"),
                                 .next = [] {},
                                 .restart = [] {}};
        std::unique_ptr<QGraphicsWidget> column(
            bioTaskColumn([state] { return state; }, {}, QStringLiteral("xx")));
        EXPECT_EQ(column->objectName(), QStringLiteral("xx-task-open"));
        EXPECT_TRUE(holds(column.get(), QStringLiteral("xx-task-text")));
        EXPECT_EQ(holds(column.get(), QStringLiteral("xx-task-hint")), c.hint);
        EXPECT_EQ(holds(column.get(), QStringLiteral("xx-task-skip")), c.skip);
        EXPECT_EQ(holds(column.get(), QStringLiteral("xx-task-restart")), c.restart);
    }
}

// Once all are done the restart button is as wide as its word in every language ("Recommencer"
// is twice "Again"): the word stands whole at the bar's label size, not shrunk or cut.
TEST(BioTaskBarTest, TheRestartButtonHoldsItsWordInEveryLanguage)
{
    test_support::TestEnv env;
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const double width : {300.0, 520.0}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(width)));
            const BioTaskState state{.index = 3, .count = 3, .done = true, .restart = [] {}};
            std::unique_ptr<QGraphicsWidget> column(
                bioTaskColumn([state] { return state; }, {}, QStringLiteral("xx")));
            column->setGeometry(QRectF(0, 0, width, 56));
            QCoreApplication::sendPostedEvents();
            auto* restart = firstIn<BioButton>(column.get(), QStringLiteral("xx-task-restart"));
            ASSERT_TRUE(restart);
            EXPECT_TRUE(restart->labelFitsAt(restart->size())) << restart->size().width();
            EXPECT_FALSE(restart->labelBreaksWordAt(restart->size()));
            auto* word = firstIn<FitText>(restart);
            ASSERT_TRUE(word);
            // The button's room holds the word at the bar's label size.
            EXPECT_DOUBLE_EQ(word->fittedSizeAt({restart->size().width() - restart->frameRoom(), 20}),
                             BioTaskLook{}.label);
        }
    }
}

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
