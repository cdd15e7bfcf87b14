#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"

#include "platform/app/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace zirvel::plant {

QString PtCond::key() const
{
    static const char* lights[] = {"dark", "dim", "bright"};
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("%1|%2|%3|%4")
        .arg(QLatin1String(lights[int(light)]), flag(fan), flag(bag), QString::number(temp));
}

int PtCond::value(PtVar v) const
{
    switch (v) {
    case PtVar::light:
        return int(light);
    case PtVar::wind:
        return int(fan);
    case PtVar::air:
        return int(bag);
    case PtVar::temp:
        return temp;
    }
    return 0;
}

PtCond PtCond::withLight(PtLight l) const
{
    PtCond c = *this;
    c.light = l;
    return c;
}

PtCond PtCond::withFan(bool on) const
{
    PtCond c = *this;
    c.fan = on;
    return c;
}

PtCond PtCond::withBag(bool on) const
{
    PtCond c = *this;
    c.bag = on;
    return c;
}

PtCond PtCond::withTemp(int celsius) const
{
    PtCond c = *this;
    c.temp = std::clamp(celsius, kPtTempMin, kPtTempMax);
    return c;
}

namespace {
// Saturation vapour pressure over water, kPa (Tetens' formula as FAO-56 gives it).
double saturationKPa(double celsius)
{
    return 0.6108 * std::exp(17.27 * celsius / (celsius + 237.3));
}
}  // namespace

double ptTempFactor(int celsius)
{
    // A leaf loses water as fast as the air's drying power draws it out: at the room's unchanged
    // relative humidity, the vapour pressure deficit grows as the saturation vapour pressure
    // does, about ×1.8 from 20 to 30 °C and ×1.9 from 10 to 20 °C.
    if (celsius == 20)
        return 1;
    return saturationKPa(celsius) / saturationKPa(20);
}

double ptMeanMm(const PtCond& cond)
{
    static const double lightShare[] = {0.1, 1, 1.75};
    // Inside the bag the air is still, so the fan adds nothing there.
    const double wind = cond.fan && !cond.bag ? 2.25 : 1;
    const double humid = cond.bag ? 1.0 / 3 : 1;
    return lightShare[int(cond.light)] * 12 * wind * humid * ptTempFactor(cond.temp);
}

double ptReadingSd(const PtCond& cond)
{
    return 0.06 * ptMeanMm(cond) + 0.4;
}

double ptGauss(platform::app::RandomSource& rng)
{
    const double u1 = std::max(rng.nextDouble(), 1e-9);
    const double u2 = rng.nextDouble();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

int ptReading(const PtCond& cond, platform::app::RandomSource& rng)
{
    const double v = ptMeanMm(cond) + ptGauss(rng) * ptReadingSd(cond);
    return std::max(0, int(std::lround(v)));
}

double ptVolumeMm3(double mm)
{
    return mm * std::numbers::pi * kPtCapillaryRadiusMm * kPtCapillaryRadiusMm;
}

double PtRun::positionAt(double fraction) const
{
    return std::min(kPtScaleMm, start + reading * std::clamp(fraction, 0.0, 1.0));
}

double PtRun::stopFraction() const
{
    if (start + reading > kPtScaleMm)
        return std::clamp((kPtScaleMm - start) / reading, 0.0, 1.0);
    return 1;
}

std::optional<double> PtRow::meanExact() const
{
    if (readings.empty())
        return std::nullopt;
    double sum = 0;
    for (int r : readings)
        sum += r;
    return sum / double(readings.size());
}

std::optional<int> PtRow::mean() const
{
    if (const auto m = meanExact())
        return int(std::lround(*m));
    return std::nullopt;
}

PtAdd PtTable::add(const PtCond& cond, int mm)
{
    auto row = std::find_if(m_rows.begin(), m_rows.end(),
                            [&](const PtRow& r) { return r.cond == cond; });
    if (row == m_rows.end()) {
        if (int(m_rows.size()) >= kPtMaxRows)
            return PtAdd::tableFull;
        m_rows.push_back({cond, {}});
        row = m_rows.end() - 1;
    }
    if (int(row->readings.size()) >= kPtMaxReadings)
        return PtAdd::full;
    row->readings.push_back(mm);
    return PtAdd::added;
}

const PtRow* PtTable::rowFor(const PtCond& cond) const
{
    for (const PtRow& r : m_rows)
        if (r.cond == cond)
            return &r;
    return nullptr;
}

int PtTable::countFor(const PtCond& cond) const
{
    const PtRow* r = rowFor(cond);
    return r ? int(r->readings.size()) : 0;
}

std::vector<PtVar> PtTable::varied() const
{
    std::vector<PtVar> out;
    for (int i = 0; i < kPtVarCount; ++i) {
        std::set<int> values;
        for (const PtRow& r : m_rows)
            values.insert(r.cond.value(PtVar(i)));
        if (values.size() > 1)
            out.push_back(PtVar(i));
    }
    return out;
}

int ptDiffCount(const PtCond& a, const PtCond& b)
{
    int n = 0;
    for (int i = 0; i < kPtVarCount; ++i)
        n += a.value(PtVar(i)) != b.value(PtVar(i));
    return n;
}

bool ptOnlyDiffer(const PtCond& a, const PtCond& b, PtVar v)
{
    return a.value(v) != b.value(v) && ptDiffCount(a, b) == 1;
}

PtFair ptFair(const PtTable& table)
{
    const auto& rows = table.rows();
    if (rows.empty())
        return {PtFairState::empty, {}};
    const std::vector<PtVar> varied = table.varied();
    if (rows.size() == 1 || varied.empty())
        return {PtFairState::single, {}};
    if (varied.size() == 1)
        return {PtFairState::fair, varied};
    const auto someTwo = [&](auto holds) {
        for (const PtRow& r : rows)
            for (const PtRow& s : rows)
                if (&r != &s && holds(r, s))
                    return true;
        return false;
    };
    const bool isolated = std::all_of(varied.begin(), varied.end(), [&](PtVar v) {
        return someTwo([&](const PtRow& r, const PtRow& s) { return ptOnlyDiffer(r.cond, s.cond, v); });
    });
    const bool linked = std::all_of(rows.begin(), rows.end(), [&](const PtRow& r) {
        return std::any_of(rows.begin(), rows.end(), [&](const PtRow& s) {
            return &r != &s && ptDiffCount(r.cond, s.cond) == 1;
        });
    });
    return {isolated && linked ? PtFairState::fairMulti : PtFairState::unfair, varied};
}

PtFactorFinds ptFactorFinds(const PtTable& table)
{
    const auto clearlyHigher = [](const PtRow& a, const PtRow& b) {
        const double ma = *a.meanExact();
        const double mb = *b.meanExact();
        return mb - ma >= 2 && mb >= 1.3 * ma;
    };
    const auto proves = [&](PtVar v, auto test) {
        return ptPair(table, v, [&](const PtRow& a, const PtRow& b) {
                   return test(a.cond, b.cond) && clearlyHigher(a, b);
               }).has_value();
    };
    PtFactorFinds f;
    f.light = proves(PtVar::light, [](const PtCond& a, const PtCond& b) {
        return a.light == PtLight::dim && b.light == PtLight::bright;
    });
    f.warmth = proves(PtVar::temp, [](const PtCond& a, const PtCond& b) { return a.temp < b.temp; });
    f.wind = proves(PtVar::wind, [](const PtCond& a, const PtCond& b) { return !a.fan && b.fan; });
    f.bag = proves(PtVar::air, [](const PtCond& a, const PtCond& b) { return a.bag && !b.bag; });
    f.dark = proves(PtVar::light, [](const PtCond& a, const PtCond& b) {
        return a.light == PtLight::dark && b.light != PtLight::dark;
    });
    return f;
}

}  // namespace zirvel::plant
