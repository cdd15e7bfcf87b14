#pragma once
// Where the field-sampling pictures put things, shared by the painters and the screen that maps
// taps back through the same rectangles.
#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace zirvel::fieldsampling {

// The field square of a painter: side max(10, min(width − 20, height − 15)) from (18, 2); in the
// compact layout max(10, min(width − 24, height − 18)) from (22, 2).
QRectF fsFieldRect(QSizeF size, bool compact = false);
// Field metres (y north) to a point of that square (y down).
QPointF fsFieldToPx(const QRectF& rect, double x, double y);
// A point of that square back to field metres (y north), not clamped.
QPointF fsPxToField(const QRectF& rect, QPointF point);

// The beetles' plot: a square of side min(width, height) − 6, centred across, 3 from the top.
QRectF fsAreaRect(QSizeF size);
// The size unit of a beetle in a plot `side` wide (the figure reaches 62 × 1.83 / 79 of it from
// its centre), the radius of a fence post and the beetles' wobble on each axis.
double fsBeetleUnit(double side);
double fsFencePostRadius(double side);
double fsBeetleWobble(double side);
// Where a free beetle's centre stands in a plot of `size`: the plot inside its fence posts, less
// the beetle's reach and its wobble, so that no beetle is drawn across the fence. A beetle at
// unit position u stands at room.topLeft() + u × room.size().
QRectF fsBeetleRoom(QSizeF size);

// The drawn radius of a bush in a close-up `width` pixels wide: 5 cm of the field, never under
// 7 pixels. The screen's hit radius for taps on bushes is 1.4 times it.
double bushRadiusPx(FsQuadSize size, double width);

// The geometry of the belt-transect stage.
struct FsTransectLayout {
    FsTransectLayout(QSizeF size, bool compact);

    QSizeF size;
    bool compact = false;
    QRectF land;   // the land picture: the top 27 %
    double x0 = 0;  // x of 0 m
    double x1 = 0;  // x of 30 m
    double axisY = 0;
    double rowH = 0;
    std::array<double, 3> rowCenter{};
    QRectF moist;

    // Not clamped: 0 m on x0, 30 m on x1.
    double xFor(double d) const { return x0 + d / 30 * (x1 - x0); }
    double shoreLift() const;
    // The ground surface at distance d: level with the shore below 0 m, rising on past 30 m.
    double groundY(double d) const;
    // The vegetation band on the slope, at least 6 px thick.
    double band() const;
    // The centre line of the tape.
    double tapeY(double d) const { return groundY(d) + 0.45 * band(); }
};

}  // namespace zirvel::fieldsampling
