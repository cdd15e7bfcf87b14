#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/quiz/order_game.h"

#include "platform/app/random.h"
#include "platform/ui/lists/reorderable_list.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

std::vector<OrderItem> items(int n)
{
    std::vector<OrderItem> out;
    for (int i = 0; i < n; ++i)
        out.push_back({QString(QChar('A' + i)), QStringLiteral("Алхам %1").arg(i + 1), {}});
    return out;
}

QString ids(const std::vector<OrderItem>& order)
{
    QString out;
    for (const OrderItem& item : order)
        out += item.id;
    return out;
}

TEST(OrderRules, TheStartIsNeverSolvedAndInAnExamNoRowIsInPlace)
{
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        SeededRandom random(seed);
        EXPECT_EQ(ids(orderStartingOrder(items(2), false, random)), "BA") << seed;
        const QString exam = ids(orderStartingOrder(items(3), true, random));
        EXPECT_TRUE(exam == "CAB" || exam == "BCA") << seed << " " << exam.toStdString();
        EXPECT_NE(ids(orderStartingOrder(items(5), false, random)), "ABCDE");
    }
    // A generator whose every shuffle leaves the order as it was: the last row goes first.
    ScriptedRandom still({0.999});
    EXPECT_EQ(ids(orderStartingOrder(items(3), false, still)), "CAB");
    // One that only swaps the first two rows keeps C in place through all 20 tries.
    ScriptedRandom swapFirstTwo({0.9, 0.1});
    EXPECT_EQ(ids(orderStartingOrder(items(3), false, swapFirstTwo)), "BAC");
    ScriptedRandom again({0.9, 0.1});
    EXPECT_EQ(ids(orderStartingOrder(items(3), true, again)), "CAB");
    EXPECT_EQ(ids(orderStartingOrder(items(1), true, again)), "A");
}

TEST(OrderRules, MovesBadgesAndAreas)
{
    std::vector<OrderItem> order = items(4);
    orderMove(order, 0, 3);  // below the row at index 2
    EXPECT_EQ(ids(order), "BCAD");
    orderMove(order, 3, 0);
    EXPECT_EQ(ids(order), "DBCA");
    EXPECT_EQ(orderInPlaceCount(order, items(4)), 2);
    EXPECT_EQ(orderBadgeColor(6), orderBadgeColor(0));
    EXPECT_NE(orderBadgeColor(5), orderBadgeColor(0));
    EXPECT_FALSE(orderRoomy(479));
    EXPECT_TRUE(orderRoomy(480));
    EXPECT_EQ(activityPanelLeft(999) - 20, 64);
    EXPECT_EQ(activityPanelLeft(1000) - 20, 0);
}

class OrderGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~OrderGameTest() override
    {
        delete m_root;
        platform::app::setUnseededRandom(nullptr);
    }
    void open(int n, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new OrderGame(QStringLiteral("Дараалал"), {}, QStringLiteral("Баяр хүргэе! ✨"),
                             items(n), {false, false, [this] { ++doneCalls; }}, nullptr);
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
    QPointF handleOf(int row) const
    {
        auto* r = game->list()->rowAt(row);
        for (QGraphicsItem* child : r->childItems())
            if (auto* o = child->toGraphicsObject();
                o && o->objectName().startsWith(QStringLiteral("order-handle/")))
                return o->mapToScene(o->boundingRect().center());
        ADD_FAILURE() << "no handle";
        return {};
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    OrderGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(OrderGameTest, DraggingAHandleMovesTheRowAndItsNumberStaysWithThePlace)
{
    platform::app::setUnseededRandom(std::make_shared<ScriptedRandom>(std::vector<double>{0.999}));
    open(3);  // C A B
    ASSERT_EQ(ids(game->order()), "CAB");
    const QPointF from = handleOf(0);
    const QPointF to = handleOf(2) + QPointF(0, 30);
    drag(from, to);
    settle();
    EXPECT_EQ(ids(game->order()), "ABC");
    EXPECT_EQ(game->list()->rowAt(2)->objectName(), "order-row/C");
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(OrderGameTest, AMoveHidesTheWrongBannerAndExamsReportRowsInPlace)
{
    platform::app::setUnseededRandom(std::make_shared<ScriptedRandom>(std::vector<double>{0.999}));
    open(3);
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    game->reorder(0, 3);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    platform::app::setUnseededRandom(std::make_shared<SeededRandom>(7));
    open(5, true);
    EXPECT_EQ(orderInPlaceCount(game->order(), game->items()), 0);
    game->pressDone();
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 5}, {0, 5}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

TEST_F(OrderGameTest, TheListAreaFollowsTheWindow)
{
    open(3, false, {1280, 479 + 76 + 18});
    EXPECT_FALSE(game->roomy());
    open(3, false, {1280, 480 + 76 + 18});
    EXPECT_TRUE(game->roomy());
}

}  // namespace
}  // namespace zirvel
