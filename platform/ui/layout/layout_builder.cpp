#include "platform/ui/layout/layout_builder.h"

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

void LayoutBuilder::build(QSizeF space)
{
    m_stale = false;
    m_space = space;
    ++m_builds;
    QGraphicsWidget* next = m_build ? m_build(space, m_content) : nullptr;
    if (next == m_content)
        return;
    QGraphicsWidget* old = m_content;
    m_content = next;
    if (old) {
        release(old);
        delete old;
    }
    if (next)
        adopt(next);
}

QSizeF LayoutBuilder::measureContent(QSizeF constraint) const
{
    if (!m_content && m_stale)
        const_cast<LayoutBuilder*>(this)->build(offered(constraint));
    return m_content ? measure(m_content, constraint) : QSizeF(0, 0);
}

void LayoutBuilder::arrange(const QRectF& content)
{
    const QSizeF space = offered(content.size());
    if (m_stale || space != m_space)
        build(space);
    if (m_content)
        place(m_content, content);
}

} // namespace platform::ui
