#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::kidney {

namespace {

constexpr double kFood = 700;           // mOsm a day
constexpr double kSaltyFood = 900;
constexpr double kEatingHours = 16;     // food and drink come in the first 16 hours
constexpr double kFixedWater = 0.8;     // L a day from food, besides the drink
constexpr double kFixedLoss = 0.008333333333333333;  // 0.8 L a day through skin and breath
constexpr double kSweatSolute = 5;      // mOsm per quarter hour of sweating
constexpr double kSweatWater = 0.049999999999999996;  // 1.2 L over the six hot hours
constexpr double kExcreted = 700;       // mOsm a day, plus 60 % of any excess
constexpr double kMinUrine = 100;       // mOsm/L without ADH
constexpr double kUrineRange = 1100;    // up to 1200 with full ADH
constexpr double kClockSlack = 1e-9;

}  // namespace

QString kdDrinkName(KdDrink drink)
{
    static const char* names[] = {"Бага", "Хэвийн", "Их"};
    return bioSay(names[int(drink)]);
}

const char* kdDrinkKey(KdDrink drink)
{
    static const char* keys[] = {"little", "normal", "much"};
    return keys[int(drink)];
}

double kdDrinkLitres(KdDrink drink)
{
    static const double litres[] = {0.5, 1.5, 3.0};
    return litres[int(drink)];
}

KdWaterDay::KdWaterDay(KdDrink drink, bool hot, bool salty)
    : m_drink(drink)
    , m_hot(hot)
    , m_salty(salty)
{
    m_bloodHistory.reserve(kSteps + 1);
    m_adhHistory.reserve(kSteps + 1);
    m_bloodHistory.push_back(blood());
    m_adhHistory.push_back(adh());
}

double KdWaterDay::adhFor(double concentration)
{
    return std::clamp((concentration - 300) / 12 + 0.35, 0.0, 1.0);
}

double KdWaterDay::urineConc() const
{
    if (m_urineVolume > 0)
        return m_urineSolute / m_urineVolume;
    return adh() * kUrineRange + kMinUrine;
}

int KdWaterDay::colourIndex() const
{
    return kdUrineColourIndex(urineConc());
}

double KdWaterDay::bloodDeviationPercent() const
{
    return std::max(std::abs(m_bloodMax - kNormalBlood), std::abs(m_bloodMin - kNormalBlood)) / kNormalBlood * 100;
}

void KdWaterDay::step()
{
    if (over())
        return;
    double water = 0;
    if (m_hour < kEatingHours) {
        m_solute += (m_salty ? kSaltyFood : kFood) / kEatingHours * kStepHours;
        water = (kdDrinkLitres(m_drink) + kFixedWater) / kEatingHours * kStepHours;
    }
    water -= kFixedLoss;
    if (m_hot && m_hour >= 4 && m_hour < 10) {
        m_solute -= kSweatSolute;
        water -= kSweatWater;
    }
    const double a = adhFor(m_solute / m_bodyWater);
    m_adhMax = std::max(m_adhMax, a);
    const double excreted = std::max(0.0, ((m_solute - kStartSolute) * 0.6 + kExcreted) / 24 * kStepHours);
    m_solute -= excreted;
    const double urine = excreted / (a * kUrineRange + kMinUrine);
    m_urineVolume += urine;
    m_urineSolute += excreted;
    m_bodyWater += water - urine;
    m_hour += kStepHours;
    const double c = blood();
    m_bloodMax = std::max(m_bloodMax, c);
    m_bloodMin = std::min(m_bloodMin, c);
    m_bloodHistory.push_back(c);
    m_adhHistory.push_back(adhFor(c));
}

int KdWaterDay::run(double hours)
{
    // A target clock, so a step falls due once a quarter hour has been asked for in all (a
    // frame asks for a few hundredths of an hour).
    m_target = std::min(m_target + hours, 24.0);
    int steps = 0;
    while (!over() && m_hour + kStepHours <= m_target + kClockSlack) {
        step();
        ++steps;
    }
    return steps;
}

int kdUrineColourIndex(double concentration)
{
    const double index = std::round((concentration - kMinUrine) / kUrineRange * 5);
    return int(std::clamp(index, 0.0, 5.0));
}

QString kdUrineColourName(int index)
{
    if (index <= 1)
        return bioSay("цайвар");
    if (index == 2)
        return bioSay("цайвар шар");
    if (index == 3)
        return bioSay("сүрлэн шар");
    return bioSay("хар шар");
}

QString kdLitres(double litres)
{
    return bioSayArgs("{0} л", {bioNum(litres, 1)});
}

QString kdWaterSummary(const KdWaterDay& day)
{
    if (!day.over()) {
        const int h = int(std::floor(day.hour()));
        if (h == 0)
            return bioSayArgs("{0} кг сурагчийн биед {1} ус бий. Өдрийн нөхцлөө сонгоод «Өдрийг эхлүүлэх» дараарай.",
                              {QString::number(KdWaterDay::kBodyMassKg),
                               bioSayArgs("{0} л", {QString::number(KdWaterDay::kStartWater)})});
        return bioSayArgs("Цаг {0}/24: цус өтгөрвөл ADH ихэсч, шингэрвэл буурна.", {QString::number(h)});
    }
    const QString litres = kdLitres(day.urineVolume());
    if (day.bloodMax() >= 305)
        return bioSayArgs("Цус өтгөрч ADH их ялгарлаа, ам цангана. Цуглуулах цорго ус буцааж, {0} бага, хар шар шээс "
                          "гарлаа.",
                          {litres});
    if (kdUrineColourIndex(day.urineConc()) <= 1)
        return bioSayArgs("Цус шингэрч ADH бага ялгарлаа: {0} их, цайвар шээс гарлаа. Цус бараг тогтмол — сөрөг эргэх "
                          "холбоо.",
                          {litres});
    return bioSayArgs("Шээс {0}, {1}. ADH цусыг бараг тогтмол барьж байна — сөрөг эргэх холбоо.",
                      {litres, kdUrineColourName(day.colourIndex())});
}

void KdDialysis::setHours(double h)
{
    m_hours = std::clamp(h, 0.0, kMaxHours);
}

double KdDialysis::bloodLeft(KdKind kind) const
{
    switch (kind) {
    case KdKind::urea:
        return std::exp(-0.25 * m_hours);
    case KdKind::glucose:
    case KdKind::salt:
        return m_matched ? 1.0 : std::exp(-0.2 * m_hours);
    default:
        return 1.0;
    }
}

QString kdDialysisResult(const KdDialysis& dialysis)
{
    if (dialysis.hours() < 1)
        return bioSay("Цус ба уусмал эсрэг чиглэлд урсана. «Эхлүүлэх» дарж хугацааг гүйлгээрэй.");
    if (dialysis.matched())
        return bioSay("Шээг цуснаас уусмал руу диффузээр гарлаа; глюкоз хэвээр, уураг ба цусны эс том тул мембранаар "
                      "гарсангүй.");
    return bioSay("Уусмалд глюкоз байхгүй тул глюкоз ч цуснаас уусмал руу диффузээр алдагдаж байна.");
}

}  // namespace zirvel::kidney
