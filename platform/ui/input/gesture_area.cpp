#include "platform/ui/input/gesture_area.h"

#include "platform/ui/input/interactive.h"
#include "platform/ui/input/press_wait.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace platform::ui {

namespace {
// Only the last stretch of a pan tells its speed; a pointer that rested this long has none.
constexpr time::Micros kVelocityWindowUs = 100'000;
constexpr time::Micros kRestUs = 50'000;
}  // namespace

GestureArea::GestureArea(QGraphicsItem* parent)
    : ContentHolder(parent)
    , m_tapSlop(QGuiApplication::styleHints()->startDragDistance())
    , m_longPressDelay(QGuiApplication::styleHints()->mousePressAndHoldInterval())
{
    markInteractive(this);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

GestureArea::~GestureArea()
{
    *m_alive = false;
}

void GestureArea::setOnPanStart(std::function<void(QPointF local)> f)
{
    m_onPanStart = std::move(f);
    Scrollable::setClaimsDrags(this, true);
}

void GestureArea::setOnPanUpdate(std::function<void(const PanUpdate&)> f)
{
    m_onPanUpdate = std::move(f);
    Scrollable::setClaimsDrags(this, true);
}

void GestureArea::setOnPanEnd(std::function<void(const PanEnd&)> f)
{
    m_onPanEnd = std::move(f);
    Scrollable::setClaimsDrags(this, true);
}

QPointF GestureArea::fromScene(QPointF scenePos) const
{
    // The scene hands an event a position mapped through the item's cached transform, which a
    // move of the item (a dragged piece following the pointer) only marks out of date, and so
    // does mapFromScene: sceneTransform() brings it up to date first.
    return sceneTransform().inverted().map(scenePos);
}

void GestureArea::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    const QPointF local = fromScene(event->scenePos());
    if (event->button() == Qt::RightButton) {
        if (!m_rightClickLongPress || !hasLongPress() || m_pressed) {
            event->ignore();
            return;
        }
        // A secondary click is a whole long press at once.
        event->accept();
        auto alive = m_alive;
        if (m_onLongPress)
            m_onLongPress(local);
        if (*alive && m_onLongPressEnd)
            m_onLongPressEnd();
        return;
    }
    if (event->button() != Qt::LeftButton || !(hasTap() || hasLongPress() || hasPan())) {
        event->ignore();
        return;
    }
    event->accept();
    m_pressed = true;
    m_tapAlive = hasTap();
    m_holdAlive = hasLongPress();
    m_longPressed = false;
    m_panning = false;
    m_pressScene = m_lastScene = event->scenePos();
    m_samples.clear();
    addSample(m_pressScene);
    if (m_holdAlive)
        m_holdTimer = time::after(m_longPressDelay, [this] { firedLongPress(); });
    auto alive = m_alive;
    if (m_tapAlive && m_onTapDown) {
        m_onTapDown(local);
        if (!*alive || !m_pressed)
            return;
    }
    if (m_tapAlive && m_tapOnDown) {
        m_tapAlive = false;
        m_holdAlive = false;
        m_holdTimer.cancel();
        if (m_onTap)
            m_onTap();
        if (!*alive || !m_pressed)
            return;
    }
    if (hasPan() && m_panSlop <= 0)
        startPan(m_pressScene, local);
}

void GestureArea::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    if (!m_pressed)
        return;
    const QPointF scenePos = event->scenePos();
    const QPointF local = fromScene(event->scenePos());
    // Where the press and the last update were, seen from where the item is now: a pan reports
    // the pointer's travel, also when the item moves along with it.
    const QPointF pressLocal = fromScene(m_pressScene);
    const double travel = QLineF(pressLocal, local).length();
    if ((m_tapAlive || m_holdAlive) && travel > m_tapSlop && !dropTapAndHold())
        return;
    if (!m_panning && hasPan() && travel > m_panSlop && !m_longPressed) {
        if (!m_panFromPress) {
            // The first update comes with the next move, measured from here.
            if (startPan(scenePos, local))
                addSample(scenePos);
            return;
        }
        if (!startPan(m_pressScene, pressLocal))
            return;
    }
    if (m_panning) {
        addSample(scenePos);
        const PanUpdate update{local, local - fromScene(m_lastScene), local - pressLocal};
        m_lastScene = scenePos;
        if (m_onPanUpdate)
            m_onPanUpdate(update);
    }
}

void GestureArea::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const OwnInput own;
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    const QPointF local = fromScene(event->scenePos());
    m_pressed = false;
    m_holdTimer.cancel();
    auto alive = m_alive;
    if (m_panning) {
        m_panning = false;
        m_dragHold.set(false);
        const PanEnd end{local, velocity(), false};
        if (m_onPanEnd)
            m_onPanEnd(end);
        if (!*alive)
            return;
    }
    if (m_longPressed) {
        m_longPressed = false;
        if (m_onLongPressEnd)
            m_onLongPressEnd();
        return;
    }
    if (m_tapAlive) {
        m_tapAlive = false;
        m_holdAlive = false;
        if (m_onTapUp) {
            m_onTapUp(local);
            if (!*alive)
                return;
        }
        if (m_onTap)
            m_onTap();
    }
}

void GestureArea::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A quick second click is one more press, not a different gesture.
    mousePressEvent(event);
}

void GestureArea::ungrabMouseEvent(QEvent*)
{
    if (m_pressed)
        cancel();
}

QVariant GestureArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if ((change == ItemSceneChange || (change == ItemEnabledChange && !value.toBool())
         || (change == ItemVisibleChange && !value.toBool()))
        && m_pressed)
        cancel();
    return ContentHolder::itemChange(change, value);
}

void GestureArea::cancel()
{
    const OwnInput own;
    if (!m_pressed)
        return;
    m_pressed = false;
    m_holdTimer.cancel();
    auto alive = m_alive;
    if (m_panning) {
        m_panning = false;
        m_dragHold.set(false);
        const PanEnd end{fromScene(m_lastScene), {}, true};
        if (m_onPanEnd)
            m_onPanEnd(end);
        if (!*alive)
            return;
    }
    if (m_longPressed) {
        m_longPressed = false;
        if (m_onLongPressEnd)
            m_onLongPressEnd();
        return;
    }
    if (m_tapAlive) {
        m_tapAlive = false;
        if (m_onTapDown && m_onTapCancel)
            m_onTapCancel();
    }
}

bool GestureArea::startPan(QPointF scenePos, QPointF local)
{
    m_panning = true;
    m_dragHold.set(true);
    m_lastScene = scenePos;
    auto alive = m_alive;
    if (m_onPanStart)
        m_onPanStart(local);
    return *alive && m_pressed;
}

bool GestureArea::dropTapAndHold()
{
    m_holdAlive = false;
    m_holdTimer.cancel();
    if (!m_tapAlive)
        return true;
    m_tapAlive = false;
    auto alive = m_alive;
    if (m_onTapDown && m_onTapCancel)
        m_onTapCancel();
    return *alive && m_pressed;
}

void GestureArea::firedLongPress()
{
    const OwnInput own;
    if (!m_pressed || !m_holdAlive)
        return;
    m_holdAlive = false;
    auto alive = m_alive;
    const bool hadTap = m_tapAlive;
    m_tapAlive = false;
    if (hadTap && m_onTapDown && m_onTapCancel) {
        m_onTapCancel();
        if (!*alive || !m_pressed)
            return;
    }
    m_longPressed = true;
    if (m_onLongPress)
        m_onLongPress(fromScene(m_pressScene));
}

void GestureArea::addSample(QPointF scenePos)
{
    const time::Micros now = time::monotonicUs();
    m_samples.push_back({now, scenePos});
    while (m_samples.size() > 2 && now - m_samples.front().at > kVelocityWindowUs)
        m_samples.pop_front();
}

QPointF GestureArea::velocity() const
{
    if (m_samples.size() < 2)
        return {};
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    if (time::monotonicUs() - last.at > kRestUs || last.at <= first.at)
        return {};
    return (fromScene(last.pos) - fromScene(first.pos)) * (1e6 / double(last.at - first.at));
}

}  // namespace platform::ui
