#pragma once
// A page that lays itself out again on every change must not do so under a drag: the new layout
// would take the dragged control (a slider's thumb, a panned stage, a carried chip, the scroller
// itself) from under the pointer, and the drag would stop after one step. Every control that
// takes pointer drags holds a DragHold while its drag is on, from its start to its very end:
// the release, a cancel, the pointer taken away, the control hidden, removed or deleted, and for a
// drag that goes on after the release (a fling that settles, a carried item flying back) the end
// of that motion. A page asks dragHeldIn() before it lays out and, when a drag is on, waits with
// a DragHoldWait for the last one inside it to end.
#include <QPointer>

#include <functional>

class QGraphicsItem;
class QGraphicsObject;
class QObject;

namespace platform::ui {

class DragHold {
public:
    explicit DragHold(QGraphicsObject* control);
    ~DragHold();
    DragHold(const DragHold&) = delete;
    DragHold& operator=(const DragHold&) = delete;

    // Starts (true) or ends (false) the control's drag; the same state again does nothing.
    void set(bool on);
    bool isOn() const { return m_on; }

private:
    QGraphicsObject* m_control;
    bool m_on = false;
};

// Whether a drag is on for a control inside `root` (or `root` itself) that is shown in root's
// scene.
bool dragHeldIn(const QGraphicsItem* root);

// Calls a page back once no drag is held inside it any more, after the event that ended the last
// one (never under it: the control is still handling its release).
class DragHoldWait {
public:
    // `owner` receives the call; a wait dies with it.
    explicit DragHoldWait(QObject* owner);
    ~DragHoldWait();
    DragHoldWait(const DragHoldWait&) = delete;
    DragHoldWait& operator=(const DragHoldWait&) = delete;

    // Waits for the drags inside `root` to end; the latest `ended` given is the one called.
    void wait(QGraphicsItem* root, std::function<void()> ended);
    bool waiting() const { return bool(m_ended); }
    // Forgets the wait.
    void drop() { m_ended = nullptr; }

private:
    friend class DragHold;
    // A drag ended somewhere: looks again, after the current event.
    void recheck();

    QObject* m_owner;
    QGraphicsItem* m_root = nullptr;
    std::function<void()> m_ended;
    bool m_posted = false;
};

}  // namespace platform::ui
