#pragma once
// A page rebuilt on every change replaces the part that holds the control the learner is using:
// a slider whose thumb is in the air, a field with the keyboard focus. The old control would take
// its grab and focus with it, and a drag would move one step. A control that can be held derives
// from HeldControl; whatever swaps a built part for a new one (`Slot`, `LayoutBuilder`, a page
// that builds its whole content) calls `carryHold(old, fresh)` with the new part in the scene and
// placed, before it lets the old part go. The hold passes to the control of the new part that stands for the held one:
// the same class and key (objectName), or, when it has no key, the same place in the tree.
class QGraphicsItem;

namespace platform::ui {

class HeldControl {
public:
    virtual ~HeldControl() = default;
    // The pointer has grabbed it or the keyboard focus is on it.
    virtual bool isHeld() const = 0;

protected:
    friend bool carryHold(QGraphicsItem* old, QGraphicsItem* fresh);
    // Takes over the hold of `from`, a control of the same class that is being replaced: the
    // pointer grab and the focus, and what the hold was doing (the thumb in the air, the cursor).
    // `from` lets go without reporting the end of anything; the end is reported here later.
    virtual void takeHoldFrom(QGraphicsItem* from) = 0;
};

// The held control inside `root` (or `root` itself), or null.
QGraphicsItem* heldControlIn(QGraphicsItem* root);
// The control of `fresh` that stands for `control` of `old`, or null.
QGraphicsItem* counterpartIn(QGraphicsItem* old, QGraphicsItem* control, QGraphicsItem* fresh);
// Hands the hold of a control inside `old` to its counterpart in `fresh`; true when a hold moved.
// A control without a counterpart (or whose counterpart is hidden or disabled) keeps its hold
// until it leaves the scene, which ends it as usual.
bool carryHold(QGraphicsItem* old, QGraphicsItem* fresh);

}  // namespace platform::ui
