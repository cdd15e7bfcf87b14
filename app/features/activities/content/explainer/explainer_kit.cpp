#include "app/features/activities/content/explainer/explainer_kit.h"

#include "platform/time/curves.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

QPointF stageInset(double maxWidth, double maxHeight)
{
    const auto bounded = [](double v) { return std::isfinite(v) && v >= 0; };
    const double w = bounded(maxWidth) ? maxWidth - 94 : 0;
    const double h = bounded(maxHeight) ? maxHeight - 152 : 0;
    return {std::max(0.0, (w - 1160) / 2), std::max(0.0, (h - 600) / 2)};
}

double reveal(int k, int step, double entrance)
{
    if (k < step)
        return 1;
    if (k > step)
        return 0;
    return std::clamp(platform::time::curves::easeOutBack(std::clamp(entrance, 0.0, 1.0)), 0.0,
                      1.0);
}

double ease(double x)
{
    return platform::time::curves::easeInOut(std::clamp(x, 0.0, 1.0));
}

QPolygonF starPolygon(QPointF centre, double r)
{
    QPolygonF polygon;
    polygon.reserve(10);
    for (int k = 0; k < 10; ++k) {
        const double angle = k * M_PI / 5 - M_PI / 2;
        const double d = k % 2 == 0 ? r : 0.45 * r;
        polygon << centre + QPointF(d * std::cos(angle), d * std::sin(angle));
    }
    return polygon;
}

void star(QPainter& painter, QPointF centre, const QColor& colour, double r)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(starPolygon(centre, r));
    painter.restore();
}

void chargeSign(QPainter& painter, QPointF centre, double size, bool plus, const QColor& colour)
{
    const double half = 0.3 * size;
    painter.save();
    QPen pen(colour, std::max(1.0, 0.16 * size));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
    painter.restore();
}

}  // namespace zirvel::explainer
