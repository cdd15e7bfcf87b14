// The solve view over a fake grading call that answers when the test opens its gate.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/review/eesh_solve_view.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "platform/http/http_error.h"
#include "platform/ui/paint/render_image.h"

#include <QCoroTimer>
#include <QDir>
#include <QGraphicsScene>
#include <QTimer>

namespace zirvel::test {
namespace {

class EeshSolveViewTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        *gate = true;  // lets waiting checks end
        settle(30);
        scene.reset();
        StateTest::TearDown();
    }

    static EeshTask choiceTask(const char* id = "chem-2024-A-5")
    {
        EeshTask t;
        t.id = QString::fromUtf8(id);
        t.no = "5";
        t.points = 1;
        return t;
    }
    static EeshTask openTask()
    {
        EeshTask t;
        t.id = "chem-2024-A-31";
        t.no = "2.1";
        t.kind = "open";
        t.points = 2;
        t.slots = {{"a"}, {"b"}, {"c"}};
        return t;
    }

    EeshSolveParams params(const EeshTask& task)
    {
        EeshSolveParams p;
        p.task = task;
        p.title = QStringLiteral("Дэвтэр");
        p.nextLabel = QStringLiteral("Дараах");
        p.onNext = [] {};
        p.onResult = [this](const EeshTaskResult&) { ++results; };
        p.onCheck = [this](EeshAnswer a) -> QCoro::Task<EeshTaskResult> {
            sent.push_back(a);
            // Waits until the test opens the gate (or the test is over).
            auto open = gate;
            while (!*open) {
                QTimer tick;
                tick.start(5);
                co_await qCoro(tick).waitForTimeout();
            }
            if (failWith)
                std::rethrow_exception(failWith);
            co_return reply;
        };
        return p;
    }

    EeshSolveView* open(const EeshTask& task, QSizeF size = QSizeF(1000, 600))
    {
        scene = std::make_unique<QGraphicsScene>();
        auto* view = new EeshSolveView(params(task), c(), nullptr);
        scene->addItem(view);
        view->resize(size);
        settle(40);
        return view;
    }
    void answerNow()
    {
        *gate = true;
        settle(60);
        *gate = false;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    QString textOf(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(shown(key));
        return t ? t->text() : QString();
    }
    bool enabled(const QString& key) const
    {
        auto* b = qobject_cast<StickerButton*>(shown(key));
        return b && b->isEnabled();
    }
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        platform::ui::saveScenePng(scene.get(), scene->itemsBoundingRect(),
                                   dir + QStringLiteral("/solve-") + name + QStringLiteral(".png"), 1.0);
    }

    std::unique_ptr<QGraphicsScene> scene;
    std::shared_ptr<bool> gate = std::make_shared<bool>(false);
    std::vector<EeshAnswer> sent;
    EeshTaskResult reply;
    std::exception_ptr failWith;
    int results = 0;
};

TEST_F(EeshSolveViewTest, ALetterIsSentAtOnceAndTheVerdictFollows)
{
    auto* view = open(choiceTask());
    view->submit(EeshAnswer::ofChoice("C"));
    view->submit(EeshAnswer::ofChoice("D"));  // in flight: ignored
    settle(20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].choice(), QStringLiteral("C"));
    EXPECT_TRUE(view->busy());
    reply.answered = reply.correct = true;
    reply.score = reply.maxScore = 1;
    answerNow();
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(textOf("eesh-verdict"), QString::fromUtf8("Зөв!"));
    EXPECT_TRUE(shown("eesh-reveal"));
    EXPECT_TRUE(shown("eesh-next-task"));
    shot("right");
    view->submit(EeshAnswer::ofChoice("A"));  // after the result: ignored
    settle(20);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(results, 1);
}

TEST_F(EeshSolveViewTest, AWrongReplyNamesTheRightLetter)
{
    auto* view = open(choiceTask());
    view->submit(EeshAnswer::ofChoice("C"));
    reply.answered = true;
    reply.maxScore = 1;
    reply.answer = EeshAnswer::ofChoice("A");
    answerNow();
    EXPECT_EQ(textOf("eesh-verdict"), QString::fromUtf8("Зөв хариу: A"));
    EXPECT_EQ(view->answer()->choice(), QStringLiteral("C"));
    // A is marked right in the answer row (C then shows as the learner's wrong letter).
    auto* row = qobject_cast<EeshChoiceRow*>(shown("eesh-solve-choices"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->params().correct, QStringLiteral("A"));
    EXPECT_EQ(row->params().chosen, QStringLiteral("C"));
    EXPECT_FALSE(row->params().onChoose);
    // The verdict panel: 0.36 of 1000 is above 320, so 320.
    EXPECT_NEAR(shown("eesh-reveal")->size().width(), 320, 0.5);
    shot("wrong");
}

TEST_F(EeshSolveViewTest, AFailedCheckTellsWhyAndLetsTheLearnerTryAgain)
{
    auto* view = open(choiceTask());
    view->toggleStrike("B");
    failWith = std::make_exception_ptr(std::runtime_error("boom"));
    view->submit(EeshAnswer::ofChoice("C"));
    answerNow();
    EXPECT_EQ(view->lastNotice(), QString::fromUtf8("Хариуг шалгаж чадсангүй."));
    EXPECT_FALSE(view->answer());  // the letter is cleared
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(view->struck(), std::set<QString>{"B"});  // strikes stay
    EXPECT_EQ(results, 0);
    failWith = nullptr;
    view->submit(EeshAnswer::ofChoice("D"));
    EXPECT_EQ(sent.size(), 2u);

    // An open task keeps its digits after a failure without a reply from the server.
    auto* openView = open(openTask());
    failWith = std::make_exception_ptr(platform::http::HttpError(platform::http::HttpErrorKind::connectionRefused, "POST", QUrl("http://127.0.0.1/api")));
    openView->digit(4);
    openView->submit(*openView->answer());
    answerNow();
    EXPECT_EQ(openView->lastNotice(), QString::fromUtf8("Сүлжээ алга байна. Дахин оролдоно уу."));
    ASSERT_TRUE(openView->answer());
    EXPECT_EQ(openView->answer()->slot("a"), 4);
}

TEST_F(EeshSolveViewTest, TheCheckWaitsForADigitAndForTheRunningCheck)
{
    auto* view = open(openTask());
    EXPECT_FALSE(enabled("eesh-solve-check"));
    view->digit(1);
    settle(20);
    EXPECT_TRUE(enabled("eesh-solve-check"));
    EXPECT_EQ(view->slot(), "b");
    view->submit(*view->answer());
    settle(20);
    EXPECT_FALSE(enabled("eesh-solve-check"));
    view->digit(9);  // inert while checking
    EXPECT_FALSE(view->answer()->slot("b"));
    reply.answered = true;
    reply.score = 1;
    reply.maxScore = 2;
    reply.answer = EeshAnswer::ofSlots({{"a", 1}, {"b", 2}, {"c", 3}});
    answerNow();
    EXPECT_EQ(textOf("eesh-verdict"), QString::fromUtf8("Оноо: 1/2"));
    EXPECT_TRUE(shown("eesh-solution-pad"));
    shot("open");
}

TEST_F(EeshSolveViewTest, RepliesForAGoneViewOrAnOldTaskAreDropped)
{
    auto* view = open(choiceTask());
    view->toggleStrike("E");
    view->submit(EeshAnswer::ofChoice("C"));
    view->setParams(params(choiceTask("chem-2024-A-6")));
    EXPECT_TRUE(view->struck().empty());
    EXPECT_FALSE(view->answer());
    reply.correct = true;
    answerNow();
    EXPECT_FALSE(view->result());
    EXPECT_EQ(results, 0);

    view->submit(EeshAnswer::ofChoice("B"));
    scene.reset();  // the view goes away before the reply
    answerNow();
    EXPECT_EQ(results, 0);
}

}  // namespace
}  // namespace zirvel::test
