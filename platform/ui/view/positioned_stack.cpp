#include "platform/ui/view/positioned_stack.h"

#include "platform/ui/layout/bounds_lookup.h"

namespace platform::ui {

namespace {

struct Span {
    qreal at = 0;
    qreal length = 0;
};

qreal capped(qreal length, qreal max)
{
    return max >= 0 ? std::min(length, max) : length;
}

// Places one axis. `natural` is asked only when the length is not fixed by the position.
Span span(qreal origin, qreal space, std::optional<qreal> lead, std::optional<qreal> trail,
          std::optional<qreal> length, qreal max, Qt::Alignment align, Qt::Alignment centre,
          Qt::Alignment end, const std::function<qreal()>& natural)
{
    if (lead && trail) {
        const qreal band = std::max<qreal>(0, space - *lead - *trail);
        const qreal len = capped(length.value_or(band), max);
        return {origin + *lead + (band - len) / 2, len};
    }
    const qreal len = capped(length ? *length : natural(), max);
    if (lead)
        return {origin + *lead, len};
    if (trail)
        return {origin + space - *trail - len, len};
    if (align & centre)
        return {origin + (space - len) / 2, len};
    if (align & end)
        return {origin + space - len, len};
    return {origin, len};
}

} // namespace

PositionedStack::PositionedStack(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void PositionedStack::addEntry(QGraphicsWidget* child, const Position& position, Placer placer)
{
    m_entries.push_back({child, position, std::move(placer)});
    adopt(child);
}

void PositionedStack::setPosition(QGraphicsWidget* child, const Position& position)
{
    for (Entry& e : m_entries) {
        if (e.widget == child) {
            e.position = position;
            e.placer = {};
        }
    }
    updateGeometry();
}

void PositionedStack::remove(QGraphicsWidget* child)
{
    std::erase_if(m_entries, [&](const Entry& e) { return e.widget == child; });
    release(child);
    child->setParentItem(nullptr);
}

QRectF PositionedStack::rectFor(const Entry& e, const QRectF& content) const
{
    if (e.placer)
        return e.placer(size());
    const Position& p = e.position;
    const Span h = span(content.left(), content.width(), p.left, p.right, p.width, p.maxWidth,
                        p.align, Qt::AlignHCenter, Qt::AlignRight,
                        [&] { return std::min(measure(e.widget).width(), content.width()); });
    const Span v = span(content.top(), content.height(), p.top, p.bottom, p.height, p.maxHeight,
                        p.align, Qt::AlignVCenter, Qt::AlignBottom, [&] {
                            return measure(e.widget, {h.length, -1}).height();
                        });
    return {h.at, v.at, h.length, v.length};
}

QSizeF PositionedStack::measureContent(QSizeF constraint) const
{
    const QSizeF size = naturalSize(constraint);
    // Placing the stack looks its bounds up, which measures it unbounded too; that is no size a
    // parent relies on.
    if (!measuringForBounds())
        recordAskedSize(m_asked, m_askedMore, constraint, size);
    return size;
}

void PositionedStack::updateGeometry()
{
    // Asked nothing since a change last went up, the parent places the stack whatever it measures
    // (a layer of a stage that fills its place); asked, it would get the same answers. Either way
    // the parent's layout would come out as it is: the children are placed again in place.
    const bool asIs = !m_askedMore && (m_asked.empty() || askedSizesHold(m_asked, m_askedMore, [this](QSizeF constraint) {
                                           return naturalSize(constraint);
                                       }));
    if (asIs) {
        ++m_keptInside;
        layOutInPlaceLater();
        return;
    }
    m_asked.clear();
    m_askedMore = false;
    LayoutBox::updateGeometry();
}

QSizeF PositionedStack::naturalSize(QSizeF constraint) const
{
    QSizeF size(0, 0);
    for (const Entry& e : m_entries) {
        if (!e.widget || e.placer)
            continue;
        const Position& p = e.position;
        const qreal w = p.width.value_or(constraint.width() >= 0 && p.left && p.right
                                             ? constraint.width() - *p.left - *p.right
                                             : measure(e.widget).width());
        const qreal h = p.height.value_or(measure(e.widget, {w, -1}).height());
        size = size.expandedTo({p.left.value_or(0) + capped(w, p.maxWidth) + p.right.value_or(0),
                                p.top.value_or(0) + capped(h, p.maxHeight) + p.bottom.value_or(0)});
    }
    return size;
}

void PositionedStack::arrange(const QRectF& content)
{
    std::erase_if(m_entries, [](const Entry& e) { return e.widget.isNull(); });
    for (const Entry& e : m_entries)
        place(e.widget, rectFor(e, content));
}

void setIgnoresPointer(QGraphicsItem* item, bool ignores)
{
    item->setAcceptedMouseButtons(ignores ? Qt::NoButton : Qt::AllButtons);
    item->setAcceptHoverEvents(!ignores && item->acceptHoverEvents());
    item->setAcceptTouchEvents(!ignores && item->acceptTouchEvents());
    for (QGraphicsItem* child : item->childItems())
        setIgnoresPointer(child, ignores);
}

} // namespace platform::ui
