#include "platform/ui/layout/flow.h"

namespace platform::ui {

Flow::Flow(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void Flow::addEntry(QGraphicsWidget* child)
{
    m_children.push_back(child);
    adopt(child);
}

void Flow::remove(QGraphicsWidget* child)
{
    std::erase(m_children, child);
    release(child);
    child->setParentItem(nullptr);
}

void Flow::clear()
{
    auto children = std::move(m_children);
    m_children.clear();
    for (auto& child : children)
        delete child.data();
    updateGeometry();
}

void Flow::setSpacing(qreal spacing)
{
    m_spacing = spacing;
    updateGeometry();
}

void Flow::setRunSpacing(qreal spacing)
{
    m_runSpacing = spacing;
    updateGeometry();
}

void Flow::setRunAlign(MainAlign align)
{
    m_runAlign = align;
    relayout();
}

void Flow::setCrossAlign(CrossAlign align)
{
    m_crossAlign = align;
    relayout();
}

std::vector<Flow::Run> Flow::runs(qreal width) const
{
    std::vector<Run> out;
    for (const auto& child : m_children) {
        if (!child)
            continue;
        qreal w = measure(child).width();
        if (width >= 0)
            w = std::min(w, width);
        const QSizeF size(w, measure(child, {w, -1}).height());
        const bool fits = out.empty() || out.back().items.empty() || width < 0
                          || out.back().width + m_spacing + w <= width + 1e-6;
        if (out.empty() || !fits)
            out.emplace_back();
        Run& run = out.back();
        run.width += (run.items.empty() ? 0 : m_spacing) + w;
        run.height = std::max(run.height, size.height());
        run.items.emplace_back(child.data(), size);
    }
    return out;
}

QSizeF Flow::measureContent(QSizeF constraint) const
{
    const auto all = runs(constraint.width());
    QSizeF size(0, all.empty() ? 0 : m_runSpacing * qreal(all.size() - 1));
    for (const Run& run : all) {
        size.setWidth(std::max(size.width(), run.width));
        size.rheight() += run.height;
    }
    return size;
}

void Flow::arrange(const QRectF& content)
{
    const auto all = runs(content.width());
    m_runs = int(all.size());
    qreal y = content.top();
    for (const Run& run : all) {
        const qreal free = std::max<qreal>(0, content.width() - run.width);
        const auto n = qreal(run.items.size());
        qreal x = 0;
        qreal between = 0;
        switch (m_runAlign) {
        case MainAlign::Start:
            break;
        case MainAlign::Center:
            x = free / 2;
            break;
        case MainAlign::End:
            x = free;
            break;
        case MainAlign::SpaceBetween:
            between = n > 1 ? free / (n - 1) : 0;
            break;
        case MainAlign::SpaceAround:
            between = free / n;
            x = between / 2;
            break;
        case MainAlign::SpaceEvenly:
            between = free / (n + 1);
            x = between;
            break;
        }
        x += content.left();
        for (const auto& [child, size] : run.items) {
            qreal dy = 0;
            if (m_crossAlign == CrossAlign::Center)
                dy = (run.height - size.height()) / 2;
            else if (m_crossAlign == CrossAlign::End)
                dy = run.height - size.height();
            place(child, QRectF(QPointF(x, y + dy), size));
            x += size.width() + m_spacing + between;
        }
        y += run.height + m_runSpacing;
    }
}

} // namespace platform::ui
