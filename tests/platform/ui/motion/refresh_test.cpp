#include "platform/time/fake_time.h"
#include "platform/ui/motion/keyed_items.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/motion/ticking_box.h"
#include "support/ui/item_identity.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace platform::ui;
using namespace platform::time;
using namespace std::chrono_literals;

namespace {
struct Dot {
    QString id;
    double x;
};
} // namespace

TEST(KeyedItems, UpdatesInPlaceCreatesAndRemovesByKey)
{
    QGraphicsScene scene;
    QGraphicsRectItem layer;
    scene.addItem(&layer);
    KeyedItems<QString, QGraphicsRectItem> dots;
    auto create = [&](const Dot&) { return new QGraphicsRectItem(&layer); };
    auto update = [](QGraphicsRectItem* item, const Dot& d) { item->setPos(d.x, 0); };
    auto key = [](const Dot& d) { return d.id; };

    auto counts = dots.refresh(std::vector<Dot>{{"a", 1}, {"b", 2}, {"c", 3}}, key, create, update);
    EXPECT_EQ(counts.created, 3);
    QGraphicsRectItem* b = dots.find("b");
    const auto bMark = test_support::markItem(b);

    counts = dots.refresh(std::vector<Dot>{{"c", 30}, {"b", 20}, {"d", 40}}, key, create, update);
    EXPECT_EQ(counts.created, 1);
    EXPECT_EQ(counts.updated, 2);
    EXPECT_EQ(counts.removed, 1);
    ASSERT_TRUE(test_support::isMarked(dots.find("b"), bMark)); // the same item, moved
    EXPECT_EQ(b->pos().x(), 20);
    EXPECT_EQ(dots.find("a"), nullptr);
    EXPECT_EQ(layer.childItems().size(), 3);
    ASSERT_EQ(dots.size(), 3);
    EXPECT_EQ(dots.items()[0], dots.find("c"));

    dots.refresh(std::vector<Dot>{}, key, create, update);
    EXPECT_TRUE(layer.childItems().isEmpty());
}

TEST(TickingBox, RebuildsOnTheSharedSecondAndSurvivesParentRebuilds)
{
    FakeTime time;
    QGraphicsScene scene;
    auto* parent = new QGraphicsWidget;
    scene.addItem(parent);
    int seconds = 0;
    auto* a = new TickingBox([&] { return new QGraphicsWidget; }, 1s, parent);
    auto* b = new TickingBox(
        [&] {
            ++seconds;
            return new QGraphicsWidget;
        },
        1s, parent);
    EXPECT_EQ(tickSubscribers(1s), 2);
    EXPECT_EQ(time->pendingTimers(), 1); // one timer for both
    time.advanceMs(600);
    // The parent rebuilds with new inputs: the box keeps its subscription and phase.
    b->setBuilder([&] {
        seconds += 100;
        return new QGraphicsWidget;
    });
    const int afterRebuild = b->builds();
    time.advanceMs(400);
    EXPECT_EQ(b->builds(), afterRebuild + 1);
    EXPECT_EQ(a->builds(), 2);
    EXPECT_EQ(seconds, 201);

    setTickerModeEnabled(parent, false);
    time.advanceMs(3000);
    EXPECT_EQ(a->builds(), 2);
    setTickerModeEnabled(parent, true);
    a->setVisible(false);
    time.advanceMs(1000);
    EXPECT_EQ(a->builds(), 2);
    a->setVisible(true); // a missed tick is made up once shown
    QCoreApplication::processEvents();
    EXPECT_EQ(a->builds(), 3);
    delete parent;
    EXPECT_EQ(tickSubscribers(1s), 0);
}

namespace {
struct ClockBox : TickingBox {
    ClockBox(QGraphicsItem* parent)
        : TickingBox(Builder{}, 1s, parent)
    {
    }
    using TickingBox::clippedAway;
};
} // namespace

// A list of boxes scrolled inside a clipping viewport, through a content item that does not clip:
// only a box with no part inside the viewport is clipped away.
TEST(TickingBox, ClippedAwayOnlyWhenWhollyOutsideAClippingAncestor)
{
    FakeTime time;
    QGraphicsScene scene;
    auto* viewport = new QGraphicsWidget;
    viewport->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    viewport->resize(100, 50);
    scene.addItem(viewport);
    auto* content = new QGraphicsWidget(viewport);
    content->resize(100, 200);
    QList<ClockBox*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto* box = new ClockBox(content);
        box->setGeometry(QRectF(10, 40 * i, 80, 20)); // 0–20, 40–60, 80–100, 120–140
        boxes << box;
    }
    struct Case {
        double scroll;
        QList<bool> away;
    };
    for (const Case& c : {Case{0, {false, false, true, true}}, Case{59, {true, false, false, true}},
                          Case{99, {true, true, false, false}}, Case{141, {true, true, true, true}}}) {
        content->setPos(0, -c.scroll);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->clippedAway(), c.away[i]) << "scroll " << c.scroll << " box " << i;
    }
    // Without a clipping ancestor nothing is clipped away, however far it lies.
    viewport->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    EXPECT_FALSE(boxes[0]->clippedAway());
}
