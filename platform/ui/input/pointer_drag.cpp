#include "platform/ui/input/pointer_drag.h"

#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/motion/drag_drop.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QMetaObject>

namespace platform::ui {

QGraphicsItem* pointerDragIn(QGraphicsItem* root)
{
    QGraphicsItem* grabber = root && root->scene() ? root->scene()->mouseGrabberItem() : nullptr;
    if (!grabber || (grabber != root && !root->isAncestorOf(grabber)))
        return nullptr;
    QGraphicsObject* object = grabber->toGraphicsObject();
    if (auto* slider = qobject_cast<SliderBase*>(object); slider && slider->isDragging())
        return grabber;
    if (auto* area = qobject_cast<GestureArea*>(object); area && area->isPanning())
        return grabber;
    if (auto* source = qobject_cast<DragSource*>(object); source && source->isDragging())
        return grabber;
    return nullptr;
}

PointerDragWait::PointerDragWait(QGraphicsObject* waiter)
    : m_waiter(waiter)
{
}

PointerDragWait::~PointerDragWait()
{
    stop();
}

void PointerDragWait::wait(QGraphicsItem* dragged, std::function<void()> ended)
{
    QGraphicsObject* object = dragged ? dragged->toGraphicsObject() : nullptr;
    if (!object || object->scene() != m_waiter->scene())
        return;
    if (object != m_dragged) {
        stop();
        m_dragged = object;
        object->installSceneEventFilter(m_waiter);
    }
    m_ended = std::move(ended);
}

bool PointerDragWait::filter(QGraphicsItem* watched, QEvent* event)
{
    if (!m_dragged || watched != m_dragged.data())
        return false;
    if (event->type() != QEvent::GraphicsSceneMouseRelease && event->type() != QEvent::UngrabMouse)
        return false;
    auto ended = std::move(m_ended);
    stop();
    if (ended)
        QMetaObject::invokeMethod(m_waiter, std::move(ended), Qt::QueuedConnection);
    return true;
}

void PointerDragWait::stop()
{
    if (m_dragged && m_dragged->scene() == m_waiter->scene())
        m_dragged->removeSceneEventFilter(m_waiter);
    m_dragged = nullptr;
    m_ended = nullptr;
}

}  // namespace platform::ui
