#include "app/features/simulators/sims/common/view/thermometer.h"

#include "platform/ui/paint/colour.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

const QColor kGlass = QColor::fromRgba(0xFFFCFBF8);
const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

QPainterPath tubeShape(const QRectF& tube)
{
    QPainterPath p;
    p.addRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    return p;
}

}  // namespace

double thermometerOutlineWidth(double width)
{
    return std::clamp(0.16 * width, 2.0, 3.0);
}

QRectF thermometerTubeIn(QSizeF size)
{
    const double w = size.width();
    return QRectF(QPointF(w / 2 - 0.23 * w, 4),
                  QPointF(w / 2 + 0.23 * w, size.height() - 0.9 * 0.46 * w * 1.32));
}

void paintThermometer(QPainter* painter, const QRectF& tube, const QColor& color, double fraction)
{
    const double w = tube.width();
    if (!(w > 0) || !(tube.height() >= 0))
        return;
    const double top = tube.top(), bottom = tube.bottom(), left = tube.left(), right = tube.right();
    const double r = 0.9 * w;
    const QPointF c(tube.center().x(), bottom + 0.32 * r);
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const QPainterPath shape = tubeShape(tube);
    const QColor light = platform::ui::lerpColor(color, Qt::white, 0.42);
    const QColor dark = platform::ui::lerpColor(color, Qt::black, 0.12);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kGlass);
    painter->drawEllipse(c, r, r);
    painter->drawPath(shape);

    // The bulb's liquid, lit from the upper left.
    const double half = 0.8 * r;
    QRadialGradient bulb(c + QPointF(-0.3 * half, -0.4 * half), half);
    bulb.setColorAt(0, light);
    bulb.setColorAt(0.55, color);
    bulb.setColorAt(1, dark);
    painter->setBrush(bulb);
    painter->drawEllipse(c, half, half);

    painter->save();
    painter->setClipPath(shape, Qt::IntersectClip);
    const double y = bottom - f * (bottom - top);
    QLinearGradient column(QPointF(left, 0), QPointF(right, 0));
    column.setColorAt(0, dark);
    column.setColorAt(0.26, light);
    column.setColorAt(0.6, color);
    column.setColorAt(1, dark);
    painter->setBrush(column);
    painter->drawRect(QRectF(QPointF(left, y), QPointF(right, bottom + 1)));
    painter->setBrush(light);
    painter->drawRect(QRectF(QPointF(left, y - 1), QPointF(right, y + 1)));
    painter->setBrush(platform::ui::withAlpha(Qt::white, 0.45));
    painter->drawRoundedRect(QRectF(QPointF(left + 0.2 * w, top + 0.4 * w),
                                    QPointF(left + 0.35 * w, top + 0.4 * w + 0.5 * (bottom - top))),
                             w, w);
    painter->restore();

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(platform::ui::withAlpha(kInk, 0.4), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 4; ++i) {
        const double ty = top + i / 5.0 * (bottom - top);
        const double from = right - (i % 2 ? 0.28 : 0.42) * w;
        painter->drawLine(QPointF(from, ty), QPointF(right - 0.1 * w, ty));
    }
    painter->setPen(QPen(kInk, thermometerOutlineWidth(w)));
    painter->drawEllipse(c, r, r);
    painter->drawPath(shape);
    painter->restore();
}

void ThermometerPainter::paint(QPainter& painter, QSizeF size) const
{
    paintThermometer(&painter, thermometerTubeIn(size), color, fraction);
}

bool ThermometerPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ThermometerPainter&>(old);
    return !(o.fraction == fraction) || o.color != color;
}

}  // namespace zirvel
