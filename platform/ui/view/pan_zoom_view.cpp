#include "platform/ui/view/pan_zoom_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QNativeGestureEvent>
#include <cmath>

namespace platform::ui {

namespace {
// Zoom of one wheel notch with Ctrl held.
constexpr qreal kNotchZoom = 1.2;
} // namespace

PanZoomView::PanZoomView(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setFlag(ItemClipsChildrenToShape, true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

PanZoomView::~PanZoomView() = default;

void PanZoomView::setContent(QGraphicsWidget* content)
{
    if (content == m_content)
        return;
    if (m_content) {
        release(m_content);
        delete m_content.data();
    }
    m_content = content;
    if (content) {
        adopt(content);
        content->setTransform(m_transform);
    }
}

QSizeF PanZoomView::measureContent(QSizeF constraint) const
{
    return m_content ? measure(m_content, constraint) : QSizeF(0, 0);
}

void PanZoomView::arrange(const QRectF&)
{
    if (!m_content)
        return;
    // The content is not constrained to the viewport: it keeps its own natural size.
    const QSizeF natural = measure(m_content);
    if (m_content->size() != natural)
        place(m_content, QRectF(QPointF(0, 0), natural));
    apply(clamped(m_transform));
}

qreal PanZoomView::maxAxisScale() const
{
    return std::max(std::hypot(m_transform.m11(), m_transform.m12()),
                    std::hypot(m_transform.m21(), m_transform.m22()));
}

void PanZoomView::setScaleLimits(qreal minScale, qreal maxScale)
{
    m_minScale = std::max<qreal>(1e-3, minScale);
    m_maxScale = std::max(m_minScale, maxScale);
    apply(clamped(m_transform));
}

void PanZoomView::setBoundaryMargin(qreal margin)
{
    m_margin = std::max<qreal>(0, margin);
    apply(clamped(m_transform));
}

void PanZoomView::setInteractive(bool interactive)
{
    m_interactive = interactive;
    if (!interactive && m_panning) {
        m_panning = false;
        if (scene() && scene()->mouseGrabberItem() == this)
            ungrabMouse();
        Q_EMIT interactionEnded();
    }
}

void PanZoomView::setContentTransform(const QTransform& transform)
{
    apply(clamped(transform));
}

QTransform PanZoomView::clamped(QTransform t) const
{
    const qreal scale = std::clamp(t.m11(), m_minScale, m_maxScale);
    qreal dx = t.dx();
    qreal dy = t.dy();
    if (m_content) {
        // The viewport must stay inside the content's rect grown by the margin; a boundary
        // smaller than the viewport must stay inside the viewport instead.
        const QRectF bounds = QRectF(QPointF(0, 0), m_content->size())
                                  .adjusted(-m_margin, -m_margin, m_margin, m_margin);
        const auto fit = [](qreal at, qreal lo, qreal len, qreal space) {
            const qreal a = space - (lo + len);
            const qreal b = -lo;
            return std::clamp(at, std::min(a, b), std::max(a, b));
        };
        dx = fit(dx, bounds.left() * scale, bounds.width() * scale, size().width());
        dy = fit(dy, bounds.top() * scale, bounds.height() * scale, size().height());
    }
    return QTransform(scale, 0, 0, scale, dx, dy);
}

void PanZoomView::apply(const QTransform& t)
{
    const bool changed = t != m_transform;
    m_transform = t;
    if (m_content)
        m_content->setTransform(t);
    if (changed)
        Q_EMIT transformChanged(t);
}

void PanZoomView::zoomBy(qreal factor, QPointF anchor)
{
    const qreal scale = std::clamp(m_transform.m11() * factor, m_minScale, m_maxScale);
    const qreal f = scale / m_transform.m11();
    // Keep the content point under the anchor where it is.
    const QPointF d = anchor - (anchor - QPointF(m_transform.dx(), m_transform.dy())) * f;
    apply(clamped(QTransform(scale, 0, 0, scale, d.x(), d.y())));
}

QVariant PanZoomView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged)
        watchViews();
    return LayoutBox::itemChange(change, value);
}

void PanZoomView::watchViews()
{
    // Pinch gestures reach the view, not the scene; the view under this item forwards them.
    if (!scene())
        return;
    for (QGraphicsView* view : scene()->views()) {
        view->viewport()->removeEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
}

bool PanZoomView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return false;
    auto* view = qobject_cast<QGraphicsView*>(watched->parent());
    auto* e = static_cast<QNativeGestureEvent*>(event);
    if (!view || !m_interactive || e->gestureType() != Qt::ZoomNativeGesture || !isVisible())
        return false;
    const QPointF local = mapFromScene(view->mapToScene(e->position().toPoint()));
    if (!rect().contains(local))
        return false;
    zoomBy(1 + e->value(), local);
    return true;
}

void PanZoomView::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_interactive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_panning = true;
    m_lastPos = event->pos();
    Q_EMIT interactionStarted();
}

void PanZoomView::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_panning)
        return;
    const QPointF d = event->pos() - m_lastPos;
    m_lastPos = event->pos();
    QTransform t = m_transform;
    t.setMatrix(t.m11(), 0, 0, 0, t.m22(), 0, t.dx() + d.x(), t.dy() + d.y(), 1);
    apply(clamped(t));
}

void PanZoomView::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_panning || event->button() != Qt::LeftButton)
        return;
    m_panning = false;
    Q_EMIT interactionEnded();
}

void PanZoomView::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!m_interactive || !(event->modifiers() & Qt::ControlModifier)
        || event->orientation() != Qt::Vertical) {
        event->ignore();
        return;
    }
    zoomBy(std::pow(kNotchZoom, event->delta() / 120.0), event->pos());
    event->accept();
}

} // namespace platform::ui
