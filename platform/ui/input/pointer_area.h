#pragma once
// Raw pointer streams on one item: every mouse button's and touch point's down, move, up and
// cancel, plus a hold that belongs to the first pointer down (another pointer pressed meanwhile
// neither restarts nor ends it). A hold that is still on when the item leaves the scene or is
// deleted gets its end, as cancelled, after the current event, so a running action (pouring,
// repeating) always stops.
#include "platform/ui/motion/content_holder.h"

#include <functional>
#include <memory>
#include <vector>

class QTouchEvent;

namespace platform::ui {

// Mouse pointers are numbered by their button's bit; touch points from kTouchPointerBase on.
inline constexpr int kTouchPointerBase = 0x10000000;

struct PointerEvent {
    int id = 0;
    QPointF local;
    QPointF scene;
};

class PointerArea : public ContentHolder {
    Q_OBJECT
public:
    explicit PointerArea(QGraphicsItem* parent = nullptr);
    ~PointerArea() override;

    void setButtons(Qt::MouseButtons buttons);
    void setOnDown(std::function<void(const PointerEvent&)> f) { m_onDown = std::move(f); }
    void setOnMove(std::function<void(const PointerEvent&)> f) { m_onMove = std::move(f); }
    void setOnUp(std::function<void(const PointerEvent&)> f) { m_onUp = std::move(f); }
    void setOnCancel(std::function<void(int id)> f) { m_onCancel = std::move(f); }
    void setOnHoldStart(std::function<void()> f) { m_onHoldStart = std::move(f); }
    // `cancelled` when the hold ended without its pointer being released here.
    void setOnHoldEnd(std::function<void(bool cancelled)> f) { m_onHoldEnd = std::move(f); }

    bool isHeld() const { return m_holder != 0; }
    // Ends every pointer as cancelled.
    void cancel();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    bool sceneEvent(QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Each returns false when a callback destroyed this area.
    bool down(const PointerEvent& e);
    bool up(const PointerEvent& e);
    void touch(QTouchEvent* event);
    void scheduleHoldEnd();

    std::function<void(const PointerEvent&)> m_onDown, m_onMove, m_onUp;
    std::function<void(int)> m_onCancel;
    std::function<void()> m_onHoldStart;
    std::function<void(bool)> m_onHoldEnd;
    std::vector<int> m_down; // ids of the pointers down, oldest first
    int m_holder = 0;        // id of the pointer that owns the hold
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform::ui
