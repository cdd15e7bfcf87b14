#pragma once
// Path helpers built on PathMeasure for drawing code: a trim by length over the whole path (an
// animated trace), the point and direction at a distance along it (chevrons on a route), dashes
// with an explicit phase on lines, circles and polylines (the last dash cut where the line
// ends, unlike QPen patterns, which scale with the pen and restart at every segment), and
// boolean combinations that keep their fill rule when recorded into a picture.
#include "platform/ui/paint/path_measure.h"

#include <QPolygonF>

namespace platform::ui {

// The piece between distances `from` and `to` measured along all contours in order (clamped;
// empty when from >= to). Each contour touched keeps its own start.
QPainterPath trimPath(const QPainterPath& path, double from, double to);
// The same with both ends as fractions of the total length (0…1).
QPainterPath trimPathFraction(const QPainterPath& path, double from, double to);

struct PathPlace {
    QPointF point;
    QPointF direction;  // unit vector of travel
    double angle = 0;   // of the direction, radians clockwise from +x (y down)
};
// Where the path is at distance d along all contours (clamped to the path's ends).
PathPlace placeAt(const PathMeasure& measure, double d);

// Dashes along a line, a polyline (optionally closed) and a circle, the pattern given as
// alternating on and off lengths, starting `phase` into the pattern.
QPainterPath dashedLine(QPointF from, QPointF to, const std::vector<double>& pattern,
                        double phase = 0);
QPainterPath dashedPolyline(const QPolygonF& points, bool closed,
                            const std::vector<double>& pattern, double phase = 0);
// A circle measured clockwise on screen from `startAngle` (radians from +x, y down).
QPainterPath dashedCircle(QPointF centre, double radius, const std::vector<double>& pattern,
                          double phase = 0, double startAngle = 0);
// Dashes on a circle given by angles: each dash `dashAngle` radians, each gap `gapAngle`,
// the first starting at `startAngle`, clockwise on screen.
QPainterPath dashedCircleByAngle(QPointF centre, double radius, double dashAngle, double gapAngle,
                                 double startAngle = 0);

enum class PathOp { Union, Difference, Intersection, Xor };
// The boolean combination, flattened into plain outlines with the even-odd rule, so holes stay
// holes when the path is recorded and replayed.
QPainterPath combinePaths(const QPainterPath& a, const QPainterPath& b, PathOp op);
// The path with the even-odd fill rule (a ring from two nested circles).
QPainterPath evenOdd(QPainterPath path);

}  // namespace platform::ui
