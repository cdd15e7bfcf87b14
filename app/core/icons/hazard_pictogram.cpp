#include "app/core/icons/hazard_pictogram.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {
// The symbol of each pictogram, in a 100 × 100 frame centred on the diamond.
QPainterPath symbol(const QString& name)
{
    QPainterPath p;
    if (name == QLatin1String("flammable") || name == QLatin1String("oxidizing")) {
        p.moveTo(50, 22);
        p.cubicTo(66, 40, 70, 52, 64, 66);
        p.cubicTo(60, 74, 40, 74, 36, 66);
        p.cubicTo(32, 56, 40, 48, 44, 44);
        p.cubicTo(44, 52, 48, 54, 50, 54);
        p.cubicTo(50, 42, 56, 34, 50, 22);
        p.closeSubpath();
        if (name == QLatin1String("oxidizing"))
            p.addEllipse(QPointF(50, 68), 14, 8);
    } else if (name == QLatin1String("toxic")) {
        p.addEllipse(QPointF(50, 42), 15, 14);
        p.addRect(43, 52, 14, 9);
        QPainterPath bones;
        bones.moveTo(30, 62);
        bones.lineTo(70, 78);
        bones.moveTo(70, 62);
        bones.lineTo(30, 78);
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        stroker.setCapStyle(Qt::RoundCap);
        p.addPath(stroker.createStroke(bones));
        QPainterPath eyes;
        eyes.addEllipse(QPointF(44, 42), 4, 4);
        eyes.addEllipse(QPointF(56, 42), 4, 4);
        p = p.subtracted(eyes);
    } else if (name == QLatin1String("harmful")) {
        p.addRoundedRect(45, 24, 10, 36, 4, 4);
        p.addEllipse(QPointF(50, 71), 6, 6);
    } else if (name == QLatin1String("corrosive")) {
        p.addRect(24, 70, 52, 8);
        p.addRect(30, 30, 14, 10);
        p.addRect(56, 30, 14, 10);
        p.addEllipse(QPointF(37, 50), 3, 5);
        p.addEllipse(QPointF(63, 50), 3, 5);
        p.addEllipse(QPointF(37, 63), 6, 4);
        p.addEllipse(QPointF(63, 63), 6, 4);
    } else if (name == QLatin1String("gas")) {
        p.addRoundedRect(34, 30, 32, 44, 10, 10);
        p.addRect(45, 24, 10, 8);
    } else if (name == QLatin1String("explosive")) {
        p.addEllipse(QPointF(50, 62), 14, 14);
        for (int i = 0; i < 8; ++i) {
            QPainterPath ray;
            ray.addRect(-2.5, -28, 5, 12);
            p.addPath(QTransform().translate(50, 52).rotate(i * 45 - 90 + 22.5).map(ray));
        }
    } else if (name == QLatin1String("environment")) {
        p.addEllipse(QPointF(46, 68), 18, 7);
        p.moveTo(62, 68);
        p.lineTo(74, 60);
        p.lineTo(74, 76);
        p.closeSubpath();
        p.addRect(32, 30, 4, 30);
        p.addEllipse(QPointF(34, 30), 10, 8);
    } else if (name == QLatin1String("radioactive") || name == QLatin1String("biohazard")) {
        p.addEllipse(QPointF(50, 52), 6, 6);
        for (int i = 0; i < 3; ++i) {
            QPainterPath blade;
            blade.moveTo(0, 0);
            blade.arcTo(QRectF(-26, -26, 52, 52), 60, 60);
            blade.closeSubpath();
            QPainterPath hole;
            hole.addEllipse(QPointF(0, 0), 9, 9);
            p.addPath(QTransform().translate(50, 52).rotate(i * 120).map(blade.subtracted(hole)));
        }
    }
    return p;
}
}  // namespace

HazardPictogram::HazardPictogram(QString name, double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_name(std::move(name))
{
    setMinimumSize(size, size);
    setPreferredSize(size, size);
    setMaximumSize(size, size);
    resize(size, size);
}

void HazardPictogram::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = std::min(size().width(), size().height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((size().width() - s) / 2, (size().height() - s) / 2);
    painter->scale(s / 100, s / 100);
    const QPointF diamond[] = {{50, 4}, {96, 50}, {50, 96}, {4, 50}};
    QPen frame(QColor(0xE0, 0x1B, 0x22), 7);
    frame.setJoinStyle(Qt::RoundJoin);
    painter->setPen(frame);
    painter->setBrush(Qt::white);
    painter->drawPolygon(diamond, 4);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    QPainterPath mark = symbol(m_name);
    mark.setFillRule(Qt::WindingFill);
    painter->drawPath(mark);
    painter->restore();
}

}  // namespace zirvel
