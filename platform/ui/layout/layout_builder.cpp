#include "platform/ui/layout/layout_builder.h"

#include "platform/ui/input/held_control.h"
#include "platform/ui/layout/scroll_view.h"

namespace platform::ui {

LayoutBuilder::LayoutBuilder(Build build, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_build(std::move(build))
{
}

void LayoutBuilder::rebuild()
{
    m_stale = true;
    updateGeometry();
}

void LayoutBuilder::setUnboundedAxes(Qt::Orientations axes)
{
    m_unbounded = axes;
    rebuild();
}

QSizeF LayoutBuilder::offered(QSizeF size) const
{
    Qt::Orientations unbounded = m_unbounded;
    if (auto* scroller = qobject_cast<ScrollView*>(parentWidget());
        scroller && scroller->content() == this)
        unbounded |= scroller->orientation();
    if (unbounded & Qt::Horizontal)
        size.setWidth(-1);
    if (unbounded & Qt::Vertical)
        size.setHeight(-1);
    return size;
}

QGraphicsWidget* LayoutBuilder::build(QSizeF space)
{
    if (isInRetiredPart(this))
        return nullptr;  // let go with its part: keeps what it has
    m_stale = false;
    m_space = space;
    ++m_builds;
    QGraphicsWidget* next = m_build ? m_build(space, m_content) : nullptr;
    if (next == m_content)
        return nullptr;
    QGraphicsWidget* old = m_content;
    m_content = next;
    if (next)
        adopt(next);
    return old;
}

void LayoutBuilder::letGo(QGraphicsWidget* old)
{
    if (!old)
        return;
    // The new content is placed first, so a slider dragged in the old one goes on in it.
    carryHold(old, m_content);
    release(old);
    m_retired.retire(old);
}

QSizeF LayoutBuilder::measureContent(QSizeF constraint) const
{
    if (!m_content && m_stale) {
        auto* self = const_cast<LayoutBuilder*>(this);
        self->letGo(self->build(offered(constraint)));
    }
    return m_content ? measure(m_content, constraint) : QSizeF(0, 0);
}

void LayoutBuilder::arrange(const QRectF& content)
{
    const QSizeF space = offered(content.size());
    QGraphicsWidget* old = nullptr;
    if ((m_stale || space != m_space)
        && !(m_content && m_press.holdBack(m_content, [this] { rebuild(); })))
        old = build(space);
    if (m_content)
        place(m_content, content);
    letGo(old);
}

bool LayoutBuilder::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    m_press.see(event);
    return false;
}

} // namespace platform::ui
