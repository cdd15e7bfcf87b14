#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

// The effectors sit in a fixed order, so the models read them by position.
enum ThermoEffector { kConstrict, kDilate, kSweat, kShiver };
enum GlucoseEffector { kInsulin, kGlucagon };

constexpr double kLeftOver = 1e-9;
constexpr double kThermoSampleMin = 0.499999;
constexpr double kThermoWindowMin = 60;
constexpr double kGlucoseSampleMin = 1.999999;
constexpr double kGlucoseWindowMin = 240;

void keepWindow(std::vector<HsSample>& samples, double now, double window)
{
    std::size_t drop = 0;
    while (samples.size() - drop > 2 && samples[drop + 1].t < now - window)
        ++drop;
    if (drop > 0)
        samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(drop));
}

void sample(std::vector<HsSample>& samples, double now, double value, double every, double window)
{
    if (samples.empty() || now - samples.back().t >= every)
        samples.push_back({now, value});
    keepWindow(samples, now, window);
}

std::vector<HsEffector> thermoEffectors(double shiverThreshold)
{
    return {
        {QStringLiteral("constrict"), +1, 0, 0.3, 0.5},
        {QStringLiteral("dilate"), -1, 0, 0.25, 0.5},
        {QStringLiteral("sweat"), -1, 0, 0.3, 1},
        {QStringLiteral("shiver"), +1, shiverThreshold, 0.45, 1},
    };
}

std::vector<HsEffector> glucoseEffectors()
{
    return {
        {QStringLiteral("insulin"), -1, 0, 3, 7},
        {QStringLiteral("glucagon"), +1, 0, 1.2, 6},
    };
}

}  // namespace

double hsWindSpeed(HsWind wind)
{
    switch (wind) {
    case HsWind::none:
        return 0;
    case HsWind::light:
        return 3;
    case HsWind::strong:
        break;
    }
    return 10;
}

double hsClo(HsClothes clothes)
{
    switch (clothes) {
    case HsClothes::light:
        return 0.5;
    case HsClothes::warm:
        return 1.5;
    case HsClothes::winter:
        break;
    }
    return 3;
}

double hsActivityHeatW(HsActivity activity)
{
    switch (activity) {
    case HsActivity::rest:
        return 80;
    case HsActivity::walk:
        return 200;
    case HsActivity::run:
        break;
    }
    // Running at 8–10 km/h, about 8.5 MET for the model's 60 kg body, nearly all of it heat.
    return 600;
}

double hsStrengthFactor(HsStrength strength)
{
    switch (strength) {
    case HsStrength::weak:
        return 0.6;
    case HsStrength::medium:
        return 1.5;
    case HsStrength::strong:
        break;
    }
    return 3;
}

// ---- HsLoop ----

HsLoop::HsLoop(std::vector<HsEffector> effectors_, double delayMin_, double reading,
               double setPoint_, bool positive_, double strength_)
    : setPoint(setPoint_)
    , delayMin(delayMin_)
    , strength(strength_)
    , positive(positive_)
    , effectors(std::move(effectors_))
    , sensed(reading)
{
}

void HsLoop::step(double t, double value, double dt)
{
    if (!historyT.empty() && t < historyT.back())
        clearHistory();
    historyT.push_back(t);
    historyV.push_back(value);

    const double target = t - delayMin;
    std::size_t i = 0;
    while (i + 1 < historyT.size() && historyT[i + 1] <= target)
        ++i;
    if (i > 0) {
        historyT.erase(historyT.begin(), historyT.begin() + std::ptrdiff_t(i));
        historyV.erase(historyV.begin(), historyV.begin() + std::ptrdiff_t(i));
    }

    if (historyT.front() >= target || historyT.size() == 1) {
        sensed = historyV.front();
    } else {
        const double t0 = historyT[0];
        const double t1 = historyT[1];
        const double f = t1 > t0 ? std::clamp((target - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
        sensed = historyV[0] + (historyV[1] - historyV[0]) * f;
    }

    double error = sensed - setPoint;
    if (positive)
        error = -error;
    for (HsEffector& e : effectors) {
        const double drive =
            e.enabled ? std::clamp((-e.sign * error - e.threshold) / (e.span / strength), 0.0, 1.0)
                      : 0.0;
        e.level += (drive - e.level) * (1 - std::exp(-dt / e.tauMin));
    }
}

HsEffector& HsLoop::effector(QStringView name)
{
    for (HsEffector& e : effectors)
        if (e.name == name)
            return e;
    return effectors.front();
}

const HsEffector& HsLoop::effector(QStringView name) const
{
    return const_cast<HsLoop*>(this)->effector(name);
}

void HsLoop::reset(double reading)
{
    clearHistory();
    sensed = reading;
    for (HsEffector& e : effectors)
        e.level = 0;
}

void HsLoop::clearHistory()
{
    historyT.clear();
    historyV.clear();
}

// ---- HsThermo ----

HsThermo::HsThermo(const HsThermoOptions& o)
    : envC(o.envC)
    , wind(o.wind)
    , clothes(o.clothes)
    , baseEnvC(o.envC)
    , baseWind(o.wind)
    , samples{{0, 36.9}}
    , loop(thermoEffectors(o.shiverThreshold), o.delayMin, 36.9, 37, o.positive, o.strength)
{
}

HsThermo HsThermo::loopLab(double delayMin, bool positive, HsStrength strength)
{
    HsThermoOptions o;
    o.envC = 24;
    o.delayMin = delayMin;
    o.positive = positive;
    o.strength = hsStrengthFactor(strength);
    o.shiverThreshold = 0;
    HsThermo lab(o);
    // The loop starts at its set point: a body a little below it would run away downwards with
    // positive feedback whatever the stimulus, and hot air would cool it.
    lab.coreC = lab.loop.setPoint;
    lab.samples = {{0, lab.coreC}};
    lab.loop.reset(lab.coreC);
    return lab;
}

void HsThermo::advance(double minutes)
{
    double left = minutes;
    while (left > kLeftOver) {
        const double dt = std::min(kHsThermoStep, left);
        step(dt);
        left -= dt;
    }
}

void HsThermo::step(double dt)
{
    if (stimulus) {
        stimulusLeftMin -= dt;
        if (stimulusLeftMin <= 0) {
            stimulus.reset();
            stimulusLeftMin = 0;
            envC = baseEnvC;
            wind = baseWind;
        }
    }
    loop.step(timeMin, coreC, dt);
    coreC =
        std::clamp(coreC + (heatInW() - heatOutW()) * 60 * dt / kHsHeatCapacityJPerK, 35.0, 39.0);
    timeMin += dt;
    coldMin = envC > -10 ? 0 : coldMin + dt;
    sample(samples, timeMin, coreC, kThermoSampleMin, kThermoWindowMin);
}

void HsThermo::applyStimulus(HsStimulus s)
{
    if (!stimulus) {
        baseEnvC = envC;
        baseWind = wind;
    }
    stimulus = s;
    stimulusLeftMin = 15;
    if (s == HsStimulus::hotAir) {
        envC = 45;
        wind = baseWind;
    } else {
        envC = -10;
        wind = HsWind::strong;
    }
}

int HsThermo::swings() const
{
    std::vector<double> values;
    values.reserve(samples.size());
    for (const HsSample& s : samples)
        if (s.t >= timeMin - 60)
            values.push_back(s.v);
    return hsSwings(values);
}

double HsThermo::constrict() const
{
    return loop.effectors[kConstrict].level;
}
double HsThermo::dilate() const
{
    return loop.effectors[kDilate].level;
}
double HsThermo::sweat() const
{
    return loop.effectors[kSweat].level;
}
double HsThermo::shiver() const
{
    return loop.effectors[kShiver].level;
}
double HsThermo::vessel() const
{
    return std::clamp(dilate() - constrict(), -1.0, 1.0);
}
double HsThermo::shiverW() const
{
    return kHsShiverMaxW * shiver();
}
double HsThermo::heatInW() const
{
    return hsActivityHeatW(activity) + shiverW();
}
double HsThermo::tissueConductance() const
{
    return 20 * std::pow(3.0, vessel());
}

double HsThermo::outerConductance() const
{
    const double surface = (8 + 7 * std::sqrt(hsWindSpeed(wind))) * kHsBodyArea;
    return 1 / (hsClo(clothes) * kHsClo / kHsBodyArea + 1 / surface);
}

double HsThermo::dryLossW() const
{
    const double gt = tissueConductance();
    const double go = outerConductance();
    return (coreC - envC) * gt * go / (gt + go);
}

double HsThermo::sweatCoolingW() const
{
    return (humid ? kHsSweatMaxW / 4 : kHsSweatMaxW) * sweat();
}

double HsThermo::heatOutW() const
{
    return dryLossW() + sweatCoolingW();
}

// ---- HsGlucose ----

HsGlucose::HsGlucose()
    : loop(glucoseEffectors(), 2, 4.8, 4.8)
{
    samples = {{0, bloodGlucose}};
    applyBody();
    settle();
}

void HsGlucose::advance(double minutes)
{
    double left = minutes;
    while (left > kLeftOver) {
        const double dt = std::min(kHsGlucoseStep, left);
        step(dt);
        left -= dt;
    }
}

double HsGlucose::insulin() const
{
    if (body == HsBody::noInsulin)
        return 0;
    const double i = 0.1 + 0.9 * loop.effectors[kInsulin].level;
    return body == HsBody::lowResponse ? std::min(i, 0.5) : i;
}

double HsGlucose::glucagon() const
{
    const double b = body == HsBody::healthy ? 0.15 : 0.35;
    return b + (1 - b) * loop.effectors[kGlucagon].level;
}

namespace {
double response(HsBody body)
{
    return body == HsBody::lowResponse ? 0.25 : 1.0;
}
}  // namespace

double HsGlucose::suppress() const
{
    return std::max(0.0, 1 - response(body) * insulin());
}
double HsGlucose::liverNewGlucose() const
{
    return 0.18 * glucagon() * suppress();
}

double HsGlucose::liverFromGlycogen() const
{
    return 0.12 * glucagon() * suppress() * std::min(liverGlycogen / 0.1, 1.0);
}

double HsGlucose::liverRelease() const
{
    return liverFromGlycogen() + liverNewGlucose();
}
double HsGlucose::cellUptake() const
{
    return response(body) * 0.022 * insulin() * bloodGlucose;
}

double HsGlucose::liverStore() const
{
    if (liverGlycogen >= 1)
        return 0;
    return response(body) * 0.06 * insulin() * std::max(bloodGlucose - 4, 0.0);
}

double HsGlucose::exerciseUse() const
{
    return runLeftMin > 0 ? 0.05 * bloodGlucose / 5 : 0;
}
double HsGlucose::renalLoss() const
{
    return bloodGlucose > 10 ? 0.03 * (bloodGlucose - 10) : 0;
}
bool HsGlucose::releasing() const
{
    return liverFromGlycogen() > liverStore() + 0.005;
}
bool HsGlucose::storing() const
{
    return liverStore() > liverFromGlycogen() + 0.005;
}

void HsGlucose::step(double dt)
{
    loop.step(timeMin, bloodGlucose, dt);
    const double g = bloodGlucose;
    const double s = stomach;
    const double gutNow = gut;
    const double k = absorbRate;
    const double release = liverRelease();
    const double fromGlycogen = liverFromGlycogen();
    const double uptake = cellUptake();
    const double store = liverStore();
    const double exercise = exerciseUse();
    const double renal = renalLoss();
    const bool running = runLeftMin > 0;

    stomach = std::max(0.0, s - s * k * dt);
    gut = std::max(0.0, gutNow + (s * k - gutNow * k) * dt);
    bloodGlucose = std::clamp(
        g + (release + gutNow * k - 0.045 - exercise - uptake - store - renal) * dt, 2.5, 25.0);
    liverGlycogen = std::clamp(liverGlycogen + (store - fromGlycogen) * dt / 37, 0.0, 1.0);
    muscleGlycogen =
        std::clamp(muscleGlycogen + (uptake * 0.5 / 148 - (running ? 0.006 : 0.0)) * dt, 0.0, 1.0);
    if (running)
        runLeftMin = std::max(0.0, runLeftMin - dt);
    timeMin += dt;
    if (mealAtMin)
        peak = std::max(peak, bloodGlucose);
    sample(samples, timeMin, bloodGlucose, kGlucoseSampleMin, kGlucoseWindowMin);
}

void HsGlucose::eat(HsFood food)
{
    if (food == HsFood::meal) {
        stomach += 22;
        absorbRate = 1.0 / 35.0;
    } else {
        stomach += 28;
        absorbRate = 1.0 / 28.0;
    }
    mealAtMin = timeMin;
    peak = bloodGlucose;
}

void HsGlucose::run()
{
    runLeftMin = 30;
}

void HsGlucose::setBody(HsBody b)
{
    body = b;
    restart();
}

void HsGlucose::restart()
{
    bloodGlucose = 4.8;
    stomach = 0;
    gut = 0;
    runLeftMin = 0;
    liverGlycogen = 0.75;
    muscleGlycogen = 0.7;
    loop.reset(4.8);
    applyBody();
    settle();
}

void HsGlucose::applyBody()
{
    loop.effectors[kInsulin].enabled = body != HsBody::noInsulin;
}

void HsGlucose::settle()
{
    const double liver = liverGlycogen;
    const double muscle = muscleGlycogen;
    samples = {{0, bloodGlucose}};
    advance(480);
    timeMin = 0;
    loop.clearHistory();
    liverGlycogen = liver;
    muscleGlycogen = muscle;
    mealAtMin.reset();
    peak = bloodGlucose;
    samples = {{0, bloodGlucose}};
}

// ---- Free functions ----

int hsSwings(const std::vector<double>& values)
{
    enum class Band { neutral, above, below };
    Band band = Band::neutral;
    int count = 0;
    for (double value : values) {
        const double d = value - 37;
        if (d >= 0.2 && band != Band::above) {
            ++count;
            band = Band::above;
        } else if (d <= -0.2 && band != Band::below) {
            ++count;
            band = Band::below;
        }
    }
    return count;
}

HsMode hsModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    const auto any = [&s](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (s.contains(QLatin1String(w)))
                return true;
        return false;
    };
    if (any({"glukoz", "glyukoz", "insulin"}))
        return HsMode::glucose;
    if (any({"helhee", "hoorolt", "ergeh", "helbelzel"}))
        return HsMode::loop;
    return HsMode::thermo;
}

HsThermoState hsThermoState(double coreC)
{
    if (coreC < 36)
        return HsThermoState::losingHeat;
    if (coreC > 37.5)
        return HsThermoState::overheating;
    return HsThermoState::normal;
}

}  // namespace zirvel::homeostasis
