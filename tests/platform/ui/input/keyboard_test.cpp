#include "platform/ui/input/keyboard.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/motion/drag_drop.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// A number pad's play area: a 200 × 100 focus area with one pad key inside.
class KeyboardTest : public SceneTest {
protected:
    KeyboardTest()
    {
        area->setContent(box(200, 100));
        area->setPos(50, 50);
        scene.addItem(area);
        padKey->setContent(box(40, 40));
        padKey->setParentItem(area->content());
        padKey->setPos(10, 10);
        padKey->setOnDown([](const PointerEvent&) {});
        area->setOnKey([this](const KeyPress& k) {
            QString what;
            if (k.key == Qt::Key_Backspace)
                what = "back";
            else if (k.key == Qt::Key_Delete)
                what = "clear";
            else if (k.isEnter())
                what = k.repeat ? "enter-repeat" : "submit";
            else if (auto d = k.digit())
                what = QString::number(*d);
            else
                return false;
            log << what;
            return true;
        });
        view.setFocus();
        QApplication::setActiveWindow(&view);
    }

    void send(int key, Qt::KeyboardModifiers mods, const QString& text, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods, text, repeat);
        QApplication::sendEvent(&view, &event);
    }

    KeyFocusArea* area = new KeyFocusArea;
    PointerArea* padKey = new PointerArea;
    QStringList log;
};

} // namespace

TEST_F(KeyboardTest, PhysicalKeysReachTheFocusedPlayArea)
{
    area->takeFocus();
    ASSERT_TRUE(area->hasFocus());
    send(Qt::Key_Backspace, {}, "\b");
    send(Qt::Key_Delete, {}, {});
    send(Qt::Key_Return, {}, "\r");
    send(Qt::Key_Enter, Qt::KeypadModifier, "\r");
    send(Qt::Key_Enter, Qt::KeypadModifier, "\r", true);
    send(Qt::Key_7, {}, "7");
    send(Qt::Key_3, Qt::KeypadModifier, "3");
    send(Qt::Key_3, Qt::KeypadModifier, "3", true); // a held digit repeats
    send(Qt::Key_unknown, {}, "5");                 // a layout whose digit row is no digit key
    send(Qt::Key_A, {}, "a");                       // not handled: passes on
    EXPECT_EQ(log, (QStringList{"back", "clear", "submit", "submit", "enter-repeat", "7", "3", "3",
                                "5"}));

    // Only key-downs: a release is nobody's business here.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_7, {}, "7");
    QApplication::sendEvent(&view, &up);
    EXPECT_EQ(log.size(), 9);
}

TEST_F(KeyboardTest, APressInsideTakesTheFocusBackAndAutofocusTakesItOnce)
{
    auto* other = new KeyFocusArea;
    other->setContent(box(50, 50));
    other->setPos(300, 200);
    scene.addItem(other);
    other->takeFocus();
    ASSERT_FALSE(area->hasFocus());
    click({70, 70}); // the pad key
    EXPECT_TRUE(area->hasFocus());
    send(Qt::Key_1, {}, "1");
    EXPECT_EQ(log, QStringList{"1"});

    auto* page = new KeyFocusArea;
    page->setContent(box(10, 10));
    page->setAutofocus(true);
    scene.addItem(page);
    EXPECT_FALSE(page->hasFocus()); // after the page has been built
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->hasFocus());
    area->takeFocus();
    scene.removeItem(page);
    scene.addItem(page);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->hasFocus());
}

TEST_F(KeyboardTest, EscapeNobodyTakesAndTheMouseBackButtonAreSystemBack)
{
    SystemBack back(&view);
    int backs = 0;
    QObject::connect(&back, &SystemBack::backRequested, [&] { ++backs; });

    key(Qt::Key_Escape);
    EXPECT_EQ(backs, 1);

    // The focused area that handles Escape keeps it; one that does not lets it through.
    area->takeFocus();
    key(Qt::Key_Escape);
    EXPECT_EQ(backs, 2);
    area->setOnKey([](const KeyPress& k) { return k.key == Qt::Key_Escape; });
    key(Qt::Key_Escape);
    EXPECT_EQ(backs, 2);
    area->clearFocus();

    // Escape during a drag cancels the drag only.
    auto* chip = new DragSource;
    chip->setContent(box(40, 40));
    chip->setPos(300, 20);
    scene.addItem(chip);
    press({310, 30});
    moveTo({310, 30}, {200, 200});
    ASSERT_TRUE(chip->isDragging());
    key(Qt::Key_Escape);
    EXPECT_EQ(backs, 2);
    release({200, 200});
    time.advanceMs(500);
    EXPECT_FALSE(chip->isDragging());

    press({5, 250}, Qt::BackButton);
    release({5, 250}, Qt::BackButton);
    EXPECT_EQ(backs, 3);
    key(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(backs, 3);
}

TEST_F(SceneTest, HoldBelongsToTheFirstPointerAndEndsWhenTheItemGoes)
{
    auto* pour = new PointerArea;
    pour->setButtons(Qt::LeftButton | Qt::RightButton);
    pour->setContent(box(80, 80));
    pour->setPos(100, 100);
    scene.addItem(pour);
    QStringList log;
    pour->setOnDown([&](const PointerEvent& e) {
        log << QString("down %1 %2,%3").arg(e.id).arg(e.local.x()).arg(e.local.y());
    });
    pour->setOnUp([&](const PointerEvent& e) { log << QString("up %1").arg(e.id); });
    pour->setOnCancel([&](int id) { log << QString("cancel %1").arg(id); });
    pour->setOnHoldStart([&] { log << "hold"; });
    pour->setOnHoldEnd([&](bool cancelled) { log << (cancelled ? "stop (cancelled)" : "stop"); });

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at({110, 120}));
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, at({110, 120}));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, at({110, 120}));
    EXPECT_TRUE(pour->isHeld()); // the second button neither restarts nor ends the hold
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at({110, 120}));
    EXPECT_EQ(log, (QStringList{"down 1 10,20", "hold", "down 2 10,20", "up 2", "up 1", "stop"}));

    // Taken out of the scene while held: the stop comes after the current event.
    log.clear();
    press({110, 120});
    scene.removeItem(pour);
    EXPECT_EQ(log, (QStringList{"down 1 10,20", "hold"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"down 1 10,20", "hold", "cancel 1", "stop (cancelled)"}));
    release({110, 120});
    EXPECT_EQ(log.size(), 4);

    // Deleted while held: the stop still runs.
    scene.addItem(pour);
    log.clear();
    press({110, 120});
    delete pour;
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"down 1 10,20", "hold", "stop (cancelled)"}));
    release({110, 120});
}

TEST_F(SceneTest, TouchPointsAreRawPointersToo)
{
    auto* stage = new PointerArea;
    stage->setContent(box(200, 200));
    stage->setPos(100, 50);
    scene.addItem(stage);
    QStringList log;
    const auto name = [](int id) { return QString("t%1").arg(id - kTouchPointerBase); };
    stage->setOnDown([&](const PointerEvent& e) {
        log << QString("down %1 %2,%3").arg(name(e.id)).arg(e.local.x()).arg(e.local.y());
    });
    stage->setOnMove([&](const PointerEvent& e) {
        log << QString("move %1 %2,%3").arg(name(e.id)).arg(e.local.x()).arg(e.local.y());
    });
    stage->setOnUp([&](const PointerEvent& e) { log << "up " + name(e.id); });
    stage->setOnHoldStart([&] { log << "hold"; });
    stage->setOnHoldEnd([&](bool) { log << "stop"; });

    // The test owns the device it registers.
    const std::unique_ptr<QPointingDevice> owned(QTest::createTouchDevice());
    QPointingDevice* device = owned.get();
    QTest::touchEvent(view.viewport(), device).press(0, at({110, 60}));
    QTest::touchEvent(view.viewport(), device).stationary(0).press(1, at({200, 150}));
    QTest::touchEvent(view.viewport(), device).move(0, at({120, 60})).stationary(1);
    QTest::touchEvent(view.viewport(), device).release(0, at({120, 60})).stationary(1);
    QTest::touchEvent(view.viewport(), device).release(1, at({200, 150}));
    EXPECT_EQ(log, (QStringList{"down t0 10,10", "hold", "down t1 100,100", "move t0 20,10",
                                "up t0", "stop", "up t1"}));
}
