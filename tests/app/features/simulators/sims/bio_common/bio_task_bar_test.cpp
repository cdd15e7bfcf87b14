#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "support/test_env.h"

#include <QGraphicsWidget>
#include <gtest/gtest.h>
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
