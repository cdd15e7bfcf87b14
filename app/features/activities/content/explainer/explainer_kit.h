#pragma once
// What every explainer picture shares: where the stage sits in a large window, how far a part
// of a step-by-step build is shown, the easing of a movement and the five-pointed star. Plain
// functions of their inputs, so a test can ask them without painting.
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace zirvel::explainer {

// The stage is at most 1160 × 600 and centred in a larger box; an unbounded side (negative or
// infinite) gives no inset.
QPointF stageInset(double maxWidth, double maxHeight);

// How far part `k` of a build is shown while step `step` runs with entrance value `entrance`:
// earlier parts fully, later ones not at all, the present one on the ease-out-back curve cut at 1.
double reveal(int k, int step, double entrance);

// x clamped to 0..1 on the ease-in-out curve.
double ease(double x);

// Ten corners, the first straight up; the inner ones at 0.45 of the radius.
QPolygonF starPolygon(QPointF centre, double r);
void star(QPainter& painter, QPointF centre, const QColor& colour, double r);

// A "+" or "−" drawn as round-capped strokes about the centre, as wide as a glyph of `size`;
// strokes instead of text keep a picture of many charged particles cheap to paint.
void chargeSign(QPainter& painter, QPointF centre, double size, bool plus, const QColor& colour);

using StillDraw = std::function<void(QPainter&)>;

// Draws a picture of many middling smooth shapes on a layer over `reach` that Qt fills on its
// fill thread (platform/ui/paint/raster_threads.h), so no shape wakes the raster's thread pool;
// directly where a layer does not fit (a recording device, a turned painter).
void paintPictureLayer(QPainter& painter, const QRectF& reach, const StillDraw& draw);

// Pictures repaint on every frame of their loop, so what does not change between frames is drawn
// once into an image and only blitted after that. The key names the drawing with everything it
// depends on (size, step levels, colours): the same key, bounds and device scale reuse the image.
// Quantise a moving input into the key so a loop reuses a handful of images. On a recording
// device the drawing is drawn directly, so tests see its shapes.

// The still parts of a picture, drawn where they lie (bounds in the painter's coordinates).
void stillLayer(QPainter& painter, const QString& key, const QRectF& bounds, const StillDraw& draw);

// A small drawing made about the origin within `bounds` (a ball with its outline and shine),
// stamped with its origin at `at`. The stamp lands on whole device pixels.
void stamp(QPainter& painter, const QString& key, const QRectF& bounds, QPointF at,
           const StillDraw& draw, double opacity = 1);

// A soft disc: solid to 0.7 of `radius`, fading out to radius + 2 · soft. Drawn from an image
// per colour, radius in whole units and softness, at the given opacity.
void softGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour,
              double opacity, double soft);

}  // namespace zirvel::explainer
