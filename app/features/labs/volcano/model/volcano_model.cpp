#include "app/features/labs/volcano/model/volcano_model.h"

#include <algorithm>

namespace zirvel::labs::volcano {

double VolcanoLab::reactedMol() const
{
    return std::min(sodaMol(), acidMol());
}

double VolcanoLab::sodaLeftGrams() const
{
    return (sodaMol() - reactedMol()) * kSodaMolar;
}

double VolcanoLab::vinegarExcessMl() const
{
    return (acidMol() - reactedMol()) / kAcidPerLitre * 1000;
}

double VolcanoLab::foamLevel() const
{
    if (!erupted())
        return 0;
    const double level = std::clamp(co2Liters() * 0.7 / kMostCo2Liters + 0.3, 0.0, 1.0);
    return level * (soap ? 1 : 0.6);
}

bool VolcanoLab::balanced() const
{
    return vinegarMl > 0 && sodaLeftGrams() < 0.5 && vinegarExcessMl() < 5;
}

VolcanoStatus VolcanoLab::status() const
{
    if (vinegarMl <= 0)
        return VolcanoStatus::empty;
    if (balanced())
        return VolcanoStatus::balanced;
    if (sodaUsedUp())
        return VolcanoStatus::vinegarExcess;
    return VolcanoStatus::sodaLeft;
}

int VolcanoLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

int VolcanoLab::addSpoon()
{
    spoons = std::min(spoons + 1, kMaxSpoons);
    return spoons;
}

int VolcanoLab::removeSpoon()
{
    spoons = std::max(spoons - 1, kMinSpoons);
    return spoons;
}

double VolcanoLab::pour(double ml)
{
    const double before = vinegarMl;
    vinegarMl = std::min(vinegarMl + std::max(0.0, ml), kCylinderMl);
    return vinegarMl - before;
}

void VolcanoLab::reset(std::optional<int> spoonCount)
{
    *this = VolcanoLab();
    spoons = std::clamp(spoonCount.value_or(2), kMinSpoons, kMaxSpoons);
}

}  // namespace zirvel::labs::volcano
