#pragma once
// In-scene drag and drop. A DragSource takes taps and drags on one item (a drag starts once the
// pointer has travelled past the slop); while dragging, a feedback item floats above everything
// with the grabbed point under the pointer, and the source stays in place, dimmed. DropTargets
// under the pointer are found by hit-testing the scene (so transformed and scaled parents work);
// their will-accept check runs on every entry. A drop that no target accepts, and a cancelled
// drag (Escape or cancelDrag), send the feedback back to the source.
#include "platform/time/curves.h"
#include "platform/ui/input/drag_hold.h"
#include "platform/ui/motion/content_holder.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/tween.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {

class DropTarget;

// A drag as targets see it.
struct DragInfo {
    QVariant payload;
    QPointF pointer;     // scene position of the pointer
    QPointF feedbackPos; // scene position of the feedback's top-left corner

    QPointF pointerIn(const QGraphicsItem* item) const;
};

class DragSource : public ContentHolder {
    Q_OBJECT
public:
    explicit DragSource(QGraphicsItem* parent = nullptr);
    ~DragSource() override;

    void setPayload(QVariant payload) { m_payload = std::move(payload); }
    const QVariant& payload() const { return m_payload; }
    // A disabled drag leaves taps working, and a drag over it scrolls the page it is on.
    void setDragEnabled(bool enabled);
    bool isDragEnabled() const { return m_dragEnabled; }
    // Pointer travel in screen pixels beyond which a press becomes a drag (less is a tap).
    void setSlop(double pixels) { m_slop = pixels; }
    double slop() const { return m_slop; }
    void setOnTap(std::function<void()> action) { m_onTap = std::move(action); }

    // Builds the floating item (in scene units; the drag owns it). Default: a picture of the
    // source's subtree taken when the drag starts, at the source's on-screen scale.
    void setFeedback(std::function<QGraphicsItem*()> builder)
    {
        m_feedbackBuilder = std::move(builder);
    }
    // The feedback point held under the pointer. Default: the point where the source was grabbed.
    void setFeedbackAnchor(std::optional<QPointF> anchor) { m_anchorOverride = anchor; }
    // The feedback is scaled down (about the grab point) to at most this height in scene units;
    // 0 leaves it as built.
    void setFeedbackMaxHeight(double height) { m_feedbackMaxHeight = height; }
    // Opacity of the source while dragged (1 leaves its look to draggingChanged).
    void setDraggingOpacity(double opacity) { m_draggingOpacity = opacity; }
    void setReturnAnimation(std::chrono::milliseconds duration, time::Curve curve);

    // True from drag start until the feedback is gone (after its flight back, if any).
    bool isDragging() const { return m_state == State::Dragging || m_state == State::Returning; }
    QGraphicsItem* feedback() const;
    // Ends the drag without a drop; targets get their leave, the feedback flies back.
    void cancelDrag();

Q_SIGNALS:
    void dragStarted();
    // The pointer was released or the drag cancelled; `accepted` when a target took the drop.
    void dragEnded(bool accepted);
    void draggingChanged(bool dragging);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    enum class State { Idle, Pressed, Dragging, Returning };

    void startDrag(QPointF scenePos);
    // Returns false when a callback destroyed this source or ended the drag.
    bool updateDrag(QPointF scenePos);
    void drop();
    void endDrag(bool accepted);
    bool leaveAll(const std::vector<QPointer<DropTarget>>& targets);
    void finishReturn();
    void removeFeedback();
    DragInfo info() const;

    QVariant m_payload;
    bool m_dragEnabled = true;
    double m_slop;
    std::function<void()> m_onTap;
    std::function<QGraphicsItem*()> m_feedbackBuilder;
    std::optional<QPointF> m_anchorOverride;
    double m_feedbackMaxHeight = 0;
    double m_draggingOpacity = 0.35;
    double m_restOpacity = 1;

    State m_state = State::Idle;
    QPointF m_pressScreen;
    QPointF m_grabLocal;
    QPointF m_anchor;
    QPointF m_pointer;
    QPointer<QGraphicsObject> m_feedback;
    QPointer<QGraphicsScene> m_filteredScene;
    std::vector<QPointer<DropTarget>> m_entered;
    QPointer<DropTarget> m_active;
    Tween<QPointF> m_return;
    DragHold m_dragHold{this};
};

class DropTarget : public ContentHolder {
    Q_OBJECT
public:
    using Check = std::function<bool(const DragInfo&)>;
    using Handler = std::function<void(const DragInfo&)>;

    explicit DropTarget(QGraphicsItem* parent = nullptr);
    ~DropTarget() override;

    // Asked each time a drag enters; may change state, even rebuild or delete this target.
    // Default: accept everything.
    void setWillAccept(Check check) { m_willAccept = std::move(check); }
    // A drag that was accepted on entry is released here.
    void setOnAccept(Handler handler) { m_onAccept = std::move(handler); }
    // The pointer moved while a drag is over this target (accepted or not).
    void setOnMove(Handler handler) { m_onMove = std::move(handler); }
    // A drag left, was cancelled, or was dropped elsewhere after entering here.
    void setOnLeave(Handler handler) { m_onLeave = std::move(handler); }
    // Shake when the will-accept check refuses an entering drag.
    void setShakeOnRefuse(bool enabled, const ShakeParams& params = {});

    // An accepted drag is over this target.
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void hoveredChanged(bool hovered);

private:
    friend class DragSource;
    bool dragEnter(const DragInfo& info);
    void dragMove(const DragInfo& info);
    void dragLeave(const DragInfo& info);
    void dragDrop(const DragInfo& info);
    void setHovered(bool hovered);

    Check m_willAccept;
    Handler m_onAccept, m_onMove, m_onLeave;
    bool m_shakeOnRefuse = false;
    ShakeParams m_shake;
    bool m_hovered = false;
};

// The drop targets a drag at `scenePos` would meet, innermost first: those around the topmost
// item under the point that takes pointer input (`ignored` and its subtree are skipped).
std::vector<DropTarget*> dropTargetsAt(QGraphicsScene* scene, QPointF scenePos,
                                       const QGraphicsItem* ignored = nullptr);

// A subtree that pointer hit-testing of this folder passes through (leaving switcher children).
void setPointerIgnored(QGraphicsItem* item, bool ignored);
bool isPointerIgnored(const QGraphicsItem* item); // the item or an ancestor

// Hover bookkeeping shared by several targets: set on enter, cleared on leave only while it is
// still the leaving target's (an enter elsewhere may have come first).
template <typename Key> class SharedHover {
public:
    void enter(const Key& key) { m_current = key; }
    // Returns true when the hover was this key's and is now cleared.
    bool leave(const Key& key)
    {
        if (m_current != key)
            return false;
        m_current.reset();
        return true;
    }
    const std::optional<Key>& current() const { return m_current; }
    bool is(const Key& key) const { return m_current == key; }

private:
    std::optional<Key> m_current;
};

} // namespace platform::ui
