#pragma once
// The isotope build: a hydrogen atom of one proton and one electron, to which a first and then a
// second neutron fly in, while a gold tag counts its mass 1, 2, 3.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

// How far neutron `slot` (0 or 1) has come in: 0 far outside, 1 in the nucleus.
double isotopeNeutronProgress(int slot, int step, double e);
// Where that neutron is drawn at progress p; it comes along the line from the centre through
// its slot, from 1.4 · min(w, h) beyond it.
QPointF isotopeNeutronAt(QSizeF size, int slot, double p);
// The number on the tag; it changes as the step changes, before its neutron arrives.
int isotopeMass(int step);

platform::ui::PainterPtr isotopePainter(double t, double e, int step);

}  // namespace zirvel::explainer
