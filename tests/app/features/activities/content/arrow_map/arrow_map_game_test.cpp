#include "app/features/activities/content/arrow_map/arrow_map_game.h"

#include "app/core/json/json_text.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"

#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

// An asked node with one distractor, a preset direction arrow and an open sign arrow.
const char* kMap = R"({"kind": "arrow_map", "title": "Хүнсний сүлжээ", "nodes": [
    {"id": "a", "label": "Нар", "ask": true}, {"id": "b", "label": "Ургамал"},
    {"id": "c", "label": "Туулай"}],
  "edges": [{"from": "a", "to": "b", "ask": "sign", "sign": "+"},
            {"from": "b", "to": "c", "ask": "dir", "start": "fwd"}],
  "extra": ["Ус"]})";

class ArrowMapScreen : public test_support::ui::PointerSceneTest {
protected:
    ~ArrowMapScreen() override { delete m_root; }

    void open(bool inExam = false)
    {
        const QSizeF size(1280, 720);
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        auto def = ArrowMapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kMap)));
        ASSERT_TRUE(def);
        game = new ArrowMapGame(QStringLiteral("Хүнсний сүлжээ"), {}, QStringLiteral("Болсон"),
                                std::move(*def), {false, false, [this] { ++doneCalls; }}, nullptr);
        m_root = game;
        if (inExam)
            m_root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(m_root);
        m_root->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 100)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    bool shown(const QString& name)
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible())
                return true;
        }
        return false;
    }
    QPointF centre(const QString& name)
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible())
                return w->mapToScene(w->rect().center());
        }
        ADD_FAILURE() << "no " << name.toStdString();
        return {};
    }
    // Presses on a tray card and carries it over `to` without letting go.
    void carry(const QString& card, QPointF to)
    {
        const QPointF from = centre(card);
        press(from);
        moveTo(from, to, 6);
        settle(40);
    }
    void tap(const QString& name)
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible()) {
                click(w->mapToScene(w->rect().center()));
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no " << name.toStdString();
    }

    ArrowMapGame* game = nullptr;
    QGraphicsWidget* m_root = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(ArrowMapScreen, PlaysThroughTapsToTheEnd)
{
    open();
    EXPECT_TRUE(shown("am-chip-0") && shown("am-chip-1"));
    // The sign knob opens its two choices, "+" on the left.
    tap("am-edge-0");
    ASSERT_TRUE(shown("am-choice-0-plus") && shown("am-choice-0-minus"));
    // DONE with the node and the sign unanswered marks both wrong.
    tap("bio-done");
    EXPECT_EQ(game->play().wrong(), (QSet<AmItem>{{true, 0}, {false, 0}}));
    tap("am-edge-0");
    EXPECT_TRUE(game->play().wrong().isEmpty());
    tap("am-choice-0-plus");
    EXPECT_EQ(game->play().answers().signs.at(0), QStringLiteral("+"));
    // The preset direction flips on its knob and back.
    tap("am-edge-1");
    EXPECT_EQ(game->play().answers().dirs.at(1), QStringLiteral("b"));
    tap("am-edge-1");
    tap("am-chip-0");
    tap("am-node-0");
    EXPECT_EQ(game->play().chipIn({true, 0}), 0);
    tap("bio-done");
    EXPECT_EQ(game->frame()->banner() != nullptr, true);
    settle(3200);
    EXPECT_EQ(doneCalls, 1);
}

// Cards: 0 "Нар" (the asked node's), 1 "Ус" (the distractor).
TEST_F(ArrowMapScreen, DraggedCardsLandInSlotsAndMoveBetweenThem)
{
    open();
    tap("am-chip-1");  // picked by a tap, then another card is dragged
    ASSERT_EQ(game->play().picked(), 1);
    const QPointF node = centre("am-node-0");
    carry("am-chip-0", node);
    EXPECT_FALSE(game->play().picked()) << "a drag drops the tapped pick";
    EXPECT_EQ(game->hover(), (AmItem{true, 0}));
    release(node);
    settle();
    EXPECT_EQ(game->play().chipIn({true, 0}), 0);
    EXPECT_FALSE(game->hover());
    EXPECT_FALSE(shown("am-chip-0")) << "a placed card leaves the tray";

    // Another card dropped on the filled slot takes its place; the first goes home.
    carry("am-chip-1", centre("am-node-0"));
    release(centre("am-node-0"));
    settle();
    EXPECT_EQ(game->play().chipIn({true, 0}), 1);
    EXPECT_TRUE(shown("am-chip-0"));

    // Let go away from any slot: nothing changes and the card flies back.
    carry("am-chip-0", centre("am-node-1"));
    EXPECT_FALSE(game->hover()) << "a plain node takes no card";
    release(centre("am-node-1"));
    settle(600);
    EXPECT_EQ(game->play().chipIn({true, 0}), 1);
    EXPECT_TRUE(shown("am-chip-0"));
}

// The wrong marks clear on their timer while a card is in the air: the drag must survive it.
TEST_F(ArrowMapScreen, ADragOutlastsTheWrongFeedbackEndingUnderIt)
{
    open();
    tap("bio-done");
    ASSERT_FALSE(game->play().wrong().isEmpty());
    const QPointF node = centre("am-node-0");
    carry("am-chip-0", node);
    settle(2400);
    EXPECT_TRUE(game->play().wrong().isEmpty());
    release(node);
    settle();
    EXPECT_EQ(game->play().chipIn({true, 0}), 0);
}

TEST_F(ArrowMapScreen, ExamReportsRightItemsOnly)
{
    open(true);
    tap("bio-done");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, 3));  // only the preset direction is right
    EXPECT_TRUE(game->play().wrong().isEmpty());
}

}  // namespace
}  // namespace zirvel
