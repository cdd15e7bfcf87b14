#include "app/core/widgets/kit_icon.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

namespace {

// A disc with its mark (a tick, a cross) cut out of it rather than painted over it in white, so a
// white icon on a coloured strip still shows its mark.
void paintDiscWithMarkCutOut(QPainter* painter, const QColor& colour, const QPainterPath& mark)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(12, 12), 10, 10);
    QPainterPathStroker stroker;
    stroker.setWidth(2.6);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPath(disc.subtracted(stroker.createStroke(mark)));
}

}  // namespace

KitIconView::KitIconView(KitIcon icon, double size, quint32 color, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_icon(icon)
    , m_size(size)
    , m_color(color)
{
}

void KitIconView::setIcon(KitIcon icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    update();
}

void KitIconView::setColor(quint32 color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSizeF KitIconView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MinimumSize)
        return {0, 0};
    if (which == Qt::MaximumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    return {m_size, m_size};
}

void KitIconView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Drawn in a 24-unit design box, centred in the item.
    const double side = std::min(rect().width(), rect().height());
    if (side <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect().center() - QPointF(side / 2, side / 2));
    painter->scale(side / 24, side / 24);
    const QColor c = AppColors::color(m_color);
    QPen pen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    switch (m_icon) {
    case KitIcon::close:
        painter->drawLine(QPointF(6, 6), QPointF(18, 18));
        painter->drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case KitIcon::check:
        painter->drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
        break;
    case KitIcon::arrowForward:
        painter->drawLine(QPointF(4, 12), QPointF(19, 12));
        painter->drawPolyline(QPolygonF({QPointF(13, 6), QPointF(19, 12), QPointF(13, 18)}));
        break;
    case KitIcon::trendingUp:
        painter->drawPolyline(
            QPolygonF({QPointF(3, 17), QPointF(9, 11), QPointF(13, 15), QPointF(21, 7)}));
        painter->drawPolyline(QPolygonF({QPointF(15, 7), QPointF(21, 7), QPointF(21, 13)}));
        break;
    case KitIcon::trendingFlat:
        painter->drawLine(QPointF(3, 12), QPointF(20, 12));
        painter->drawPolyline(QPolygonF({QPointF(16, 8), QPointF(20, 12), QPointF(16, 16)}));
        break;
    case KitIcon::trendingDown:
        painter->drawPolyline(
            QPolygonF({QPointF(3, 7), QPointF(9, 13), QPointF(13, 9), QPointF(21, 17)}));
        painter->drawPolyline(QPolygonF({QPointF(15, 17), QPointF(21, 17), QPointF(21, 11)}));
        break;
    case KitIcon::blocked:
        painter->drawEllipse(QPointF(12, 12), 8.5, 8.5);
        painter->drawLine(QPointF(6, 6), QPointF(18, 18));
        break;
    case KitIcon::exclamation:
        pen.setWidthF(3.2);
        painter->setPen(pen);
        painter->drawLine(QPointF(12, 4.5), QPointF(12, 14));
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawEllipse(QPointF(12, 19.5), 2, 2);
        break;
    case KitIcon::ballot:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawRoundedRect(QRectF(3, 12, 18, 9), 1.5, 1.5);
        painter->drawLine(QPointF(3, 15.5), QPointF(21, 15.5));
        painter->drawRect(QRectF(8, 3.5, 8, 9));
        painter->drawPolyline(QPolygonF({QPointF(9.8, 8), QPointF(11.5, 9.8), QPointF(14.2, 6.2)}));
        break;
    case KitIcon::assignmentDone:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawRoundedRect(QRectF(4.5, 4, 15, 17.5), 2, 2);
        painter->drawLine(QPointF(9, 4), QPointF(15, 4));
        painter->drawPolyline(QPolygonF({QPointF(8, 13), QPointF(11, 16), QPointF(16.5, 10)}));
        break;
    case KitIcon::openInFull:
        painter->drawLine(QPointF(5, 19), QPointF(11, 13));
        painter->drawPolyline(QPolygonF({QPointF(5, 13), QPointF(5, 19), QPointF(11, 19)}));
        painter->drawLine(QPointF(19, 5), QPointF(13, 11));
        painter->drawPolyline(QPolygonF({QPointF(13, 5), QPointF(19, 5), QPointF(19, 11)}));
        break;
    case KitIcon::infoOutline:
        pen.setWidthF(2);
        painter->setPen(pen);
        painter->drawEllipse(QPointF(12, 12), 9, 9);
        pen.setWidthF(2.4);
        painter->setPen(pen);
        painter->drawLine(QPointF(12, 11), QPointF(12, 16.5));
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawEllipse(QPointF(12, 7.6), 1.4, 1.4);
        break;
    case KitIcon::arrowBack:
        painter->drawLine(QPointF(5, 12), QPointF(20, 12));
        painter->drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        break;
    case KitIcon::arrowUpward:
        painter->drawLine(QPointF(12, 20), QPointF(12, 5));
        painter->drawPolyline(QPolygonF({QPointF(6, 11), QPointF(12, 5), QPointF(18, 11)}));
        break;
    case KitIcon::arrowDownward:
        painter->drawLine(QPointF(12, 4), QPointF(12, 19));
        painter->drawPolyline(QPolygonF({QPointF(6, 13), QPointF(12, 19), QPointF(18, 13)}));
        break;
    case KitIcon::search:
        painter->drawEllipse(QRectF(3.5, 3.5, 12, 12));
        painter->drawLine(QPointF(14, 14), QPointF(20.5, 20.5));
        break;
    case KitIcon::play:
        painter->setBrush(c);
        painter->drawPolygon(QPolygonF({QPointF(8, 5.5), QPointF(19, 12), QPointF(8, 18.5)}));
        break;
    case KitIcon::fastForward:
        painter->setBrush(c);
        painter->drawPolygon(QPolygonF({QPointF(3.5, 6), QPointF(12, 12), QPointF(3.5, 18)}));
        painter->drawPolygon(QPolygonF({QPointF(12, 6), QPointF(20.5, 12), QPointF(12, 18)}));
        break;
    case KitIcon::refresh:
        // Three quarters of a ring, its arrowhead at the open end pointing on round.
        painter->drawArc(QRectF(4.5, 4.5, 15, 15), 60 * 16, 280 * 16);
        painter->drawPolyline(
            QPolygonF({QPointF(16.2, 2.8), QPointF(15.8, 6.9), QPointF(19.8, 7.6)}));
        break;
    case KitIcon::remove:
        painter->drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case KitIcon::add:
        painter->drawLine(QPointF(5, 12), QPointF(19, 12));
        painter->drawLine(QPointF(12, 5), QPointF(12, 19));
        break;
    case KitIcon::flask:
        painter->drawPolyline(QPolygonF({QPointF(9.5, 3.5), QPointF(9.5, 9.5), QPointF(4, 19),
                                         QPointF(5, 20.5), QPointF(19, 20.5), QPointF(20, 19),
                                         QPointF(14.5, 9.5), QPointF(14.5, 3.5)}));
        painter->drawLine(QPointF(8, 3.5), QPointF(16, 3.5));
        painter->drawLine(QPointF(6.8, 14.5), QPointF(17.2, 14.5));
        break;
    case KitIcon::checkCircle: {
        QPainterPath tick;
        tick.moveTo(7, 12.5);
        tick.lineTo(10.5, 16);
        tick.lineTo(17, 8.5);
        paintDiscWithMarkCutOut(painter, c, tick);
        break;
    }
    case KitIcon::cancelCircle: {
        QPainterPath cross;
        cross.moveTo(8, 8);
        cross.lineTo(16, 16);
        cross.moveTo(16, 8);
        cross.lineTo(8, 16);
        paintDiscWithMarkCutOut(painter, c, cross);
        break;
    }
    case KitIcon::bolt:
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawPolygon(QPolygonF({QPointF(14, 2), QPointF(5, 13.5), QPointF(11.2, 13.5),
                                        QPointF(9.5, 22), QPointF(19, 10), QPointF(12.8, 10)}));
        break;
    case KitIcon::pause:
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawRoundedRect(QRectF(6.5, 5.5, 4, 13), 1.2, 1.2);
        painter->drawRoundedRect(QRectF(13.5, 5.5, 4, 13), 1.2, 1.2);
        break;
    case KitIcon::ruler:
        pen.setWidthF(2.2);
        painter->setPen(pen);
        painter->drawRoundedRect(QRectF(2.5, 8, 19, 8), 1.5, 1.5);
        for (const double x : {6.5, 10.5, 14.5, 18.5})
            painter->drawLine(QPointF(x, 8), QPointF(x, x == 10.5 || x == 18.5 ? 12.5 : 11));
        break;
    case KitIcon::scales:
        pen.setWidthF(2.2);
        painter->setPen(pen);
        painter->drawLine(QPointF(12, 4), QPointF(12, 20));
        painter->drawLine(QPointF(7.5, 20), QPointF(16.5, 20));
        painter->drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
        painter->drawPolyline(QPolygonF({QPointF(2.5, 14), QPointF(4.5, 7.5), QPointF(6.5, 14)}));
        painter->drawPolyline(QPolygonF({QPointF(17.5, 14), QPointF(19.5, 7.5), QPointF(21.5, 14)}));
        painter->drawLine(QPointF(2, 14), QPointF(7, 14));
        painter->drawLine(QPointF(17, 14), QPointF(22, 14));
        break;
    case KitIcon::timer:
        pen.setWidthF(2.2);
        painter->setPen(pen);
        painter->drawEllipse(QPointF(12, 13.5), 7.5, 7.5);
        painter->drawLine(QPointF(12, 13.5), QPointF(12, 9));
        painter->drawLine(QPointF(9.5, 3), QPointF(14.5, 3));
        painter->drawLine(QPointF(12, 3), QPointF(12, 6));
        painter->drawLine(QPointF(18, 6.5), QPointF(19.5, 5));
        break;
    case KitIcon::compare:
        painter->drawLine(QPointF(4, 8), QPointF(19, 8));
        painter->drawPolyline(QPolygonF({QPointF(15, 4), QPointF(19, 8), QPointF(15, 12)}));
        painter->drawLine(QPointF(5, 16), QPointF(20, 16));
        painter->drawPolyline(QPolygonF({QPointF(9, 12), QPointF(5, 16), QPointF(9, 20)}));
        break;
    case KitIcon::stop:
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawRoundedRect(QRectF(6, 6, 12, 12), 2, 2);
        break;
    case KitIcon::warning: {
        // Rounded corners: the triangle stroked round its own edge, filled with it.
        QPainterPath edge;
        edge.addPolygon(QPolygonF({QPointF(12, 3.2), QPointF(21.6, 20), QPointF(2.4, 20)}));
        edge.closeSubpath();
        QPainterPathStroker round;
        round.setWidth(2.6);
        round.setJoinStyle(Qt::RoundJoin);
        QPainterPath triangle = edge.united(round.createStroke(edge)).simplified();
        QPainterPath bang;
        bang.moveTo(12, 9.2);
        bang.lineTo(12, 13.6);
        QPainterPathStroker cut;
        cut.setWidth(2.6);
        cut.setCapStyle(Qt::RoundCap);
        QPainterPath mark = cut.createStroke(bang);
        mark.addEllipse(QPointF(12, 17.2), 1.5, 1.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        painter->drawPath(triangle.subtracted(mark));
        break;
    }
    }
    painter->restore();
}

QGraphicsWidget* kitIcon(KitIcon icon, double size, quint32 color)
{
    return new KitIconView(icon, size, color);
}

StickerButton* kitIconButton(KitIcon icon, std::function<void()> onPressed, quint32 background,
                             quint32 foreground, double size)
{
    auto* glyph = kitIcon(icon, size * 0.45, foreground);
    auto* box = new platform::ui::SizedBox(QSizeF(size, size),
                                           new platform::ui::Align(Qt::AlignCenter, glyph));
    auto* button = new StickerButton(box, std::move(onPressed));
    NoSnowCap::mark(button);
    button->setPadding(0);
    button->setRadius(999);
    button->setBorderWidth(3);
    button->setDepth(5);
    button->setBackground(background);
    button->setForeground(foreground);
    return button;
}

}  // namespace zirvel
