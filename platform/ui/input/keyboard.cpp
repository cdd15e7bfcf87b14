#include "platform/ui/input/keyboard.h"

#include "platform/time/clock.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform::ui {

KeyPress KeyPress::from(const QKeyEvent& event)
{
    return {event.key(), event.modifiers(), event.text(), event.isAutoRepeat()};
}

std::optional<int> KeyPress::digit() const
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        return text[0].unicode() - '0';
    return std::nullopt;
}

KeyFocusArea::KeyFocusArea(QGraphicsItem* parent)
    : PressListener(parent)
{
    setFlag(ItemIsFocusable);
}

void KeyFocusArea::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void KeyFocusArea::keyPressEvent(QKeyEvent* event)
{
    if (m_onKey && m_onKey(KeyPress::from(*event)))
        event->accept();
    else
        event->ignore();
}

void KeyFocusArea::pressed(QPointF)
{
    // Tapping a pad key must not leave the keyboard with whatever had it before.
    takeFocus();
}

QVariant KeyFocusArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && m_autofocus && !m_autofocusDone && scene()) {
        m_autofocusDone = true;
        QPointer<KeyFocusArea> self(this);
        // After the page that adds it has finished building (and its own focus requests).
        time::defer([self] {
            if (self && self->scene())
                self->takeFocus();
        });
    }
    return PressListener::itemChange(change, value);
}

SystemBack::SystemBack(QGraphicsView* view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
{
    view->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

SystemBack::~SystemBack()
{
    if (m_view)
        m_view->removeEventFilter(this);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

bool SystemBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress && !m_forwarding) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        if (QGraphicsScene* scene = m_view->scene()) {
            // Accepted unless the scene says otherwise: a scene filter that eats it (a drag
            // cancelled by Escape) leaves it accepted.
            m_forwarding = true;
            key->accept();
            QCoreApplication::sendEvent(scene, key);
            m_forwarding = false;
            if (key->isAccepted())
                return true;
        }
        if (!key->isAutoRepeat())
            Q_EMIT backRequested();
        return true;
    }
    if (watched == m_viewport
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        Q_EMIT backRequested();
        return true;
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton)
        return true;
    return false;
}

} // namespace platform::ui
