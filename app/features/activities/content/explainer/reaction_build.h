#pragma once
// The reaction build: 2H₂ + O₂ → 2H₂O with six atoms. The molecules meet, their old bonds fade,
// the atoms slide into two waters and the new O–H bonds appear; no atom is added or lost.
#include "app/features/activities/content/explainer/build_kit.h"

#include <array>
#include <utility>

namespace zirvel::explainer {

struct ReactionAtom {
    char element;     // 'H' or 'O'
    QPointF before;   // in units of (0.3 w, 0.34 h) from the centre
    QPointF after;
};
const std::array<ReactionAtom, 6>& reactionAtoms();
const std::array<std::pair<int, int>, 3>& reactionOldBonds();
const std::array<std::pair<int, int>, 4>& reactionNewBonds();

// h: 0 the reactants, 0.45 after the collision, 1 the products.
double reactionMix(int step, double e);
double reactionOldStrength(double mix);
double reactionNewStrength(double mix);

platform::ui::PainterPtr reactionPainter(double t, double e, int step);

}  // namespace zirvel::explainer
