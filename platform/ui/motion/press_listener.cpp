#include "platform/ui/motion/press_listener.h"

#include "platform/ui/motion/item_motion.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

namespace platform::ui {

PressListener::PressListener(QGraphicsItem* parent)
    : ContentHolder(parent)
{
    setFiltersChildEvents(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

PressListener::~PressListener()
{
    if (m_watchedScene)
        m_watchedScene->removeEventFilter(this);
}

bool PressListener::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    const auto type = event->type();
    // A press reaches each candidate under the pointer in turn; nested candidates are one press.
    if ((type == QEvent::GraphicsSceneMousePress || type == QEvent::GraphicsSceneMouseDoubleClick)
        && !m_pressed) {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        m_pressed = true;
        // The release may go to no item of ours (nobody took the press): watch the scene for it.
        m_watchedScene = scene();
        if (m_watchedScene)
            m_watchedScene->installEventFilter(this);
        QPointer<PressListener> guard(this);
        pressed(at);
        if (guard && m_onDown)
            m_onDown(at);
    }
    return false;
}

bool PressListener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedScene && event->type() == QEvent::GraphicsSceneMouseRelease
        && m_pressed) {
        const auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton)
            end(false, mouse->scenePos());
    }
    return false;
}

QVariant PressListener::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneChange && m_pressed)
        end(true, {});
    return ContentHolder::itemChange(change, value);
}

void PressListener::end(bool byCancel, QPointF scenePos)
{
    m_pressed = false;
    if (m_watchedScene)
        m_watchedScene->removeEventFilter(this);
    m_watchedScene = nullptr;
    QPointer<PressListener> guard(this);
    if (byCancel) {
        cancelled();
        if (guard && m_onCancel)
            m_onCancel();
    } else {
        released(scenePos);
        if (guard && m_onUp)
            m_onUp(scenePos);
    }
}

PressReact::PressReact(QGraphicsItem* parent)
    : PressListener(parent)
{
}

void PressReact::pressed(QPointF)
{
    MotionAnimator::of(this)->scaleTo(m_pressedScale, m_duration);
    if (m_onPress)
        m_onPress();
}

void PressReact::released(QPointF)
{
    MotionAnimator::of(this)->scaleTo(1.0, m_duration);
}

void PressReact::cancelled()
{
    MotionAnimator::of(this)->scaleTo(1.0, m_duration);
}

} // namespace platform::ui
