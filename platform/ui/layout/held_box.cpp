#include "platform/ui/layout/held_box.h"

#include <algorithm>

namespace platform::ui {

HeldBox::HeldBox(QGraphicsWidget* child, double spare, QGraphicsWidget* standIn, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
    , m_standIn(standIn)
    , m_spare(std::max(0.0, spare))
{
    if (child)
        adopt(child);
    if (standIn) {
        adopt(standIn);
        standIn->setVisible(false);
    }
}

void HeldBox::updateGeometry()
{
    if (!m_held) {
        LayoutBox::updateGeometry();
        return;
    }
    // The size given out stays: the child's new hint is met inside it.
    QGraphicsLayoutItem::updateGeometry();
    ++m_ownLayouts;
    relayout();
}

QSizeF HeldBox::measureContent(QSizeF constraint) const
{
    if (!m_child)
        return {0, 0};
    if (!m_held) {
        const QSizeF natural = measure(m_standIn ? m_standIn : m_child, {-1, -1});
        m_held = QSizeF(natural.width() * (1 + m_spare), natural.height());
    }
    if (constraint.width() >= 0 && constraint.width() < m_held->width())
        return {constraint.width(), m_held->height()};
    return *m_held;
}

void HeldBox::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
}

}  // namespace platform::ui
