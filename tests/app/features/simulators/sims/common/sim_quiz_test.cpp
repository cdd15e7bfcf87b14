#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

class SimQuiz : public test_support::ui::PointerSceneTest {
protected:
    QGraphicsWidget* show(QGraphicsWidget* widget, QSizeF size)
    {
        scene.addItem(widget);
        widget->resize(size);
        QCoreApplication::processEvents();
        return widget;
    }
    void tap(QGraphicsItem* root, const QString& key)
    {
        QGraphicsItem* item = ui::findByKey(root, key);
        ASSERT_TRUE(item) << key.toStdString();
        click(item->mapToScene(item->boundingRect().center()));
    }
    test_support::TestEnv env;
};

}  // namespace

TEST(SimQuizVerdict, FollowsTheShareOfTheScore)
{
    struct Case {
        int score, total;
        const char* verdict;
    };
    const Case cases[] = {
        {10, 10, "Гарамгай!"},          {9, 10, "Гарамгай!"},
        {8, 10, "Маш сайн!"},           {7, 10, "Маш сайн!"},
        {6, 10, "Сайн байна!"},         {5, 10, "Сайн байна!"},
        {4, 10, "Дахин оролдоод үз!"},  {0, 10, "Дахин оролдоод үз!"},
        // Five questions: every point is a fifth.
        {5, 5, "Гарамгай!"},            {4, 5, "Маш сайн!"},
        {3, 5, "Сайн байна!"},          {2, 5, "Дахин оролдоод үз!"},
        // No questions at all never divides by zero.
        {0, 0, "Дахин оролдоод үз!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simQuizVerdict(c.score, c.total), QString::fromUtf8(c.verdict))
            << c.score << "/" << c.total;
}

TEST(SimQuizChoice, OnlyTheAnswerColoursTheChoices)
{
    struct Case {
        bool answered, target, picked;
        SimChoiceState state;
    };
    const Case cases[] = {
        {false, true, false, SimChoiceState::open},
        {false, false, false, SimChoiceState::open},
        {true, true, true, SimChoiceState::right},
        {true, true, false, SimChoiceState::right},
        {true, false, true, SimChoiceState::wrong},
        {true, false, false, SimChoiceState::faded},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simChoiceState(c.answered, c.target, c.picked), c.state)
            << c.answered << c.target << c.picked;
    EXPECT_EQ(simChoiceLook(SimChoiceState::right).fill, QColor::fromRgba(kSimQuizRight));
    EXPECT_EQ(simChoiceLook(SimChoiceState::wrong).fill, QColor::fromRgba(kSimQuizWrong));
    EXPECT_GT(simChoiceLook(SimChoiceState::right).borderWidth,
              simChoiceLook(SimChoiceState::open).borderWidth);
    EXPECT_EQ(simChoiceLook(SimChoiceState::faded).text, kSimQuizMuted);
}

TEST_F(SimQuiz, ResultCardShowsScoreAndVerdictAndItsPillsAct)
{
    int again = 0, back = 0;
    auto* card = show(simQuizResultCard({.title = QStringLiteral("Сорил дууслаа"),
                                         .scoreLine = QStringLiteral("7/10"),
                                         .verdict = simQuizVerdict(7, 10),
                                         .again = {.key = QStringLiteral("q-again"),
                                                   .icon = QStringLiteral("pic:dartboard-target"),
                                                   .label = QStringLiteral("Дахин"),
                                                   .active = true,
                                                   .onTap = [&] { ++again; }},
                                         .back = SimPillDef{.key = QStringLiteral("q-back"),
                                                            .label = QStringLiteral("Гарах"),
                                                            .onTap = [&] { ++back; }}}),
                      QSizeF(360, 260));
    EXPECT_EQ(card->objectName(), QStringLiteral("sim-quiz-result"));
    auto* score = ui::findByKey<FitText>(card, QStringLiteral("sim-quiz-score"));
    auto* verdict = ui::findByKey<FitText>(card, QStringLiteral("sim-quiz-verdict"));
    ASSERT_TRUE(score && verdict);
    EXPECT_EQ(score->shownText(), QStringLiteral("7/10"));
    EXPECT_EQ(verdict->shownText(), QStringLiteral("Маш сайн!"));
    // The score stands above the verdict, and both pills below them, side by side.
    const QRectF s = score->mapRectToScene(score->boundingRect());
    const QRectF v = verdict->mapRectToScene(verdict->boundingRect());
    auto* againPill = ui::findByKey(card, QStringLiteral("q-again"));
    auto* backPill = ui::findByKey(card, QStringLiteral("q-back"));
    ASSERT_TRUE(againPill && backPill);
    const QRectF a = againPill->mapRectToScene(againPill->boundingRect());
    const QRectF b = backPill->mapRectToScene(backPill->boundingRect());
    EXPECT_LE(s.bottom(), v.top() + 0.5);
    EXPECT_LE(v.bottom(), a.top() + 0.5);
    EXPECT_LE(a.right(), b.left());
    EXPECT_NEAR(a.center().y(), b.center().y(), 0.5);
    const QRectF c = card->mapRectToScene(card->boundingRect());
    EXPECT_TRUE(c.contains(a) && c.contains(b));

    tap(card, QStringLiteral("q-again"));
    EXPECT_EQ(again, 1);
    EXPECT_EQ(back, 0);
    tap(card, QStringLiteral("q-back"));
    EXPECT_EQ(back, 1);
    delete card;

    // Without a back pill and a verdict the card holds only what it was given.
    auto* bare = show(simQuizResultCard({.title = QStringLiteral("Сорил дууслаа"),
                                         .scoreLine = QStringLiteral("3/5"),
                                         .again = {.key = QStringLiteral("q-again"),
                                                   .label = QStringLiteral("Дахин")}}),
                      QSizeF(300, 220));
    EXPECT_FALSE(ui::findByKey(bare, QStringLiteral("sim-quiz-verdict")));
    EXPECT_FALSE(ui::findByKey(bare, QStringLiteral("q-back")));
    delete bare;
}

TEST_F(SimQuiz, ChoicePillPutsItsSecondLineUnderTheFirstInTheSameLook)
{
    auto* pill = new ChoicePill(QStringLiteral("Na⁺"), AppText::display(20, {.weight = 900}), 1, 14,
                                QMarginsF(8, 6, 8, 6));
    const double oneLine = pill->effectiveSizeHint(Qt::PreferredSize).height();
    pill->setSubText(QStringLiteral("Натри"), AppText::body(11, {.weight = 700}));
    pill->setLook(simChoiceLook(SimChoiceState::wrong));
    show(pill, QSizeF(160, 70));
    ASSERT_TRUE(pill->subLabel());
    EXPECT_GT(pill->effectiveSizeHint(Qt::PreferredSize).height(), oneLine + 8);
    const QRectF top = pill->label()->mapRectToScene(pill->label()->boundingRect());
    const QRectF under = pill->subLabel()->mapRectToScene(pill->subLabel()->boundingRect());
    EXPECT_LE(top.bottom(), under.top() + 0.5);
    EXPECT_TRUE(pill->mapRectToScene(pill->boundingRect()).contains(under));
    EXPECT_EQ(pill->label()->style().color, 0xFFFFFFFFu);
    EXPECT_EQ(pill->subLabel()->style().color, 0xFFFFFFFFu);
    EXPECT_EQ(pill->subLabel()->shownText(), QStringLiteral("Натри"));
    delete pill;
}
