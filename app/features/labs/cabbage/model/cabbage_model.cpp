#include "app/features/labs/cabbage/model/cabbage_model.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <algorithm>
#include <set>

namespace zirvel::labs::cabbage {

const CabbageCupInfo& cabbageCupInfo(CabbageCup cup)
{
    static const CabbageCupInfo table[] = {
        {"lemon", "Нимбэгний шүүс", 2}, {"vinegar", "Цуу", 3},
        {"water", "Ус", 7},             {"soda", "Хүнсний сода", 8},
        {"soap", "Савантай ус", 10},    {"powder", "Угаалгын нунтаг", 12},
    };
    return table[int(cup)];
}

int cabbageColorBand(double ph)
{
    const auto& bands = redCabbageScale();
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].upperPh >= ph)
            return int(i);
    return int(bands.size()) - 1;
}

bool CabbageLab::stir()
{
    if (stirMinutes > kLongestStir - 1)
        return false;
    stirMinutes = std::min(stirMinutes + kStirStep, kLongestStir);
    return true;
}

bool CabbageLab::test(CabbageCup cup)
{
    if (std::find(tested.begin(), tested.end(), cup) != tested.end())
        return false;
    tested.push_back(cup);
    return true;
}

bool CabbageLab::drip()
{
    if (lemonMl >= kMostLemonMl)
        return false;
    lemonMl = std::min(lemonMl + kDripMl, kMostLemonMl);
    if (mixPh() <= kPinkPh)
        madePink = true;
    return true;
}

double CabbageLab::sodaLeft() const
{
    return std::max(0.0, 1 - lemonMl / kSodaCapacityMl);
}

bool CabbageLab::sodaUsedUp() const
{
    return lemonMl / kSodaCapacityMl >= 1;
}

bool CabbageLab::fizzing() const
{
    return lemonMl > 0 && lemonMl / kSodaCapacityMl < 1.2;
}

bool CabbageLab::dripping() const
{
    return lemonMl > 0 && lemonMl / kSodaCapacityMl < 1;
}

double CabbageLab::mixPh() const
{
    const double r = lemonMl / kSodaCapacityMl;
    if (r < 1)
        return 8.3 - 2 * r;
    return std::max(4.0, 6.3 - 1.6 * (r - 1));
}

CabbageTone CabbageLab::mixTone() const
{
    const double ph = mixPh();
    if (ph > 7.5)
        return CabbageTone::base;
    if (ph >= 6.5)
        return CabbageTone::neutral;
    return CabbageTone::acid;
}

QString CabbageLab::mixColorNameMn() const
{
    return redCabbageColorNameMn(mixPh());
}

CabbageMixStatus CabbageLab::mixStatus() const
{
    if (lemonMl == 0)
        return CabbageMixStatus::empty;
    return sodaUsedUp() ? CabbageMixStatus::acidExcess : CabbageMixStatus::fizzing;
}

bool CabbageLab::acidFound() const
{
    return std::any_of(tested.begin(), tested.end(),
                       [](CabbageCup c) { return cabbageCupInfo(c).ph < kNeutralPh; });
}

bool CabbageLab::baseFound() const
{
    return std::any_of(tested.begin(), tested.end(),
                       [](CabbageCup c) { return cabbageCupInfo(c).ph > kNeutralPh; });
}

CabbageTestStatus CabbageLab::testStatus() const
{
    const bool acid = acidFound();
    const bool base = baseFound();
    if (acid && base)
        return CabbageTestStatus::both;
    if (acid)
        return CabbageTestStatus::acid;
    if (base)
        return CabbageTestStatus::base;
    return tested.empty() ? CabbageTestStatus::none : CabbageTestStatus::neutral;
}

int CabbageLab::colorCount() const
{
    std::set<int> bands;
    for (CabbageCup c : tested)
        bands.insert(cabbageColorBand(cabbageCupInfo(c).ph));
    return int(bands.size());
}

int CabbageLab::starCount() const
{
    const auto s = stars();
    return int(std::count(s.begin(), s.end(), true));
}

}  // namespace zirvel::labs::cabbage
