#include "app/features/labs/kit/lab_floor.h"

#include "app/features/labs/kit/lab_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

QPainterPath labFloorShape(const QRectF& strip)
{
    const double r = std::min({kLabStageCorner, strip.width() / 2, strip.height()});
    QPainterPath path;
    path.moveTo(strip.topLeft());
    path.lineTo(strip.topRight());
    path.lineTo(strip.right(), strip.bottom() - r);
    path.arcTo(QRectF(strip.right() - 2 * r, strip.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(strip.left() + r, strip.bottom());
    path.arcTo(QRectF(strip.left(), strip.bottom() - 2 * r, 2 * r, 2 * r), -90, -90);
    path.closeSubpath();
    return path;
}

void paintLabFloor(QPainter& p, const QSizeF& size, double top, quint32 fill)
{
    p.fillPath(labFloorShape(QRectF(0, top, size.width(), size.height() - top)), QColor::fromRgba(fill));
    // Flat ends: the line meets the card's border at the stage's sides.
    QPen line = labStroke(3);
    line.setCapStyle(Qt::FlatCap);
    p.setPen(line);
    p.drawLine(QPointF(0, top), QPointF(size.width(), top));
}

}  // namespace zirvel
