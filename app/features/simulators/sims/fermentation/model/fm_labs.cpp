#include "app/features/simulators/sims/fermentation/model/fm_labs.h"

#include "app/features/simulators/sims/fermentation/model/fm_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::fm {

namespace {

constexpr double kEps = 1e-9;

double sugarFactor(FmSugar s)
{
    switch (s) {
    case FmSugar::none:
        return 0;
    case FmSugar::little:
        return 0.5;
    case FmSugar::more:
        return 1;
    }
    return 0;
}

template <class Factor> QStringList wordsOf(const std::vector<Factor>& factors)
{
    QStringList out;
    for (Factor f : factors)
        out << fmFactorWord(f);
    return out;
}

}  // namespace

int FmFlask::tempAt(double t) const
{
    int temp = steps.front().temp;
    for (const FmTempStep& s : steps) {
        if (s.at <= t + kEps)
            temp = s.temp;
    }
    return temp;
}

bool FmFlask::sameTemps(const FmFlask& other) const
{
    if (steps.size() != other.steps.size())
        return false;
    for (size_t k = 0; k < steps.size(); ++k) {
        if (std::abs(steps[k].at - other.steps[k].at) > 1e-6
            || steps[k].temp != other.steps[k].temp)
            return false;
    }
    return true;
}

bool fmLiveFed(const FmFlask& flask)
{
    return flask.yeast == FmYeast::live && flask.sugar != FmSugar::none;
}

// ---- Curves ----

double fmGasRate(int temp)
{
    if (temp <= 4)
        return 0.05;
    if (temp <= 20)
        return 0.5;
    if (temp <= 35)
        return 2.0;
    return 1.75;
}

FmCurve fmGasCurve(const FmFlask& flask, double mult)
{
    const int intervals = int(std::lround(20 / kFmCurveStep));
    FmCurve curve(size_t(intervals) + 1, 0.0);
    const double k = sugarFactor(flask.sugar) * (flask.air == FmAir::open ? 1.0 : 0.6) * mult;
    double activity = flask.yeast == FmYeast::live ? 1 : 0;
    double volume = 0;
    for (int i = 0; i < intervals; ++i) {
        const int temp = flask.tempAt(i * kFmCurveStep + kFmCurveStep / 2);
        if (temp >= 60 && activity > 0) {
            const double next =
                std::max(0.0, activity - 1.0 / 70);  // kFmCurveStep / kFmKillMinutes
            volume += 1.75 * k * (activity + next) / 2 * kFmCurveStep;
            activity = next;
        } else {
            volume += fmGasRate(temp) * k * activity * kFmCurveStep;
        }
        curve[size_t(i) + 1] = volume;
    }
    return curve;
}

double fmCurveAt(const FmCurve& curve, double x)
{
    const int n = int(curve.size());
    const double p = std::clamp(x / kFmCurveStep, 0.0, double(n - 1));
    const int j = std::clamp(int(std::floor(p)), 0, n - 2);
    return curve[size_t(j)] + (curve[size_t(j) + 1] - curve[size_t(j)]) * (p - j);
}

double fmRateAt(const FmCurve& curve, double x)
{
    if (x <= 0)
        return 0;
    const double a = std::max(x - 0.5, 0.0);
    return (fmCurveAt(curve, x) - fmCurveAt(curve, a)) / (x - a);
}

double fmRand(quint32 seed, quint32 a, quint32 b)
{
    quint32 h = seed ^ 0x9E3779B9u;
    for (quint32 v : {a, b, quint32(0), quint32(5)}) {
        h = (h ^ (v + 0x7F4A7C15u)) * 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
    }
    return double(h & 0xFFFFFFu) / 16777216.0;
}

double fmMicrobeHeat(double hours)
{
    if (hours <= 24)
        return 0;
    return 3 * std::pow((hours - 24) / 48, 1.5);
}

double fmJarTemp(const FmJar& jar, double hours)
{
    double heat = 0;
    if (jar.germinating)
        heat = 5 / (1 - std::exp(-2.0)) * (1 - std::exp(-hours / 36));
    if (!jar.sterile)
        heat += fmMicrobeHeat(hours) * (jar.germinating ? 0.4 : 1.0);
    return jar.thermos ? 20 + heat : 20 + 0.1 * heat;
}

double fmMilkPh(const FmMilk& milk, double hours)
{
    struct Point {
        double hour;
        double ph;
    };
    static const std::vector<Point> k42 = {{0, 6.6}, {1, 6.4}, {2, 6.0}, {3, 5.4}, {4, 4.9},
                                           {5, 4.6}, {6, 4.5}, {7, 4.4}, {8, 4.4}};
    static const std::vector<Point> k20 = {{0, 6.6}, {1, 6.6}, {2, 6.5}, {3, 6.5}, {4, 6.4},
                                           {5, 6.3}, {6, 6.2}, {7, 6.1}, {8, 6.0}};
    static const std::vector<Point> k4 = {{0, 6.6}, {2, 6.6}, {4, 6.6}, {6, 6.6}, {8, 6.5}};
    if (!milk.starter || milk.temp >= 80)
        return 6.6;
    const std::vector<Point>& table = milk.temp == 42 ? k42 : milk.temp == 20 ? k20 : k4;
    if (hours <= table.front().hour)
        return table.front().ph;
    for (size_t k = 1; k < table.size(); ++k) {
        if (hours <= table[k].hour + kEps) {
            const Point& a = table[k - 1];
            const Point& b = table[k];
            return a.ph + (b.ph - a.ph) * (hours - a.hour) / (b.hour - a.hour);
        }
    }
    return table.back().ph;
}

FmMilkState fmMilkState(double ph)
{
    if (ph <= kFmSetPh + 1e-6)
        return FmMilkState::yogurt;
    if (ph >= 5.2)
        return FmMilkState::liquid;
    return FmMilkState::thickening;
}

double fmThickness(double ph)
{
    return std::clamp((5.2 - ph) / (5.2 - kFmSetPh), 0.0, 1.0);
}

// The growth summed over 0.05 min intervals has a closed form: linear growth below the killing
// heat, and above it an activity falling linearly to nothing in 3.5 min, which the trapezoids
// integrate exactly. The graph asks for it some hundred thousand times a frame.
double fmDoughVolume(const FmDough& dough, double minutes)
{
    if (!dough.yeast || minutes <= kEps)
        return 100;
    if (dough.temp < 60)
        return 100 + fmGasRate(dough.temp) * minutes;
    const double t = std::min(minutes, 3.5);
    return 100 + 1.75 * (t - t * t / 7);
}

// ---- Pairs ----

std::vector<FmYeastFactor> fmFlaskDiff(const FmFlask& a, const FmFlask& b)
{
    std::vector<FmYeastFactor> out;
    if (a.yeast != b.yeast)
        out.push_back(FmYeastFactor::yeast);
    if (a.sugar != b.sugar)
        out.push_back(FmYeastFactor::sugar);
    if (!a.sameTemps(b))
        out.push_back(FmYeastFactor::temp);
    if (a.air != b.air)
        out.push_back(FmYeastFactor::air);
    return out;
}

std::vector<FmJarFactor> fmJarDiff(const FmJar& a, const FmJar& b)
{
    std::vector<FmJarFactor> out;
    if (a.germinating != b.germinating)
        out.push_back(FmJarFactor::seeds);
    if (a.sterile != b.sterile)
        out.push_back(FmJarFactor::sterile);
    if (a.thermos != b.thermos)
        out.push_back(FmJarFactor::vessel);
    return out;
}

std::vector<FmMilkFactor> fmMilkDiff(const FmMilk& a, const FmMilk& b)
{
    std::vector<FmMilkFactor> out;
    if (a.starter != b.starter)
        out.push_back(FmMilkFactor::starter);
    if (a.temp != b.temp)
        out.push_back(FmMilkFactor::temp);
    return out;
}

std::vector<FmDoughFactor> fmDoughDiff(const FmDough& a, const FmDough& b)
{
    std::vector<FmDoughFactor> out;
    if (a.yeast != b.yeast)
        out.push_back(FmDoughFactor::yeast);
    if (a.temp != b.temp)
        out.push_back(FmDoughFactor::temp);
    return out;
}

std::vector<int> fmTogglePair(const std::vector<int>& pair, int i)
{
    std::vector<int> out = pair;
    const auto at = std::find(out.begin(), out.end(), i);
    if (at != out.end()) {
        out.erase(at);
        return out;
    }
    const bool full = out.size() >= 2;
    out.push_back(i);
    if (full)
        out.erase(out.begin());
    return out;
}

// ---- Labs ----

void FmLab::start()
{
    if (time < duration())
        running = true;
}

void FmLab::setTime(double t)
{
    time = std::clamp(t, 0.0, duration());
    if (finished())
        running = false;
}

void FmLab::reset()
{
    time = 0;
    running = false;
    ++run;
}

std::optional<FmFairness> FmLab::fairness() const
{
    if (pair.size() != 2)
        return std::nullopt;
    const qsizetype n = pairDiff().size();
    return n == 0 ? FmFairness::same : n == 1 ? FmFairness::fair : FmFairness::unfair;
}

QString FmLab::verdict() const
{
    if (pair.size() != 2)
        return fmText("Харьцуулах хоёр савыг дээд мөрөөс сонго");
    return fmVerdictText(pairDiff());
}

FmYeastLab::FmYeastLab()
{
    flasks[0] = FmFlask{};
    flasks[1] = FmFlask{FmYeast::live, FmSugar::none, FmAir::open, {{0, 35}}};
    flasks[2] = FmFlask{FmYeast::boiled, FmSugar::more, FmAir::open, {{0, 35}}};
    flasks[3] = FmFlask{FmYeast::live, FmSugar::more, FmAir::oil, {{0, 35}}};
}

void FmYeastLab::setTime(double t)
{
    FmLab::setTime(t);
    for (auto it = limeTests.begin(); it != limeTests.end();) {
        if (it->second.at > time + kEps)
            it = limeTests.erase(it);
        else
            ++it;
    }
}

void FmYeastLab::reset()
{
    FmLab::reset();
    limeTests.clear();
    for (FmFlask& f : flasks)
        f.steps = {FmTempStep{0, f.steps.front().temp}};
}

std::vector<FmYeastFactor> FmYeastLab::pairFactors() const
{
    if (pair.size() != 2)
        return {};
    return fmFlaskDiff(flasks[size_t(pair[0])], flasks[size_t(pair[1])]);
}

QStringList FmYeastLab::pairDiff() const
{
    return wordsOf(pairFactors());
}

void FmYeastLab::setTemp(int i, int temp)
{
    FmFlask& f = flasks[size_t(i)];
    if (time == 0) {
        f.steps = {FmTempStep{0, temp}};
    } else {
        std::vector<FmTempStep> kept;
        for (const FmTempStep& s : f.steps) {
            if (s.at < time - kEps)
                kept.push_back(s);
        }
        // The first step starts at 0 and time is past it, so one step is always kept.
        if (kept.empty())
            kept.push_back(f.steps.front());
        if (kept.back().temp != temp)
            kept.push_back(FmTempStep{time, temp});
        f.steps = std::move(kept);
    }
    limeTests.erase(i);
}

double FmYeastLab::gas(int i, int rep, double at) const
{
    return fmCurveAt(curve(i, rep), at);
}

double FmYeastLab::mean(int i, double at) const
{
    double sum = 0;
    for (int r = 0; r < repeats; ++r)
        sum += gas(i, r, at);
    return sum / repeats;
}

std::vector<double> FmYeastLab::gases(int i) const
{
    std::vector<double> out;
    for (int r = 0; r < repeats; ++r)
        out.push_back(gas(i, r));
    return out;
}

double FmYeastLab::rate(int i) const
{
    return fmRateAt(curve(i, 0), time);
}

bool FmYeastLab::killed(int i) const
{
    const FmFlask& f = flasks[size_t(i)];
    if (f.yeast != FmYeast::live)
        return false;
    double hot = 0;
    for (int k = 0; k * kFmCurveStep < time; ++k) {
        if (f.tempAt(k * kFmCurveStep + kFmCurveStep / 2) >= 60)
            hot += kFmCurveStep;
    }
    return hot >= kFmKillMinutes - 1e-6;
}

bool FmYeastLab::alcohol(int i) const
{
    return flasks[size_t(i)].air == FmAir::oil && gas(i, 0) >= 2.0;
}

FmLimeTest FmYeastLab::testLime(int i)
{
    const FmLimeTest test{time, gas(i, 0)};
    limeTests[i] = test;
    return test;
}

double FmYeastLab::repMult(int i, int rep) const
{
    if (rep == 0)
        return 1;
    const double u = fmRand(quint32(run) * 101u + 7u, quint32(i), quint32(rep));
    return 1 + (2 * u - 1) * 0.06;
}

QString FmYeastLab::key(int i, int rep) const
{
    const FmFlask& f = flasks[size_t(i)];
    QStringList steps;
    for (const FmTempStep& s : f.steps)
        steps << QString::number(s.at, 'f', 3) + QLatin1Char(':') + QString::number(s.temp);
    return QStringList{QString::number(i),
                       QString::number(rep),
                       QString::number(run),
                       QString::number(int(f.yeast)),
                       QString::number(int(f.sugar)),
                       QString::number(int(f.air)),
                       steps.join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}

const FmCurve& FmYeastLab::curve(int i, int rep) const
{
    const QString k = key(i, rep);
    const auto found = m_curves.find(k);
    if (found != m_curves.end())
        return found->second;
    if (m_curves.size() > 200)
        m_curves.clear();
    return m_curves.emplace(k, fmGasCurve(flasks[size_t(i)], repMult(i, rep))).first->second;
}

FmThermosLab::FmThermosLab()
{
    jars[0] = FmJar{true, true, true};
    jars[1] = FmJar{false, true, true};
    jars[2] = FmJar{true, true, false};
    jars[3] = FmJar{false, false, true};
}

std::vector<FmJarFactor> FmThermosLab::pairFactors() const
{
    if (pair.size() != 2)
        return {};
    return fmJarDiff(jars[size_t(pair[0])], jars[size_t(pair[1])]);
}

QStringList FmThermosLab::pairDiff() const
{
    return wordsOf(pairFactors());
}

FmYogurtLab::FmYogurtLab()
{
    milks[0] = FmMilk{true, 42};
    milks[1] = FmMilk{true, 20};
    milks[2] = FmMilk{true, 4};
    milks[3] = FmMilk{true, 80};
}

std::vector<FmMilkFactor> FmYogurtLab::pairFactors() const
{
    if (pair.size() != 2)
        return {};
    return fmMilkDiff(milks[size_t(pair[0])], milks[size_t(pair[1])]);
}

QStringList FmYogurtLab::pairDiff() const
{
    return wordsOf(pairFactors());
}

FmDoughLab::FmDoughLab()
{
    pair = {0, 2};
    doughs[0] = FmDough{true, 35};
    doughs[1] = FmDough{true, 20};
    doughs[2] = FmDough{false, 35};
    doughs[3] = FmDough{true, 60};
}

std::vector<FmDoughFactor> FmDoughLab::pairFactors() const
{
    if (pair.size() != 2)
        return {};
    return fmDoughDiff(doughs[size_t(pair[0])], doughs[size_t(pair[1])]);
}

QStringList FmDoughLab::pairDiff() const
{
    return wordsOf(pairFactors());
}

}  // namespace zirvel::fm
