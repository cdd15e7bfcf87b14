#include "platform/ui/view/local_cover.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

namespace platform::ui {

LocalCover::LocalCover(const QColor& barrier, QGraphicsItem* parent)
    : Stack(parent)
    , m_barrier(barrier)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
}

void LocalCover::setBarrierColor(const QColor& color)
{
    m_barrier = color;
    update();
}

void LocalCover::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_barrier.alpha() > 0)
        painter->fillRect(rect(), m_barrier);
}

void LocalCover::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void LocalCover::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && m_onTap)
        m_onTap();
}

void LocalCover::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->accept();
}

void LocalCover::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
}

} // namespace platform::ui
