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

}  // namespace platform::ui
