#pragma once
// The electrolysis build: a tank of solution between two electrodes wired to a battery. The ions
// wander until the current is switched on; then the "+" ions move to the "−" electrode and the
// "−" ions to the "+" one, where they line up.
#include "app/features/activities/content/explainer/build_kit.h"

#include <QRectF>
#include <array>

namespace zirvel::explainer {

// The migration level of a step: 0 up to step 1, 0.5 on step 2, 1 from step 3 on.
double migFor(int k);
// μ on a step at entrance e.
double electrolysisMigration(int step, double e);

struct ElectrolysisRig {
    QRectF tank;
    QRectF negative;  // the left electrode
    QRectF positive;  // the right electrode
    QPointF minusPole, plusPole;
    // From the battery's "−" pole down to the left electrode, and from the right electrode up to
    // its "+" pole.
    std::array<QPointF, 3> leftWire, rightWire;
};
ElectrolysisRig electrolysisRig(QSizeF size);
// Where wire dot j (0 to 2) is, as a share of its path's length from the path's first point.
double electrolysisDot(int j, double t);
QPointF alongPath(const std::array<QPointF, 3>& path, double share);
// Ion i (0 to 3) of a kind at migration μ.
QPointF electrolysisIon(QSizeF size, int i, bool positive, double migration, double t);

platform::ui::PainterPtr electrolysisPainter(double t, double e, int step);

}  // namespace zirvel::explainer
