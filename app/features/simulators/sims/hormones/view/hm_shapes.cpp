#include "app/features/simulators/sims/hormones/view/hm_shapes.h"

#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::hormones {

QRgb hmHormoneColor(HmHormone hormone)
{
    static const std::array<QRgb, kHmHormones> colours{0xFFD9659C, 0xFF2BB3A3, 0xFF4CAF6A, 0xFF7E57C2,
                                                       0xFFD9363A, 0xFFE0A800, 0xFF2F6FB8, 0xFFE8893A};
    return colours[size_t(hormone)];
}

namespace {
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath around(QPointF c, int count, const std::function<QPointF(int)>& at)
{
    QPolygonF poly;
    for (int k = 0; k < count; ++k)
        poly << c + at(k);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}
}  // namespace

QPainterPath hmShapePath(HmShape shape, QPointF c, double r)
{
    const double x = c.x();
    const double y = c.y();
    QPainterPath path;
    switch (shape) {
    case HmShape::circle:
        path.addEllipse(c, r, r);
        return path;
    case HmShape::square:
        path.addRect(QRectF(x - 0.875 * r, y - 0.875 * r, 1.75 * r, 1.75 * r));
        return path;
    case HmShape::triangle:
        return polygon({{x, y - 1.1 * r}, {x + 1.05 * r, y + 0.8 * r}, {x - 1.05 * r, y + 0.8 * r}});
    case HmShape::diamond:
        return polygon({{x, y - 1.2 * r}, {x + r, y}, {x, y + 1.2 * r}, {x - r, y}});
    case HmShape::hexagon:
        return around(c, 6, [r](int k) {
            const double a = k * std::numbers::pi / 3;
            return QPointF(r * std::cos(a), r * std::sin(a));
        });
    case HmShape::pill:
        path.addRoundedRect(QRectF(x - 0.65 * r, y - 1.2 * r, 1.3 * r, 2.4 * r), r, r);
        return path;
    case HmShape::star:
        return around(c, 10, [r](int k) {
            const double a = (-90 + 36.0 * k) * std::numbers::pi / 180;
            const double rad = k % 2 == 0 ? 1.2 * r : 0.5 * r;
            return QPointF(rad * std::cos(a), rad * std::sin(a));
        });
    case HmShape::cross:
        path.addRect(QRectF(x - 0.45 * r, y - r, 0.9 * r, 2 * r));
        path.addRect(QRectF(x - r, y - 0.45 * r, 2 * r, 0.9 * r));
        path.setFillRule(Qt::WindingFill);
        return path;
    }
    return path;
}

}  // namespace zirvel::hormones
