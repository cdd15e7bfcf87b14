#pragma once
// The valence build: two electrons fill the inner shell, four the outer one, and the outer four
// light up in orange as the valence electrons.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

struct ValenceLevels {
    double inner = 0;    // r1: the inner shell and its electrons
    double outer = 0;    // r2: the outer shell and its electrons
    double valence = 0;  // r3: the outer electrons orange, the shell glowing
};
ValenceLevels valenceLevels(int step, double e);
// Electrons drawn on each shell, innermost first.
constexpr int kValenceInner = 2;
constexpr int kValenceOuter = 4;

platform::ui::PainterPtr valencePainter(double t, double e, int step);

}  // namespace zirvel::explainer
