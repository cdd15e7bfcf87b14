#pragma once
// The diffusion build: sixteen particles start packed in a corner of a box, jiggle all the time
// and spread out until they fill the box evenly, jiggling more widely as they spread.
#include "app/features/activities/content/explainer/build_kit.h"

#include <QRectF>

namespace zirvel::explainer {

// σ: 0 clumped, 1 spread over the whole box.
double diffuseSpread(int step, double e);
QRectF diffuseBox(QSizeF size);
// Particle i's centre, held one radius inside the walls.
QPointF diffuseParticle(QSizeF size, int i, double spread, double t);
constexpr int kDiffuseParticles = 16;

platform::ui::PainterPtr diffusePainter(double t, double e, int step);

}  // namespace zirvel::explainer
