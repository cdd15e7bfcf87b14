#include "app/features/simulators/sims/molarity/model/molarity_model.h"

#include <algorithm>

namespace zirvel::molarity {

const conc::Solute& MolarityState::solute() const
{
    const auto& all = conc::concSolutes();
    return all[size_t(std::clamp(soluteIndex, 0, int(all.size()) - 1))];
}

bool MolarityState::saturated() const
{
    return concentration() > solute().saturation + 1e-9;
}

double MolarityState::dissolved() const
{
    return std::min(solute().saturation, concentration());
}

double MolarityState::barFraction() const
{
    return std::clamp(dissolved() / solute().saturation, 0.0, 1.0);
}

void MolarityState::setMoles(double value)
{
    moles = std::clamp(value, 0.0, 1.0);
}

void MolarityState::setVolume(double value)
{
    volume = std::clamp(value, kMinVolume, 1.0);
}

double molarityMarkerTop(double fraction, double height)
{
    return std::clamp((1 - fraction) * height - 9, 0.0, std::max(0.0, height - 18));
}

}  // namespace zirvel::molarity
