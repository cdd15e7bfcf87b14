#include "platform/ui/layout/scrollable.h"

#include "platform/time/ticker.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <optional>

namespace platform::ui {

namespace {
// Below this speed a release is a rest, not a fling (units per second).
constexpr qreal kMinFlingVelocity = 50;
// Only the last stretch of a drag tells its speed; a pointer that rested this long has none.
constexpr time::Micros kVelocityWindowUs = 100'000;
constexpr time::Micros kRestUs = 40'000;
// Item data key of the claims-drags mark.
constexpr int kClaimsDragsKey = 0x5c011;
// Pulling past an end moves the content at this fraction of the pointer's distance.
constexpr qreal kBounceResistance = 0.5;
constexpr int kBounceBackMs = 400;
} // namespace

void Scrollable::setClaimsDrags(QGraphicsItem* item, bool claims)
{
    item->setData(kClaimsDragsKey, claims ? QVariant(true) : QVariant());
}

bool Scrollable::claimedByOther(QGraphicsItem* watched) const
{
    // A nested scroller that already drags keeps the pointer: the first to pass its slop wins.
    if (QGraphicsItem* grabber = scene() ? scene()->mouseGrabberItem() : nullptr;
        grabber && grabber != this) {
        auto* other = qobject_cast<Scrollable*>(grabber->toGraphicsObject());
        if (other && other->isDragging())
            return true;
    }
    for (QGraphicsItem* item = watched; item && item != this; item = item->parentItem()) {
        if (item->data(kClaimsDragsKey).toBool())
            return true;
    }
    return false;
}

Scrollable::Scrollable(Qt::Orientation orientation, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_orientation(orientation)
    , m_slop(QGuiApplication::styleHints()->startDragDistance())
{
    setFlag(ItemClipsChildrenToShape, true);
    setFiltersChildEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

Scrollable::~Scrollable() = default;

qreal Scrollable::viewportExtent() const
{
    return along(QPointF(size().width(), size().height()));
}

qreal Scrollable::maxOffset() const
{
    return std::max<qreal>(0, contentExtent() - viewportExtent());
}

void Scrollable::setOffset(qreal offset)
{
    stopAnimation();
    moveTo(offset);
}

void Scrollable::moveTo(qreal offset)
{
    if (!m_overscroll)
        offset = std::clamp<qreal>(offset, 0, maxOffset());
    if (offset == m_offset)
        return;
    m_offset = offset;
    applyOffset();
    Q_EMIT offsetChanged(m_offset);
}

void Scrollable::setResetKey(const QString& key)
{
    if (key == m_resetKey)
        return;
    m_resetKey = key;
    setOffset(0);
}

void Scrollable::notifyMetrics()
{
    const qreal viewport = viewportExtent();
    const qreal content = contentExtent();
    if (viewport == m_lastViewport && content == m_lastContent)
        return;
    m_lastViewport = viewport;
    m_lastContent = content;
    Q_EMIT metricsChanged(viewport, content);
}

void Scrollable::correctBy(qreal delta)
{
    m_pressOffset += delta;
    m_animFrom += delta;
    m_animTo += delta;
    for (Sample& s : m_samples)
        s.offset += delta;
    moveTo(m_offset + delta);
}

void Scrollable::animateTo(qreal offset, int durationMs, time::Curve curve)
{
    stopAnimation();
    offset = std::clamp<qreal>(offset, 0, maxOffset());
    if (durationMs <= 0) {
        moveTo(offset);
        return;
    }
    startAnimation(offset, durationMs, std::move(curve));
}

void Scrollable::startAnimation(qreal to, int durationMs, time::Curve curve)
{
    m_animFrom = m_offset;
    m_animTo = to;
    m_animMs = durationMs;
    m_animCurve = curve ? std::move(curve) : time::Curve(time::curves::linear);
    if (!m_ticker) {
        m_ticker = std::make_unique<time::Ticker>([this](time::Micros elapsed) {
            const double t = std::min(1.0, double(elapsed) / (m_animMs * 1000.0));
            moveTo(m_animFrom + (m_animTo - m_animFrom) * m_animCurve(t));
            if (t >= 1) {
                m_ticker->stop();
                m_overscroll = false;
                m_kinetic = false;
                syncHold();
            }
        });
    }
    m_ticker->start();
}

void Scrollable::stopAnimation()
{
    if (m_ticker)
        m_ticker->stop();
    if (m_overscroll && !m_dragging) {
        // Stopped while springing back: settle at the end at once.
        m_overscroll = false;
        moveTo(m_offset);
    }
    if (!m_releasing) {
        m_kinetic = false;
        syncHold();
    }
}

bool Scrollable::isAnimating() const
{
    return m_ticker && m_ticker->isActive();
}

void Scrollable::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    if (!enabled && m_dragging)
        endDrag();
}

void Scrollable::pointerReleased(bool, qreal)
{
}

time::Micros Scrollable::gestureTime(quint64 stampMs) const
{
    const time::Micros handled = time::monotonicUs();
    if (!m_stamped)
        return handled;
    if (stampMs != 0)
        return time::Micros(stampMs) * 1000;
    // An unstamped event amid stamped ones: as long after the last one as it was handled.
    return m_samples.empty() ? handled : m_samples.back().at + (handled - m_lastHandledUs);
}

void Scrollable::press(QPointF scenePos, quint64 stampMs)
{
    stopAnimation();
    m_tracking = true;
    m_dragging = false;
    m_pressPos = mapFromScene(scenePos);
    m_pressOffset = m_offset;
    m_samples.clear();
    m_stamped = stampMs != 0 && time::source().usesEventStamps();
    // The press is where the gesture's speed starts: a quick flick may reach us as a single
    // move, which alone would tell no speed at all.
    m_samples.push_back({gestureTime(stampMs), m_offset});
    m_lastHandledUs = time::monotonicUs();
}

bool Scrollable::move(QPointF scenePos, quint64 stampMs)
{
    if (!m_tracking)
        return false;
    const QPointF delta = mapFromScene(scenePos) - m_pressPos;
    if (!m_dragging) {
        // Only a move mostly along our axis becomes our drag; a cross-axis move is left to
        // an enclosing scroller of the other direction.
        if (std::abs(along(delta)) <= m_slop || std::abs(along(delta)) < std::abs(across(delta)))
            return false;
        m_dragging = true;
        syncHold();
        // Starting from where the slop was passed would make the content jump by the slop.
        m_pressPos += (along(delta) > 0 ? 1 : -1)
                      * (m_orientation == Qt::Horizontal ? QPointF(m_slop, 0) : QPointF(0, m_slop));
        if (scene() && scene()->mouseGrabberItem() != this)
            grabMouse();
        Q_EMIT dragStarted();
    }
    qreal target = m_pressOffset - m_sign * along(mapFromScene(scenePos) - m_pressPos);
    if (m_bounce) {
        m_overscroll = true;
        const qreal end = std::clamp<qreal>(target, 0, maxOffset());
        target = end + (target - end) * kBounceResistance;
    }
    moveTo(target);
    const time::Micros now = gestureTime(stampMs);
    m_samples.push_back({now, target});
    m_lastHandledUs = time::monotonicUs();
    while (m_samples.size() > 2 && now - m_samples.front().at > kVelocityWindowUs)
        m_samples.pop_front();
    return true;
}

qreal Scrollable::releaseVelocity(time::Micros releasedAt) const
{
    if (m_samples.size() < 2)
        return 0;
    const Sample& last = m_samples.back();
    // Only the last stretch counts: a press held long before a single move tells nothing of
    // how fast the pointer went.
    auto first = m_samples.begin();
    while (first != m_samples.end() && last.at - first->at > kVelocityWindowUs)
        ++first;
    if (releasedAt - last.at > kRestUs || last.at <= first->at)
        return 0;
    const qreal v = (last.offset - first->offset) * 1e6 / qreal(last.at - first->at);
    return std::abs(v) < kMinFlingVelocity ? 0 : v;
}

void Scrollable::releasePointer(quint64 stampMs)
{
    if (!m_tracking)
        return;
    const bool dragged = m_dragging;
    const qreal velocity = dragged ? releaseVelocity(gestureTime(stampMs)) : 0;
    m_tracking = false;
    afterRelease(dragged, velocity);
}

void Scrollable::afterRelease(bool dragged, qreal velocity)
{
    m_releasing = dragged;
    if (dragged && m_dragging)
        endDrag();
    pointerReleased(dragged, velocity);
    m_releasing = false;
    if (dragged) {
        m_kinetic = isAnimating();
        syncHold();
    }
}

void Scrollable::syncHold()
{
    m_dragHold.set(m_dragging || (m_kinetic && isAnimating()));
}

QVariant Scrollable::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Taken out of the scene or hidden, its motion holds nothing any more.
    if ((change == ItemSceneChange || (change == ItemVisibleChange && !value.toBool())) && m_kinetic) {
        m_kinetic = false;
        syncHold();
    }
    return LayoutBox::itemChange(change, value);
}

void Scrollable::springBack()
{
    if (!m_overscroll)
        return;
    const qreal end = std::clamp<qreal>(m_offset, 0, maxOffset());
    if (end == m_offset) {
        m_overscroll = false;
        return;
    }
    startAnimation(end, kBounceBackMs, time::curves::easeOut);
}

void Scrollable::endDrag()
{
    m_dragging = false;
    m_tracking = false;
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
    springBack();
    if (!m_releasing) {
        m_kinetic = isAnimating();
        syncHold();
    }
    Q_EMIT dragEnded();
}

bool Scrollable::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    if (!m_dragEnabled || ownsPointer(watched))
        return false;
    if (!m_dragging && claimedByOther(watched)) {
        m_tracking = false;
        return false;
    }
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (e->button() == Qt::LeftButton)
            press(e->scenePos(), e->timestamp());
        return false;
    }
    case QEvent::GraphicsSceneMouseMove: {
        auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Taking the grab sends the child an ungrab, which is its cue to drop a pressed look.
        return (e->buttons() & Qt::LeftButton) && move(e->scenePos(), e->timestamp());
    }
    case QEvent::GraphicsSceneMouseRelease: {
        auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && !m_dragging)
            releasePointer(e->timestamp());
        return false;
    }
    default:
        return false;
    }
}

void Scrollable::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_dragEnabled || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press may already have been seen on its way to a child that then ignored it.
    if (!m_tracking || mapFromScene(event->scenePos()) != m_pressPos)
        press(event->scenePos(), event->timestamp());
    event->accept();
}

void Scrollable::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    move(event->scenePos(), event->timestamp());
}

void Scrollable::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        releasePointer(event->timestamp());
}

void Scrollable::ungrabMouseEvent(QEvent*)
{
    if (!m_dragging)
        return;
    // Another item took the pointer while we dragged. The scene keeps us below it in its grab
    // stack (so no ungrab from here, which would unwind that stack mid-grab); the drag ends.
    m_dragging = false;
    m_tracking = false;
    m_lostGrab = true;
    m_releasing = true;
    springBack();
    Q_EMIT dragEnded();
    afterRelease(true, 0);
}

void Scrollable::grabMouseEvent(QEvent*)
{
    // The pointer comes back once that item lets go; we no longer want it.
    if (!m_lostGrab)
        return;
    m_lostGrab = false;
    if (!m_dragging && scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
}

qreal Scrollable::wheelDistance(const QGraphicsSceneWheelEvent* event) const
{
    const bool shifted = event->modifiers() & Qt::ShiftModifier;
    const bool ours = m_orientation == Qt::Vertical
                          ? event->orientation() == Qt::Vertical && !shifted
                          : event->orientation() == Qt::Horizontal || shifted || m_wheelAcross;
    if (!m_wheelEnabled || !ours)
        return 0;
    const QPoint pixels = event->pixelDelta();
    const int pixel = pixels.x() != 0 ? pixels.x() : pixels.y();
    return -(pixel != 0 ? qreal(pixel) : qreal(event->delta()) / 120.0 * m_wheelStep);
}

void Scrollable::setKeyboardScroll(bool on)
{
    m_keyboard = on;
    setFlag(ItemIsFocusable, on);
}

void Scrollable::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboard || event->modifiers() & ~Qt::KeypadModifier) {
        LayoutBox::keyPressEvent(event);
        return;
    }
    const bool vertical = m_orientation == Qt::Vertical;
    const qreal page = std::max<qreal>(m_wheelStep, viewportExtent() - 24);
    std::optional<qreal> to;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        if ((event->key() == Qt::Key_Down) == vertical)
            to = m_offset + m_sign * m_wheelStep;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if ((event->key() == Qt::Key_Up) == vertical)
            to = m_offset - m_sign * m_wheelStep;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        to = m_offset + m_sign * page;
        break;
    case Qt::Key_PageUp:
        to = m_offset - m_sign * page;
        break;
    case Qt::Key_Home:
        to = m_sign > 0 ? 0 : maxOffset();
        break;
    case Qt::Key_End:
        to = m_sign > 0 ? maxOffset() : 0;
        break;
    default:
        break;
    }
    if (!to) {
        LayoutBox::keyPressEvent(event);
        return;
    }
    stopAnimation();
    moveTo(std::clamp<qreal>(*to, 0, maxOffset()));
    event->accept();
}

void Scrollable::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    const qreal distance = wheelDistance(event);
    const qreal before = m_offset;
    const qreal target = std::clamp<qreal>(m_offset + m_sign * distance, 0, maxOffset());
    if (target == before) {
        // At the end of the range: let an enclosing scroller have it.
        event->ignore();
        return;
    }
    stopAnimation();
    moveTo(target);
    event->accept();
}

} // namespace platform::ui
