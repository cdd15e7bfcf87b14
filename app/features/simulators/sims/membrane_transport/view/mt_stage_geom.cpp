#include "app/features/simulators/sims/membrane_transport/view/mt_stage_geom.h"

#include <algorithm>

namespace zirvel::membrane_transport {

double mtParticleRadius(double w, double h)
{
    return std::clamp(std::min(0.03 * h, 0.022 * w), 4.0, 9.0);
}

double mtBandThickness(double h)
{
    return 0.11 * h;
}

std::vector<MtSpan> mtFreeSpans(double left, double right, std::vector<MtSpan> gaps)
{
    std::sort(gaps.begin(), gaps.end());
    std::vector<MtSpan> free;
    double at = left;
    for (const auto& [from, to] : gaps) {
        if (from > at)
            free.push_back({at, std::min(from, right)});
        at = std::max(at, to);
    }
    if (at < right)
        free.push_back({at, right});
    return free;
}

std::vector<double> mtLipidPositions(double left, double right, double r, const std::vector<MtSpan>& gaps)
{
    std::vector<double> out;
    if (r <= 0)
        return out;
    for (double l = left + r; l <= right - 0.5 * r; l += 2.05 * r) {
        const bool clear = std::all_of(gaps.begin(), gaps.end(),
            [&](const MtSpan& g) { return g.second < l - r || g.first > l + r; });
        if (clear)
            out.push_back(l);
    }
    return out;
}

}  // namespace zirvel::membrane_transport
