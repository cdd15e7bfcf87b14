#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/slot.h"
#include "support/ui/layout_scene_fixture.h"

#include <QGraphicsRectItem>
#include <QPointer>

using namespace platform::ui;

namespace {

// A button that acts on its release and repaints itself afterwards, as the app's buttons do.
class ActButton : public QGraphicsWidget {
public:
    explicit ActButton(std::function<void()> act) : m_act(std::move(act))
    {
        setPreferredSize(120, 40);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int taps = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (!rect().contains(e->pos()))
            return;
        ++taps;
        m_act();
        update();
    }

private:
    std::function<void()> m_act;
};

// The two boxes that swap one built part for another, driven the same way.
struct Swapper {
    const char* name;
    std::function<LayoutBox*(QGraphicsWidget*& next)> make;
    // Asks for `next` to be shown.
    std::function<void(LayoutBox*, QGraphicsWidget*& next, QGraphicsWidget* part)> swap;
    std::function<QGraphicsWidget*(LayoutBox*)> shown;
};

std::vector<Swapper> swappers()
{
    return {
        {"Slot", [](QGraphicsWidget*& next) {
             auto* slot = new Slot;
             slot->setChild(next);
             return slot;
         },
         [](LayoutBox* box, QGraphicsWidget*&, QGraphicsWidget* part) {
             static_cast<Slot*>(box)->setChild(part);
         },
         [](LayoutBox* box) { return static_cast<Slot*>(box)->child(); }},
        {"LayoutBuilder",
         [](QGraphicsWidget*& next) {
             return new LayoutBuilder([&next](QSizeF, QGraphicsWidget*) { return next; });
         },
         [](LayoutBox* box, QGraphicsWidget*& next, QGraphicsWidget* part) {
             next = part;
             static_cast<LayoutBuilder*>(box)->rebuild();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
         },
         [](LayoutBox* box) { return static_cast<LayoutBuilder*>(box)->content(); }},
    };
}

class ReplacedPartTest : public SceneTest {
protected:
    static void afterEvents() { QCoreApplication::sendPostedEvents(); }
    static void deferredDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPoint centre(QGraphicsItem* item) const { return at(item, item->boundingRect().center()); }
    bool showing(QGraphicsItem* item) const { return item->scene() == &scene && item->isVisible(); }
};

}  // namespace

TEST_F(ReplacedPartTest, APartReplacedByItsOwnTapLeavesTheSceneAtOnceAndGoesAfterTheEvent)
{
    for (const Swapper& s : swappers()) {
        SCOPED_TRACE(s.name);
        QGraphicsWidget* next = nullptr;
        LayoutBox* box = nullptr;
        QPointer<ActButton> second = new ActButton([] {});
        QPointer<ActButton> first = new ActButton([&] { s.swap(box, next, second); });
        next = first;
        box = s.make(next);
        scene.addItem(box);
        box->setGeometry(0, 0, 120, 40);
        ASSERT_EQ(s.shown(box), first);

        press(centre(first));
        release(centre(first));
        ASSERT_FALSE(first.isNull()) << "not deleted inside its own handler";
        EXPECT_EQ(first->taps, 1);
        EXPECT_EQ(first->scene(), nullptr) << "no hit test or painted frame finds it any more";
        EXPECT_EQ(s.shown(box), second);
        EXPECT_EQ(second->scene(), &scene);
        deferredDeletes();
        EXPECT_TRUE(first.isNull());

        // A part still waiting to be deleted goes with its box.
        QPointer<ActButton> third = new ActButton([] {});
        s.swap(box, next, third);
        ASSERT_FALSE(second.isNull());
        delete box;
        EXPECT_TRUE(second.isNull());
        EXPECT_TRUE(third.isNull());
    }
}

TEST_F(ReplacedPartTest, ARebuildBetweenPressAndReleaseWaitsSoTheTapLands)
{
    for (const Swapper& s : swappers()) {
        SCOPED_TRACE(s.name);
        QGraphicsWidget* next = nullptr;
        int acted = 0;
        QPointer<ActButton> first = new ActButton([&] { ++acted; });
        next = first;
        LayoutBox* box = s.make(next);
        scene.addItem(box);
        box->setGeometry(0, 0, 120, 40);

        // A change arrives (a reply, a tick) while the learner holds the button down: twice.
        press(centre(first));
        QPointer<ActButton> second = new ActButton([] {});
        s.swap(box, next, second);
        QPointer<ActButton> third = new ActButton([] {});
        s.swap(box, next, third);
        EXPECT_EQ(s.shown(box), first) << "the pressed part stays";
        EXPECT_TRUE(showing(first));
        EXPECT_FALSE(showing(second));
        EXPECT_FALSE(showing(third));

        release(centre(first));
        EXPECT_EQ(acted, 1) << "the tap landed";
        afterEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(s.shown(box), third) << "the newest part comes once the press is over";
        EXPECT_TRUE(showing(third));
        deferredDeletes();
        EXPECT_FALSE(second && showing(second));
        delete second.data();  // never shown: the builder did not even ask for it
        EXPECT_EQ(third->geometry(), QRectF(0, 0, 120, 40));
        deferredDeletes();
        EXPECT_TRUE(first.isNull());

        // With nothing pressed a change shows at once.
        QPointer<ActButton> fourth = new ActButton([] {});
        s.swap(box, next, fourth);
        EXPECT_EQ(s.shown(box), fourth);
        delete box;
    }
}

TEST_F(ReplacedPartTest, AControlThatActsOnItsPressSwapsAtOnce)
{
    for (const Swapper& s : swappers()) {
        SCOPED_TRACE(s.name);
        QGraphicsWidget* next = nullptr;
        LayoutBox* box = nullptr;
        QPointer<ActButton> second = new ActButton([] {});
        QPointer<GestureArea> key = new GestureArea;
        key->setContent(new QGraphicsRectItem(0, 0, 120, 40));
        key->setTapOnPointerDown(true);
        key->setOnTap([&] { s.swap(box, next, second); });
        next = key;
        box = s.make(next);
        scene.addItem(box);
        box->setGeometry(0, 0, 120, 40);

        press(centre(key));
        EXPECT_EQ(s.shown(box), second) << "the key's own action is no change from elsewhere";
        release(centre(key));
        deferredDeletes();
        EXPECT_TRUE(key.isNull());
        delete box;
    }
}
