#include "platform/ui/input/drag_hold.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/drag_drop.h"
#include "scene_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsWidget>
#include <functional>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// A scrolled page (300 × 250, its content 600 high) holding a slider (20, 20, 224 × 24), a pan
// area (20, 80, 200 × 100) and a drag source (20, 200, 80 × 40); below it a pager of three pages
// (0, 255, 300 × 40). `waiter` owns the page's wait.
class DragHoldTest : public SceneTest {
protected:
    DragHoldTest()
    {
        content->setMinimumSize(300, 600);
        content->setPreferredSize(300, 600);
        slider->setGeometry(20, 20, 224, 24);
        area->setGeometry(20, 80, 200, 100);
        area->setPanSlop(8);
        area->setOnPanUpdate([](const PanUpdate&) {});
        source->setGeometry(20, 200, 80, 40);
        auto* chip = new QGraphicsWidget;
        chip->setMinimumSize(80, 40);
        source->setContent(chip);
        page->setContent(content);
        scene.addItem(page);
        page->setGeometry(0, 0, 300, 250);
        for (int i = 0; i < 3; ++i)
            pager->addPage(new QGraphicsWidget);
        scene.addItem(pager);
        pager->setGeometry(0, 255, 300, 40);
        scene.addItem(waiter);
    }

    void runPosted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    ScrollView* page = new ScrollView;
    QGraphicsWidget* content = new QGraphicsWidget;
    Slider* slider = new Slider(content);
    GestureArea* area = new GestureArea(content);
    DragSource* source = new DragSource(content);
    Pager* pager = new Pager;
    QGraphicsWidget* waiter = new QGraphicsWidget;
    DragHoldWait wait{waiter};
    int called = 0;
};

}  // namespace

// Every way a drag inside the page ends lets the page go, and the wait calls back once, after the
// event that ended it; a drag whose motion goes on after the release (a fling to the next page,
// a carried item flying back) holds until that motion ends, or its control is hidden.
TEST_F(DragHoldTest, ADragInsideAScrolledPageHoldsItUntilItsVeryEnd)
{
    struct Case {
        const char* name;
        QGraphicsItem* root;      // where the drag is
        QPointF from, to;
        int msPerStep;            // 0: the pointer rests before the release
        std::function<void()> end;  // ends the drag (after the moves)
        int motionMs;             // how long it holds after `end`, 0: not at all
    };
    const Case cases[] = {
        {"slider released", page, {40, 32}, {200, 32}, 0, [&] { release({200, 32}); }, 0},
        {"pan released", page, {60, 120}, {160, 130}, 0, [&] { release({160, 130}); }, 0},
        {"pan cancelled", page, {60, 120}, {160, 130}, 0, [&] { area->cancel(); }, 0},
        {"pan's pointer taken", page, {60, 120}, {160, 130}, 0, [&] { waiter->grabMouse(); }, 0},
        {"page scrolled", page, {260, 230}, {260, 130}, 0, [&] { release({260, 130}); }, 0},
        {"chip dropped nowhere", page, {40, 210}, {200, 120}, 0, [&] { release({200, 120}); }, 250},
        {"pager flung", pager, {200, 275}, {140, 275}, 10, [&] { release({140, 275}); }, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        page->setOffset(0);
        ASSERT_FALSE(dragHeldIn(k.root));
        press(k.from);
        moveTo(k.from, k.to, 4, k.msPerStep);
        ASSERT_TRUE(dragHeldIn(k.root));
        EXPECT_FALSE(dragHeldIn(waiter)) << "a drag of another part";
        EXPECT_EQ(dragHeldIn(page), k.root == page) << "the pager is no part of the page";
        called = 0;
        wait.wait(k.root, [&] { ++called; });
        k.end();
        if (scene.mouseGrabberItem() == waiter) {
            waiter->ungrabMouse();
            release(k.to);
        }
        EXPECT_EQ(called, 0) << "called under the event that ended the drag";
        runPosted();
        if (k.motionMs > 0) {
            EXPECT_TRUE(dragHeldIn(k.root)) << "let go while its motion runs";
            EXPECT_EQ(called, 0);
            time.advanceMs(k.motionMs + 100);
            runPosted();
        }
        EXPECT_FALSE(dragHeldIn(k.root));
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(wait.waiting());
    }
    EXPECT_EQ(pager->currentPage(), 1);
}

// A press that has not become a drag holds nothing; a drag whose control is hidden, or whose
// motion's control is hidden or taken out of the scene, holds no more; and a wait given a second
// time calls the latest only.
TEST_F(DragHoldTest, APressHoldsNothingAndAHiddenControlLetsGo)
{
    press({60, 120});
    EXPECT_FALSE(dragHeldIn(page)) << "a press within the pan's slop";
    release({60, 120});

    press({200, 275});
    moveTo({200, 275}, {140, 275}, 4, 10);
    release({140, 275});
    ASSERT_TRUE(dragHeldIn(pager)) << "the fling's motion";
    int first = 0;
    called = 0;
    wait.wait(pager, [&] { ++first; });
    wait.wait(pager, [&] { ++called; });
    pager->hide();
    runPosted();
    EXPECT_FALSE(dragHeldIn(pager));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(called, 1);
    pager->show();

    // Taken out of the scene mid-fling, it holds no more either.
    press({260, 275});
    moveTo({260, 275}, {200, 275}, 4, 10);
    release({200, 275});
    ASSERT_TRUE(dragHeldIn(pager));
    called = 0;
    wait.wait(pager, [&] { ++called; });
    scene.removeItem(pager);
    runPosted();
    EXPECT_EQ(called, 1);
    scene.addItem(pager);

    press({40, 32});
    moveTo({40, 32}, {120, 32});
    ASSERT_TRUE(dragHeldIn(page));
    called = 0;
    wait.wait(page, [&] { ++called; });
    content->hide();
    runPosted();
    EXPECT_FALSE(dragHeldIn(page));
    EXPECT_EQ(called, 1);
    release({120, 32});
}
