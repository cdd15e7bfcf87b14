#pragma once
// The neutralisation build: four hydrogen ions above, four hydroxide ions below, and each pair
// meets on the middle line and turns into a water molecule.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

struct NeutralizeLevels {
    double acid = 0;   // how far the H⁺ are shown
    double base = 0;   // how far the OH⁻ are shown
    double merge = 0;  // M: 0 at home, 1 met
    double water = 0;  // W: the last 38 % of the merge
    double travel = 0; // the eased merge, the share of the way to the meeting point
};
NeutralizeLevels neutralizeLevels(int step, double e);

// Pair i: the homes of its H⁺ and OH⁻ (jiggle left out) and where they meet.
QPointF neutralizeAcidHome(QSizeF size, int i);
QPointF neutralizeBaseHome(QSizeF size, int i);
QPointF neutralizeMeeting(QSizeF size, int i);

platform::ui::PainterPtr neutralizePainter(double t, double e, int step);

}  // namespace zirvel::explainer
