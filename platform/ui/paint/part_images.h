#pragma once
// Parts of a drawing that come back unchanged, kept as images of their device pixels.
//
// A figure made of many anti-aliased shapes (a cell's body with its gradient, rim and outline; a
// nucleus; a spindle's fibres) costs Qt's stroker and rasteriser far more than its pixels. When
// the same part is drawn again at the same size, the same place within a device pixel and the
// same scale, an image of it drawn over transparent is blitted instead. Shapes blended source
// over onto transparent and the result blended over a target give the target's pixels to within
// a level of rounding, and moving the part by whole device pixels moves its pixels with it.
//
// A part is described by its key: numbers that fix its look relative to its origin (sizes,
// colours, positions of its points less the origin's). A part seen for the first time is only
// remembered and drawn directly, so one that never comes back (a spindle following moving
// chromosomes) costs a hash. Images are kept up to a budget, the ones used longest ago dropped
// first when a new one passes it, and all dropped by CacheRegistry.

#include <QPointF>
#include <QRectF>
#include <functional>
#include <span>

class QPainter;

namespace platform::ui {

// Draws `draw` (which paints in `painter`'s coordinates) from a kept image of the part named by
// `key`, or directly. `origin` is the point the key's numbers are relative to and `reach` covers
// every pixel the part touches, both in `painter`'s coordinates. The image is used only on an
// anti-aliased raster painter on an ARGB32 premultiplied image, unclipped or clipped to one
// rectangle (the blit is cut by it as the shapes would be), blending source over, with a transform of positive scales and a move; and on a painter recording a
// still face's steps for such an image at a pixel ratio of 1, where the blit is a step. Anywhere
// else (a recording device, a turned view) `draw` paints directly, so what a recording sees
// does not change. True when the part came from an image.
bool paintPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
               const std::function<void(QPainter&)>& draw);

// The same, but the part is kept as an image from the first time it is drawn. A part drawn
// directly and the same part from its image differ by a level or two, and under a scale that is
// not whole (a window of 854×480) by several at the edges of text: a drawing that repaints only
// what changed (the rest stays in the window as it was drawn) keeps the look of the drawing
// painted anew only if a part that changes is never drawn directly first.
bool paintKeptPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                   const std::function<void(QPainter&)>& draw);

// A layer of shapes that overlap (lines over their halos) fading as one: kept as an image at full
// strength, as paintKeptPart keeps it, and blended at `fade`, so one image serves every step of
// the fade. With `keep` false the image is drawn anew for this paint alone (the same picture,
// for comparing with the kept one). Where no image can be used `draw` paints directly, given
// `fade` to blend each of its shapes with; given 1 it draws the layer at full strength. True
// when the layer came from an image.
bool paintFadedPart(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                    double fade, bool keep, const std::function<void(QPainter&, double)>& draw);

// Builds ahead, a few pieces a paint, the image of a part that will be asked for later by
// paintKeptPart or paintFadedPart with the same key, origin and painter: `draw(q, begin, end)`
// paints pieces [begin, end) of the part's `pieces`, in `painter`'s coordinates; this call draws
// at most `count` more of them. Pieces drawn in turn over several paints give the pixels of the
// part drawn at once. When the last is drawn the image is kept, so the paint that asks for the
// part only blits it. One part is built at a time: another key starts afresh. True when the part
// is kept; false while pieces remain or where no image can be used.
bool buildPartAhead(QPainter& painter, std::span<const double> key, QPointF origin, const QRectF& reach,
                    int pieces, int count, const std::function<void(QPainter&, int, int)>& draw);

// Where `painter` records a still face's steps at a pixel ratio of 1, draws `draw` into an image
// of its own made for this paint alone and records that image as one step: drawing that writes
// its pixels itself (round_strokes.h) needs a raster image, which a recording painter does not
// have. `reach` covers every pixel it touches. False, with nothing drawn, on any other painter.
bool paintThroughImage(QPainter& painter, const QRectF& reach,
                       const std::function<void(QPainter&)>& draw);

// `point` moved to the nearest eighth of a device pixel on a painter that only moves and scales
// (anywhere else it is returned as it is). A part that drifts smoothly, drawn there, comes back
// as one of at most 64 kept images, a sixteenth of a pixel at most from where it was asked.
QPointF nearestEighth(const QPainter& painter, QPointF point);
// The same to the nearest whole device pixel: a moving part drawn from one kept image of it
// (under a view's scale, where whole pixels of the drawing are not whole pixels of the device).
QPointF nearestPixel(const QPainter& painter, QPointF point);

// For tests: how many parts were blitted from images so far (wraps in a long-running app).
unsigned partsFromImages();

}  // namespace platform::ui
