#pragma once
// The crystal build: small Na⁺ and large Cl⁻ ions drift at random, attract each other and settle
// into an alternating 3 × 3 square lattice.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

// q: 0 scattered, 0.55 after the attraction, 1 the lattice.
double crystalOrder(int step, double e);
// Ion i (row i / 3, column i % 3) at order q: from its scattered place (jiggling with the loop)
// to its lattice place.
QPointF crystalIon(QSizeF size, int i, double q, double t);
// "+" where row + column is even (corners and centre), "−" elsewhere.
bool crystalPositive(int i);
double crystalLineOpacity(double q);

platform::ui::PainterPtr crystalPainter(double t, double e, int step);

}  // namespace zirvel::explainer
