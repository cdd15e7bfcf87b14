#include "platform/ui/paint/path_ops.h"

#include "platform/ui/paint/path_data.h"

#include <cmath>

namespace platform::ui {

QPainterPath trimPath(const QPainterPath& path, double from, double to)
{
    QPainterPath result;
    if (!(from < to))
        return result;
    const PathMeasure measure(path);
    double start = 0;
    for (const auto& contour : measure.contours()) {
        const double a = std::max(from - start, 0.0);
        const double b = std::min(to - start, contour.length());
        if (a < b)
            contour.extract(a, b, result);
        start += contour.length();
        if (start >= to)
            break;
    }
    return result;
}

QPainterPath trimPathFraction(const QPainterPath& path, double from, double to)
{
    const double length = PathMeasure(path).length();
    return trimPath(path, std::clamp(from, 0.0, 1.0) * length, std::clamp(to, 0.0, 1.0) * length);
}

PathPlace placeAt(const PathMeasure& measure, double d)
{
    PathPlace place;
    const auto& contours = measure.contours();
    if (contours.empty())
        return place;
    double start = 0;
    const PathMeasure::Contour* at = &contours.back();
    double local = at->length();
    for (const auto& contour : contours) {
        if (d <= start + contour.length()) {
            at = &contour;
            local = std::max(0.0, d - start);
            break;
        }
        start += contour.length();
    }
    place.point = at->pointAt(local);
    place.direction = at->tangentAt(local);
    place.angle = std::atan2(place.direction.y(), place.direction.x());
    return place;
}

QPainterPath dashedLine(QPointF from, QPointF to, const std::vector<double>& pattern, double phase)
{
    QPainterPath line(from);
    line.lineTo(to);
    return dashPath(line, pattern, phase);
}

QPainterPath dashedPolyline(const QPolygonF& points, bool closed,
                            const std::vector<double>& pattern, double phase)
{
    if (points.isEmpty())
        return {};
    QPainterPath line(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        line.lineTo(points[i]);
    if (closed)
        line.closeSubpath();
    return dashPath(line, pattern, phase);
}

QPainterPath dashedCircle(QPointF centre, double radius, const std::vector<double>& pattern,
                          double phase, double startAngle)
{
    QPainterPath circle;
    addArc(circle, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
           startAngle, 2 * M_PI);
    return dashPath(circle, pattern, phase);
}

QPainterPath dashedCircleByAngle(QPointF centre, double radius, double dashAngle, double gapAngle,
                                 double startAngle)
{
    QPainterPath result;
    if (!(dashAngle > 0) || gapAngle < 0 || !(radius > 0))
        return result;
    const QRectF oval(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    for (double a = 0; a < 2 * M_PI - 1e-9; a += dashAngle + gapAngle)
        addArc(result, oval, startAngle + a, std::min(dashAngle, 2 * M_PI - a));
    return result;
}

QPainterPath combinePaths(const QPainterPath& a, const QPainterPath& b, PathOp op)
{
    QPainterPath result;
    switch (op) {
    case PathOp::Union:
        result = a.united(b);
        break;
    case PathOp::Difference:
        result = a.subtracted(b);
        break;
    case PathOp::Intersection:
        result = a.intersected(b);
        break;
    case PathOp::Xor:
        result = a.subtracted(b).united(b.subtracted(a));
        break;
    }
    result = result.simplified();
    result.setFillRule(Qt::OddEvenFill);
    return result;
}

QPainterPath evenOdd(QPainterPath path)
{
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

}  // namespace platform::ui
