#include "platform/ui/lists/reorderable_list.h"

#include "platform/ui/layout/scrollable.h"

#include <QGraphicsSceneMouseEvent>

namespace platform::ui {

ReorderHandle::ReorderHandle(QGraphicsWidget* icon, QGraphicsItem* parent)
    : Stack(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    Scrollable::setClaimsDrags(this, true);
    if (icon)
        add(icon, Qt::AlignCenter);
}

ReorderableList* ReorderHandle::list() const
{
    for (QGraphicsItem* up = parentItem(); up; up = up->parentItem()) {
        if (auto* l = qobject_cast<ReorderableList*>(up->toGraphicsObject()))
            return l;
    }
    return nullptr;
}

void ReorderHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    ReorderableList* l = list();
    if (!l || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    l->beginDrag(this, event->scenePos());
}

void ReorderHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (ReorderableList* l = list())
        l->dragTo(event->scenePos());
}

void ReorderHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (ReorderableList* l = list())
        l->endDrag();
}

void ReorderHandle::ungrabMouseEvent(QEvent*)
{
    // A lost pointer drops the row where it is.
    if (ReorderableList* l = list(); l && l->isDragging())
        l->endDrag();
}

ReorderableList::ReorderableList(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void ReorderableList::insertEntry(int at, QGraphicsWidget* row)
{
    at = std::clamp(at, 0, count());
    m_rows.insert(m_rows.begin() + at, row);
    adopt(row);
}

void ReorderableList::clear()
{
    auto rows = std::move(m_rows);
    m_rows.clear();
    m_drag = -1;
    for (auto& row : rows)
        delete row.data();
    updateGeometry();
}

void ReorderableList::prune()
{
    if (m_drag >= 0)
        return; // indexes must hold still while a row is dragged
    std::erase_if(m_rows, [](const QPointer<QGraphicsWidget>& w) { return w.isNull(); });
}

QGraphicsWidget* ReorderableList::rowAt(int index) const
{
    return index >= 0 && index < count() ? m_rows[size_t(index)].data() : nullptr;
}

int ReorderableList::indexOf(const QGraphicsItem* item) const
{
    for (; item; item = item->parentItem()) {
        for (int i = 0; i < count(); ++i) {
            if (m_rows[size_t(i)] == item)
                return i;
        }
    }
    return -1;
}

void ReorderableList::setSpacing(qreal spacing)
{
    m_spacing = std::max<qreal>(0, spacing);
    updateGeometry();
}

QSizeF ReorderableList::measureContent(QSizeF constraint) const
{
    const_cast<ReorderableList*>(this)->prune();
    qreal width = 0;
    qreal height = m_rows.empty() ? 0 : m_spacing * qreal(m_rows.size() - 1);
    for (const auto& row : m_rows) {
        if (!row)
            continue;
        const qreal w = constraint.width() >= 0 ? constraint.width() : measure(row).width();
        width = std::max(width, w);
        height += measure(row, {w, -1}).height();
    }
    return {width, height};
}

void ReorderableList::arrange(const QRectF& content)
{
    prune();
    m_content = content;
    m_heights.clear();
    for (const auto& row : m_rows)
        m_heights.push_back(row ? measure(row, {content.width(), -1}).height() : 0);
    placeRows();
}

void ReorderableList::placeRows()
{
    // Rows in their order with the dragged one taken out and a gap of its height at m_target.
    std::vector<int> order;
    for (int i = 0; i < count(); ++i) {
        if (i != m_drag)
            order.push_back(i);
    }
    if (m_drag >= 0)
        order.insert(order.begin() + m_target, m_drag);
    qreal y = m_content.top();
    for (int i : order) {
        const qreal h = m_heights[size_t(i)];
        if (m_rows[size_t(i)] && i != m_drag)
            place(m_rows[size_t(i)], QRectF(m_content.left(), y, m_content.width(), h));
        y += h + m_spacing;
    }
    if (m_drag >= 0 && m_rows[size_t(m_drag)])
        place(m_rows[size_t(m_drag)],
              QRectF(m_content.left(), m_dragTop, m_content.width(), m_heights[size_t(m_drag)]));
}

void ReorderableList::beginDrag(const QGraphicsItem* handle, QPointF scenePos)
{
    const int index = indexOf(handle);
    if (index < 0 || size_t(index) >= m_heights.size())
        return;
    m_drag = index;
    m_target = index;
    QGraphicsWidget* row = m_rows[size_t(index)];
    m_dragTop = row->y();
    m_grabY = mapFromScene(scenePos).y() - m_dragTop;
    row->setZValue(1);
}

void ReorderableList::dragTo(QPointF scenePos)
{
    if (m_drag < 0)
        return;
    const qreal h = m_heights[size_t(m_drag)];
    m_dragTop = std::clamp(mapFromScene(scenePos).y() - m_grabY, m_content.top(),
                           std::max(m_content.top(), m_content.bottom() - h));
    // Another row gives way once the dragged row's edge passes its middle, measured where the
    // rows stood before the drag.
    const qreal top = m_dragTop;
    const qreal bottom = m_dragTop + h;
    int target = 0;
    qreal y = m_content.top();
    for (int i = 0; i < count(); ++i) {
        const qreal other = m_heights[size_t(i)];
        const qreal middle = y + other / 2;
        y += other + m_spacing;
        if (i == m_drag)
            continue;
        if ((i < m_drag && middle <= top) || (i > m_drag && middle < bottom))
            ++target;
    }
    m_target = target;
    placeRows();
}

void ReorderableList::endDrag()
{
    if (m_drag < 0)
        return;
    const int from = m_drag;
    const int to = m_target;
    m_drag = -1;
    if (m_rows[size_t(from)])
        m_rows[size_t(from)]->setZValue(0);
    if (to != from) {
        QPointer<QGraphicsWidget> row = m_rows[size_t(from)];
        m_rows.erase(m_rows.begin() + from);
        m_rows.insert(m_rows.begin() + to, row);
        const qreal h = m_heights[size_t(from)];
        m_heights.erase(m_heights.begin() + from);
        m_heights.insert(m_heights.begin() + to, h);
    }
    placeRows();
    updateGeometry();
    if (to != from && m_onReorder)
        m_onReorder(from, to > from ? to + 1 : to);
}

} // namespace platform::ui
