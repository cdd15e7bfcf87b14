#pragma once
// The mass build: two two-atom molecules on the pan of a digital scale that reads "36 г"; their
// bonds break, two atoms change partners and new bonds form while the reading stays the same.
#include "app/features/activities/content/explainer/build_kit.h"

#include <QRectF>

namespace zirvel::explainer {

// ν: 0 before the reaction, 0.5 half way (no bond at all), 1 after.
double massReaction(int step, double e);
// Where atom i (0 to 3) stands before and after, without its bobbing.
// The atoms' radius on a canvas of that size.
double massAtomRadius(QSizeF size);
QPointF massReactant(QSizeF size, int i);
QPointF massProduct(QSizeF size, int i);
// Bond strengths at reaction ν: the old pairs 0–1 and 2–3, the new pairs 0–3 and 1–2.
double massOldBond(double reaction);
double massNewBond(double reaction);
QRectF massDisplay(QSizeF size);

platform::ui::PainterPtr massPainter(double t, double e, int step);

}  // namespace zirvel::explainer
