#pragma once
// The pixels a raster painter fills.
//
// A painter on an image draws into that image. A painter on a widget, as every item of the scene
// is painted in the app, reports the widget as its device, but Qt redirects it to the window's
// backing image (the raster backing store) and its device transform already maps into that
// image; the engine's system clip is the region being repainted. Drawing that writes pixels
// itself, keeps parts as images or moves the filling to another thread needs that image, so it
// looks here instead of at `QPainter::device()`.

#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QImage;
class QPainter;

namespace platform::ui {

// The image `painter`'s pixels land in: its own device when that is an image, or the backing image
// of the window a widget painter is redirected to. Null for recordings, other devices and other
// engines.
QImage* rasterImage(const QPainter& painter);

// Whether every device pixel `reach` (in the painter's coordinates) can touch lies inside the
// region the engine repaints, so that pixels written straight into `rasterImage` there never
// reach past what the window shows again. True where the engine has no such region.
bool repaintHolds(const QPainter& painter, const QRectF& reach);

// Whether any device pixel `reach` (in the painter's coordinates) can touch lies in the region the
// engine repaints: drawing that keeps within `reach` shows nothing where it does not, and a painter
// that repaints a small part of a large drawing skips it. True where the engine has no such region
// (a whole paint, an image, a recording).
bool repaintMeets(const QPainter& painter, const QRectF& reach);

// Whether the painter's own clip (if any) holds every device pixel `reach` (in the painter's
// coordinates) can touch, so that pixels written there straight into `rasterImage` are all ones
// the painter would draw too. True without a clip; false for an invalid reach under one.
bool clipHolds(const QPainter& painter, const QRectF& reach);

// The device pixels of `rasterImage(painter)` that pixels written straight in may land on: those
// inside the repaint region and the painter's own clip, where each is one rectangle (a page's
// clip, a whole repaint). Empty where they are not, or where the painter does not only move and
// scale: the caller then checks each reach with the two functions above, or lets Qt draw.
QRect writableRect(const QPainter& painter);

// The part of the painter's box (in its own coordinates) that this paint can change: the bounds of
// the region the engine repaints and of the painter's clip, mapped back; a little larger, never
// smaller. None where neither bounds it (a recording, a full repaint of an image) or where the
// painter's transform cannot be undone. A drawing that is costly to build may skip what lies
// wholly outside.
std::optional<QRectF> shownArea(const QPainter& painter);
// The same, part by part: each rect of the repaint region cut by the painter's clip, mapped back
// and a pixel larger. A repaint of two distant spots (two moving pictures side by side) leaves
// alone what lies between them, which one box around both would not tell.
std::optional<std::vector<QRectF>> shownParts(const QPainter& painter);

// For drawing that writes pixels itself where the repaint region (or a clip) cuts through what it
// touches: runs `draw` on a copy of the device pixels `bounds` covers in `rasterImage(painter)`,
// with a painter on the copy set up as `painter` is (its transform, so that its device transform
// maps into the copy, and its hints), then puts the copy back through `painter`, cut by its clip
// and the repaint region. Everything drawn lands on the very pixels it would have been written
// over in the image itself, so the result equals writing there directly wherever it shows. False,
// with nothing drawn, where the painter fills no ARGB32 premultiplied or RGB32 raster image, does
// not only move and scale, or blends otherwise than source over at full opacity.
bool paintOnPixelCopy(QPainter& painter, const QRectF& bounds,
                      const std::function<void(QPainter&, QImage&)>& draw);

}  // namespace platform::ui
