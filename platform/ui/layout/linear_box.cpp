#include "platform/ui/layout/linear_box.h"

namespace platform::ui {

LinearBox::LinearBox(Qt::Orientation orientation, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_orientation(orientation)
{
}

void LinearBox::addEntry(QGraphicsWidget* child, double flex, FlexFit fit,
                         std::optional<CrossAlign> cross)
{
    m_entries.push_back({child, 0, flex, fit, cross});
    adopt(child);
}

void LinearBox::addSpacing(qreal size)
{
    m_entries.push_back({nullptr, std::max<qreal>(0, size), 0, FlexFit::Tight, std::nullopt, true});
    updateGeometry();
}

void LinearBox::addStretch(double flex)
{
    m_entries.push_back({nullptr, 0, std::max(0.0, flex), FlexFit::Tight, std::nullopt, true});
    updateGeometry();
}

void LinearBox::remove(QGraphicsWidget* child)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry& e) { return e.widget == child; });
    if (it == m_entries.end())
        return;
    m_entries.erase(it);
    release(child);
    child->setParentItem(nullptr);
}

void LinearBox::clear()
{
    auto entries = std::move(m_entries);
    m_entries.clear();
    for (auto& entry : entries)
        delete entry.widget.data();
    updateGeometry();
}

void LinearBox::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    updateGeometry();
}

void LinearBox::setMainAlign(MainAlign align)
{
    m_mainAlign = align;
    relayout();
}

void LinearBox::setCrossAlign(CrossAlign align)
{
    if (align == m_crossAlign)
        return;
    m_crossAlign = align;
    updateGeometry();
}

void LinearBox::prune()
{
    // Children deleted from outside leave their entry behind; spacers have no widget by design.
    std::erase_if(m_entries, [](const Entry& e) { return !e.spacer && e.widget.isNull(); });
}

LinearBox::Extent LinearBox::childExtent(QGraphicsWidget* child, qreal main, qreal crossSpace,
                                         bool stretch) const
{
    if (m_orientation == Qt::Horizontal) {
        const qreal width = main >= 0 ? main : measure(child).width();
        qreal height = 0;
        if (stretch && crossSpace >= 0) {
            height = crossSpace;
        } else {
            height = measure(child, {width, -1}).height();
            if (crossSpace >= 0)
                height = std::min(height, crossSpace);
        }
        return {width, height};
    }
    qreal width = 0;
    if (stretch && crossSpace >= 0) {
        width = crossSpace;
    } else {
        width = measure(child).width();
        if (crossSpace >= 0)
            width = std::min(width, crossSpace);
    }
    const qreal height = main >= 0 ? main : measure(child, {width, -1}).height();
    return {height, width};
}

std::vector<LinearBox::Extent> LinearBox::extents(qreal mainSpace, qreal crossSpace) const
{
    std::vector<Extent> out(m_entries.size());
    qreal fixedSum = 0;
    double totalFlex = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (e.flex > 0) {
            totalFlex += e.flex;
            continue;
        }
        if (e.widget)
            out[i] = childExtent(e.widget, -1, crossSpace, crossOf(e) == CrossAlign::Stretch);
        else
            out[i] = {e.fixed, 0};
        fixedSum += out[i].main;
    }
    const qreal gaps = m_entries.empty() ? 0 : m_spacing * qreal(m_entries.size() - 1);
    const qreal free = mainSpace >= 0 ? std::max<qreal>(0, mainSpace - fixedSum - gaps) : -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (e.flex <= 0)
            continue;
        const bool stretch = crossOf(e) == CrossAlign::Stretch;
        if (free < 0) {
            // Unbounded main axis: nothing to share, so flexible children show at natural size.
            out[i] = e.widget ? childExtent(e.widget, -1, crossSpace, stretch) : Extent{};
            continue;
        }
        qreal share = free * e.flex / totalFlex;
        if (e.widget && e.fit == FlexFit::Loose)
            share = std::min(share, childExtent(e.widget, -1, crossSpace, stretch).main);
        out[i] = e.widget ? childExtent(e.widget, share, crossSpace, stretch) : Extent{share, 0};
    }
    return out;
}

qreal LinearBox::childBaseline(const Entry& e, const Extent& size) const
{
    const qreal b = baselineOf(e.widget, size.main);
    return b >= 0 ? b : size.cross;
}

std::pair<qreal, qreal> LinearBox::baselineBand(const std::vector<Extent>& sizes) const
{
    qreal above = 0;
    qreal below = 0;
    if (m_orientation != Qt::Horizontal)
        return {0, 0};
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (!e.widget || crossOf(e) != CrossAlign::Baseline)
            continue;
        const qreal b = childBaseline(e, sizes[i]);
        above = std::max(above, b);
        below = std::max(below, sizes[i].cross - b);
    }
    return {above, below};
}

QSizeF LinearBox::measureContent(QSizeF constraint) const
{
    const_cast<LinearBox*>(this)->prune();
    const bool horizontal = m_orientation == Qt::Horizontal;
    const qreal mainSpace = horizontal ? constraint.width() : constraint.height();
    const qreal crossSpace = horizontal ? constraint.height() : constraint.width();
    qreal main = m_entries.empty() ? 0 : m_spacing * qreal(m_entries.size() - 1);
    qreal cross = 0;
    const std::vector<Extent> sizes = extents(mainSpace, crossSpace);
    for (const Extent& x : sizes) {
        main += x.main;
        cross = std::max(cross, x.cross);
    }
    const auto [above, below] = baselineBand(sizes);
    cross = std::max(cross, above + below);
    return horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
}

void LinearBox::arrange(const QRectF& content)
{
    prune();
    const bool horizontal = m_orientation == Qt::Horizontal;
    const qreal mainSpace = horizontal ? content.width() : content.height();
    const qreal crossSpace = horizontal ? content.height() : content.width();
    const std::vector<Extent> sizes = extents(mainSpace, crossSpace);

    qreal used = m_entries.empty() ? 0 : m_spacing * qreal(m_entries.size() - 1);
    for (const Extent& x : sizes)
        used += x.main;
    const qreal free = std::max<qreal>(0, mainSpace - used);
    const auto n = qreal(m_entries.size());
    qreal lead = 0;
    qreal between = 0;
    switch (m_mainAlign) {
    case MainAlign::Start:
        break;
    case MainAlign::Center:
        lead = free / 2;
        break;
    case MainAlign::End:
        lead = free;
        break;
    case MainAlign::SpaceBetween:
        between = n > 1 ? free / (n - 1) : 0;
        break;
    case MainAlign::SpaceAround:
        between = n > 0 ? free / n : 0;
        lead = between / 2;
        break;
    case MainAlign::SpaceEvenly:
        between = free / (n + 1);
        lead = between;
        break;
    }

    const qreal baselineAt = baselineBand(sizes).first;
    qreal at = lead;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        const Extent& x = sizes[i];
        if (e.widget) {
            qreal crossAt = 0;
            switch (crossOf(e)) {
            case CrossAlign::Start:
            case CrossAlign::Stretch:
                break;
            case CrossAlign::Center:
                crossAt = (crossSpace - x.cross) / 2;
                break;
            case CrossAlign::End:
                crossAt = crossSpace - x.cross;
                break;
            case CrossAlign::Baseline:
                crossAt = horizontal ? baselineAt - childBaseline(e, x) : 0;
                break;
            }
            const QRectF rect =
                horizontal ? QRectF(content.left() + at, content.top() + crossAt, x.main, x.cross)
                           : QRectF(content.left() + crossAt, content.top() + at, x.cross, x.main);
            place(e.widget, rect);
        }
        at += x.main + m_spacing + between;
    }
}

} // namespace platform::ui
