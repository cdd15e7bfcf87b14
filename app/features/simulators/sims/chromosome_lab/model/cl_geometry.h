#pragma once
// What the chromosome lab's gestures need of a laid-out scene: the chromatid under a finger,
// the place along it, and the equator with its catch band. All in the drawing's logical pixels.
#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

namespace zirvel {

// Distance from p to the segment a–b (to a when the two coincide).
double clSegDist(QPointF p, QPointF a, QPointF b);
// The nearest body whose arms pass within `limit` of the point; of equally near bodies the later
// one in the scene wins. Points into the scene, or null.
const ClBody* clHitBody(const ClScene& scene, QPointF point, double limit);
// The fraction 0..1 along the chromatid at the point: 0 at `start`, f at the centromere, 1 at
// `end`, whatever the arms' drawn lengths.
double clFractionAt(const ClBody& body, QPointF point);
// The equator's x (the main cell's centre) and the half-width of the band that catches a drop.
double clEquatorX(QSizeF size);
double clEquatorBand(QSizeF size);

}  // namespace zirvel
