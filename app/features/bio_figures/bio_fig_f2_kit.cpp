#include "app/features/bio_figures/bio_fig_f2_kit.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {

QPointF divided(QPointF p, QSizeF size)
{
    return {p.x() / size.width(), p.y() / size.height()};
}

DiagramRegion region(const QString& id, QPointF pin, std::shared_ptr<const DiagramShape> shape,
                     QRgb color)
{
    DiagramRegion r;
    r.key = id;
    r.pin = pin;
    r.shape = std::move(shape);
    r.color = f2Hex(color);
    return r;
}

}  // namespace

DiagramRegion f2PolyRegion(const QString& id, QSizeF size, const std::vector<QPointF>& points,
                           QRgb color, std::optional<QPointF> pin)
{
    std::vector<QPointF> normed;
    normed.reserve(points.size());
    for (const QPointF& p : points)
        normed.push_back(divided(p, size));
    auto shape = std::make_shared<PolyShape>(std::move(normed));
    const QPointF at = pin ? divided(*pin, size) : shape->center();
    return region(id, at, std::move(shape), color);
}

DiagramRegion f2CircleRegion(const QString& id, QSizeF size, QPointF centre, QRgb color,
                             double radius, std::optional<QPointF> pin)
{
    return region(id, divided(pin.value_or(centre), size),
                  std::make_shared<CircleShape>(divided(centre, size), radius / size.width()),
                  color);
}

DiagramRegion f2EllipseRegion(const QString& id, QSizeF size, const QRectF& rect, QRgb color,
                              std::optional<QPointF> pin)
{
    return region(id, divided(pin.value_or(rect.center()), size),
                  std::make_shared<EllipseShape>(divided(rect.center(), size),
                                                 rect.width() / 2 / size.width(),
                                                 rect.height() / 2 / size.height()),
                  color);
}

std::vector<QPointF> f2RectPts(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

QString f2Hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QPointF f2Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

std::vector<QPointF> f2Polygon(QPointF centre, int count, double radius, double start)
{
    std::vector<QPointF> out;
    out.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const double a = start + i * 2 * M_PI / count;
        out.emplace_back(centre.x() + std::cos(a) * radius, centre.y() + std::sin(a) * radius);
    }
    return out;
}

QPainterPath f2CirclePath(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void f2FillInk(QPainter& painter, const QPainterPath& path, const QColor& color, double width,
               const QColor& edge)
{
    painter.setPen(f2Stroke(edge, width));
    painter.setBrush(f2Fill(color));
    painter.drawPath(path);
}

double f2Ink(QSizeF size)
{
    return std::max(1.0, 0.011 * std::min(size.width(), size.height()));
}

QPolygonF f2ArrowOutline(QPointF from, QPointF to, double width, double head)
{
    const QPointF u = f2Unit(to - from);
    const QPointF p = f2Perp(u);
    const QPointF base = to - u * (head * width * 0.95);
    const QPointF s = p * width / 2;
    const QPointF h = p * head * width * 0.5;
    return QPolygonF({from + s, base + s, base + h, to, base - h, base - s, from - s});
}

void f2Arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, double width,
             double ink, double head)
{
    QPainterPath path;
    path.addPolygon(f2ArrowOutline(from, to, width, head));
    path.closeSubpath();
    f2FillInk(painter, path, color, ink);
}

}  // namespace zirvel
