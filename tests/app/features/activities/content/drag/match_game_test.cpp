#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/drag/match_game.h"

#include "platform/app/random.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

std::vector<MatchPair> pairs(int n)
{
    const char* symbols[] = {"Fe", "Cu", "Ag", "Au", "Zn"};
    std::vector<MatchPair> out;
    for (int i = 0; i < n; ++i) {
        MatchPair p;
        p.id = QString::fromLatin1(symbols[i]);
        p.left = p.id;
        p.right = QStringLiteral("Металл %1").arg(i);  // l10n: source only
        out.push_back(p);
    }
    return out;
}

class MatchGameTest : public test_support::ui::PointerSceneTest {
protected:
    MatchGameTest()
    {
        // The right column comes out reversed for five, so no card sits beside its ball.
        platform::app::setUnseededRandom(std::make_shared<platform::app::ScriptedRandom>(
            std::vector<double>{0.0, 0.0, 0.0, 0.0}));
    }
    ~MatchGameTest() override
    {
        delete m_root;
        platform::app::setUnseededRandom(nullptr);
    }
    void open(int n, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game =
            new MatchElementsActivity(QStringLiteral("Тааруулах"), QStringLiteral("Баяр хүргэе! ✨"),
                                      pairs(n), {false, false, [this] { ++doneCalls; }}, nullptr);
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
    QPointF leftCentre(int i) const
    {
        return game->boardItem()->mapToScene(game->geometry().left[size_t(i)]);
    }
    QPointF rightCentreOf(const QString& id) const
    {
        const auto& order = game->board().rightOrder();
        const auto at = std::find(order.begin(), order.end(), id) - order.begin();
        return game->boardItem()->mapToScene(game->geometry().right[size_t(at)]);
    }
    void linkAllRight()
    {
        for (int i = 0; i < int(game->board().pairs().size()); ++i) {
            const QString id = game->board().pairs()[size_t(i)].id;
            game->tapLeft(id);
            game->tapRight(id);
        }
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    MatchElementsActivity* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(MatchGameTest, DraggingALineFromABallToACardLinksThem)
{
    open(3);
    const QPointF from = leftCentre(0);
    const QPointF to = rightCentreOf("Fe");
    press(from);
    moveTo(from, to, 6);
    EXPECT_EQ(game->hoverTarget(), QStringLiteral("right:Fe"));
    release(to);
    settle();
    EXPECT_EQ(game->board().linkOf("Fe"), QStringLiteral("Fe"));
    EXPECT_FALSE(game->hoverTarget());

    // Ending over empty space keeps the old link and adds nothing.
    drag(leftCentre(0), leftCentre(0) + QPointF(300, 0));
    settle();
    EXPECT_EQ(game->board().links().size(), 1u);

    // A drag from a card to a ball links the other way round.
    drag(rightCentreOf("Cu"), leftCentre(1));
    settle();
    EXPECT_EQ(game->board().linkOf("Cu"), QStringLiteral("Cu"));
}

TEST_F(MatchGameTest, TapsSelectToggleAndLink)
{
    open(3);
    click(leftCentre(0));
    settle();
    EXPECT_EQ(game->selectedLeft(), QStringLiteral("Fe"));
    click(leftCentre(0));
    settle();
    EXPECT_FALSE(game->selectedLeft());
    click(leftCentre(1));
    settle();
    click(rightCentreOf("Ag"));
    settle();
    EXPECT_EQ(game->board().linkOf("Cu"), QStringLiteral("Ag"));
    EXPECT_FALSE(game->selectedLeft());
    EXPECT_FALSE(game->selectedRight());
}

TEST_F(MatchGameTest, ActiveItemsGrowPastTheirSizeAndSettle)
{
    open(3);
    auto item = [&](const QString& key) -> QGraphicsObject* {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key)
                return o;
        return nullptr;
    };
    QGraphicsObject* ball = item(QStringLiteral("match-left/Fe"));
    QGraphicsObject* card = item(QStringLiteral("match-right/Cu"));
    ASSERT_TRUE(ball && card);
    game->tapLeft(QStringLiteral("Fe"));
    EXPECT_EQ(ball->scale(), 1.0);
    double peak = 0;
    for (int i = 0; i < 10; ++i) {
        time.advanceMs(20);
        peak = std::max(peak, ball->scale());
    }
    EXPECT_GT(peak, 1.12);  // the overshoot of the ease-out
    EXPECT_DOUBLE_EQ(ball->scale(), 1.12);
    EXPECT_EQ(ball->transformOriginPoint(), ball->boundingRect().center());

    game->tapRight(QStringLiteral("Cu"));  // links and lets go of both
    settle();
    EXPECT_DOUBLE_EQ(ball->scale(), 1.0);
    EXPECT_DOUBLE_EQ(card->scale(), 1.0);
    game->tapRight(QStringLiteral("Cu"));
    settle();
    EXPECT_DOUBLE_EQ(card->scale(), 1.05);
}

TEST_F(MatchGameTest, WrongCheckShowsTheBannerUntilTheNextLink)
{
    open(2);
    game->tapLeft("Fe");
    game->tapRight("Cu");
    game->tapLeft("Cu");
    game->tapRight("Fe");
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    settle(2000);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    game->tapLeft("Fe");
    game->tapRight("Fe");
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    game->pressDone();
    settle(2000);
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);  // Cu is still unlinked
    settle(400);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(MatchGameTest, RightCheckFinishesAfterThreeSecondsOnceEvenWhenLeftEarly)
{
    open(3);
    linkAllRight();
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    game->pressDone();  // a second press in the pause changes nothing
    settle(2900);
    EXPECT_EQ(doneCalls, 0);
    settle(200);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    open(3);
    linkAllRight();
    game->pressDone();
    settle(1000);
    delete m_root;  // the learner leaves during the pause
    EXPECT_EQ(doneCalls, 2);
}

TEST_F(MatchGameTest, InAnExamEveryPressReportsTheScoreAndShowsNothing)
{
    open(5, true);
    for (const char* id : {"Fe", "Cu", "Ag"}) {
        game->tapLeft(id);
        game->tapRight(id);
    }
    game->tapLeft("Au");
    game->tapRight("Zn");
    game->pressDone();
    game->pressDone();
    settle();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{3, 5}, {3, 5}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_EQ(doneCalls, 0);
}

}  // namespace
}  // namespace zirvel
