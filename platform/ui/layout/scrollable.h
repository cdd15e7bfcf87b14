#pragma once
// Common base of the scroll view and the pager: a clipped viewport whose content moves by an
// offset along one axis, driven by the wheel, by dragging anywhere over the content (a press
// becomes a drag only past the slop, so taps on children still work) and by animations on the
// frame ticker.
#include "platform/time/clock.h"
#include "platform/time/curves.h"
#include "platform/ui/input/drag_hold.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <deque>
#include <memory>
#include <vector>

namespace platform::time {
class Ticker;
}

namespace platform::ui {

class Scrollable : public LayoutBox {
    Q_OBJECT
public:
    explicit Scrollable(Qt::Orientation orientation, QGraphicsItem* parent = nullptr);
    ~Scrollable() override;
    Qt::Orientation orientation() const { return m_orientation; }

    // How far the content is scrolled, in [0, maxOffset()].
    qreal offset() const { return m_offset; }
    // Clamps into range and stops any running animation.
    void setOffset(qreal offset);
    void jumpTo(qreal offset) { setOffset(offset); }
    qreal maxOffset() const;
    // Length of the viewport and of the content along the scrolling axis.
    qreal viewportExtent() const;
    virtual qreal contentExtent() const = 0;

    void animateTo(qreal offset, int durationMs, time::Curve curve = time::curves::easeOut);
    void stopAnimation();
    bool isAnimating() const;

    // A new key (e.g. another page's id shown in the same scroller) scrolls back to the start.
    void setResetKey(const QString& key);
    bool isAxisReversed() const { return m_sign < 0; }

    void setDragEnabled(bool enabled);
    bool isDragEnabled() const { return m_dragEnabled; }
    void setWheelEnabled(bool enabled) { m_wheelEnabled = enabled; }
    // A sideways scroller that also takes the plain (vertical) wheel, as a row of chips does that
    // the mouse's wheel could not move otherwise; at either end the wheel still passes on.
    void setWheelAcross(bool on) { m_wheelAcross = on; }
    // Distance (item units) a press must travel along the axis before it becomes a drag.
    void setDragSlop(qreal slop) { m_slop = slop; }
    qreal dragSlop() const { return m_slop; }
    bool isDragging() const { return m_dragging; }
    // Bouncing ends: a drag may pull the content past either end (at half the pointer's
    // speed), and it springs back when released.
    void setBounce(bool bounce) { m_bounce = bounce; }
    bool bounces() const { return m_bounce; }
    // Scroll distance of one wheel notch.
    void setWheelStep(qreal step) { m_wheelStep = step; }
    // Takes the keyboard while it has something to scroll: a stop of the page's focus order
    // (FocusStopKind::Scroll) that moves by the arrows along its axis (a wheel notch), Page Up and
    // Page Down or Space (the viewport less a line), Home and End.
    void setKeyboardScroll(bool on);
    bool keyboardScrolls() const { return m_keyboard; }

    // Marks an item (and everything inside it) whose pointer drags are its own, such as a drag
    // source or a slider: presses on it never turn into scrolling.
    static void setClaimsDrags(QGraphicsItem* item, bool claims);

    // An item its owner draws beside the area to show that it scrolls (a bar of its own, a fade
    // over an edge with more beyond it), so that code reading the scene knows the sign is there.
    void addCue(QGraphicsObject* cue) { m_cues.emplace_back(cue); }
    const std::vector<QPointer<QGraphicsObject>>& cues() const { return m_cues; }

Q_SIGNALS:
    void offsetChanged(qreal offset);
    // The viewport or the content changed length.
    void metricsChanged(qreal viewportExtent, qreal contentExtent);
    void dragStarted();
    void dragEnded();

protected:
    // Moves the content to show the current offset.
    virtual void applyOffset() = 0;
    // The pointer was released (`velocity` in units per second along the offset, 0 when it
    // rested before release); also after a press that never became a drag.
    virtual void pointerReleased(bool dragged, qreal velocity);
    // Sets the offset without stopping animations; clamps; emits on change.
    void moveTo(qreal offset);
    // Shifts the offset by `delta` as if the content had moved under the viewport (items above
    // turned out taller): a running drag or animation carries on from the shifted offset.
    void correctBy(qreal delta);
    // Reversed axis: the offset grows as the content moves towards the end (down or right),
    // so offset 0 shows the content's end.
    void setAxisReversed(bool reversed) { m_sign = reversed ? -1 : 1; }
    // Emits metricsChanged when the viewport or content extent differs from the last call.
    void notifyMetrics();

    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    void grabMouseEvent(QEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // How far a wheel event asks to move the offset; 0 when it is not for this axis.
    qreal wheelDistance(const QGraphicsSceneWheelEvent* event) const;
    // Items whose events are not taken for dragging (e.g. a scroll bar).
    virtual bool ownsPointer(QGraphicsItem*) const { return false; }

private:
    qreal along(QPointF p) const { return m_orientation == Qt::Horizontal ? p.x() : p.y(); }
    qreal across(QPointF p) const { return m_orientation == Qt::Horizontal ? p.y() : p.x(); }
    // `stampMs` is the event's own timestamp (0 when it has none).
    void press(QPointF scenePos, quint64 stampMs);
    // Returns true when the move belongs to a drag.
    bool move(QPointF scenePos, quint64 stampMs);
    void releasePointer(quint64 stampMs);
    void endDrag();
    void startAnimation(qreal to, int durationMs, time::Curve curve);
    // After a drag that pulled past an end: back to that end.
    void springBack();
    qreal releaseVelocity(time::Micros releasedAt) const;
    // When an event of the gesture happened: its timestamp where the gesture has them, as a
    // release handled late was still made on time; else when it is handled.
    time::Micros gestureTime(quint64 stampMs) const;
    bool claimedByOther(QGraphicsItem* watched) const;
    // The drag hold is on while the content is dragged and while the motion its release started
    // (a fling to the next page, a spring back from past an end) runs.
    void syncHold();
    // Ends what a drag left running, after a release or the pointer taken away.
    void afterRelease(bool dragged, qreal velocity);

    Qt::Orientation m_orientation;
    qreal m_offset = 0;
    qreal m_sign = 1;
    bool m_bounce = false;
    bool m_overscroll = false; // offsets outside the range are let through
    QString m_resetKey;
    qreal m_lastViewport = -1;
    qreal m_lastContent = -1;
    bool m_dragEnabled = true;
    bool m_wheelEnabled = true;
    bool m_wheelAcross = false;
    std::vector<QPointer<QGraphicsObject>> m_cues;
    qreal m_slop;
    qreal m_wheelStep = 60;
    bool m_keyboard = false;

    bool m_tracking = false;
    bool m_dragging = false;
    bool m_lostGrab = false;
    QPointF m_pressPos; // local
    qreal m_pressOffset = 0;
    struct Sample {
        time::Micros at;
        qreal offset;
    };
    std::deque<Sample> m_samples;
    bool m_stamped = false;            // the gesture's times are its events' timestamps
    time::Micros m_lastHandledUs = 0;  // when the last sample was handled

    std::unique_ptr<time::Ticker> m_ticker;
    qreal m_animFrom = 0;
    qreal m_animTo = 0;
    qreal m_animMs = 0;
    time::Curve m_animCurve;
    bool m_releasing = false;  // inside the release of a drag
    bool m_kinetic = false;    // the running animation is the drag's own motion
    DragHold m_dragHold{this};
};

} // namespace platform::ui
