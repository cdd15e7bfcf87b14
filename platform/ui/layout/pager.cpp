#include "platform/ui/layout/pager.h"

#include <QGraphicsSceneWheelEvent>

namespace platform::ui {

Pager::Pager(Qt::Orientation orientation, QGraphicsItem* parent)
    : Scrollable(orientation, parent)
{
}

int Pager::addPage(QGraphicsWidget* page)
{
    m_pages.push_back(page);
    adopt(page);
    return int(m_pages.size()) - 1;
}

QGraphicsWidget* Pager::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[size_t(index)].data() : nullptr;
}

qreal Pager::pagePosition() const
{
    const qreal extent = viewportExtent();
    return extent > 0 ? offset() / extent : 0;
}

void Pager::jumpToPage(int index)
{
    setOffset(std::clamp(index, 0, std::max(0, pageCount() - 1)) * viewportExtent());
}

void Pager::animateToPage(int index, int durationMs, time::Curve curve)
{
    animateTo(std::clamp(index, 0, std::max(0, pageCount() - 1)) * viewportExtent(), durationMs,
              std::move(curve));
}

qreal Pager::contentExtent() const
{
    return viewportExtent() * qreal(m_pages.size());
}

QSizeF Pager::measureContent(QSizeF constraint) const
{
    // As large as the largest page.
    QSizeF size(0, 0);
    for (const auto& page : m_pages) {
        if (page)
            size = size.expandedTo(measure(page, constraint));
    }
    return size;
}

void Pager::arrange(const QRectF&)
{
    // A resize keeps the page in view, not the pixel offset.
    const qreal extent = viewportExtent();
    if (extent != m_laidOutExtent && m_laidOutExtent > 0) {
        stopAnimation();
        moveTo(m_laidOutPosition * extent);
    }
    m_laidOutExtent = extent;
    positionPages();
}

void Pager::positionPages()
{
    const qreal extent = viewportExtent();
    const bool horizontal = orientation() == Qt::Horizontal;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i])
            continue;
        const qreal at = qreal(i) * extent - offset();
        place(m_pages[i], horizontal ? QRectF(at, 0, size().width(), size().height())
                                     : QRectF(0, at, size().width(), size().height()));
    }
    m_laidOutPosition = pagePosition();
    const int current =
        std::clamp(int(std::lround(pagePosition())), 0, std::max(0, pageCount() - 1));
    if (current != m_current) {
        m_current = current;
        Q_EMIT currentPageChanged(current);
    }
}

void Pager::applyOffset()
{
    positionPages();
}

void Pager::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    const qreal distance = wheelDistance(event);
    const int target = currentPage() + (distance > 0 ? 1 : -1);
    if (distance == 0 || target < 0 || target >= pageCount()) {
        event->ignore();
        return;
    }
    if (!isAnimating())
        animateToPage(target, m_settleMs);
    event->accept();
}

void Pager::pointerReleased(bool, qreal velocity)
{
    // A fling goes on to the next page in its direction; otherwise the nearest page wins.
    qreal position = pagePosition();
    if (velocity > 0)
        position += 0.5;
    else if (velocity < 0)
        position -= 0.5;
    const int target = std::clamp(int(std::lround(position)), 0, std::max(0, pageCount() - 1));
    if (target * viewportExtent() != offset())
        animateTo(target * viewportExtent(), m_settleMs);
}

} // namespace platform::ui
