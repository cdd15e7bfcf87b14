#include "platform/ui/layout/slot.h"

namespace platform::ui {

Slot::Slot(QGraphicsItem* parent)
    : LayoutBox(parent)
{
}

void Slot::setChild(QGraphicsWidget* child)
{
    if (child == m_child)
        return;
    if (m_child) {
        release(m_child);
        m_child->setParentItem(nullptr);
        m_child->setVisible(false);
        m_child->deleteLater();
    }
    m_child = child;
    if (child)
        adopt(child);
    relayout();
}

QSizeF Slot::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void Slot::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

}  // namespace platform::ui
