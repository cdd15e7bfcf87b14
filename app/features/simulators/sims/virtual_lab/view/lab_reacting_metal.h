#pragma once
// A piece of metal that shrinks while it reacts, with its flames until just before it is gone.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QPointF>

class QPainter;

namespace zirvel::vl {

struct ReactingMetal {
    rl::RlSub metal;
    bool molten = false;  // a ball melted on the liquid: no wobble
    int seed = 0;
    double flameHeight = 0;
    double progress = 0;  // 0 at the start of the reaction, 1 at its end
    double size = 0;      // of the whole piece
    double time = 0;      // seconds on the animation clock
};

void paintReactingMetal(QPainter* painter, QPointF center, const FlamePaints* flamePaints,
                        const ReactingMetal& piece);

}  // namespace zirvel::vl
