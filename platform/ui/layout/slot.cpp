#include "platform/ui/layout/slot.h"

#include "platform/ui/input/held_control.h"

namespace platform::ui {

Slot::Slot(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void Slot::setChild(QGraphicsWidget* child)
{
    if (child != m_waiting && m_waiting)
        m_retired.retire(m_waiting);
    m_waiting = nullptr;
    m_clearWaiting = false;
    if (child == m_child) {
        m_press.drop();
        return;
    }
    const auto resume = [this] {
        QGraphicsWidget* next = m_waiting;
        if (!next && !m_clearWaiting)
            return;  // the waiting child went away meanwhile
        if (next)
            next->show();
        setChild(next);
    };
    if (m_child && m_press.holdBack(m_child, resume)) {
        // Kept out of sight until the press ends; a later child takes its place.
        m_waiting = child;
        m_clearWaiting = !child;
        if (child) {
            child->setParentItem(this);
            child->hide();
        }
        return;
    }
    swapTo(child);
}

void Slot::swapTo(QGraphicsWidget* child)
{
    QPointer<QGraphicsWidget> old = m_child;
    m_child = child;
    if (child)
        adopt(child);
    relayout();
    if (old) {
        // Placed first, so a slider dragged in the old child goes on in the new one.
        carryHold(old, child);
        release(old);
        m_retired.retire(old);
    }
}

bool Slot::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    m_press.see(event);
    return false;
}

QSizeF Slot::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void Slot::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

}  // namespace platform::ui
