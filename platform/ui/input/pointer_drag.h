#pragma once
// Whether the pointer is dragging something inside a part: a slider's thumb in the air, a gesture
// area panning, an item carried by its drag source. A page that lays itself out again on every
// change waits while one is on (the drag would lose its control to the new layout) and lays out
// once the drag ends: `PointerDragWait` tells it when.
#include <QGraphicsObject>
#include <QPointer>
#include <functional>

namespace platform::ui {

// The item inside `root` (or `root` itself) the pointer drags now, or null.
QGraphicsItem* pointerDragIn(QGraphicsItem* root);

// Calls `ended` once, after the event that ends the drag of `dragged` (its release, or the pointer
// taken from it), never under that event. A new wait replaces the one before; one for an item
// already waited on keeps that wait. The waiter must be in the dragged item's scene.
class PointerDragWait {
public:
    explicit PointerDragWait(QGraphicsObject* waiter);
    ~PointerDragWait();
    PointerDragWait(const PointerDragWait&) = delete;
    PointerDragWait& operator=(const PointerDragWait&) = delete;

    void wait(QGraphicsItem* dragged, std::function<void()> ended);
    bool waiting() const { return bool(m_dragged); }
    // To be called from the waiter's sceneEventFilter: true when the event ended the drag.
    bool filter(QGraphicsItem* watched, QEvent* event);

private:
    void stop();

    QGraphicsObject* m_waiter;
    QPointer<QGraphicsObject> m_dragged;
    std::function<void()> m_ended;
};

}  // namespace platform::ui
