#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/ion_test/ion_quiz_fixture.h"
#include "app/features/simulators/sims/ion_test/view/ion_quiz_screen.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "platform/app/random.h"
#include "platform/ui/paint/painter_view.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ion;
namespace ui = platform::ui;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The lab screen with its own quiz, the quiz drawn from a seeded generator.
struct QuizScreen : IonScreenHost {
    explicit QuizScreen(QSizeF size = {1280, 720})
    {
        platform::app::setUnseededRandom(std::make_shared<platform::app::SeededRandom>(3));
        open(size);
    }
    ~QuizScreen()
    {
        delete screen;
        platform::app::setUnseededRandom(nullptr);
    }
    QString textIn(const QString& key) const { return firstTextIn(find(key)); }
    IonQuizScreenMode& quiz() const { return *dynamic_cast<IonQuizScreenMode*>(screen->quiz()); }
    const QItem& item() const { return quiz().round().current(); }
    QString wrongChoice() const
    {
        for (const QString& token : item().choices)
            if (token != item().question.answer)
                return token;
        return {};
    }
    // The painter is held, not its address: a freed painter's address may come back for the
    // next one.
    ui::PainterPtr tubePainter() const
    {
        auto* tube = find<ui::PainterView>(QStringLiteral("ion-q-tube"));
        return tube ? tube->painter() : nullptr;
    }
};

}  // namespace

TEST(IonQuizScreen, TheHeaderPillStartsAQuizInPlaceOfThePanelsAndTheBar)
{
    QuizScreen q;
    ASSERT_TRUE(q.screen->hasQuiz());
    q.time.advanceMs(800);
    q.tap(QStringLiteral("ion-quiz"));
    ASSERT_TRUE(q.screen->quizOn());
    EXPECT_TRUE(q.shown(QStringLiteral("ion-q-body")));
    EXPECT_TRUE(q.shown(QStringLiteral("ion-q-answer-") + q.item().question.answer));
    EXPECT_FALSE(q.shown(QStringLiteral("ion-naoh")));
    EXPECT_EQ(q.textIn(QStringLiteral("ion-q-score")), s("Оноо 0 · Асуулт 1/10"));
    EXPECT_TRUE(q.shown(QStringLiteral("ion-quiz-exit")));
    // The start replays the reveal, and the question's tubes follow its ticks.
    EXPECT_LT(q.screen->reveal().value(), 0.05);
    const ui::PainterPtr before = q.tubePainter();
    ASSERT_TRUE(before);
    q.time.advanceMs(350);
    EXPECT_NE(q.tubePainter(), before);
    EXPECT_GT(q.screen->reveal().value(), 0.3);
}

TEST(IonQuizScreen, AnAnswerCountsOnceAndOnlyTheNextQuestionReplaysTheReveal)
{
    QuizScreen q;
    q.tap(QStringLiteral("ion-quiz"));
    q.time.advanceMs(800);
    ASSERT_DOUBLE_EQ(q.screen->reveal().value(), 1.0);
    const QString answer = q.item().question.answer;
    const QString wrong = q.wrongChoice();
    q.tap(QStringLiteral("ion-q-choice-") + wrong);
    q.tap(QStringLiteral("ion-q-choice-") + answer);
    EXPECT_EQ(q.quiz().round().score(), 0);
    ASSERT_EQ(q.quiz().round().mistakes().size(), 1u);
    EXPECT_EQ(q.quiz().round().mistakes()[0].picked, wrong);
    EXPECT_TRUE(q.textIn(QStringLiteral("ion-q-feedback")).startsWith(s("Буруу. Зөв нь: ")));
    EXPECT_DOUBLE_EQ(q.screen->reveal().value(), 1.0);
    EXPECT_EQ(q.textIn(QStringLiteral("ion-q-next")), s("Дараах ▶"));
    q.tap(QStringLiteral("ion-q-next"));
    EXPECT_EQ(q.quiz().round().index(), 1);
    EXPECT_LT(q.screen->reveal().value(), 0.05);
    EXPECT_EQ(q.textIn(QStringLiteral("ion-q-score")), s("Оноо 0 · Асуулт 2/10"));
}

TEST(IonQuizScreen, TheLastQuestionLeadsToTheResultAndBackToTheLab)
{
    QuizScreen q;
    q.tap(QStringLiteral("ion-quiz"));
    for (int i = 0; i < kQuizItems; ++i) {
        q.tap(QStringLiteral("ion-q-choice-") + q.item().question.answer);
        EXPECT_EQ(q.textIn(QStringLiteral("ion-q-next")),
                  s(i == kQuizItems - 1 ? "Дүн харах" : "Дараах ▶"));
        q.tap(QStringLiteral("ion-q-next"));
    }
    ASSERT_TRUE(q.shown(QStringLiteral("ion-q-finish")));
    EXPECT_LT(q.screen->reveal().value(), 0.05);
    EXPECT_EQ(q.textIn(QStringLiteral("ion-q-score")), s("Оноо: 10/10"));
    EXPECT_EQ(q.textIn(QStringLiteral("sim-quiz-verdict")), s("Гарамгай!"));
    EXPECT_TRUE(q.shown(QStringLiteral("ion-q-no-mistakes")));
    q.tap(QStringLiteral("ion-q-again"));
    EXPECT_EQ(q.quiz().round().index(), 0);
    EXPECT_FALSE(q.shown(QStringLiteral("ion-q-finish")));
    for (int i = 0; i < kQuizItems; ++i) {
        q.tap(QStringLiteral("ion-q-choice-") + q.item().question.answer);
        q.tap(QStringLiteral("ion-q-next"));
    }
    q.tap(QStringLiteral("ion-q-lab"));
    EXPECT_FALSE(q.screen->quizOn());
    EXPECT_TRUE(q.shown(QStringLiteral("ion-naoh")));
}

// Leaving in the middle keeps the lab as it was, an open identification panel included, and
// coming back starts a new quiz.
TEST(IonQuizScreen, ARoundTripThroughTheQuizLeavesTheLabAsItWas)
{
    QuizScreen q;
    q.tap(QStringLiteral("ion-sample-2"));
    q.tap(QStringLiteral("ion-naoh"));
    q.tap(QStringLiteral("ion-identify"));
    const int index = q.screen->lab().index();
    const auto step = q.screen->lab().step();
    const auto log = q.screen->lab().currentLog();
    ASSERT_TRUE(q.shown(QStringLiteral("ion-identify-panel")));
    q.tap(QStringLiteral("ion-quiz"));
    const std::vector<QItem> first = q.quiz().round().items();
    q.tap(QStringLiteral("ion-q-choice-") + q.item().question.answer);
    q.tap(QStringLiteral("ion-q-next"));
    q.tap(QStringLiteral("ion-quiz-exit"));
    EXPECT_FALSE(q.screen->quizOn());
    EXPECT_TRUE(q.shown(QStringLiteral("ion-identify-panel")));
    EXPECT_EQ(q.screen->lab().index(), index);
    EXPECT_EQ(q.screen->lab().step(), step);
    EXPECT_EQ(q.screen->lab().currentLog(), log);
    q.tap(QStringLiteral("ion-quiz"));
    EXPECT_EQ(q.quiz().round().index(), 0);
    EXPECT_EQ(q.quiz().round().score(), 0);
    QStringList a, b;
    for (const QItem& item : first)
        a << item.question.answer;
    for (const QItem& item : q.quiz().round().items())
        b << item.question.answer;
    EXPECT_NE(a, b);
}
