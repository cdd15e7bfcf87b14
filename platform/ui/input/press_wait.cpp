#include "platform/ui/input/press_wait.h"

#include "platform/ui/input/held_control.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QMetaObject>

namespace platform::ui {

QGraphicsItem* pressCutBySwap(QGraphicsItem* part)
{
    QGraphicsScene* scene = part ? part->scene() : nullptr;
    QGraphicsItem* grabber = scene ? scene->mouseGrabberItem() : nullptr;
    if (!grabber || !(grabber == part || part->isAncestorOf(grabber)))
        return nullptr;
    for (QGraphicsItem* at = grabber; at; at = at->parentItem()) {
        if (auto* control = dynamic_cast<HeldControl*>(at); control && control->isHeld())
            return nullptr;
        if (at == part)
            break;
    }
    return grabber;
}

PressWait::PressWait(QGraphicsWidget* owner)
    : m_owner(owner)
{
    // Sees the presses and releases of the owner's controls (never takes them).
    owner->setFiltersChildEvents(true);
}

PressWait::~PressWait()
{
    *m_alive = false;
}

bool PressWait::holdBack(QGraphicsItem* part, std::function<void()> resume)
{
    if (m_releasing || OwnInput::running() || !pressCutBySwap(part)) {
        m_resume = nullptr;
        return false;
    }
    m_resume = std::move(resume);
    return true;
}

void PressWait::see(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick:
        m_releasing = false;
        break;
    case QEvent::GraphicsSceneMouseRelease:
        m_releasing = true;
        break;
    case QEvent::UngrabMouse:
        // After the release (or a press taken away): the waiting swap runs once this event is
        // through, not while the pressed control is still being served.
        m_releasing = false;
        if (m_resume && m_owner)
            QMetaObject::invokeMethod(
                m_owner.data(),
                [this, alive = std::weak_ptr<bool>(m_alive)] {
                    const auto live = alive.lock();
                    if (!live || !*live || !m_resume)
                        return;
                    auto resume = std::move(m_resume);
                    m_resume = nullptr;
                    resume();
                },
                Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

}  // namespace platform::ui
