#pragma once
// The ion build: a small atom of three protons and three electrons loses one electron and becomes
// a cation, then gains two and becomes an anion (a counting picture of the charge).
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

constexpr int kIonProtons = 3;

struct IonChange {
    int before = 3;      // electrons of the step below
    int now = 3;         // electrons of this step
    double progress = 1; // p: how far the change of this step has gone
};
// The change a step shows depends only on the step, not on the way it was reached.
IonChange ionChange(int step, double e);
// The electron that is drawn at angle index k of `now` (and the leaving one) at loop phase t.
QPointF ionElectronAt(QSizeF size, const IonChange& change, int k, double t);
QPointF ionLeavingAt(QSizeF size, const IonChange& change, double t);

platform::ui::PainterPtr ionPainter(double t, double e, int step);

}  // namespace zirvel::explainer
