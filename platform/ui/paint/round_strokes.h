#pragma once
// Smooth polylines with round caps and joins, stroked straight onto an image's pixels.
//
// QPainter strokes such a polyline by building its outline (an arc at every join), flattening
// it and rasterising the outline with its anti-aliasing rasteriser; for a curl of many short
// segments that is far more work than the pixels it covers, and a stroke over many rows is
// filled on Qt's pool (raster_threads.h). A round-joined stroke is every point within half the
// width of the polyline, so here each pixel's coverage follows from its distance to the
// polyline: one distance pass serves any number of widths stroked over each other. Circles and
// arcs, as in a bubble, are stroked the same way from their centre. The water under a wavy
// surface is filled the same way, column by column from the surface line down.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <span>
#include <vector>

class QImage;
class QPainter;

namespace platform::ui {

struct RoundStroke {
    QColor color;
    double width = 1;
};

// Strokes `points`, given in `image`'s pixels, with each of `strokes` in turn over the last, as
// QPainter::drawPolyline with an anti-aliased `roundPen(color, width)` and no transform does,
// blended source over onto `image` (premultiplied ARGB32 or opaque RGB32; others are left
// alone). Edge pixels differ from Qt's by a few levels; fewer than two points draw nothing. Qt
// draws strokes of one pixel or less as hairlines of another look: leave those to Qt.
void strokeRoundPolyline(QImage& image, std::span<const QPointF> points,
                         std::span<const RoundStroke> strokes);

// Round-capped dashes from `from` towards `to`, in `image`'s pixels: `dash` on and `gap` off from
// `from`, the last dash cut at `to`, as QPainter draws each dash with drawLine and an
// anti-aliased round pen of `stroke`. A pixel takes the nearest dash's coverage, so dashes whose
// caps meet (a gap narrower than the width) blend once where Qt would blend twice. Edge pixels
// differ from Qt's by a few levels; strokes of one pixel or less are Qt's hairlines: leave those
// to Qt. With `under`, the whole line from `from` to `to` is first stroked in it, as a round pen
// of it would (a halo under the dashes).
void strokeRoundDashes(QImage& image, QPointF from, QPointF to, double dash, double gap,
                       const RoundStroke& stroke, const RoundStroke* under = nullptr);

// The points of the polyline `points` that a polyline within `tolerance` of every one of them
// keeps, first and last included: runs of nearly collinear points (a trail that barely bends)
// become one segment. Stroked by distance, each pixel then looks at one segment instead of the
// several short ones that reach its row, and its coverage moves by at most `tolerance`.
std::vector<QPointF> simplifiedPolyline(std::span<const QPointF> points, double tolerance);

// A shape around a centre: a filled disc, a stroked circle or a stroked arc with round caps.
struct RoundMark {
    enum class Kind { disc, circle, arc };
    Kind kind = Kind::disc;
    QColor color;
    double radius = 0;
    double width = 0;  // of a circle's or an arc's stroke
    // Of an arc: radians clockwise from the x axis, as drawArc (path_data.h) takes them.
    double start = 0, sweep = 0;
};

// Paints `marks` around `centre` (in `image`'s pixels) one over the other, as QPainter's
// anti-aliased drawEllipse (a disc with no pen, a circle with a round pen and no brush) and
// drawArc with a round pen do, strokes of one pixel or less as its hairlines. Edge pixels differ
// from Qt's by a few levels.
void paintRoundMarks(QImage& image, QPointF centre, std::span<const RoundMark> marks);

// Strokes the ellipse around `centre` with half-axes `rx` and `ry` (in `image`'s pixels) with
// `stroke`, blended source over, each pixel covered by its distance to the ellipse, found to
// first order from the ellipse's equation (exact on the ellipse, within a tenth of a pixel or
// so across a stroke a few pixels wide where the ellipse bends least sharply than half the
// stroke). As QPainter's anti-aliased drawEllipse with a pen of that width and no brush; where
// half the width exceeds the sharpest bend (ry² / rx), Qt's stroke fills the middle, which this
// does not: leave those to Qt. Strokes under a pixel wide are drawn a pixel wide and fainter, as
// Qt's hairlines are.
void strokeEllipse(QImage& image, QPointF centre, double rx, double ry, const RoundStroke& stroke);

// Fills the part of `image` below a polyline (in `image`'s pixels, left to right), between its
// first and last point and down to the row `bottom` (exclusive), as QPainter's anti-aliased fill
// of that polygon does, blended source over: each pixel takes its row's colour (premultiplied)
// at the share of it the polygon covers, found from the area under the line in its column. A
// fill with a vertical gradient passes the gradient's colour of each row. Several fills are laid
// one over the other in their order, each pixel once: under an opaque fill that covers it
// whole, those below cost nothing. Edge pixels differ from Qt's by a level or so; rows past a
// fill's colours are not drawn.
struct PolylineFill {
    std::span<const QPointF> points;
    std::span<const quint32> rowColours;
};
void fillBelowPolylines(QImage& image, std::span<const PolylineFill> fills, int bottom);

// The image `painter` paints on, where pixels written straight into it come out as the painter
// would draw them: an ARGB32 premultiplied image, or the backing image of the window a widget
// painter draws on (raster_target.h); no clip, source-over composition and a transform of one
// scale for both axes and a move. Null elsewhere. On a window, and wherever the engine repaints
// only a region, `reach` (the bounds of what will be written, in the painter's coordinates) must
// lie inside that region; without it only an image painted whole qualifies. Writes go into the
// buffer the painter fills (the image is not detached), and must take the painter's opacity
// themselves.
QImage* paintedImage(const QPainter& painter, const QRectF& reach = QRectF());
// The same where the painter clips too, when its clip holds every pixel `reach` can touch (a
// stage clipped to its box writing well inside it; raster_target.h `clipHolds`).
QImage* paintedImageWithin(const QPainter& painter, const QRectF& reach);

}  // namespace platform::ui
