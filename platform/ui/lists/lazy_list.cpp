#include "platform/ui/lists/lazy_list.h"

namespace platform::ui {

LazyList::LazyList(Qt::Orientation orientation, QGraphicsItem* parent)
    : Scrollable(orientation, parent)
{
}

LazyList::~LazyList()
{
    m_laying = true; // no layout passes while the children go
}

void LazyList::setBuilder(Builder builder)
{
    m_builder = std::move(builder);
    rebuildAll();
}

void LazyList::setCount(int count)
{
    count = std::max(0, count);
    for (auto it = m_items.lower_bound(count); it != m_items.end();)
        dropItem(it++);
    m_count = count;
    m_extents.resize(size_t(rowCount()), -1);
    // The last row of a grid may have gained or lost cells.
    if (m_columns > 1 && !m_extents.empty())
        m_extents.back() = -1;
    m_prefixValid = false;
    moveTo(offset()); // clamps into the new range
    layoutItems();
}

void LazyList::setItemExtent(qreal extent)
{
    m_fixed = std::max<qreal>(0, extent);
    invalidateExtents();
    layoutItems();
}

void LazyList::setEstimatedExtent(qreal extent)
{
    m_estimate = std::max<qreal>(1, extent);
    m_prefixValid = false;
    layoutItems();
}

void LazyList::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    invalidateExtents();
    layoutItems();
}

void LazyList::setSpacing(qreal mainAxis, qreal crossAxis)
{
    m_mainGap = std::max<qreal>(0, mainAxis);
    m_crossGap = std::max<qreal>(0, crossAxis);
    invalidateExtents();
    layoutItems();
}

void LazyList::setInsets(qreal leading, qreal trailing)
{
    m_lead = std::max<qreal>(0, leading);
    m_trail = std::max<qreal>(0, trailing);
    m_prefixValid = false;
    layoutItems();
}

void LazyList::setCacheExtent(qreal extent)
{
    m_cache = std::max<qreal>(0, extent);
    layoutItems();
}

void LazyList::setReversed(bool reversed)
{
    m_reversed = reversed;
    setAxisReversed(reversed);
    layoutItems();
}

QGraphicsWidget* LazyList::itemAt(int index) const
{
    auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

std::vector<int> LazyList::builtIndexes() const
{
    std::vector<int> out;
    out.reserve(m_items.size());
    for (const auto& [index, item] : m_items)
        out.push_back(index);
    return out;
}

int LazyList::rowCount() const
{
    return (m_count + m_columns - 1) / m_columns;
}

qreal LazyList::rowExtent(int row) const
{
    if (m_fixed > 0)
        return m_fixed;
    const qreal known = row >= 0 && row < int(m_extents.size()) ? m_extents[size_t(row)] : -1;
    return known >= 0 ? known : m_estimate;
}

void LazyList::ensurePrefix() const
{
    if (m_prefixValid || m_fixed > 0)
        return;
    const int rows = rowCount();
    m_prefix.resize(size_t(rows) + 1);
    m_prefix[0] = 0;
    for (int r = 0; r < rows; ++r)
        m_prefix[size_t(r) + 1] = m_prefix[size_t(r)] + rowExtent(r) + m_mainGap;
    m_prefixValid = true;
}

qreal LazyList::rowStart(int row) const
{
    if (m_fixed > 0)
        return m_lead + qreal(row) * (m_fixed + m_mainGap);
    ensurePrefix();
    return m_lead + m_prefix[size_t(std::clamp(row, 0, rowCount()))];
}

int LazyList::rowAtPosition(qreal position) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    const qreal p = position - m_lead;
    int row = 0;
    if (m_fixed > 0) {
        row = int(std::floor(p / (m_fixed + m_mainGap)));
    } else {
        ensurePrefix();
        row = int(std::upper_bound(m_prefix.begin(), m_prefix.end(), p) - m_prefix.begin()) - 1;
    }
    return std::clamp(row, 0, rows - 1);
}

qreal LazyList::contentExtent() const
{
    const int rows = rowCount();
    const qreal body = rows == 0 ? 0 : rowStart(rows) - m_lead - m_mainGap;
    return m_lead + body + m_trail;
}

void LazyList::invalidateExtents()
{
    m_extents.assign(size_t(rowCount()), -1);
    m_prefixValid = false;
}

qreal LazyList::cross() const
{
    return orientation() == Qt::Vertical ? size().width() : size().height();
}

bool LazyList::measureRow(int row)
{
    if (m_fixed > 0 || row >= int(m_extents.size()))
        return false;
    const qreal cell = (cross() - m_crossGap * qreal(m_columns - 1)) / qreal(m_columns);
    qreal extent = 0;
    const int first = row * m_columns;
    for (int i = first; i < std::min(m_count, first + m_columns); ++i) {
        QGraphicsWidget* item = itemAt(i);
        if (!item)
            return false;
        const QSizeF s =
            orientation() == Qt::Vertical ? measure(item, {cell, -1}) : measure(item, {-1, cell});
        extent = std::max(extent, orientation() == Qt::Vertical ? s.height() : s.width());
    }
    qreal& known = m_extents[size_t(row)];
    if (known == extent)
        return false;
    known = extent;
    m_prefixValid = false;
    return true;
}

void LazyList::dropItem(std::map<int, QGraphicsWidget*>::iterator it)
{
    const int index = it->first;
    QGraphicsWidget* item = it->second;
    m_items.erase(it);
    Q_EMIT itemRemoved(index);
    delete item;
}

void LazyList::dropAll()
{
    while (!m_items.empty())
        dropItem(m_items.begin());
}

void LazyList::layoutItems()
{
    if (m_laying)
        return;
    m_laying = true;
    const qreal viewport = viewportExtent();
    // Measuring new rows may change what lies in range, and move the rows already shown: a few
    // passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        if (rowCount() == 0 || !m_builder || viewport <= 0) {
            dropAll();
            break;
        }
        const qreal off = offset();
        const int first = rowAtPosition(off - m_cache);
        const int last = rowAtPosition(off + viewport + m_cache);
        // The first row shown that was measured before: what the reader is looking at.
        int anchor = rowAtPosition(off);
        if (auto it = m_items.lower_bound(anchor * m_columns);
            it != m_items.end() && m_fixed <= 0 && m_extents[size_t(rowOf(it->first))] >= 0)
            anchor = rowOf(it->first);
        const qreal anchorAt = rowStart(anchor) - off;

        const int lo = first * m_columns;
        const int hi = std::min(m_count, (last + 1) * m_columns);
        for (auto it = m_items.begin(); it != m_items.end();) {
            if (it->first < lo || it->first >= hi)
                dropItem(it++);
            else
                ++it;
        }
        bool changed = false;
        for (int row = first; row <= last; ++row) {
            bool built = false;
            for (int i = row * m_columns; i < std::min(m_count, (row + 1) * m_columns); ++i) {
                if (m_items.count(i))
                    continue;
                QGraphicsWidget* item = m_builder(i);
                if (!item)
                    item = new QGraphicsWidget;
                item->setParentItem(this);
                // Foreign widgets tell their parent layout item when their hints change.
                if (!qobject_cast<LayoutBox*>(item))
                    item->setParentLayoutItem(this);
                m_items[i] = item;
                built = true;
                Q_EMIT itemBuilt(i);
            }
            if (built || m_remeasure || (m_fixed <= 0 && m_extents[size_t(row)] < 0))
                changed |= measureRow(row);
            if (built) {
                for (int i = row * m_columns; i < std::min(m_count, (row + 1) * m_columns); ++i)
                    discardPostedLayout(m_items[i]);
            }
        }
        m_remeasure = false;
        if (!changed)
            break;
        // Rows above the first shown one changed size: keep that row where it is.
        const qreal shift = rowStart(anchor) - anchorAt - off;
        if (shift != 0)
            correctBy(shift);
    }
    placeItems();
    m_laying = false;
    notifyMetrics();
}

void LazyList::placeItems()
{
    const bool vertical = orientation() == Qt::Vertical;
    const qreal viewport = viewportExtent();
    const qreal cell = (cross() - m_crossGap * qreal(m_columns - 1)) / qreal(m_columns);
    for (const auto& [index, item] : m_items) {
        const int row = rowOf(index);
        const int column = index % m_columns;
        const qreal extent = rowExtent(row);
        qreal main = rowStart(row) - offset();
        if (m_reversed)
            main = viewport - main - extent;
        const qreal across = qreal(column) * (cell + m_crossGap);
        place(item,
              vertical ? QRectF(across, main, cell, extent) : QRectF(main, across, extent, cell));
    }
}

std::pair<int, int> LazyList::visibleRange() const
{
    if (rowCount() == 0 || viewportExtent() <= 0)
        return {-1, -1};
    const int first = rowAtPosition(offset());
    const int last = rowAtPosition(offset() + viewportExtent() - 0.5);
    return {first * m_columns, std::min(m_count, (last + 1) * m_columns) - 1};
}

qreal LazyList::offsetFor(int index, qreal alignment) const
{
    if (m_count == 0)
        return 0;
    const int row = rowOf(std::clamp(index, 0, m_count - 1));
    const qreal target = rowStart(row) - alignment * (viewportExtent() - rowExtent(row));
    return std::clamp<qreal>(target, 0, maxOffset());
}

void LazyList::jumpToIndex(int index, qreal alignment)
{
    // The first jump builds and measures the rows there; the second lands on their real sizes.
    for (int pass = 0; pass < 2; ++pass) {
        setOffset(offsetFor(index, alignment));
        layoutItems();
    }
}

void LazyList::animateToIndex(int index, qreal alignment, int durationMs, time::Curve curve)
{
    animateTo(offsetFor(index, alignment), durationMs, std::move(curve));
}

void LazyList::insertItems(int at, int n)
{
    at = std::clamp(at, 0, m_count);
    if (n <= 0)
        return;
    const bool showNew = at == 0 && offset() <= 0;
    const int anchorRow = std::max(0, rowAtPosition(offset()));
    const qreal anchorAt = rowStart(anchorRow) - offset();
    int anchorIndex = anchorRow * m_columns;

    std::map<int, QGraphicsWidget*> moved;
    for (auto& [index, item] : m_items)
        moved[index >= at ? index + n : index] = item;
    m_items.swap(moved);
    m_count += n;
    if (m_columns == 1 && m_fixed <= 0) {
        m_extents.insert(m_extents.begin() + at, size_t(n), -1);
    } else {
        // Cells change rows from the insertion on.
        m_extents.resize(size_t(rowCount()), -1);
        std::fill(m_extents.begin() + rowOf(at), m_extents.end(), -1);
    }
    m_prefixValid = false;
    if (anchorIndex >= at)
        anchorIndex += n;
    if (!showNew && m_count > n)
        correctBy(rowStart(rowOf(anchorIndex)) - anchorAt - offset());
    layoutItems();
}

void LazyList::removeItems(int at, int n)
{
    at = std::clamp(at, 0, m_count);
    n = std::min(n, m_count - at);
    if (n <= 0)
        return;
    const int anchorRow = std::max(0, rowAtPosition(offset()));
    const qreal anchorAt = rowStart(anchorRow) - offset();
    int anchorIndex = anchorRow * m_columns;

    std::map<int, QGraphicsWidget*> kept;
    std::vector<std::pair<int, QGraphicsWidget*>> gone;
    for (auto& [index, item] : m_items) {
        if (index < at)
            kept[index] = item;
        else if (index >= at + n)
            kept[index - n] = item;
        else
            gone.emplace_back(index, item);
    }
    m_items.swap(kept);
    for (auto& [index, item] : gone) {
        Q_EMIT itemRemoved(index);
        delete item;
    }
    m_count -= n;
    if (m_columns == 1 && m_fixed <= 0) {
        m_extents.erase(m_extents.begin() + at, m_extents.begin() + at + n);
    } else {
        m_extents.resize(size_t(rowCount()), -1);
        std::fill(m_extents.begin() + std::min(rowOf(at), rowCount()), m_extents.end(), -1);
    }
    m_prefixValid = false;
    if (anchorIndex >= at + n)
        anchorIndex -= n;
    else if (anchorIndex >= at)
        anchorIndex = at;
    if (m_count > 0)
        correctBy(rowStart(rowOf(std::min(anchorIndex, m_count - 1))) - anchorAt - offset());
    else
        moveTo(0);
    layoutItems();
}

void LazyList::rebuild(int index)
{
    if (auto it = m_items.find(index); it != m_items.end())
        dropItem(it);
    if (index >= 0 && index < m_count && m_fixed <= 0)
        m_extents[size_t(rowOf(index))] = -1;
    m_prefixValid = false;
    layoutItems();
}

void LazyList::rebuildAll()
{
    dropAll();
    invalidateExtents();
    layoutItems();
}

QSizeF LazyList::measureContent(QSizeF constraint) const
{
    const qreal across = orientation() == Qt::Vertical ? constraint.width() : constraint.height();
    const qreal c = std::max<qreal>(0, across);
    return orientation() == Qt::Vertical ? QSizeF(c, contentExtent()) : QSizeF(contentExtent(), c);
}

void LazyList::arrange(const QRectF&)
{
    if (m_fixed > 0) {
        moveTo(offset());
        layoutItems();
        return;
    }
    // Also a child's changed size lands here. A new cross size changes every row: the row at
    // the top keeps its place on screen.
    const bool newCross = cross() != m_lastCross;
    m_lastCross = cross();
    const int anchor = rowAtPosition(offset());
    const qreal anchorAt = anchor >= 0 ? rowStart(anchor) - offset() : 0;
    if (newCross)
        invalidateExtents();
    m_remeasure = true;
    layoutItems();
    if (newCross && anchor >= 0 && anchor < rowCount())
        correctBy(rowStart(anchor) - anchorAt - offset());
    moveTo(offset());
}

void LazyList::applyOffset()
{
    layoutItems();
}

QVariant LazyList::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Items come and go while scrolling; that is no reason to lay out the parents again.
    if (change == ItemChildRemovedChange && !value.value<QGraphicsItem*>()->isWidget())
        return QGraphicsWidget::itemChange(change, value);
    if (change == ItemChildRemovedChange) {
        auto* child = static_cast<QGraphicsWidget*>(value.value<QGraphicsItem*>());
        if (child->parentLayoutItem() == this)
            child->setParentLayoutItem(nullptr);
        return QGraphicsWidget::itemChange(change, value);
    }
    return Scrollable::itemChange(change, value);
}

} // namespace platform::ui
