#pragma once
// Smooth polylines with round caps and joins, stroked straight onto an image's pixels.
//
// QPainter strokes such a polyline by building its outline (an arc at every join), flattening
// it and rasterising the outline with its anti-aliasing rasteriser; for a curl of many short
// segments that is far more work than the pixels it covers, and a stroke over many rows is
// filled on Qt's pool (raster_threads.h). A round-joined stroke is every point within half the
// width of the polyline, so here each pixel's coverage follows from its distance to the
// polyline: one distance pass serves any number of widths stroked over each other.

#include <QColor>
#include <QPointF>
#include <span>

class QImage;

namespace platform::ui {

struct RoundStroke {
    QColor color;
    double width = 1;
};

// Strokes `points`, given in `image`'s pixels, with each of `strokes` in turn over the last, as
// QPainter::drawPolyline with an anti-aliased `roundPen(color, width)` and no transform does,
// blended source over onto `image` (Format_ARGB32_Premultiplied; others are left alone). Edge
// pixels differ from Qt's by a few levels; fewer than two points draw nothing. Qt draws strokes
// of one pixel or less as hairlines of another look: leave those to Qt.
void strokeRoundPolyline(QImage& image, std::span<const QPointF> points,
                         std::span<const RoundStroke> strokes);

}  // namespace platform::ui
