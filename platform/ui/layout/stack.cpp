#include "platform/ui/layout/stack.h"

namespace platform::ui {

Stack::Stack(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void Stack::addEntry(QGraphicsWidget* child, Qt::Alignment alignment)
{
    m_entries.push_back({child, alignment});
    adopt(child);
}

void Stack::setAlignment(QGraphicsWidget* child, Qt::Alignment alignment)
{
    for (Entry& e : m_entries) {
        if (e.widget == child)
            e.alignment = alignment;
    }
    updateGeometry();
}

void Stack::remove(QGraphicsWidget* child)
{
    std::erase_if(m_entries, [&](const Entry& e) { return e.widget == child; });
    release(child);
    child->setParentItem(nullptr);
}

QSizeF Stack::childSize(const Entry& e, QSizeF space) const
{
    const bool fillW = !(e.alignment & Qt::AlignHorizontal_Mask) && space.width() >= 0;
    const bool fillH = !(e.alignment & Qt::AlignVertical_Mask) && space.height() >= 0;
    qreal w = fillW ? space.width() : measure(e.widget).width();
    if (space.width() >= 0)
        w = std::min(w, space.width());
    qreal h = fillH ? space.height() : measure(e.widget, {w, -1}).height();
    if (space.height() >= 0)
        h = std::min(h, space.height());
    return {w, h};
}

QSizeF Stack::measureContent(QSizeF constraint) const
{
    QSizeF size(0, 0);
    for (const Entry& e : m_entries) {
        if (!e.widget)
            continue;
        // Measured as if nothing filled: the natural size is what the stack asks for.
        const qreal w = constraint.width() >= 0 ? constraint.width() : measure(e.widget).width();
        const QSizeF natural(w, measure(e.widget, {w, -1}).height());
        size = size.expandedTo(natural);
    }
    return size;
}

void Stack::arrange(const QRectF& content)
{
    for (const Entry& e : m_entries) {
        if (!e.widget)
            continue;
        const QSizeF s = childSize(e, content.size());
        qreal x = content.left();
        qreal y = content.top();
        if (e.alignment & Qt::AlignHCenter)
            x += (content.width() - s.width()) / 2;
        else if (e.alignment & Qt::AlignRight)
            x += content.width() - s.width();
        if (e.alignment & Qt::AlignVCenter)
            y += (content.height() - s.height()) / 2;
        else if (e.alignment & Qt::AlignBottom)
            y += content.height() - s.height();
        place(e.widget, QRectF(QPointF(x, y), s));
    }
}

qreal Stack::baseline(qreal width) const
{
    const qreal inner = std::max<qreal>(0, width - padding().left() - padding().right());
    for (const Entry& e : m_entries) {
        if (!e.widget || (e.alignment & (Qt::AlignVCenter | Qt::AlignBottom)))
            continue;
        const qreal b = baselineOf(e.widget, childSize(e, {inner, -1}).width());
        if (b >= 0)
            return padding().top() + b;
    }
    return -1;
}

Padding::Padding(const QMarginsF& margins, QGraphicsWidget* child, QGraphicsItem* parent)
    : Stack(parent)
{
    setPadding(margins);
    if (child)
        add(child);
}

Align::Align(Qt::Alignment alignment, QGraphicsWidget* child, QGraphicsItem* parent)
    : Stack(parent)
{
    if (child)
        add(child, alignment);
}

} // namespace platform::ui
