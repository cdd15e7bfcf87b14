#include "app/core/gates/overlay_gate.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/kit_panel.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel {

OverlayGate::OverlayGate(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (m_child)
        adopt(m_child);
}

void OverlayGate::setCover(QGraphicsWidget* cover)
{
    if (cover == m_cover)
        return;
    if (m_cover) {
        release(m_cover);
        m_cover->hide();
        m_cover->setParentItem(nullptr);
        m_cover->deleteLater();
    }
    m_cover = cover;
    if (m_cover) {
        adopt(m_cover);
        m_cover->setZValue(1);
        place(m_cover, rect());
    }
    relayout();
}

QSizeF OverlayGate::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void OverlayGate::arrange(const QRectF& content)
{
    if (m_child)
        place(m_child, content);
    if (m_cover)
        place(m_cover, content);
}

GateCover::GateCover(quint32 backdrop, double opacity, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_backdrop(AppColors::color(backdrop))
{
    m_backdrop.setAlphaF(opacity);
    setAcceptedMouseButtons(Qt::AllButtons);
}

void GateCover::setCard(QGraphicsWidget* card)
{
    m_card = card;
    adopt(m_card);
    updateGeometry();
}

void GateCover::refit()
{
    relayout();
}

QSizeF GateCover::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void GateCover::arrange(const QRectF& content)
{
    if (m_card)
        place(m_card, cardRect(content.size()).translated(content.topLeft()));
}

void GateCover::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), m_backdrop);
}

void GateCover::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taps on the backdrop do nothing, and do not reach the screen beneath.
    event->accept();
}

void GateCover::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->accept();
}

Slot::Slot(QGraphicsWidget* child, QGraphicsItem* parent)
    : KitPanel(parent)
{
    if (child)
        setBody(child);
}

QRectF centredCard(const QGraphicsWidget* card, QSizeF window, double width, double maxHeight)
{
    width = std::max(0.0, width);
    const double natural = platform::ui::LayoutBox::measure(card, {width, -1}).height();
    const double height = std::max(0.0, std::min(natural, maxHeight));
    return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
}

}  // namespace zirvel
