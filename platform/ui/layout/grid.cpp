#include "platform/ui/layout/grid.h"

#include <QPainter>

namespace platform::ui {

Grid::Grid(int columns, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_columns(std::max(1, columns))
{
}

void Grid::addEntry(QGraphicsWidget* child)
{
    m_cells.emplace_back(child);
    adopt(child);
}

void Grid::clear()
{
    auto cells = std::move(m_cells);
    m_cells.clear();
    for (auto& cell : cells)
        delete cell.data();
    updateGeometry();
}

void Grid::prune()
{
    std::erase_if(m_cells, [](const QPointer<QGraphicsWidget>& w) { return w.isNull(); });
}

int Grid::rows() const
{
    return (int(m_cells.size()) + m_columns - 1) / m_columns;
}

void Grid::setColumnSizing(Columns sizing)
{
    m_sizing = sizing;
    updateGeometry();
}

void Grid::setSpacing(qreal horizontal, qreal vertical)
{
    m_hSpacing = std::max<qreal>(0, horizontal);
    m_vSpacing = std::max<qreal>(0, vertical);
    updateGeometry();
}

void Grid::setEqualRowHeights(bool equal)
{
    m_equalRows = equal;
    updateGeometry();
}

void Grid::setGapColor(const QColor& color)
{
    m_gap = color;
    update();
}

QRectF Grid::cellRect(int index) const
{
    return index >= 0 && index < int(m_rects.size()) ? m_rects[size_t(index)] : QRectF();
}

Grid::Tracks Grid::tracks(qreal width) const
{
    Tracks t;
    const auto n = size_t(m_columns);
    t.widths.assign(n, 0);
    const qreal gaps = m_hSpacing * qreal(m_columns - 1);
    if (m_sizing == Columns::Equal && width >= 0) {
        t.widths.assign(n, std::max<qreal>(0, width - gaps) / qreal(m_columns));
    } else {
        // Equal columns without a width to share are as wide as the widest cell of all.
        for (size_t i = 0; i < m_cells.size(); ++i) {
            if (m_cells[i])
                t.widths[i % n] = std::max(t.widths[i % n], measure(m_cells[i]).width());
        }
        if (m_sizing == Columns::Equal) {
            const qreal widest = *std::max_element(t.widths.begin(), t.widths.end());
            t.widths.assign(n, widest);
        }
    }
    t.heights.assign(size_t(rows()), 0);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i]) {
            qreal& h = t.heights[i / n];
            h = std::max(h, measure(m_cells[i], {t.widths[i % n], -1}).height());
        }
    }
    if (m_equalRows && !t.heights.empty()) {
        const qreal tallest = *std::max_element(t.heights.begin(), t.heights.end());
        t.heights.assign(t.heights.size(), tallest);
    }
    return t;
}

QSizeF Grid::measureContent(QSizeF constraint) const
{
    const_cast<Grid*>(this)->prune();
    if (m_cells.empty())
        return {0, 0};
    const Tracks t = tracks(constraint.width());
    qreal w = m_hSpacing * qreal(m_columns - 1);
    for (qreal x : t.widths)
        w += x;
    qreal h = m_vSpacing * qreal(t.heights.size() - 1);
    for (qreal y : t.heights)
        h += y;
    return {w, h};
}

void Grid::arrange(const QRectF& content)
{
    prune();
    m_rects.clear();
    if (m_cells.empty())
        return;
    const Tracks t = tracks(content.width());
    const auto n = size_t(m_columns);
    qreal y = content.top();
    for (size_t r = 0; r < t.heights.size(); ++r) {
        qreal x = content.left();
        for (size_t c = 0; c < n && r * n + c < m_cells.size(); ++c) {
            const QRectF rect(x, y, t.widths[c], t.heights[r]);
            m_rects.push_back(rect);
            place(m_cells[r * n + c], rect);
            x += t.widths[c] + m_hSpacing;
        }
        y += t.heights[r] + m_vSpacing;
    }
    update();
}

void Grid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_gap.alpha() == 0 || m_rects.empty())
        return;
    // Only the area the cells span: gaps between cells, not around them.
    QRectF span;
    for (const QRectF& r : m_rects)
        span = span.united(r);
    painter->fillRect(span, m_gap);
}

} // namespace platform::ui
