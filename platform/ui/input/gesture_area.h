#pragma once
// Taps, long presses and pans on one item, recognised from raw scene mouse events so that QTest
// drives them offscreen. The area takes a press only when it has a handler for it; a press on an
// inner item that takes presses itself (a button inside a tappable bar) stays that item's.
//
// - Tap: press and release within the slop. `onTapDown` runs at once with the local position.
// - Long press: the pointer held still for the platform's press-and-hold delay, or a right click
//   (start and end at once). A long press that fired is no tap.
// - Pan: with a pan slop of 0 (the default) it starts at pointer-down; otherwise once the
//   pointer has travelled past the slop, which also ends any tap or long press. Positions are
//   mapped through where the item is now, and the deltas are the pointer's own travel, so an item
//   that moves with the pointer (a dragged piece) gets true positions. A pan ends with
//   the release velocity in local units per second; a cancelled pan (lost grab, item removed,
//   disabled) ends too, flagged and with zero velocity, so a drag is never left half done.
#include "platform/time/clock.h"
#include "platform/ui/input/drag_hold.h"
#include "platform/ui/motion/content_holder.h"

#include <deque>
#include <functional>

namespace platform::ui {

struct PanUpdate {
    QPointF local; // pointer, local coordinates
    QPointF delta; // since the previous update
    QPointF total; // since the start
};

struct PanEnd {
    QPointF local;
    QPointF velocity; // local units per second; zero when the pointer rested before release
    bool cancelled = false;
};

class GestureArea : public ContentHolder {
    Q_OBJECT
public:
    explicit GestureArea(QGraphicsItem* parent = nullptr);
    ~GestureArea() override;

    void setOnTap(std::function<void()> f) { m_onTap = std::move(f); }
    void setOnTapDown(std::function<void(QPointF local)> f) { m_onTapDown = std::move(f); }
    // The release of a tap, run before the tap action (a hook that may decide to swallow it).
    void setOnTapUp(std::function<void(QPointF local)> f) { m_onTapUp = std::move(f); }
    // Taps act on pointer-down (there is then no tap-up, cancel or long press).
    void setTapOnPointerDown(bool on) { m_tapOnDown = on; }
    // The press that began with a tap-down ended without a tap (moved away, long press, cancel).
    void setOnTapCancel(std::function<void()> f) { m_onTapCancel = std::move(f); }
    void setOnLongPress(std::function<void(QPointF local)> f) { m_onLongPress = std::move(f); }
    void setOnLongPressEnd(std::function<void()> f) { m_onLongPressEnd = std::move(f); }
    // Setting a pan handler keeps enclosing scrollers from taking this area's drags.
    void setOnPanStart(std::function<void(QPointF local)> f);
    void setOnPanUpdate(std::function<void(const PanUpdate&)> f);
    void setOnPanEnd(std::function<void(const PanEnd&)> f);

    // Pointer travel (item units) that turns a press into a pan; 0 starts pans at pointer-down.
    void setPanSlop(double slop) { m_panSlop = slop; }
    // With a slop: the pan still reports its start at the press point, and its first update
    // carries the travel up to the slop (nothing of the drag is lost).
    void setPanFromPress(bool on) { m_panFromPress = on; }
    // Pointer travel (item units) beyond which a press is no tap or long press.
    void setTapSlop(double slop) { m_tapSlop = slop; }
    void setLongPressDelay(std::chrono::milliseconds delay) { m_longPressDelay = delay; }
    void setLongPressOnRightClick(bool on) { m_rightClickLongPress = on; }

    // A tap handler is set (a keyboard can press the area).
    bool takesTaps() const { return m_onTap || m_onTapDown; }
    bool isPanning() const { return m_panning; }
    bool isPressed() const { return m_pressed; }
    // Ends a pan or press in progress as cancelled.
    void cancel();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool hasPan() const { return m_onPanStart || m_onPanUpdate || m_onPanEnd; }
    // A tap-up alone is enough for the area to take the press: it is how a stage learns where
    // it was tapped.
    bool hasTap() const { return m_onTap || m_onTapDown || m_onTapUp; }
    bool hasLongPress() const { return m_onLongPress || m_onLongPressEnd; }
    // Each returns false when a callback destroyed this area.
    bool startPan(QPointF scenePos, QPointF local);
    bool dropTapAndHold();
    void firedLongPress();
    void addSample(QPointF scenePos);
    QPointF fromScene(QPointF scenePos) const;
    QPointF velocity() const;

    std::function<void()> m_onTap, m_onTapCancel, m_onLongPressEnd;
    std::function<void(QPointF)> m_onTapDown, m_onTapUp, m_onLongPress, m_onPanStart;
    std::function<void(const PanUpdate&)> m_onPanUpdate;
    std::function<void(const PanEnd&)> m_onPanEnd;
    double m_panSlop = 0;
    double m_tapSlop;
    std::chrono::milliseconds m_longPressDelay;
    bool m_rightClickLongPress = true;
    bool m_tapOnDown = false;
    bool m_panFromPress = false;

    bool m_pressed = false;
    bool m_tapAlive = false;  // the press may still become a tap
    bool m_holdAlive = false; // the press may still become a long press
    bool m_longPressed = false;
    bool m_panning = false;
    QPointF m_pressScene, m_lastScene;  // scene positions, mapped afresh at each use
    time::Timer m_holdTimer;
    struct Sample {
        time::Micros at;
        QPointF pos;  // scene
    };
    std::deque<Sample> m_samples;
    DragHold m_dragHold{this};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform::ui
