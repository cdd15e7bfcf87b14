#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/pointer_drag.h"
#include "platform/ui/input/slider.h"
#include "scene_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsWidget>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// A part holding a slider (20, 20, 224 × 24) and a pan area below it (20, 80, 200 × 100), and a
// waiter beside it that hands the scene's filtered events to its wait.
class Waiter : public QGraphicsWidget {
public:
    PointerDragWait wait{this};

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override
    {
        wait.filter(watched, event);
        return false;
    }
};

class PointerDragTest : public SceneTest {
protected:
    PointerDragTest()
    {
        scene.addItem(part);
        scene.addItem(waiter);
        slider->setGeometry(20, 20, 224, 24);
        area->setGeometry(20, 80, 200, 100);
        area->setOnPanUpdate([](const PanUpdate&) {});
        area->setPanSlop(8);
        area->setOnTap([] {});
    }

    QGraphicsWidget* part = new QGraphicsWidget;
    Slider* slider = new Slider(part);
    GestureArea* area = new GestureArea(part);
    Waiter* waiter = new Waiter;
};

}  // namespace

// A slider's thumb in the air and a pan are drags of the part; a press within the pan's slop is
// none. The wait calls
// back once, after the event that ends the drag and not under it.
TEST_F(PointerDragTest, ADragInsideAPartIsFoundAndItsEndCalledBackAfterTheRelease)
{
    const struct {
        const char* name;
        QGraphicsItem* control;
        QPointF from;
        QPointF to;
    } cases[] = {
        {"slider thumb", slider, {40, 32}, {200, 32}},
        {"pan", area, {60, 120}, {160, 130}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(pointerDragIn(part), nullptr);
        press(k.from);
        moveTo(k.from, k.to);
        ASSERT_EQ(pointerDragIn(part), k.control);
        EXPECT_EQ(pointerDragIn(waiter), nullptr) << "not a drag of another part";
        int ended = 0;
        waiter->wait.wait(k.control, [&] { ++ended; });
        waiter->wait.wait(k.control, [&] { ended += 10; });  // the newer call replaces the older
        release(k.to);
        EXPECT_EQ(ended, 0) << "called under the release";
        EXPECT_FALSE(waiter->wait.waiting());
        QCoreApplication::sendPostedEvents(waiter, QEvent::MetaCall);
        EXPECT_EQ(ended, 10);
        EXPECT_EQ(pointerDragIn(part), nullptr);
    }

    press({60, 120});
    EXPECT_EQ(pointerDragIn(part), nullptr) << "a press still within the pan's slop";
    release({60, 120});
}
