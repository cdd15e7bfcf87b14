#pragma once
// What every explainer picture shares: where the stage sits in a large window, how far a part
// of a step-by-step build is shown, the easing of a movement and the five-pointed star. Plain
// functions of their inputs, so a test can ask them without painting.
#include <QColor>
#include <QPointF>
#include <QPolygonF>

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

}  // namespace zirvel::explainer
