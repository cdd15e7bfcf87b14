#pragma once
// A page built anew between a press and its release takes the pressed control away with the old
// part, and the tap never lands. Whatever swaps a built part for a new one (`Slot`,
// `LayoutBuilder`, a page that builds its whole content) holds a PressWait and asks it first:
// while the pointer presses a control of the old part, the swap waits; the control gets its
// release and acts, and the swap runs once the press is over. A swap that the release itself asks
// for (the tap's own action, or any handler of a pointer control holding an OwnInput) runs at
// once. A held control that hands its hold to its counterpart in the new part (a slider mid-drag,
// a focused field: see held_control.h) holds nothing back.
#include <QPointer>

#include <functional>
#include <memory>

class QEvent;
class QGraphicsItem;
class QGraphicsWidget;

namespace platform::ui {

// The item inside `part` (or `part` itself) that the pointer presses and that a swap would cut
// off, or null. A press inside a held control is the control's to carry over, so it is none.
QGraphicsItem* pressCutBySwap(QGraphicsItem* part);

// Held by a pointer control while it handles its own input (a press that acts at once, a long
// press, a pan step): what its handlers swap is the control's own doing and runs at once, as a
// swap asked by a release does.
class OwnInput {
public:
    OwnInput() { ++s_depth; }
    ~OwnInput() { --s_depth; }
    OwnInput(const OwnInput&) = delete;
    OwnInput& operator=(const OwnInput&) = delete;
    static bool running() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

class PressWait {
public:
    // `owner` is the box doing the swaps; it filters its children's events and passes each one to
    // see() from its sceneEventFilter.
    explicit PressWait(QGraphicsWidget* owner);
    ~PressWait();
    PressWait(const PressWait&) = delete;
    PressWait& operator=(const PressWait&) = delete;

    // True when a swap of `part` has to wait; `resume` then runs once the press has ended (only
    // the latest one given). False, and nothing kept, when the swap may run now.
    bool holdBack(QGraphicsItem* part, std::function<void()> resume);
    bool waiting() const { return bool(m_resume); }
    // Forgets a waiting swap (the owner did it another way).
    void drop() { m_resume = nullptr; }
    // An event of one of the owner's children; never taken.
    void see(const QEvent* event);

private:
    QPointer<QGraphicsWidget> m_owner;
    std::function<void()> m_resume;
    bool m_releasing = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace platform::ui
