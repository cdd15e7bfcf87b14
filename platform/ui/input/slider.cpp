#include "platform/ui/input/slider.h"

#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::ui {

std::function<void(QPainter&, const QRectF&, bool)> SliderTheme::gradientTrack(QGradientStops stops)
{
    return [stops = std::move(stops)](QPainter& painter, const QRectF& track, bool enabled) {
        QLinearGradient gradient(track.topLeft(), track.topRight());
        gradient.setStops(stops);
        painter.save();
        if (!enabled)
            painter.setOpacity(painter.opacity() * 0.38);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        const double r = track.height() / 2;
        painter.drawRoundedRect(track, r, r);
        painter.restore();
    };
}

QColor SliderTheme::haloColor() const
{
    if (halo.isValid())
        return halo;
    QColor c = thumb;
    c.setAlphaF(c.alphaF() * 0.12);
    return c;
}

SliderBase::SliderBase(int thumbs, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_pos(std::size_t(thumbs), 0.0)
{
    markInteractive(this);
    if (thumbs > 1)
        m_pos.back() = 1;
    setFlag(ItemIsFocusable);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Drags on a slider move its thumb, never an enclosing scroller.
    Scrollable::setClaimsDrags(this, true);
}

void SliderBase::setRange(double min, double max)
{
    const auto before = m_pos.size();
    std::vector<double> values;
    for (std::size_t i = 0; i < before; ++i)
        values.push_back(valueOf(int(i)));
    m_list.clear();
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    for (std::size_t i = 0; i < before; ++i)
        m_pos[i] = positionOf(values[i]);
    update();
}

void SliderBase::setDivisions(int divisions)
{
    m_divisions = std::max(0, divisions);
    for (double& t : m_pos)
        t = snap(t);
    update();
}

void SliderBase::setValueList(std::vector<double> values)
{
    std::vector<double> shown;
    for (std::size_t i = 0; i < m_pos.size(); ++i)
        shown.push_back(valueOf(int(i)));
    m_list = std::move(values);
    std::sort(m_list.begin(), m_list.end());
    if (!m_list.empty()) {
        m_min = m_list.front();
        m_max = m_list.back();
    }
    for (std::size_t i = 0; i < m_pos.size(); ++i)
        m_pos[i] = positionOf(shown[i]);
    update();
}

void SliderBase::setTheme(SliderTheme theme)
{
    m_theme = std::move(theme);
    updateGeometry();
    update();
}

double SliderBase::stepFraction() const
{
    if (m_list.size() > 1)
        return 1.0 / double(m_list.size() - 1);
    if (m_divisions > 0)
        return 1.0 / m_divisions;
    return m_keyStep;
}

double SliderBase::snap(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    if (m_list.size() > 1 || m_divisions > 0) {
        const double step = stepFraction();
        return std::round(t / step) * step;
    }
    return t;
}

double SliderBase::valueAt(double t) const
{
    if (!m_list.empty()) {
        const auto last = m_list.size() - 1;
        return m_list[std::min(last, std::size_t(std::lround(t * double(last))))];
    }
    return m_min + (m_max - m_min) * t;
}

double SliderBase::positionOf(double value) const
{
    if (!m_list.empty()) {
        if (m_list.size() == 1)
            return 0;
        // The nearest entry; a tie goes to the lower one.
        std::size_t best = 0;
        for (std::size_t i = 1; i < m_list.size(); ++i) {
            if (std::abs(m_list[i] - value) < std::abs(m_list[best] - value))
                best = i;
        }
        return double(best) / double(m_list.size() - 1);
    }
    if (m_max <= m_min)
        return 0;
    return snap((value - m_min) / (m_max - m_min));
}

double SliderBase::settle(double value) const
{
    return valueAt(positionOf(value));
}

void SliderBase::setThumbValue(int thumb, double value)
{
    const auto i = std::size_t(thumb);
    m_pos[i] = positionOf(value);
    // Keep the order without pushing the other thumb.
    if (i > 0)
        m_pos[i] = std::max(m_pos[i], m_pos[i - 1]);
    if (i + 1 < m_pos.size())
        m_pos[i] = std::min(m_pos[i], m_pos[i + 1]);
    update();
}

QRectF SliderBase::trackRect() const
{
    const QRectF r = rect();
    const double pad = std::max(m_theme.thumbRadius, m_theme.haloRadius);
    const double h = m_theme.trackHeight;
    return {r.left() + pad, r.center().y() - h / 2, std::max(0.0, r.width() - 2 * pad), h};
}

QPointF SliderBase::thumbCentre(int thumb) const
{
    const QRectF track = trackRect();
    return mapToScene(
        QPointF(track.left() + track.width() * m_pos[std::size_t(thumb)], track.center().y()));
}

double SliderBase::positionAtX(double x) const
{
    const QRectF track = trackRect();
    if (track.width() <= 0)
        return 0;
    return snap((x - track.left()) / track.width());
}

bool SliderBase::moveThumb(int thumb, double t)
{
    const auto i = std::size_t(thumb);
    if (i > 0)
        t = std::max(t, m_pos[i - 1]);
    if (i + 1 < m_pos.size())
        t = std::min(t, m_pos[i + 1]);
    if (t == m_pos[i])
        return false;
    m_pos[i] = t;
    update();
    return true;
}

QSizeF SliderBase::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    const double h = 2 * std::max({m_theme.thumbRadius, m_theme.haloRadius, 12.0});
    switch (which) {
    case Qt::MinimumSize:
        return {h, h};
    case Qt::PreferredSize:
        return {200, h};
    default:
        return QGraphicsWidget::sizeHint(which, constraint);
    }
}

void SliderBase::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool enabled = isEnabled();
    const QRectF track = trackRect();
    const double r = track.height() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (m_theme.paintTrack) {
        m_theme.paintTrack(*painter, track, enabled);
    } else {
        painter->setBrush(enabled ? m_theme.inactiveTrack : m_theme.disabledInactiveTrack);
        painter->drawRoundedRect(track, r, r);
        const double from = m_pos.size() > 1 ? m_pos.front() : 0;
        const double to = m_pos.back();
        QRectF active(track.left() + track.width() * from, track.top(), track.width() * (to - from),
                      track.height());
        if (m_pos.size() == 1)
            active.setLeft(track.left());
        painter->setBrush(enabled ? m_theme.activeTrack : m_theme.disabledActiveTrack);
        painter->drawRoundedRect(active, r, r);
    }
    for (std::size_t i = 0; i < m_pos.size(); ++i) {
        const QPointF c(track.left() + track.width() * m_pos[i], track.center().y());
        const bool lit = int(i) == m_dragThumb
                         || (m_dragThumb < 0 && (m_hovered || hasFocus()) && int(i) == m_active);
        if (enabled && lit && m_theme.haloRadius > 0) {
            painter->setBrush(m_theme.haloColor());
            painter->drawEllipse(c, m_theme.haloRadius, m_theme.haloRadius);
        }
        painter->setBrush(enabled ? m_theme.thumb : m_theme.disabledThumb);
        painter->drawEllipse(c, m_theme.thumbRadius, m_theme.thumbRadius);
    }
}

void SliderBase::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragThumb >= 0) {
        event->ignore();
        return;
    }
    event->accept();
    const double t = positionAtX(event->pos().x());
    // The nearest thumb takes the press; between two thumbs on one spot, the side decides.
    int thumb = 0;
    for (std::size_t i = 1; i < m_pos.size(); ++i) {
        const double best = std::abs(m_pos[std::size_t(thumb)] - t);
        const double here = std::abs(m_pos[i] - t);
        if (here < best || (here == best && t > m_pos[i]))
            thumb = int(i);
    }
    m_dragThumb = thumb;
    m_dragHold.set(true);
    m_active = thumb;
    setFocus(Qt::MouseFocusReason);
    update();
    QPointer<SliderBase> alive(this);
    changeStarted();
    if (alive && m_dragThumb == thumb && moveThumb(thumb, t))
        changed();
}

void SliderBase::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_dragThumb >= 0 && moveThumb(m_dragThumb, positionAtX(event->pos().x())))
        changed();
}

void SliderBase::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_dragThumb < 0)
        return;
    QPointer<SliderBase> alive(this);
    m_releasing = true;
    m_handedTo = nullptr;
    if (moveThumb(m_dragThumb, positionAtX(event->pos().x())))
        changed();
    if (!alive)
        return;
    m_releasing = false;
    // The last report rebuilt the page: the slider in this one's place ends the drag.
    if (const QPointer<SliderBase> next = std::exchange(m_handedTo, nullptr)) {
        next->releaseGrab();
        if (next)
            next->endDrag();
        return;
    }
    releaseGrab();
    if (alive)
        endDrag();
}

void SliderBase::ungrabMouseEvent(QEvent*)
{
    m_explicitGrab = false;
    if (!m_quietUngrab)
        endDrag();
}

void SliderBase::releaseGrab()
{
    if (!std::exchange(m_explicitGrab, false))
        return;
    // The end is reported by the caller, after the scene has let go: a report from inside the
    // scene's ungrab could rebuild the page while the scene still walks its grabbers.
    if (scene() && scene()->mouseGrabberItem() == this) {
        m_quietUngrab = true;
        ungrabMouse();
        m_quietUngrab = false;
    }
}

bool SliderBase::isHeld() const
{
    return m_dragThumb >= 0 || hasFocus();
}

void SliderBase::takeHoldFrom(QGraphicsItem* from)
{
    auto* old = dynamic_cast<SliderBase*>(from);
    if (!old || old == this || old->m_pos.size() != m_pos.size())
        return;
    const int thumb = old->m_dragThumb;
    // The scene maps the next pointer event through the cached transform, which a part placed
    // just now has not been given yet.
    (void)sceneTransform();
    m_active = old->m_active;
    m_hovered = old->m_hovered;
    if (thumb >= 0) {
        // The old slider lets go quietly: the drag goes on here and ends here.
        old->m_dragThumb = -1;
        old->m_dragHold.set(false);
        old->m_explicitGrab = false;
        if (old->scene() && old->scene()->mouseGrabberItem() == old) {
            old->m_quietUngrab = true;
            old->ungrabMouse();
            old->m_quietUngrab = false;
        }
        m_dragThumb = thumb;
        m_dragHold.set(true);
        if (old->m_releasing) {
            old->m_handedTo = this;
        } else {
            grabMouse();
            m_explicitGrab = true;
        }
    }
    if (old->hasFocus())
        setFocus(Qt::OtherFocusReason);
    old->update();
    update();
}

void SliderBase::endDrag()
{
    if (m_dragThumb < 0)
        return;
    m_dragThumb = -1;
    m_dragHold.set(false);
    update();
    changeEnded();
}

QVariant SliderBase::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if ((change == ItemSceneChange || (change == ItemEnabledChange && !value.toBool()))
        && m_dragThumb >= 0)
        endDrag();
    return QGraphicsWidget::itemChange(change, value);
}

void SliderBase::keyPressEvent(QKeyEvent* event)
{
    const double step = stepFraction();
    const double t = m_pos[std::size_t(m_active)];
    double to = t;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        to = t - step;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        to = t + step;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = 1;
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
    if (m_dragThumb >= 0)
        return;
    // Steps count from the thumb's place, so a continuous slider keeps its fraction.
    to = (m_list.size() > 1 || m_divisions > 0) ? snap(to) : std::clamp(to, 0.0, 1.0);
    // Each report may rebuild the page around the slider.
    QPointer<SliderBase> alive(this);
    changeStarted();
    if (alive && moveThumb(m_active, to))
        changed();
    if (alive)
        changeEnded();
}

bool SliderBase::focusNextPrevChild(bool next)
{
    // Tab walks the thumbs before it leaves the slider.
    const int to = m_active + (next ? 1 : -1);
    if (hasFocus() && to >= 0 && to < int(m_pos.size())) {
        m_active = to;
        update();
        return true;
    }
    return QGraphicsWidget::focusNextPrevChild(next);
}

void SliderBase::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = true;
    update();
}

void SliderBase::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_hovered = false;
    update();
}

void SliderBase::focusInEvent(QFocusEvent* event)
{
    QGraphicsWidget::focusInEvent(event);
    update();
}

void SliderBase::focusOutEvent(QFocusEvent* event)
{
    QGraphicsWidget::focusOutEvent(event);
    update();
}

Slider::Slider(QGraphicsItem* parent)
    : SliderBase(1, parent)
{
}

void Slider::changeStarted()
{
    if (m_onStart)
        m_onStart(value());
}

void Slider::changed()
{
    if (m_onChanged)
        m_onChanged(value());
}

void Slider::changeEnded()
{
    if (m_onEnd)
        m_onEnd(value());
}

RangeSlider::RangeSlider(QGraphicsItem* parent)
    : SliderBase(2, parent)
{
}

void RangeSlider::setValues(double start, double end)
{
    if (end < start)
        std::swap(start, end);
    // Widen first so neither thumb is held back by the other's old place.
    setThumbValue(1, maximum());
    setThumbValue(0, start);
    setThumbValue(1, end);
}

void RangeSlider::changeStarted()
{
    if (m_onStart)
        m_onStart(values());
}

void RangeSlider::changed()
{
    if (m_onChanged)
        m_onChanged(values());
}

void RangeSlider::changeEnded()
{
    if (m_onEnd)
        m_onEnd(values());
}

}  // namespace platform::ui
