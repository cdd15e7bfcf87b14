#pragma once
// Smooth ovals (ellipses with axes along the image's) written straight into an image's pixels.
//
// A cloud of a few dozen large overlapping ovals, each outlined and filled, costs Qt's stroker and
// anti-aliasing rasteriser far more than the pixels it covers: every oval is flattened, its
// outline offset and both rasterised anew each frame. Here each row of an oval is split into the
// stretches that lie surely outside, surely inside and near an edge; only the pixels near an edge
// look at their distance to the oval, and the pixels surely inside take the colour in one go.
// A pixel's coverage is the share of it on the inside of the edge's tangent there (the box filter
// Qt's rasteriser applies, exact along straight edges), so edge pixels differ from Qt's by the
// curvature within a pixel and by how Qt flattens the curve: a few levels.
#include <QColor>
#include <QPointF>
#include <span>

class QImage;

namespace platform::ui {

struct OvalMark {
    QPointF centre;        // in the image's pixels
    double rx = 0, ry = 0; // half the oval's width and height
    QColor color;
    // 0: the oval filled, as drawEllipse with no pen does; else the width of its outline, as a
    // pen of that width and no brush strokes it (centred on the oval).
    double width = 0;
};

// Paints `marks` one over the other in their order, blended source over onto `image`
// (premultiplied ARGB32 or opaque RGB32; others are left alone), as QPainter's anti-aliased
// drawEllipse does. Ovals smaller than a pixel or of no colour draw nothing.
void paintOvals(QImage& image, std::span<const OvalMark> marks);

}  // namespace platform::ui
