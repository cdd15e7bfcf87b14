#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "platform/ui/motion/find_item.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

// Questions written with their right option at `correct` (no shuffle here).
std::vector<QuizQuestion> questions(int n, std::optional<int> explained = {})
{
    std::vector<QuizQuestion> out;
    for (int i = 0; i < n; ++i) {
        QuizQuestion q;
        q.prompt = QStringLiteral("Асуулт %1").arg(i);
        q.options = {"a", "b", "c"};
        q.correct = 1;
        if (explained && *explained == i)
            q.explain = QStringLiteral("Учир нь");
        out.push_back(q);
    }
    return out;
}

class QuizGameTest : public test_support::ui::PointerSceneTest {
protected:
    void open(std::vector<QuizQuestion> qs, QSizeF size = {1280, 720},
              QuizGame::OnScored onScored = {}, QuizGame::OnAnswered onAnswered = {},
              bool inExam = false)
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new QuizGame(QStringLiteral("Сорил"), QStringLiteral("Баяр хүргэе! ✨"),
                            std::move(qs), {false, false, [this] { ++doneCalls; }}, nullptr,
                            std::move(onScored), std::move(onAnswered));
        QGraphicsWidget* root = game;
        if (inExam) {
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        }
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
    void tapKey(const QString& key)
    {
        QGraphicsItem* item = nullptr;
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                item = i;
        ASSERT_TRUE(item) << key.toStdString();
        click(item->mapToScene(item->boundingRect().center()));
        settle();
    }
    void setCompleting(bool completing)
    {
        game->setInputs({false, completing, [this] { ++doneCalls; }});
    }

    ~QuizGameTest() override { delete m_root; }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    QuizGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(QuizGameTest, DoneMovesOnToTheNextOpenQuestionWrappingAround)
{
    open(questions(3));
    game->select(0, 1);
    game->pressDone();
    settle();
    EXPECT_EQ(game->current(), 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    open(questions(3));
    game->select(1, 1);
    game->goTo(2);
    settle();
    game->select(2, 1);
    game->pressDone();  // 0 is the only open one: the search wraps
    settle();
    EXPECT_EQ(game->current(), 0);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(QuizGameTest, AGapInTheActivityShowsWrongMovesToItAndRevealsTheDots)
{
    open(questions(3));
    game->select(1, 0);  // wrong
    game->goTo(2);
    settle();
    game->pressDone();  // 2 is open, so step 1 does not apply
    settle();
    EXPECT_EQ(game->current(), 0);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_EQ(game->banner()->shownText(), "Буруу байна. Дахин үзээрэй.");
    for (int i : {0, 1, 2})
        EXPECT_EQ(game->dotColor(i), AppColors::red) << i;
    settle(2300);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(game->reveal());  // until the next choice

    game->select(0, 1);
    EXPECT_FALSE(game->reveal());
    game->select(2, 1);
    game->pressDone();  // all answered, one wrong: stays on the page
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    EXPECT_EQ(game->current(), 0);
    EXPECT_EQ(game->dotColor(1), AppColors::red);
    game->select(1, 1);  // any choice clears the wrong banner at once
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(QuizGameTest, AllRightShowsSuccessThenFinishesOnceUnlessCompleting)
{
    for (bool completingAtTheEnd : {false, true}) {
        SCOPED_TRACE(completingAtTheEnd);
        doneCalls = 0;
        open(questions(2));
        game->select(0, 1);
        game->select(1, 1);
        game->pressDone();
        game->pressDone();  // a second press during the pause changes nothing
        EXPECT_EQ(game->feedback(), FeedbackState::correct);
        EXPECT_EQ(game->banner()->shownText(), "Баяр хүргэе! ✨");
        settle(2900);
        EXPECT_EQ(doneCalls, 0);
        if (completingAtTheEnd)
            setCompleting(true);
        settle(200);
        EXPECT_EQ(doneCalls, completingAtTheEnd ? 0 : 1);
        EXPECT_EQ(game->feedback(), FeedbackState::none);
        delete m_root;
        EXPECT_EQ(doneCalls, completingAtTheEnd ? 0 : 1);  // nothing pending to hand over
    }
}

TEST_F(QuizGameTest, LeavingDuringTheSuccessPauseHandsTheFinishOver)
{
    open(questions(1));
    game->select(0, 1);
    game->pressDone();
    settle(1000);
    delete m_root;
    EXPECT_EQ(doneCalls, 1);
    settle(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(QuizGameTest, ExplanationsOpenTheReviewWhoseContinueFinishes)
{
    open(questions(2, 1));
    game->select(0, 1);
    game->select(1, 1);
    game->pressDone();
    settle();
    EXPECT_TRUE(game->reviewOpen());
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->pressDone();
    EXPECT_TRUE(game->reviewOpen());
    EXPECT_EQ(doneCalls, 0);

    setCompleting(true);
    tapKey("quiz-continue");  // disabled while the screen completes
    EXPECT_EQ(doneCalls, 0);
    setCompleting(false);
    tapKey("quiz-continue");
    EXPECT_EQ(doneCalls, 1);

    game->select(0, 2);
    EXPECT_FALSE(game->reviewOpen());
}

// Questions of one wording differ by their pictures: the review shows each beside its lines.
TEST_F(QuizGameTest, TheReviewShowsEachQuestionsPicture)
{
    std::vector<QuizQuestion> qs = questions(3, 2);
    qs[0].symbol = QStringLiteral("pic:bio-prophase");
    qs[1].symbol = QStringLiteral("pic:bio-metaphase");
    open(std::move(qs));
    for (int i = 0; i < 3; ++i)
        game->select(i, 1);
    game->pressDone();
    settle();
    ASSERT_TRUE(game->reviewOpen());
    for (const char* key : {"quiz-review-symbol/0", "quiz-review-symbol/1"}) {
        auto* picture = platform::ui::findByKey(game, QString::fromLatin1(key));
        ASSERT_TRUE(picture) << key;
        EXPECT_TRUE(picture->isVisible()) << key;
    }
    EXPECT_FALSE(platform::ui::findByKey(game, QStringLiteral("quiz-review-symbol/2")));
}

TEST_F(QuizGameTest, InsideAnExamDoneReportsAtOnceWithGapsCountedWrong)
{
    open(questions(3), {1280, 720}, {}, {}, true);
    game->select(1, 1);
    game->goTo(0);
    settle();
    game->pressDone();  // current unanswered: no move, the score goes to the exam
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(QuizGameTest, HandInsAskForEveryAnswerAndNeverShowRightOrWrong)
{
    std::vector<std::tuple<int, int, QList<int>>> scored;
    open(questions(3), {1280, 720},
         [&](int r, int n, QList<int> a) { scored.emplace_back(r, n, a); });
    game->goTo(2);
    settle();
    game->select(1, 1);
    game->pressDone();  // the current question is open: to question 0, with the hint
    settle();
    EXPECT_EQ(game->current(), 0);
    EXPECT_EQ(game->banner()->shownText(), "Бүх асуултад хариулаарай");
    EXPECT_FALSE(game->reveal());
    EXPECT_TRUE(scored.empty());
    game->select(0, 0);
    game->select(2, 1);
    game->pressDone();
    ASSERT_EQ(scored.size(), 1u);
    EXPECT_EQ(scored[0], std::make_tuple(2, 3, QList<int>{0, 1, 1}));
    for (int i : {0, 1, 2})
        EXPECT_NE(game->dotColor(i), AppColors::red);

    QList<int> answered;
    open(questions(2), {1280, 720}, {}, [&](QList<int> a) { answered = a; });
    game->select(0, 2);
    game->select(1, 0);
    game->pressDone();
    EXPECT_EQ(answered, (QList<int>{2, 0}));
}

QGraphicsWidget* itemByKey(QGraphicsScene& scene, const QString& key)
{
    for (QGraphicsItem* i : scene.items())
        if (auto* w = qobject_cast<QGraphicsWidget*>(i->toGraphicsObject());
            w && w->objectName() == key && w->isVisible())
            return w;
    return nullptr;
}

QColor pixelAt(QGraphicsScene& scene, QPointF at)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(), scene.sceneRect());
    painter.end();
    return image.pixelColor(at.toPoint());
}

// A choice fades its tile over 140 ms and the current dot widens over 160 ms, from wherever they
// are, instead of jumping.
TEST_F(QuizGameTest, AChoiceAndTheCurrentDotChangeGradually)
{
    open(questions(3));
    QGraphicsWidget* tile = itemByKey(scene, QStringLiteral("quiz-option/0/1"));
    ASSERT_TRUE(tile);
    const QPointF inFill = tile->mapToScene(QPointF(46, 5));  // right of the letter disc
    const QColor before = pixelAt(scene, inFill);
    click(tile->mapToScene(tile->boundingRect().center()));
    time.advanceMs(60);
    QCoreApplication::processEvents();
    const QColor midway = pixelAt(scene, inFill);
    settle();
    const QColor after = pixelAt(scene, inFill);
    EXPECT_NE(before, after);
    // Each channel of the midway colour lies strictly between the two ends.
    for (auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
        const int a = (before.*channel)(), b = (after.*channel)(), m = (midway.*channel)();
        if (a != b)
            EXPECT_TRUE(std::min(a, b) < m && m < std::max(a, b)) << a << " " << m << " " << b;
    }

    QGraphicsWidget* dot = itemByKey(scene, QStringLiteral("quiz-dot/2"));
    QGraphicsWidget* first = itemByKey(scene, QStringLiteral("quiz-dot/0"));
    ASSERT_TRUE(dot && first);
    EXPECT_DOUBLE_EQ(dot->size().width(), 12);
    EXPECT_DOUBLE_EQ(first->size().width(), 22);
    click(dot->mapToScene(dot->boundingRect().center()));
    // The dots follow the pages, which turn first.
    for (int ms = 0; ms < 1000 && game->current() != 2; ms += 10) {
        time.advanceMs(10);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(game->current(), 2);
    time.advanceMs(60);
    QCoreApplication::processEvents();
    EXPECT_GT(dot->size().width(), 12);
    EXPECT_LT(dot->size().width(), 22);
    settle();
    EXPECT_DOUBLE_EQ(dot->size().width(), 22);
    EXPECT_DOUBLE_EQ(first->size().width(), 12);
    EXPECT_EQ(game->current(), 2);
}

// A question asked about its picture ("Which stage does the picture show?") shows the picture
// large enough to read its figure, on the small window too, and its options stay whole below it.
TEST_F(QuizGameTest, APicturesQuestionShowsItsPictureLargeAndItsOptionsWhole)
{
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1024, 600), QSizeF(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width());
        std::vector<QuizQuestion> qs = questions(2);
        for (QuizQuestion& q : qs) {
            q.prompt = QStringLiteral("Зурагт эсийн хуваагдлын аль үе шат харагдаж байна?");
            q.symbol = QStringLiteral("pic:bio-metaphase");
        }
        open(std::move(qs), size);
        auto* tile = platform::ui::findByKey(game, QStringLiteral("quiz-symbol"));
        ASSERT_TRUE(tile);
        const QRectF picture = tile->sceneBoundingRect();
        EXPECT_GE(std::min(picture.width(), picture.height()), 110.0);
        EXPECT_TRUE(QRectF(QPointF(), size).contains(picture));
        for (int o = 0; o < 3; ++o) {
            auto* option = platform::ui::findByKey(game, QStringLiteral("quiz-option/0/%1").arg(o));
            ASSERT_TRUE(option) << o;
            const QRectF r = option->sceneBoundingRect();
            EXPECT_TRUE(QRectF(QPointF(), size).contains(r)) << o;
            EXPECT_FALSE(r.intersects(picture)) << o;
            EXPECT_GE(r.height(), 36) << o;
        }
    }
}

TEST_F(QuizGameTest, RoomyFromASpareHeightAbove460AndTapsSelect)
{
    EXPECT_FALSE(quizRoomy(616));
    EXPECT_TRUE(quizRoomy(617));
    EXPECT_FALSE(quizRoomy(-1));
    for (int h : {616, 617}) {
        open(questions(2), {1000, double(h)});
        EXPECT_EQ(game->roomy(), h == 617) << h;
    }
    tapKey("quiz-option/0/2");
    EXPECT_EQ(game->answers().value(0, -1), 2);
    tapKey("quiz-next");
    settle();
    EXPECT_EQ(game->current(), 1);
    tapKey("quiz-dot/0");
    EXPECT_EQ(game->current(), 0);
}

}  // namespace
}  // namespace zirvel
