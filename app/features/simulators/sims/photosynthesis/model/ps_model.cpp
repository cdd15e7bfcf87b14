#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zirvel::photosynthesis {

namespace {

using Table = std::initializer_list<std::pair<double, double>>;

// Straight lines between the points of an ascending table, flat beyond its ends.
double interp(Table table, double x)
{
    const auto* first = table.begin();
    const auto* last = table.end() - 1;
    if (x <= first->first)
        return first->second;
    if (x >= last->first)
        return last->second;
    for (const auto* p = first + 1; p <= last; ++p) {
        if (x <= p->first) {
            const auto& q = *(p - 1);
            return q.second + (p->second - q.second) * (x - q.first) / (p->first - q.first);
        }
    }
    return last->second;
}

}  // namespace

QString psLightKey(PsLight light)
{
    switch (light) {
    case PsLight::white: return QStringLiteral("white");
    case PsLight::red: return QStringLiteral("red");
    case PsLight::blue: return QStringLiteral("blue");
    case PsLight::green: return QStringLiteral("green");
    }
    return {};
}

QString psLampKey(PsLamp lamp)
{
    return lamp == PsLamp::hot ? QStringLiteral("hot") : QStringLiteral("led");
}

PsConditions PsConditions::copyWith(const PsChange& change) const
{
    PsConditions c = *this;
    c.distance = std::clamp(change.distance.value_or(distance), 2, 40);
    c.soda = std::clamp(change.soda.value_or(soda), 0, 10);
    c.temp = std::clamp(change.temp.value_or(temp), 5, 50);
    c.light = change.light.value_or(light);
    c.lampOn = change.lampOn.value_or(lampOn);
    c.lamp = change.lamp.value_or(lamp);
    c.shield = change.shield.value_or(shield);
    return c;
}

QString PsConditions::key() const
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{QString::number(distance), QString::number(soda), QString::number(temp),
                       psLightKey(light),         flag(lampOn),          psLampKey(lamp),
                       flag(shield)}
        .join(u'|');
}

double PsConditions::waterTemp() const
{
    if (!lampOn)
        return temp;
    const double q = lamp == PsLamp::hot ? 60 : 6;
    const double s = shield ? 0.1 : 1;
    return temp + std::min(20.0, q / double(distance * distance) * s);
}

int PsConditions::waterTempRounded() const
{
    return int(std::round(waterTemp()));
}

double PsConditions::lightPercent() const
{
    if (!lampOn)
        return 0;
    // Every filter passes the same photons; f is how well the leaf uses each colour, after the
    // action spectrum of photosynthesis (McCree 1972): green drives three quarters of what red
    // does, since the leaf's other pigments and its thickness catch much of the green it lets past.
    double f = 1;
    if (light == PsLight::red)
        f = 1.1;
    else if (light == PsLight::green)
        f = 0.75 * 1.1;
    return 2500.0 / double(distance * distance) * f;
}

double psEnzymeFactor(double temperature)
{
    return interp({{0, 1}, {5, 4}, {10, 10}, {15, 15}, {20, 21}, {25, 24}, {30, 22}, {35, 16},
                   {40, 8}, {45, 2}, {50, 0}},
                  temperature)
           / 24;
}

double psCo2Factor(int soda)
{
    const double c = 0.01 + 0.025 * soda;
    return interp({{0, 0}, {0.02, 10}, {0.04, 20}, {0.06, 27}, {0.08, 33}, {0.1, 37}, {0.12, 39},
                   {0.16, 40}, {0.2, 40}},
                  c)
           / 40;
}

double psMaxRate(const PsConditions& c)
{
    return psCo2Factor(c.soda) * 57.04 * psEnzymeFactor(c.waterTemp());
}

double psGrossAt(const PsConditions& c, double lightLevel)
{
    // The non-rectangular hyperbola: initial slope 0.96, curvature 0.96, ceiling Pm.
    const double pm = psMaxRate(c);
    const double a = 0.96 * lightLevel;
    if (a <= 0 || pm <= 0)
        return 0;
    const double d = std::max(0.0, (a + pm) * (a + pm) - 3.84 * a * pm);
    return (a + pm - std::sqrt(d)) / 1.92;
}

double psGross(const PsConditions& c)
{
    return psGrossAt(c, c.lightPercent());
}

double psRespiration(const PsConditions& c)
{
    const double t = c.waterTemp();
    if (t <= 40)
        return 3 * std::pow(2.0, (t - 25) / 10);
    return 3 * std::pow(2.0, 1.5) * std::max(0.0, 1 - (t - 40) / 20);
}

double psNet(const PsConditions& c)
{
    return psGross(c) - psRespiration(c);
}

double psMeanBubbles(const PsConditions& c)
{
    return std::max(0.0, psNet(c));
}

int psCount(const PsConditions& c, platform::app::RandomSource& random)
{
    const double m = psMeanBubbles(c);
    if (m <= 0.05)
        return 0;
    const double sd = 0.05 * m + 0.5;
    const double u1 = std::max(1e-9, random.nextDouble());
    const double u2 = random.nextDouble();
    const double z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
    return std::max(0, int(std::round(m + z * sd)));
}

std::vector<double> psBubbleTimes(int count, platform::app::RandomSource& random)
{
    std::vector<double> out;
    if (count < 1)
        return out;
    out.reserve(std::size_t(count));
    const double slot = 60.0 / count;
    for (int i = 0; i < count; ++i)
        out.push_back(slot * (i + 0.15 + 0.7 * random.nextDouble()));
    return out;
}

double psIndicatorShift(const PsConditions& c)
{
    return std::tanh(-psNet(c) / 2);
}

PsColour psColourOf(double shift)
{
    if (shift >= 0.35)
        return PsColour::yellow;
    if (shift <= -0.35)
        return PsColour::purple;
    return PsColour::red;
}

QString psColourName(PsColour colour)
{
    switch (colour) {
    case PsColour::yellow: return bioSay("шар");
    case PsColour::red: return bioSay("улбар улаан");
    case PsColour::purple: return bioSay("нил ягаан");
    }
    return {};
}

QString PsIndicatorRun::lightLabel() const
{
    if (!conditions.lampOn)
        return bioSay("харанхуй");
    return bioSayArgs("{0} см", {QString::number(conditions.distance)});
}

}  // namespace zirvel::photosynthesis
