#pragma once
// Where a nucleus drawn as packed shaded balls on a soft halo puts its balls: the halo fills
// 0.46 of the box's shorter side, the balls keep a radius of 4 to 20 whatever the box, so a large
// box shows a compact cluster and a small one lets it spill past the halo.
#include "app/features/simulators/sims/common/model/shell_model.h"

namespace zirvel {

struct NucleusBubbleLayout {
    QPointF centre;
    double haloRadius = 0;
    std::vector<AtomBall> balls;  // drawing order, outer balls last
};

NucleusBubbleLayout nucleusBubbleLayout(int protons, int neutrons, QSizeF size);

}  // namespace zirvel
