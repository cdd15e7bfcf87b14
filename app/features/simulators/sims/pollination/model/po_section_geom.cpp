#include "app/features/simulators/sims/pollination/model/po_section_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

PoSectionTimes poSectionTimes(const PoFertilisation& fert, std::optional<PoStep> animating, double stepT)
{
    const auto t = [&](PoStep s) {
        if (!fert.isDone(s))
            return 0.0;
        return animating == s ? std::clamp(stepT, 0.0, 1.0) : 1.0;
    };
    return {t(PoStep::land), t(PoStep::tube), t(PoStep::enter), t(PoStep::fuse), t(PoStep::divide), t(PoStep::fruit)};
}

PoSectionFit poSectionFit(QSizeF box)
{
    const double s = std::min(box.width() / 300, box.height() / 240);
    return {s, {(box.width() - 300 * s) / 2, (box.height() - 240 * s) / 2}};
}

PoWithering poWithering(double a)
{
    PoWithering w;
    w.ovaryGrowth = 1 + 0.35 * a;
    w.ovaryShift = {0, -7.6 * a};
    w.fall = {0, 24.8 * a};
    const QPointF pivot(0, 21);
    w.egg = pivot + (QPointF(3.4, 13.4) - pivot) * w.ovaryGrowth + w.ovaryShift;
    w.centralCell = pivot + (QPointF(-0.2, 12.4) - pivot) * w.ovaryGrowth + w.ovaryShift;
    return w;
}

PoEggLook poEggLook(const PoSectionTimes& t, double g)
{
    PoEggLook look;
    const double l = std::clamp((t.fuse - 0.6) / 0.4, 0.0, 1.0);
    if (t.divide > 0) {
        look.cells = 4;
        look.radius = 1.3 * g;
        look.spread = 1.3 * g * t.divide;
        look.purple = 1;
    } else if (l > 0) {
        look.radius = 1.8 + 0.6 * l;
        look.purple = l;
    } else if (t.fruit > 0) {
        look.cells = 0;
    }
    return look;
}

double poCellTurn(QPointF tangent)
{
    return std::atan2(tangent.y(), tangent.x()) - std::numbers::pi / 2;
}

}  // namespace zirvel::pollination
