#include "app/features/labs/soda/model/soda_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::soda {

int roundHalfAway(double x)
{
    return static_cast<int>(std::round(x));
}

SodaLab::SodaLab()
{
    for (SodaIngredient i : kSodaIngredients)
        amounts[i] = 0;
}

double SodaLab::atOneAtm(SodaTemp t)
{
    switch (t) {
    case SodaTemp::cold:
        return 2.8;
    case SodaTemp::room:
        return 1.6;
    case SodaTemp::warm:
        return 1.1;
    }
    return 2.8;
}

double SodaLab::dissolved() const
{
    return atOneAtm() * pressure;
}

double SodaLab::excess() const
{
    return std::max(0.0, dissolved() - atOneAtm());
}

double SodaLab::fizz() const
{
    return std::clamp(dissolved() / kFullFizz, 0.0, 1.0);
}

double SodaLab::co2Molar() const
{
    return dissolved() / kCo2Molar;
}

double SodaLab::citricMolar() const
{
    return amount(SodaIngredient::lemon) * kCitricPerLemon;
}

double SodaLab::ph() const
{
    // Two weak acids, first dissociation only, plus water.
    const double h = std::sqrt(kKaCarbonic * co2Molar() + kKaCitric * citricMolar() + kKw);
    return std::min(-std::log(h) / 2.302585092994046, 7.0);
}

double SodaLab::sour() const
{
    return std::clamp((6.0 - ph()) / 4.0, 0.0, 1.0);
}

double SodaLab::sweet() const
{
    const double s = amount(SodaIngredient::sugar) + amount(SodaIngredient::honey)
        + 0.5 * amount(SodaIngredient::caramel);
    return std::clamp(s / 4.0, 0.0, 1.0);
}

int SodaLab::foamPercent() const
{
    const double d = dissolved();
    if (d <= 0)
        return 0;
    return roundHalfAway(100.0 * excess() / d);
}

SodaPressureZone SodaLab::zone() const
{
    if (pressure <= 0)
        return SodaPressureZone::empty;
    if (pressure < 3)
        return SodaPressureZone::low;
    if (pressure <= 4)
        return SodaPressureZone::good;
    if (pressure <= 5)
        return SodaPressureZone::high;
    return SodaPressureZone::danger;
}

bool SodaLab::isCola() const
{
    return amount(SodaIngredient::caramel) >= 1 && amount(SodaIngredient::lemon) >= 1
        && amount(SodaIngredient::sugar) >= 1;
}

std::array<bool, 3> SodaLab::stars() const
{
    return {temp == SodaTemp::cold, pressure >= 3 && pressure <= 4, isCola()};
}

int SodaLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

int SodaLab::amount(SodaIngredient i) const
{
    const auto it = amounts.find(i);
    return it == amounts.end() ? 0 : it->second;
}

void SodaLab::add(SodaIngredient i)
{
    amounts[i] = (amount(i) + 1) % (kMaxPortions + 1);
}

void SodaLab::pump()
{
    pressure = std::min(pressure + kPumpStep, kMaxPressure);
}

void SodaLab::releaseGas()
{
    pressure = 0;
}

void SodaLab::open()
{
    opened = true;
}

void SodaLab::reclose()
{
    opened = false;
    shakes = 0;
}

void SodaLab::shake()
{
    shakes = std::min(shakes + 1, kMaxShakes);
}

void SodaLab::reset(SodaTemp t)
{
    temp = t;
    pressure = 0;
    for (auto& [ingredient, portions] : amounts)
        portions = 0;
    shakes = 0;
    opened = false;
}

}  // namespace zirvel::labs::soda
