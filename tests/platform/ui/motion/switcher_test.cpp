#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/keyed_switcher.h"
#include "scene_fixture.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>

using namespace platform::ui;
using namespace std::chrono_literals;
using motion_test::SceneTest;
namespace curves = platform::time::curves;

namespace {
class PressCounter : public QGraphicsRectItem {
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

class SwitcherTest : public SceneTest {
protected:
    SwitcherTest()
    {
        switcher->resize(200, 100);
        switcher->setDuration(300ms);
        scene.addItem(switcher);
    }
    std::function<QGraphicsItem*()> maker(double w = 200, double h = 100)
    {
        return [this, w, h] {
            ++made;
            return new PressCounter(0, 0, w, h);
        };
    }

    KeyedSwitcher* switcher = new KeyedSwitcher;
    int made = 0;
};
} // namespace

TEST_F(SwitcherTest, SameKeyKeepsTheChildAndANewKeyCrossFades)
{
    std::vector<QString> removed;
    QObject::connect(switcher, &KeyedSwitcher::childRemoved,
                     [&](const QString& k) { removed.push_back(k); });
    QGraphicsItem* a = switcher->show("a", maker());
    EXPECT_EQ(a->opacity(), 1); // the first child appears without a transition
    EXPECT_FALSE(switcher->isTransitioning());
    EXPECT_EQ(switcher->show("a", maker()), a);
    EXPECT_EQ(made, 1);

    QGraphicsItem* b = switcher->show("b", maker());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(switcher->key(), "b");
    EXPECT_EQ(switcher->current(), b);
    EXPECT_EQ(switcher->children(), (std::vector<QGraphicsItem*>{a, b}));
    EXPECT_GT(b->zValue(), a->zValue());
    time.advanceMs(17 + 150);
    EXPECT_DOUBLE_EQ(a->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(b->opacity(), 0.5);
    EXPECT_TRUE(removed.empty());
    time.advanceMs(150);
    EXPECT_EQ(switcher->children(), std::vector<QGraphicsItem*>{b}); // a was deleted
    EXPECT_EQ(removed, std::vector<QString>{"a"});
    EXPECT_EQ(b->opacity(), 1);
    EXPECT_FALSE(switcher->isTransitioning());

    switcher->clear();
    time.advanceMs(17 + 300);
    EXPECT_TRUE(switcher->children().empty());
    EXPECT_EQ(switcher->current(), nullptr);
    QGraphicsItem* c = switcher->show("c", maker()); // after a clear, entries animate again
    EXPECT_EQ(c->opacity(), 0);
}

TEST_F(SwitcherTest, CustomTransitionWithCurvesAndAKeyThatComesBack)
{
    switcher->setTransition(transitions::fadeScale(1.6));
    switcher->setCurves(curves::easeOut, curves::linear);
    QGraphicsItem* a = switcher->show("a", maker());
    QGraphicsItem* b = switcher->show("b", maker(100, 50));
    EXPECT_EQ(b->pos(), QPointF(50, 25)); // centred
    time.advanceMs(17 + 150);
    EXPECT_NEAR(motionOf(b).scaleX, 1.6 - 0.6 * curves::easeOut(0.5), 1e-9);
    EXPECT_NEAR(b->opacity(), curves::easeOut(0.5), 1e-9);
    EXPECT_NEAR(motionOf(a).scaleX, 1.6 - 0.6 * 0.5, 1e-9); // leaving: the out curve, backwards

    // "a" returns while still leaving: the same child comes back from where it was.
    EXPECT_EQ(switcher->show("a", maker()), a);
    EXPECT_EQ(made, 2);
    time.advanceMs(17 + 150);
    EXPECT_EQ(switcher->children(), std::vector<QGraphicsItem*>{a});
    EXPECT_EQ(a->opacity(), 1);
    EXPECT_TRUE(a->transform().isIdentity());

    switcher->setTransition(transitions::slide({0.18, 0}));
    switcher->setCurves(curves::linear, curves::linear);
    QGraphicsItem* c = switcher->show("c", maker(100, 50));
    time.advanceMs(17 + 150);
    const double width = c->boundingRect().width();
    EXPECT_NEAR(motionOf(c).offset.x(), 0.18 * width * 0.5, 1e-9);
    EXPECT_NEAR(motionOf(a).offset.x(), 0.18 * a->boundingRect().width() * 0.5, 1e-9);
    time.advanceMs(150);
    EXPECT_EQ(motionOf(c).offset, QPointF());
}

TEST_F(SwitcherTest, LeavingChildrenLetPressesThroughAndWidgetsFill)
{
    auto* below = new PressCounter(0, 0, 400, 300);
    below->setZValue(-1);
    scene.addItem(below);
    auto* a = static_cast<PressCounter*>(switcher->show("a", maker()));
    auto* b = static_cast<PressCounter*>(switcher->show("b", maker(50, 50)));
    time.advanceMs(17 + 100);
    press({10, 10}); // only the leaving child lies here
    release({10, 10});
    press({100, 50});
    release({100, 50});
    EXPECT_EQ(a->presses, 0);
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(b->presses, 1);

    auto* page = new QGraphicsWidget;
    switcher->show("page", [&] { return page; });
    EXPECT_EQ(page->size(), QSizeF(200, 100));
    switcher->resize(300, 120);
    EXPECT_EQ(page->size(), QSizeF(300, 120));
}
