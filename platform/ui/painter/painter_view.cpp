#include "platform/ui/painter/painter_view.h"

#include <QPainter>
#include <typeinfo>

namespace platform::ui {

void RepaintNotifier::notify()
{
    ++m_count;
    Q_EMIT changed();
}

PainterView::PainterView(PainterPtr painter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_painter(std::move(painter))
{
    setFlag(ItemClipsToShape, false);
    setFlag(ItemHasNoContents, false);
}

PainterView::~PainterView() = default;

void PainterView::setPainter(PainterPtr painter)
{
    if (painter == m_painter)
        return;
    const PainterPtr old = std::exchange(m_painter, std::move(painter));
    const bool differs =
        !old || !m_painter || typeid(*old) != typeid(*m_painter) || m_painter->shouldRepaint(*old);
    if (differs)
        update();
}

void PainterView::setRepaintNotifier(RepaintNotifier* notifier)
{
    if (notifier == m_notifier)
        return;
    disconnect(m_connection);
    m_notifier = notifier;
    if (notifier)
        m_connection = connect(notifier, &RepaintNotifier::changed, this, [this] { update(); });
}

void PainterView::setPreferredPainterSize(QSizeF size)
{
    m_preferred = size;
    updateGeometry();
}

void PainterView::setClipToBounds(bool clip)
{
    m_clip = clip;
    update();
}

void PainterView::setRepaintBoundary(bool boundary)
{
    setCacheMode(boundary ? DeviceCoordinateCache : NoCache);
}

void PainterView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_painter || size().isEmpty())
        return;
    painter->save();
    if (m_clip)
        painter->setClipRect(QRectF(QPointF(0, 0), size()), Qt::IntersectClip);
    m_painter->paint(*painter, size());
    painter->restore();
    ++m_paintCount;
}

QSizeF PainterView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize)
        return m_preferred;
    return QGraphicsWidget::sizeHint(which, constraint);
}

void PainterView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    update();
}

}  // namespace platform::ui
