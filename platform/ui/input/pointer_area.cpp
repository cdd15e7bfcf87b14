#include "platform/ui/input/pointer_area.h"

#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsSceneMouseEvent>

namespace platform::ui {

PointerArea::PointerArea(QGraphicsItem* parent)
    : ContentHolder(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Raw streams are the owner's: an enclosing scroller must not turn them into scrolling.
    Scrollable::setClaimsDrags(this, true);
}

PointerArea::~PointerArea()
{
    *m_alive = false;
    scheduleHoldEnd();
}

void PointerArea::setButtons(Qt::MouseButtons buttons)
{
    setAcceptedMouseButtons(buttons);
}

void PointerArea::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const int id = int(event->button());
    if (m_down & id)
        return;
    m_down |= id;
    const PointerEvent e{id, event->pos(), event->scenePos()};
    auto alive = m_alive;
    if (m_onDown)
        m_onDown(e);
    if (!*alive || !(m_down & id) || m_holder)
        return;
    m_holder = id;
    if (m_onHoldStart)
        m_onHoldStart();
}

void PointerArea::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_down || !m_onMove)
        return;
    // A move carries every button held; report it for each pointer down here.
    auto alive = m_alive;
    for (int id = 1; id <= int(Qt::MaxMouseButton) && id > 0; id <<= 1) {
        if (m_down & id) {
            m_onMove({id, event->pos(), event->scenePos()});
            if (!*alive)
                return;
        }
    }
}

void PointerArea::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const int id = int(event->button());
    if (!(m_down & id))
        return;
    m_down &= ~id;
    const PointerEvent e{id, event->pos(), event->scenePos()};
    auto alive = m_alive;
    if (m_onUp)
        m_onUp(e);
    if (!*alive || m_holder != id)
        return;
    m_holder = 0;
    if (m_onHoldEnd)
        m_onHoldEnd(false);
}

void PointerArea::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    mousePressEvent(event);
}

void PointerArea::ungrabMouseEvent(QEvent*)
{
    cancel();
}

QVariant PointerArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneChange && m_down) {
        // The scene is in the middle of moving items: let the owner react afterwards.
        const int down = std::exchange(m_down, 0);
        if (m_onCancel) {
            auto alive = m_alive;
            auto onCancel = m_onCancel;
            time::defer([alive, onCancel, down] {
                for (int id = 1; id <= int(Qt::MaxMouseButton) && id > 0; id <<= 1) {
                    if ((down & id) && *alive)
                        onCancel(id);
                }
            });
        }
        scheduleHoldEnd();
    }
    return ContentHolder::itemChange(change, value);
}

void PointerArea::scheduleHoldEnd()
{
    if (!m_holder)
        return;
    m_holder = 0;
    m_down = 0;
    // Runs even when this item is gone: the action it started must stop.
    if (auto end = m_onHoldEnd)
        time::defer([end] { end(true); });
}

void PointerArea::cancel()
{
    const int down = std::exchange(m_down, 0);
    auto alive = m_alive;
    for (int id = 1; id <= int(Qt::MaxMouseButton) && id > 0; id <<= 1) {
        if ((down & id) && m_onCancel) {
            m_onCancel(id);
            if (!*alive)
                return;
        }
    }
    if (m_holder) {
        m_holder = 0;
        if (m_onHoldEnd)
            m_onHoldEnd(true);
    }
}

} // namespace platform::ui
