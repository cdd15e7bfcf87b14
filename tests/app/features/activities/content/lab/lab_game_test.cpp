#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/lab/lab_game.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using Phase = LabWalk::Phase;

std::vector<LabStep> steps(int n)
{
    std::vector<LabStep> out;
    for (int i = 0; i < n; ++i)
        out.push_back({"🧪", QStringLiteral("Алхам %1").arg(i)});
    return out;
}

TEST(LabWalk, PagesFollowStepsExplanationAndExam)
{
    struct Case {
        const char* name;
        int steps;
        std::optional<QString> why;
        bool exam;
        std::vector<Phase> pages;
    };
    const Case cases[] = {
        {"no steps, a why", 0, "Учир", false, {Phase::intro, Phase::why, Phase::quiz}},
        {"no steps, blank why", 0, "   ", false, {Phase::intro, Phase::quiz}},
        {"no steps, no why", 0, std::nullopt, false, {Phase::intro, Phase::quiz}},
        {"why skipped in an exam", 1, "Учир", true, {Phase::intro, Phase::steps, Phase::quiz}},
        {"two steps",
         2,
         "Учир",
         false,
         {Phase::intro, Phase::steps, Phase::steps, Phase::why, Phase::quiz}},
    };
    for (const Case& c : cases) {
        LabWalk walk(steps(c.steps), c.why, c.exam);
        std::vector<Phase> seen{walk.phase()};
        for (int i = 0; i < 6; ++i) {
            walk.advance();
            if (walk.phase() == Phase::quiz && seen.back() == Phase::quiz)
                break;
            seen.push_back(walk.phase());
        }
        EXPECT_EQ(seen, c.pages) << c.name;
    }
}

TEST(LabWalk, OptionRowsOnAPhoneAndElsewhere)
{
    using Rows = std::vector<std::vector<int>>;
    EXPECT_EQ(labOptionRows(5, true), (Rows{{0, 1}, {2, 3}, {4}}));
    EXPECT_EQ(labOptionRows(3, false), (Rows{{0}, {1}, {2}}));
    EXPECT_TRUE(labPhone(499));
    EXPECT_FALSE(labPhone(500));
}

class LabGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~LabGameTest() override { delete m_root; }
    void open(int stepCount, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        LabContent lab;
        lab.intro = QStringLiteral("Туршилт");
        lab.steps = steps(stepCount);
        lab.question = {QStringLiteral("Юу болов?"), {"a", "b", "c"}, 1};
        lab.why = QStringLiteral("Учир нь");
        lab.homeSafe = false;
        game = new LabGame(QStringLiteral("Гэрийн туршилт"), QStringLiteral("Баяр хүргэе! ✨"), lab,
                           {false, false, [this] { ++doneCalls; }}, nullptr);
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        delete m_root;
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 400)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsObject* keyed(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return o;
        return nullptr;
    }
    QStringList texts() const
    {
        QStringList out;
        for (QGraphicsItem* i : scene.items())
            if (auto* t = dynamic_cast<FitText*>(i); t && t->isVisible())
                out << t->text();
        return out;
    }
    void tap(const QString& key)
    {
        QGraphicsObject* o = keyed(key);
        ASSERT_TRUE(o) << key.toStdString();
        click(o->mapToScene(o->boundingRect().center()));
        settle();
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    LabGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(LabGameTest, StepsCountUpAndOnlyTheLastLeadsToTheResult)
{
    open(3);
    EXPECT_TRUE(keyed("lab-adults-only"));
    tap("lab-next");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(texts().contains(QStringLiteral("АЛХАМ %1 / 3").arg(i)))
            << texts().join(" | ").toStdString();
        EXPECT_EQ(texts().contains("Үр дүнг харах  →"), i == 3);
        if (i < 3)
            tap("lab-next");
    }
    game->pressDone();  // DONE works as the page's button
    settle();
    EXPECT_EQ(game->walk()->phase(), Phase::why);
    tap("lab-next");
    EXPECT_EQ(game->walk()->phase(), Phase::quiz);
}

TEST_F(LabGameTest, TheQuestionHintsWarnsAndFinishes)
{
    open(0);
    game->nextStep();
    game->nextStep();
    settle();
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    settle(1500);
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    settle(200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    tap("lab-option/0");
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    tap("lab-option/1");
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(LabGameTest, InAnExamTheExplanationIsSkippedAndNoChoiceScoresNothing)
{
    open(0, true);
    game->pressDone();
    EXPECT_EQ(game->walk()->phase(), Phase::quiz);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(LabGameTest, APhoneWindowPutsOptionsTwoToARow)
{
    open(0, false, {854, 499});
    game->nextStep();
    game->nextStep();
    settle();
    EXPECT_TRUE(game->phone());
    EXPECT_EQ(game->optionRows(), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    open(0, false, {854, 500});
    EXPECT_FALSE(game->phone());
}

}  // namespace
}  // namespace zirvel
