#include "app/features/simulators/sims/dna_protein/model/dp_fork_geom.h"

#include <algorithm>

namespace zirvel {

DpForkGeom::DpForkGeom(QSizeF size, int positions)
    : w(size.width())
    , h(size.height())
    , n(std::max(positions, 1))
    , cell((w - 2 * mx) / n)
    , bh(std::min(0.13 * h, 32.0))
    , unit((2 * bh + 8) / 72)
    , bw(std::min(0.7 * cell, 40.0))
    , new1Y(topY(1) + 2 * bh + 8)
    , new2Y(botY(1) - 2 * bh - 8)
    , letter(std::min(0.62 * bh, 15.0))
{
}

double DpForkGeom::openness(int i, double progress) const
{
    return std::clamp(progress * (n + 2) - i, 0.0, 1.0);
}

double DpForkGeom::helicaseX(double progress) const
{
    return cell * (progress * (n + 2) - 0.5) + mx;
}

bool DpForkGeom::helicaseShown(double progress) const
{
    return progress > 0 && progress < 1 && helicaseX(progress) < w - mx;
}

}  // namespace zirvel
