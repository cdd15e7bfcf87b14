#include "platform/ui/input/pointer_area.h"

#include "platform/time/clock.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/input/press_wait.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsSceneMouseEvent>
#include <QTouchEvent>
#include <algorithm>

namespace platform::ui {

PointerArea::PointerArea(QGraphicsItem* parent)
    : ContentHolder(parent)
{
    markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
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

bool PointerArea::down(const PointerEvent& e)
{
    if (std::find(m_down.begin(), m_down.end(), e.id) != m_down.end())
        return true;
    m_down.push_back(e.id);
    auto alive = m_alive;
    if (m_onDown)
        m_onDown(e);
    if (!*alive)
        return false;
    if (m_holder || std::find(m_down.begin(), m_down.end(), e.id) == m_down.end())
        return true;
    m_holder = e.id;
    if (m_onHoldStart)
        m_onHoldStart();
    return *alive;
}

bool PointerArea::up(const PointerEvent& e)
{
    const auto it = std::find(m_down.begin(), m_down.end(), e.id);
    if (it == m_down.end())
        return true;
    m_down.erase(it);
    auto alive = m_alive;
    if (m_onUp)
        m_onUp(e);
    if (!*alive)
        return false;
    if (m_holder != e.id)
        return true;
    m_holder = 0;
    if (m_onHoldEnd)
        m_onHoldEnd(false);
    return *alive;
}

void PointerArea::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    down({int(event->button()), event->pos(), event->scenePos()});
}

void PointerArea::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    if (!m_onMove)
        return;
    // A move carries every button held; report it for each of them that went down here.
    auto alive = m_alive;
    for (int id : std::vector(m_down)) {
        if (id < kTouchPointerBase && (event->buttons() & Qt::MouseButtons(id))) {
            m_onMove({id, event->pos(), event->scenePos()});
            if (!*alive)
                return;
        }
    }
}

void PointerArea::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    up({int(event->button()), event->pos(), event->scenePos()});
}

void PointerArea::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    mousePressEvent(event);
}

void PointerArea::ungrabMouseEvent(QEvent*)
{
    // Only the mouse's pointers lose their grab here.
    std::vector<int> lost;
    for (int id : m_down) {
        if (id < kTouchPointerBase)
            lost.push_back(id);
    }
    if (lost.empty())
        return;
    std::erase_if(m_down, [](int id) { return id < kTouchPointerBase; });
    auto alive = m_alive;
    for (int id : lost) {
        if (m_onCancel)
            m_onCancel(id);
        if (!*alive)
            return;
    }
    if (std::find(lost.begin(), lost.end(), m_holder) != lost.end()) {
        m_holder = 0;
        if (m_onHoldEnd)
            m_onHoldEnd(true);
    }
}

bool PointerArea::sceneEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touch(static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        cancel();
        return true;
    default:
        return ContentHolder::sceneEvent(event);
    }
}

void PointerArea::touch(QTouchEvent* event)
{
    const OwnInput own;
    auto alive = m_alive;
    for (const QEventPoint& point : event->points()) {
        const PointerEvent e{kTouchPointerBase + point.id(), mapFromScene(point.scenePosition()),
                             point.scenePosition()};
        bool ok = true;
        switch (point.state()) {
        case QEventPoint::Pressed:
            ok = down(e);
            break;
        case QEventPoint::Released:
            ok = up(e);
            break;
        case QEventPoint::Updated:
            if (m_onMove && std::find(m_down.begin(), m_down.end(), e.id) != m_down.end()) {
                m_onMove(e);
                ok = *alive;
            }
            break;
        default:
            break;
        }
        if (!ok)
            return;
    }
}

QVariant PointerArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneChange && !m_down.empty()) {
        // The scene is in the middle of moving items: let the owner react afterwards.
        const std::vector<int> down = std::exchange(m_down, {});
        if (m_onCancel) {
            auto alive = m_alive;
            auto onCancel = m_onCancel;
            time::defer([alive, onCancel, down] {
                for (int id : down) {
                    if (*alive)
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
    m_down.clear();
    // Runs even when this item is gone: the action it started must stop.
    if (auto end = m_onHoldEnd)
        time::defer([end] { end(true); });
}

void PointerArea::cancel()
{
    const OwnInput own;
    const std::vector<int> down = std::exchange(m_down, {});
    auto alive = m_alive;
    for (int id : down) {
        if (m_onCancel) {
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

}  // namespace platform::ui
