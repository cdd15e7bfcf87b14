#pragma once
// Path data in the notation of SVG (M L H V C S Q T A Z, absolute and relative, implicit
// repetition) turned into a QPainterPath, and the arc helpers that path data and painters need.
#include <QPainterPath>
#include <QStringView>
#include <stdexcept>

class QPainter;

namespace platform::ui {

class PathDataError : public std::runtime_error {
public:
    enum class Kind {
        NumberWithoutCommand, // a number where no command is current (at the start, after Z)
        NotStartingWithMove,  // the first command is not M or m
        UnknownCommand,       // a letter that is no command (`letter` holds it)
        NumberExpected,
        ArcFlagExpected, // an arc flag that is not 0 or 1
    };
    PathDataError(Kind kind, qsizetype offset, QChar letter = {});

    Kind kind;
    qsizetype offset; // in the text, where reading stopped
    QChar letter;
};

// Parses path data. Separators are white space and commas; a number is [+-]digits[.digits] with
// an exponent taken only when a digit follows it; arc flags are single characters "0" or "1".
// Throws PathDataError; never returns a partly built path.
QPainterPath parsePathData(QStringView text);

// Appends the elliptical arc of path data from the current point to `to`: radii (taken as
// absolute values) with the x axis turned by `xAxisRotation` degrees, the large arc when
// `largeArc`, the clockwise-on-screen arc when `sweep`. Radii too small to reach are enlarged;
// a zero radius draws a straight line; an arc to the current point draws nothing.
void appendEndpointArc(QPainterPath& path, QPointF to, double rx, double ry, double xAxisRotation,
                       bool largeArc, bool sweep);

// Arcs with angles in radians measured clockwise on screen from the positive x axis (y grows
// downwards), as drawing code in this app states them. Qt measures degrees counter-clockwise.
double qtDegreesFromClockwise(double radians);
// Adds the arc of the oval from startAngle over sweepAngle; a line joins it to the current point
// unless forceMoveTo, which starts a new contour.
void arcTo(QPainterPath& path, const QRectF& oval, double startAngle, double sweepAngle,
           bool forceMoveTo = false);
// A new contour holding only the arc.
void addArc(QPainterPath& path, const QRectF& oval, double startAngle, double sweepAngle);
// Draws the arc with the painter's pen and brush; with useCenter a pie (closed through the centre).
void drawArc(QPainter* painter, const QRectF& oval, double startAngle, double sweepAngle,
             bool useCenter = false);

} // namespace platform::ui
