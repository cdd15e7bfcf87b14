#pragma once
// Where Qt's raster engine does its filling.
//
// Qt 6.4 splits every batch of 96 or more spans of a fill, an image draw or a gradient (any smooth
// shape taller than a few dozen pixels) into segments, hands them to the global thread pool and
// waits for them. A frame of the app is hundreds of such middling shapes: waking pool threads
// for each costs more than the pixels, and on a busy machine a frame takes two to four times
// its drawing time. With one pool thread the hand-off stays (Qt 6.4 has no switch to fill on the
// caller), but each wakes one thread instead of up to four, and the process spends about a third
// less CPU on the same frames. A full-window blit or smooth scale loses the parallel filling; it
// is rare in a frame, the scene keeping its still parts as images of their own size.
//
// Splitting happens per batch of spans, and a batch never spans more rows than the shape or the
// clip has, so an image stretched over many rows can be drawn in bands of fewer than 96 device
// rows, each filled on the caller: `drawImageInBands`.
//
// The global pool is the raster engine's from here on: long work goes to `workPoolProvider`
// (platform/app/work_pool.h), never to QtConcurrent's default pool, or a frame would wait for it.

#include <QRectF>
#include <functional>

class QImage;
class QPainter;

namespace platform::ui {

// Called once at start-up, after the application object exists and before the first frame.
void keepRasterFillsOnOneThread();

// Calls `draw` once for each band of device rows `target` covers, clipped to it, so that Qt fills
// each band on the calling thread: for shapes of one span a row (no anti-aliasing) reaching
// over many rows. Under a clip of the caller's it is one call.
void paintInBands(QPainter& painter, const QRectF& target, const std::function<void()>& draw);

// Runs `work` on the pool thread Qt fills on and waits for it. Qt fills inline on its own pool's
// threads, so offscreen painting of many middling shapes (on a QImage, nothing thread-bound)
// costs one hand-off instead of one per shape.
void runOnFillThread(const std::function<void()>& work);

// Runs `work`, which paints with `painter`, on the fill thread when `painter` fills raster pixels
// (an image, or the window's backing image a widget painter is redirected to: raster_target.h),
// so that a figure of many middling shapes costs one hand-off instead of one per shape; the caller
// waits, so the painter is never used from two threads at once. In place elsewhere: a recording
// device or another engine stays on its own thread.
void paintOnFillThread(QPainter& painter, const std::function<void()>& work);

// Paints `draw` on a layer: an image of the device pixels `bounds` covers, painted on the fill
// thread (so its fills run inline there) and blitted in bands. `draw` gets a painter set up as
// `painter` is (transform, hints, pen, brush, font, opacity; no clip) and the layer's reach in
// its coordinates. A layer composites as one image: shapes drawn over each other keep their
// own opacity, the layer is blitted opaque. False, with nothing drawn, where a layer would not
// match (a recording device, a turned transform, a huge or empty area) or is not needed (on the
// fill thread already, as inside another layer).
bool paintOnLayer(QPainter& painter, const QRectF& bounds,
                  const std::function<void(QPainter&, const QRectF& reach)>& draw);

// As paintOnLayer, painted on the calling thread (any thread), for a drawing whose fills Qt
// keeps inline anyway: small shapes, or pixels written straight into the layer, which `draw`
// also gets (its painter's device transform maps to the layer's pixels).
bool paintOnLayerHere(
    QPainter& painter, const QRectF& bounds,
    const std::function<void(QPainter&, const QRectF& reach, QImage& layer)>& draw);

// Writes pixels into `image`, whose pixels the painter's device transform maps to, within `reach`
// (the bounds it was asked for, in the painter's coordinates). It may also draw with the painter.
using PixelWrite = std::function<void(QPainter&, const QRectF& reach, QImage& image)>;

// Writes pixels straight into what `painter` fills where that comes out as the painter would
// draw (paintedImageWithin, round_strokes.h: its own image or the window's backing image, no clip
// of its own or one that holds `bounds`, `bounds` inside the region being repainted, one scale
// for both axes), else onto a
// layer (paintOnLayerHere). A still face's recording keeps the write as a step and makes it when
// the steps are drawn, onto the image they are drawn on: so a moving stroke lands in the window's
// pixels instead of a layer of its own blended over them. `write` may be kept for that, so it
// holds what it draws by value. False, with nothing written, where neither fits (a recording
// for tests, a turned transform).
bool writePixels(QPainter& painter, const QRectF& bounds, PixelWrite write);

// Draws `image` over `target` as QPainter::drawImage does (the painter's hints, opacity and
// clip), in bands of device rows that Qt fills on the calling thread. The same pixels as one
// call; only worth it for an image stretched over many rows without anti-aliased edges (one
// span per row), which the caller sees to. Under a clip it is one call.
void drawImageInBands(QPainter& painter, const QRectF& target, const QImage& image);
// The same for an image drawn at its own size (its pixel ratio's logical size) at `at`; drawn
// one to one (a moved painter, pixel ratios of 1) it is banded under a clip too.
void drawImageInBands(QPainter& painter, QPointF at, const QImage& image);

// Draws `source` of `image` over `target` as QPainter::drawImage does, in bands of whole device
// rows, each the same draw clipped to its rows: the same pixels as one call, under the caller's
// clip too. An image drawn smoothly at another scale or place within a pixel has anti-aliased
// edges, up to three spans a row, which Qt hands to its pool from 32 rows: such bands are 30
// rows; a plain one-to-one blit's are as drawImageInBands's.
void drawImageInRowBands(QPainter& painter, const QRectF& target, const QImage& image,
                         const QRectF& source);
void drawImageInRowBands(QPainter& painter, const QRectF& target, const QImage& image);

}  // namespace platform::ui
