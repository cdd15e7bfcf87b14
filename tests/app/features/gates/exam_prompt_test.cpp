#include "../../core/widgets/overlay_fixture.h"
#include "app/features/gates/exam_prompt_gate.h"
#include "app/features/gates/exam_prompt_scenes.h"
#include "gate_doubles.h"

#include <gtest/gtest.h>

using namespace zirvel;
using kit_test::examPrompt;

namespace {
struct PromptHarness {
    explicit PromptHarness(QSize size = {800, 600})
        : window(size)
    {
        ExamPromptEvents events;
        events.view = [this](const QString& id, const QString& kind) {
            log << "view " + kind + " " + id;
        };
        events.start = [this](const QString& id, const QString& kind) {
            log << "start " + kind + " " + id;
        };
        events.skip = [this](const QString& id, const QString& kind, int skips) {
            log << QStringLiteral("skip %1 %2 %3").arg(kind, id).arg(skips);
        };
        gate = new ExamPromptGate(
            new QGraphicsWidget, location, [this](const QString& to) { opened << to; }, prompts,
            events);
        gate->setParentItem(window.page);
        gate->setGeometry(QRectF(QPointF(), QSizeF(size)));
        window.settle();
    }
    kit_test::Window window;
    platform::state::Notifier<QString> location{QStringLiteral("/")};
    kit_test::FakeExamPrompts prompts;
    QStringList log;
    QStringList opened;
    ExamPromptGate* gate = nullptr;
};
}  // namespace

TEST(ExamPromptGate, RoutesOfThePrompt)
{
    EXPECT_TRUE(ExamPromptGate::shownOn("/"));
    EXPECT_TRUE(ExamPromptGate::shownOn("/?tab=2"));
    EXPECT_FALSE(ExamPromptGate::shownOn("/groups"));
    EXPECT_FALSE(ExamPromptGate::shownOn(""));
    EXPECT_EQ(ExamPromptGate::locationOf(examPrompt(ExamPromptKind::eesh, "a 1&b", "chem"), "chem"),
              "/eesh?assignment=a%201%26b");
    EXPECT_EQ(ExamPromptGate::locationOf(examPrompt(ExamPromptKind::eesh, "a7", "bio&x"), "chem"),
              "/eesh?subject=bio%26x&assignment=a7");
    EXPECT_EQ(ExamPromptGate::locationOf(examPrompt(ExamPromptKind::exam, "e5"), "chem"),
              "/exam/e5");
    // An exam id stays one segment of the location.
    EXPECT_EQ(ExamPromptGate::locationOf(examPrompt(ExamPromptKind::exam, "a/b?c"), "chem"),
              "/exam/a%2Fb%3Fc");
}

TEST(ExamPromptGate, ShowsOnlyOnHomeAndLogsEachShowing)
{
    PromptHarness h;
    EXPECT_FALSE(h.gate->view());
    h.location.setValue("/groups");
    h.prompts.prompt.setValue(examPrompt(ExamPromptKind::exam, "e1"));
    EXPECT_FALSE(h.gate->view());
    h.location.setValue("/");
    ASSERT_TRUE(h.gate->view());
    EXPECT_EQ(h.gate->view()->objectName(), "exam-prompt-exam-e1");
    h.location.setValue("/profile");
    h.window.settle();
    EXPECT_FALSE(h.gate->view());
    h.location.setValue("/");
    EXPECT_TRUE(h.gate->view());
    EXPECT_EQ(h.log, (QStringList{"view exam e1", "view exam e1"}));
}

TEST(ExamPromptGate, SkipHidesAtOnceAndLogsTheStoredCount)
{
    PromptHarness h;
    h.prompts.prompt.setValue(examPrompt(ExamPromptKind::eesh, "a9", "bio"));
    h.window.settle();
    // Backdrop taps do nothing.
    h.window.click(QPointF(3, 3));
    EXPECT_TRUE(h.gate->view());
    auto* skip = h.window.find("exam-prompt-skip");
    ASSERT_TRUE(skip);
    h.window.click(skip->mapToScene(skip->rect().center()));
    EXPECT_FALSE(h.gate->view());
    EXPECT_EQ(h.log.size(), 1);  // the count is not stored yet
    h.window.settle(100);
    EXPECT_EQ(h.log.last(), "skip eesh a9 1");
    EXPECT_TRUE(h.opened.isEmpty());
}

TEST(ExamPromptGate, StartLogsHidesAndOpensTheRoute)
{
    PromptHarness h;
    h.prompts.prompt.setValue(examPrompt(ExamPromptKind::eesh, "a9", "bio"));
    h.window.settle();
    h.window.tap("exam-prompt-start");
    EXPECT_EQ(h.prompts.starts, 1);
    EXPECT_FALSE(h.gate->view());
    EXPECT_EQ(h.log.last(), "start eesh a9");
    EXPECT_EQ(h.opened, QStringList{"/eesh?subject=bio&assignment=a9"});
}

TEST(ExamPromptGate, CardMeasures)
{
    // 300 × 500: the card takes W − 32 and the art pane its lower bound.
    auto small = ExamPromptView::measuresFor({300, 500});
    EXPECT_FALSE(small.compact);
    EXPECT_EQ(small.cardWidth, 268);
    EXPECT_EQ(small.artWidth, 140);
    auto wide = ExamPromptView::measuresFor({1280, 720});
    EXPECT_TRUE(wide.wide);
    EXPECT_EQ(wide.cardWidth, 780);
    EXPECT_DOUBLE_EQ(wide.artWidth, 260);
    auto compact = ExamPromptView::measuresFor({1280, 339});
    EXPECT_TRUE(compact.compact);
    EXPECT_FALSE(compact.wide);
    EXPECT_EQ(compact.margin, 8);
    EXPECT_EQ(compact.cardMaxHeight, 339 - 16);
    EXPECT_FALSE(ExamPromptView::measuresFor({1280, 340}).compact);

    PromptHarness h({300, 500});
    h.prompts.prompt.setValue(examPrompt(ExamPromptKind::exam, "e1"));
    h.window.settle(400);
    auto* card = h.window.find("exam-prompt-card");
    auto* art = h.window.find("exam-prompt-art");
    ASSERT_TRUE(card && art);
    EXPECT_EQ(card->size().width(), 268);
    EXPECT_EQ(art->size().width(), 140);
    EXPECT_EQ(card->mapRectToScene(card->rect()).center().x(), 150);
}

TEST(ExamPromptGate, OptionalTextsLeaveTheirLinesOut)
{
    PromptHarness h;
    auto p = examPrompt(ExamPromptKind::exam, "e2");
    p.texts.subtitle.clear();
    p.texts.details.clear();
    p.texts.deadline.reset();
    h.prompts.prompt.setValue(p);
    h.window.settle();
    EXPECT_FALSE(h.window.find("exam-prompt-sub"));
    ASSERT_TRUE(h.window.find("exam-prompt-chips"));
    EXPECT_TRUE(h.window.find("exam-prompt-chips")->childItems().isEmpty());
}

TEST(ExamPromptScenes, DotGrid)
{
    EXPECT_TRUE(examPromptDotCentres({9, 100}).empty());
    EXPECT_TRUE(examPromptDotCentres({100, 9}).empty());
    EXPECT_EQ(examPromptDotCentres({45, 10}).size(), 2u);
    EXPECT_EQ(examPromptDotCentres({46, 10}).size(), 3u);
    EXPECT_EQ(kAnswerSheetMarks[3], -1);
}
