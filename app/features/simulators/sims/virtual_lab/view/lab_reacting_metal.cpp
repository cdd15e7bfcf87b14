#include "app/features/simulators/sims/virtual_lab/view/lab_reacting_metal.h"

#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::vl {

void paintReactingMetal(QPainter* painter, QPointF center, const FlamePaints* flamePaints,
                        const ReactingMetal& piece)
{
    // Used up a little before the reaction ends, so the last frames show no empty flames.
    const double left = std::clamp(1 - 1.06 * piece.progress, 0.0, 1.0);
    if (left <= 0)
        return;
    const double s = std::max(3.0, piece.size * std::pow(left, 0.6));
    painter->save();
    painter->translate(center);
    if (!piece.molten)
        painter->rotate(0.12 * std::sin(2 * std::numbers::pi * piece.time + piece.seed) * 180
                        / std::numbers::pi);
    paintMetalPiece(
        painter, {0, 0}, s, QColor::fromRgba(rl::rlColor(piece.metal.formula)),
        {.molten = piece.molten, .outline = std::max(1.0, 0.07 * s), .seed = piece.seed});
    painter->restore();
    if (flamePaints && piece.progress < 0.92) {
        const QPointF base(center.x(), center.y() - 0.25 * s);
        const double w = std::max(4.0, 0.45 * s);
        const double h = piece.flameHeight * (0.45 * left + 0.55);
        paintFlame(painter, base, *flamePaints, w, h, piece.time);
        paintFlame(painter, base, *flamePaints, w, h, piece.time + 0.13);
    }
}

}  // namespace zirvel::vl
