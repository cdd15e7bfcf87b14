#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/quiz/flashcard_deck.h"
#include "app/features/activities/content/quiz/lesson_cards.h"
#include "platform/ui/layout/pager.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

enum class Kind { lesson, flashcard };

std::string kindName(Kind k)
{
    return k == Kind::lesson ? "lesson" : "flashcard";
}

class PagedCardsTest : public test_support::ui::PointerSceneTest,
                       public ::testing::WithParamInterface<Kind> {
protected:
    void open(int count, QSizeF size = {1280, 720}, bool inExam = false)
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        ActivityGameInputs inputs{false, false, [this] { ++doneCalls; }};
        if (GetParam() == Kind::lesson) {
            std::vector<content::LessonCard> cards;
            for (int i = 0; i < count; ++i)
                cards.push_back({QString::fromUtf8("📘"), QStringLiteral("Гарчиг %1").arg(i),
                                 QStringLiteral("Текст")});
            game = new LessonCards(QStringLiteral("Хичээл"), QStringLiteral("Сайн ойлголоо! ✨"),
                                   std::move(cards), inputs, nullptr);
        } else {
            std::vector<content::Flashcard> cards;
            for (int i = 0; i < count; ++i)
                cards.push_back({QStringLiteral("Нүүр %1").arg(i), QStringLiteral("Ар"), {}});
            cards.front().back = QStringLiteral("ghs:flammable");
            game = new FlashcardDeck(QStringLiteral("Карт"), QStringLiteral("Сайн ойлголоо! ✨"),
                                     std::move(cards), inputs, nullptr);
        }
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
    QString hint() const
    {
        return QString::fromUtf8(GetParam() == Kind::lesson ? "Бүх хуудсыг гүйлгэж үзээрэй 👉"
                                                            : "Бүх картыг үзээрэй 👉");
    }
    ~PagedCardsTest() override { delete m_root; }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    PagedCardsGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_P(PagedCardsTest, EarlyDoneHintsAndMovesOnUntilEveryCardWasReached)
{
    open(3);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    EXPECT_EQ(game->banner()->shownText(), hint());
    settle(1500);
    EXPECT_EQ(game->current(), 1);
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    settle(200);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    game->pressDone();
    settle();
    EXPECT_EQ(game->current(), 2);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    game->pressDone();  // nothing more during the pause
    settle(2900);
    EXPECT_EQ(doneCalls, 0);
    settle(200);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_P(PagedCardsTest, SwipingToTheEndAndBackCountsAsReached)
{
    open(4);
    game->goTo(3);
    settle();
    game->goTo(0);
    settle();
    EXPECT_EQ(game->current(), 0);
    EXPECT_EQ(game->highestSeen(), 3);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    EXPECT_EQ(game->current(), 0);
}

TEST_P(PagedCardsTest, OneCardFinishesAtOnceUnlessTheScreenIsCompleting)
{
    for (bool completing : {false, true}) {
        SCOPED_TRACE(completing);
        doneCalls = 0;
        open(1);
        game->pressDone();
        EXPECT_EQ(game->feedback(), FeedbackState::correct);
        if (completing)
            game->setInputs({false, true, [this] { ++doneCalls; }});
        settle(3100);
        EXPECT_EQ(doneCalls, completing ? 0 : 1);
    }
}

TEST_P(PagedCardsTest, LeavingDuringTheSuccessPauseStillFinishes)
{
    open(1);
    game->pressDone();
    settle(1000);
    delete m_root;
    EXPECT_EQ(doneCalls, 1);
    settle(3000);
    EXPECT_EQ(doneCalls, 1);
}

TEST_P(PagedCardsTest, InAnExamDoneMovesOnSilentlyAndTheLastCardReportsAll)
{
    open(4, {1280, 720}, true);
    game->goTo(1);
    settle();
    game->pressDone();
    settle();
    EXPECT_EQ(game->current(), 2);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(reports.empty());
    game->goTo(3);
    settle();
    game->pressDone();
    settle();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(4, 4));
    EXPECT_EQ(doneCalls, 0);
}

TEST_P(PagedCardsTest, ATallStageInsetsThePager)
{
    // 700 high: h = 700 − reserved, above the tall limit of either game.
    open(2, {1000, 700});
    EXPECT_TRUE(game->tall());
    const double reserved = GetParam() == Kind::lesson ? 148 : 146;
    const double limit = GetParam() == Kind::lesson ? 420 : 460;
    const double v = (700 - reserved - limit) / 2;
    const double top = GetParam() == Kind::lesson ? 58 : 62;
    EXPECT_DOUBLE_EQ(game->pager()->geometry().top(), top + v);
    open(2, {1000, 500});
    EXPECT_FALSE(game->tall());
}

INSTANTIATE_TEST_SUITE_P(Games, PagedCardsTest, ::testing::Values(Kind::lesson, Kind::flashcard),
                         [](const auto& info) { return kindName(info.param); });

class FlipCardTest : public test_support::ui::PointerSceneTest {
protected:
    void settle(int ms)
    {
        for (int i = 0; i < ms / 10; ++i) {
            time.advanceMs(10);
            QCoreApplication::processEvents();
        }
    }
    test_support::TestEnv env;
};

TEST_F(FlipCardTest, TheBackShowsPastAQuarterTurnAndASecondTapReverses)
{
    auto* card = new FlipCard({QStringLiteral("Нүүр"), QStringLiteral("Ар"), {}}, 0xFF3D84C6, 1);
    scene.addItem(card);
    card->setGeometry(QRectF(100, 100, 300, 400));
    card->flip();
    settle(180);  // under half of 420 ms
    EXPECT_FALSE(card->showsBack());
    EXPECT_FALSE(card->transform().isAffine());  // turning with perspective
    settle(100);
    EXPECT_TRUE(card->showsBack());
    const double midway = card->turn();
    card->flip();  // reverses from where it is
    settle(50);
    EXPECT_LT(card->turn(), midway);
    EXPECT_GT(card->turn(), 0.3);
    settle(500);
    EXPECT_DOUBLE_EQ(card->turn(), 0);
    EXPECT_FALSE(card->turned());
    EXPECT_FALSE(card->showsBack());
    delete card;
}

TEST_F(FlipCardTest, AFlashcardDeckIsNarrowAndLargerOnATallStage)
{
    auto* deck = new FlashcardDeck(QStringLiteral("Карт"), QStringLiteral("Сайн"),
                                   {{QStringLiteral("A"), QStringLiteral("B"), {}}}, {}, nullptr);
    scene.addItem(deck);
    deck->setGeometry(QRectF(0, 0, 800, 700));
    settle(50);
    EXPECT_TRUE(deck->tall());
    EXPECT_DOUBLE_EQ(deck->maxCardWidth(), 496);
    EXPECT_DOUBLE_EQ(deck->cardScale(), 1.25);
    EXPECT_LE(deck->card(0)->size().width(), 496);
    delete deck;
}

}  // namespace
}  // namespace zirvel

namespace zirvel {
namespace {

TEST_F(FlipCardTest, MidTurnTheFaceKeepsItsColour)
{
    auto* card = new FlipCard({QStringLiteral("Нүүр"), QStringLiteral("Ар"), {}}, 0xFF3D84C6, 1);
    scene.setSceneRect(0, 0, 600, 500);
    scene.addItem(card);
    card->setGeometry(QRectF(100, 50, 400, 400));
    card->flip();
    settle(150);
    ASSERT_GT(card->turn(), 0.1);
    ASSERT_FALSE(card->showsBack());
    // At 1:1 and under a desktop zoom.
    for (double zoom : {1.0, 1.25}) {
        QImage image(int(600 * zoom), int(500 * zoom), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, 600 * zoom, 500 * zoom), QRectF(0, 0, 600, 500));
        painter.end();
        const QPointF centre = card->mapToScene(QPointF(200, 330)) * zoom;
        EXPECT_EQ(QColor(image.pixel(centre.toPoint())).name(), QStringLiteral("#3d84c6")) << zoom;
    }
    delete card;
}

}  // namespace
}  // namespace zirvel
