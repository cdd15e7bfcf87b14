#include "../../core/widgets/overlay_fixture.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/gates/poll_gate.h"
#include "gate_doubles.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {
struct PollHarness {
    explicit PollHarness(QSize size = {800, 600})
        : window(size)
    {
        gate = new PollGate(new QGraphicsWidget, location, polls, prompts);
        gate->setParentItem(window.page);
        gate->setGeometry(QRectF(QPointF(), QSizeF(size)));
        window.settle();
    }
    void pose()
    {
        PendingPoll poll;
        poll.id = QStringLiteral("p1");
        poll.question = QString::fromUtf8("Аль нь илүү сонирхолтой вэ?");
        poll.options = {"A", "B", "C"};
        polls.poll.setValue(poll);
    }
    StickerButton* send() { return qobject_cast<StickerButton*>(window.find("poll-send")); }

    kit_test::Window window;
    platform::state::Notifier<QString> location{QStringLiteral("/")};
    kit_test::FakePolls polls;
    kit_test::FakeExamPrompts prompts;
    PollGate* gate = nullptr;
};
}  // namespace

TEST(PollGate, ShownOnlyOnHomeWithoutAPendingExamPrompt)
{
    PollHarness h;
    h.prompts.prompt.setValue(kit_test::examPrompt(ExamPromptKind::exam, "e1"));
    h.pose();
    EXPECT_FALSE(h.gate->view());
    h.prompts.prompt.setValue(std::nullopt);
    ASSERT_TRUE(h.gate->view());
    EXPECT_EQ(h.gate->view()->objectName(), "poll-p1");
    h.location.setValue("/groups");
    EXPECT_FALSE(h.gate->view());
    h.location.setValue("/");
    h.window.settle();
    h.window.tap("poll-later");
    EXPECT_EQ(h.polls.laters, 1);
    EXPECT_FALSE(h.gate->view());
}

TEST(PollGate, SendWaitsForAChoiceAndLocksWhileSending)
{
    PollHarness h;
    h.pose();
    h.window.settle();
    ASSERT_TRUE(h.send());
    EXPECT_EQ(h.send()->depth(), 0);
    h.window.tap("poll-send");
    EXPECT_TRUE(h.polls.answers.empty());

    h.window.tap("poll-option-1");
    EXPECT_EQ(h.gate->view()->selected(), 1);
    EXPECT_EQ(h.send()->depth(), 4);
    auto* send = h.send();
    h.window.click(send->mapToScene(send->rect().center()));
    EXPECT_EQ(h.polls.answers, std::vector<int>{1});
    EXPECT_TRUE(h.gate->view()->isSending());
    h.window.time->advanceMs(20);
    EXPECT_TRUE(h.window.find("poll-sending"));
    // Nothing reacts while the answer is on its way.
    auto* option = h.window.find("poll-option-2");
    h.window.click(option->mapToScene(option->rect().center()));
    auto* later = h.window.find("poll-later");
    h.window.click(later->mapToScene(later->rect().center()));
    EXPECT_EQ(h.gate->view()->selected(), 1);
    EXPECT_EQ(h.polls.laters, 0);
    EXPECT_EQ(h.polls.answers.size(), 1u);
}

TEST(PollGate, RefusedAnswerKeepsTheChoiceAndShowsTheError)
{
    PollHarness h;
    h.polls.accept = false;
    h.pose();
    h.window.settle();
    h.window.tap("poll-option-0");
    h.window.tap("poll-send");
    h.window.settle(200);
    ASSERT_TRUE(h.gate->view());
    EXPECT_FALSE(h.gate->view()->isThanked());
    EXPECT_TRUE(h.window.find("poll-error"));
    EXPECT_EQ(h.gate->view()->selected(), 0);
    EXPECT_EQ(h.send()->depth(), 4);  // Send works again
    h.window.tap("poll-option-2");
    h.window.settle();
    EXPECT_FALSE(h.window.find("poll-error"));
}

TEST(PollGate, ThanksCloseAfterThreeSecondsOrOnClose)
{
    PollHarness h;
    h.pose();
    h.window.settle();
    h.window.tap("poll-option-2");
    h.window.tap("poll-send");
    h.window.settle(200);
    ASSERT_TRUE(h.window.find("poll-thanks"));
    EXPECT_EQ(h.window.find("poll-card")->size().width(), 460);
    h.window.time->advanceMs(2500);
    EXPECT_EQ(h.polls.dismissals, 0);
    h.window.time->advanceMs(600);
    EXPECT_EQ(h.polls.dismissals, 1);
    EXPECT_FALSE(h.gate->view());

    h.pose();
    h.window.settle();
    h.window.tap("poll-option-0");
    h.window.tap("poll-send");
    h.window.settle(200);
    h.window.tap("poll-close");
    EXPECT_EQ(h.polls.dismissals, 2);
    h.window.time->advanceMs(4000);
    EXPECT_EQ(h.polls.dismissals, 2);  // Close cancelled the timer

    // Leaving home before the timer fires: the removed card does not dismiss the poll, and a
    // card built later for it asks again.
    h.pose();
    h.window.settle();
    h.window.tap("poll-option-0");
    h.window.tap("poll-send");
    h.window.settle(200);
    ASSERT_TRUE(h.window.find("poll-thanks"));
    h.location.setValue("/groups");
    h.window.time->advanceMs(4000);
    EXPECT_EQ(h.polls.dismissals, 2);
    h.location.setValue("/");
    h.window.settle();
    ASSERT_TRUE(h.gate->view());
    EXPECT_FALSE(h.gate->view()->isThanked());
    EXPECT_FALSE(h.gate->view()->selected());
}

TEST(PollGate, CardWidths)
{
    EXPECT_EQ(PollView::cardWidthFor({300, 500}, false), 268);
    EXPECT_EQ(PollView::leftColumnFor(268), 190);
    EXPECT_EQ(PollView::cardWidthFor({2000, 900}, false), 760);
    EXPECT_DOUBLE_EQ(PollView::leftColumnFor(760), 288.8);
    EXPECT_EQ(PollView::cardWidthFor({2000, 900}, true), 460);

    PollHarness h({300, 500});
    h.pose();
    h.window.settle();
    ASSERT_TRUE(h.window.find("poll-card"));
    EXPECT_EQ(h.window.find("poll-card")->size().width(), 268);
}
