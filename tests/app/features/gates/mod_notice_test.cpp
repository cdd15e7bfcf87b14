#include "../../core/widgets/overlay_fixture.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/gates/exam_prompt_gate.h"
#include "app/features/gates/mod_notice_gate.h"
#include "app/features/gates/poll_gate.h"
#include "gate_doubles.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
PendingModNotice notice(QString id, bool ban, std::optional<int> days = std::nullopt)
{
    PendingModNotice n;
    n.id = std::move(id);
    n.ban = ban;
    n.days = days;
    n.text = QString::fromUtf8("Чатанд бусдыг доромжилсон.");
    return n;
}

QString textOf(kit_test::Window& window, const QString& key)
{
    auto* text = qobject_cast<FitText*>(window.find(key));
    return text ? text->text() : QStringLiteral("<none>");
}

// Is `item` (or one of its descendants) the topmost item at the scene point?
bool onTop(QGraphicsScene* scene, QPointF at, QGraphicsItem* item)
{
    const auto items = scene->items(at);
    return !items.isEmpty() && (items.front() == item || item->isAncestorOf(items.front()));
}
// The root's three gates around a page, outermost first: notice, exam prompt, poll.
struct GateStack {
    explicit GateStack(QGraphicsWidget* page)
        : poll(new PollGate(page, location, polls, prompts))
        , exam(new ExamPromptGate(poll, location, {}, prompts, {}))
        , mod(new ModNoticeGate(exam, notices))
    {
        mod->setParentItem(window.page);
        mod->setGeometry(QRectF(0, 0, 800, 600));
    }
    kit_test::Window window;
    platform::state::Notifier<QString> location{QStringLiteral("/")};
    kit_test::FakeNotices notices;
    kit_test::FakeExamPrompts prompts;
    kit_test::FakePolls polls;
    PollGate* poll;
    ExamPromptGate* exam;
    ModNoticeGate* mod;
};
}  // namespace

TEST(ModNoticeGate, CounterAndNextNoticeInTheSameCard)
{
    kit_test::Window window;
    kit_test::FakeNotices notices;
    auto* gate = new ModNoticeGate(new QGraphicsWidget, notices);
    gate->setParentItem(window.page);
    gate->setGeometry(QRectF(0, 0, 800, 600));
    EXPECT_FALSE(gate->view());

    notices.list.setValue({notice("n1", true, 0), notice("n2", false), notice("n3", true)});
    window.settle();
    ModNoticeView* view = gate->view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), "mod-notice-gate");
    EXPECT_EQ(textOf(window, "mod-notice-count"), "1/3");
    EXPECT_EQ(textOf(window, "mod-notice-source"),
              QString::fromUtf8("ZIRVEL-ИЙН АДМИНААС · ХУГАЦАА: БҮРМӨСӨН"));

    window.click(QPointF(4, 4));  // the backdrop does nothing
    EXPECT_TRUE(notices.acknowledged.isEmpty());
    window.tap("mod-notice-ok");
    EXPECT_EQ(notices.acknowledged, QStringList{"n1"});
    EXPECT_EQ(gate->view(), view);
    EXPECT_EQ(textOf(window, "mod-notice-count"), "1/2");
    EXPECT_EQ(textOf(window, "mod-notice-source"),
              QString::fromUtf8("ZIRVEL-ИЙН АДМИНААС"));  // a warning

    window.tap("mod-notice-ok");
    EXPECT_EQ(textOf(window, "mod-notice-count"), "<none>");  // one left: no counter
    EXPECT_EQ(textOf(window, "mod-notice-source"),
              QString::fromUtf8("ZIRVEL-ИЙН АДМИНААС"));  // a ban without days
    window.tap("mod-notice-ok");
    EXPECT_FALSE(gate->view());
}

TEST(ModNoticeGate, PeriodLabels)
{
    EXPECT_EQ(modNoticePeriodLabel(notice("a", true, 0)), QString::fromUtf8("Бүрмөсөн"));
    EXPECT_EQ(modNoticePeriodLabel(notice("a", true, 1)), QString::fromUtf8("1 өдөр"));
    EXPECT_EQ(modNoticePeriodLabel(notice("a", true, 7)), QString::fromUtf8("7 хоног"));
    EXPECT_EQ(modNoticePeriodLabel(notice("a", true)), std::nullopt);
    EXPECT_EQ(modNoticePeriodLabel(notice("a", false, 3)), std::nullopt);
    EXPECT_EQ(modNoticeTitle(notice("a", false)), QString::fromUtf8("Сануулга"));
}

// The root's layers, outermost first: notice, exam prompt, poll, then the snowfall layer with
// the pages under it.
TEST(OverlayGates, StackInTheRootOrder)
{
    auto* snow = new kit_test::Tappable(QSizeF(800, 600));  // stands in for the snowfall layer
    snow->setObjectName("snowfall");
    GateStack gates(snow);
    kit_test::Window& window = gates.window;
    platform::state::Notifier<QString>& location = gates.location;
    kit_test::FakeNotices& notices = gates.notices;
    kit_test::FakeExamPrompts& prompts = gates.prompts;
    kit_test::FakePolls& polls = gates.polls;
    PollGate* poll = gates.poll;
    ExamPromptGate* exam = gates.exam;
    ModNoticeGate* mod = gates.mod;
    auto* scene = window.engine.scene();
    const QPointF centre(400, 300);

    PendingPoll p;
    p.id = "p1";
    p.question = "?";
    p.options = {"A", "B"};
    polls.poll.setValue(p);
    window.settle();
    ASSERT_TRUE(poll->view());
    EXPECT_TRUE(onTop(scene, centre, poll->view()));
    EXPECT_FALSE(onTop(scene, centre, snow));

    prompts.prompt.setValue(kit_test::examPrompt(ExamPromptKind::exam, "e1"));
    window.settle();
    EXPECT_FALSE(poll->view());  // the poll waits for the prompt
    ASSERT_TRUE(exam->view());
    EXPECT_TRUE(onTop(scene, centre, exam->view()));

    notices.list.setValue({notice("n1", false)});
    window.settle();
    ASSERT_TRUE(mod->view());
    EXPECT_TRUE(onTop(scene, centre, mod->view()));
    EXPECT_TRUE(onTop(scene, QPointF(3, 3), mod->view()));

    // Off the home route only the notice shows.
    location.setValue("/groups");
    window.settle();
    EXPECT_FALSE(exam->view());
    EXPECT_TRUE(mod->view());
    window.tap("mod-notice-ok");
    window.click(centre);
    EXPECT_EQ(snow->presses, 1);
}

// Each cover over the window takes the keys from the field that had them: Escape goes to the top
// cover and does its way out (the notice is confirmed, the prompt skipped, the poll put off), the
// next cover takes the keys in turn, and once none is left the field has them again.
TEST(OverlayGates, EachCoverTakesTheKeysAndEscapeLeavesItTillTheFieldHasThemBack)
{
    auto* page = new kit_test::Tappable(QSizeF(800, 600));
    auto* field = new QGraphicsWidget(page);
    field->setFlag(QGraphicsItem::ItemIsFocusable);
    field->resize(100, 30);
    GateStack gates(page);
    kit_test::Window& window = gates.window;
    kit_test::FakeNotices& notices = gates.notices;
    kit_test::FakeExamPrompts& prompts = gates.prompts;
    kit_test::FakePolls& polls = gates.polls;
    PollGate* poll = gates.poll;
    ExamPromptGate* exam = gates.exam;
    ModNoticeGate* mod = gates.mod;
    QGraphicsScene* scene = window.engine.scene();
    field->setFocus();
    ASSERT_EQ(scene->focusItem(), field);

    PendingPoll p;
    p.id = "p1";
    p.question = "?";
    p.options = {"A", "B"};
    polls.poll.setValue(p);
    window.settle();
    prompts.prompt.setValue(kit_test::examPrompt(ExamPromptKind::exam, "e1"));
    notices.list.setValue({notice("n1", false)});
    window.settle();

    struct Row {
        const char* cover;
        std::function<QGraphicsWidget*()> view;
        std::function<bool()> left;
    };
    const Row rows[] = {
        {"notice", [&] { return mod->view(); }, [&] { return notices.acknowledged == QStringList{"n1"}; }},
        {"exam prompt", [&] { return exam->view(); }, [&] { return prompts.skips == 1; }},
        {"poll", [&] { return poll->view(); }, [&] { return polls.laters == 1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cover);
        QGraphicsWidget* view = row.view();
        ASSERT_TRUE(view);
        EXPECT_EQ(scene->focusItem(), view) << "the top cover holds the keys";
        for (int key : {Qt::Key_Return, Qt::Key_A}) {
            QKeyEvent other(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(scene, &other);
            EXPECT_EQ(scene->focusItem(), view);
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        escape.ignore();
        QCoreApplication::sendEvent(scene, &escape);
        EXPECT_TRUE(escape.isAccepted()) << "Escape never goes on to the page beneath";
        for (int i = 0; i < 20 && !row.left(); ++i)
            window.settle(50);  // a skip is stored before it is counted
        EXPECT_TRUE(row.left()) << "Escape did not leave the cover";
        window.settle();
    }
    EXPECT_FALSE(mod->view() || exam->view() || poll->view());
    EXPECT_EQ(scene->focusItem(), field) << "the keys are back in the field";
    EXPECT_EQ(page->presses, 0);
}
