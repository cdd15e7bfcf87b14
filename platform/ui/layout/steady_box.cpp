#include "platform/ui/layout/steady_box.h"

#include "platform/ui/layout/asked_sizes.h"
#include "platform/ui/layout/bounds_lookup.h"

namespace platform::ui {

SteadyBox::SteadyBox(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (child)
        adopt(child);
}

QSizeF SteadyBox::measureContent(QSizeF constraint) const
{
    const QSizeF size = m_child ? measure(m_child, constraint) : QSizeF(0, 0);
    // Placing the box looks its bounds up, which measures it unbounded too: a text whose natural
    // width changes would then always lay the page out, though the parent only gave it a width.
    if (!measuringForBounds())
        recordAskedSize(m_asked, m_askedMore, constraint, size);
    return size;
}

void SteadyBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

bool SteadyBox::measuresAsAsked() const
{
    return m_child &&
           askedSizesHold(m_asked, m_askedMore, [this](QSizeF constraint) { return measure(m_child, constraint); });
}

void SteadyBox::updateGeometry()
{
    if (m_placedByParent || measuresAsAsked()) {
        // The parent's layout would come out as it is: the child is laid out again in place.
        ++m_keptInside;
        layOutInPlaceLater();
        return;
    }
    m_asked.clear();
    m_askedMore = false;
    LayoutBox::updateGeometry();
}

}  // namespace platform::ui
