#include "app/features/simulators/sims/lungs/model/ln_spiro.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::lungs {

namespace {

constexpr double kSpiroSlice = 0.02;
constexpr double kSampleEvery = 0.049999999;
// A level within 0.02 L of the top or the bottom counts as reached; a mark within 0.06 L.
constexpr double kReachTolerance = 0.02;
constexpr double kMarkTolerance = 0.06;

}  // namespace

QString lnPersonName(LnPerson person)
{
    return person == LnPerson::female ? bioSay("Эмэгтэй") : bioSay("Эрэгтэй");
}

QString lnScenarioName(LnScenario scenario)
{
    return scenario == LnScenario::rest ? bioSay("Тайван") : bioSay("Дасгалын дараа");
}

LnVolumes lnVolumesOf(LnPerson person)
{
    if (person == LnPerson::female)
        return LnVolumes{0.5, 1.9, 0.7, 1.1};
    return LnVolumes{0.5, 3.3, 1.0, 1.2};
}

double lnRate(LnScenario scenario)
{
    return scenario == LnScenario::rest ? 15 : 30;
}

double lnDepth(LnScenario scenario)
{
    return scenario == LnScenario::rest ? 0.5 : 1.0;
}

LnSpiro::LnSpiro()
{
    reset();
}

void LnSpiro::reset()
{
    const double frc = vol().resting();
    time = 0;
    volume = frc;
    segment = LnSeg::tidalOut;
    segStart = 0;
    segDuration = 0.01;
    segFrom = segTo = frc;
    deepPending = fullOutPending = false;
    m_samples.clear();
    m_samples.push_back(LnSample{0, frc});
    m_extremes.stale = true;
    markTop.reset();
    markBottom.reset();
    minutes.clear();
    breathCount = 0;
    countScenario.reset();
    breathStart.reset();
}

void LnSpiro::setPerson(LnPerson p)
{
    if (p == person)
        return;
    person = p;
    reset();
}

void LnSpiro::setScenario(LnScenario s)
{
    scenario = s;
    breathCount = 0;
    countScenario.reset();
}

bool LnSpiro::deepBreath()
{
    deepPending = true;
    return true;
}

bool LnSpiro::fullOut()
{
    fullOutPending = true;
    return true;
}

void LnSpiro::clearMarks()
{
    markTop.reset();
    markBottom.reset();
}

void LnSpiro::start(LnSeg seg, double duration, double to)
{
    segment = seg;
    segStart = time;
    segDuration = duration;
    segFrom = volume;
    segTo = to;
    segScenario = scenario;
}

void LnSpiro::maneuverStarted()
{
    breathCount = 0;
    countScenario.reset();
    breathStart.reset();
}

void LnSpiro::afterOut()
{
    const LnVolumes v = vol();
    if (deepPending) {
        deepPending = false;
        maneuverStarted();
        start(LnSeg::deepIn, 2.5, v.total());
    } else if (fullOutPending) {
        fullOutPending = false;
        maneuverStarted();
        start(LnSeg::fullOut, 3, v.residual);
    } else {
        breathStart = time;
        breathScenario = scenario;
        start(LnSeg::tidalIn, 60 / lnRate(scenario) / 2, v.resting() + lnDepth(scenario));
    }
}

void LnSpiro::next()
{
    const LnVolumes v = vol();
    switch (segment) {
    case LnSeg::tidalIn:
        if (deepPending) {
            deepPending = false;
            maneuverStarted();
            start(LnSeg::deepIn, 2, v.total());
        } else if (fullOutPending) {
            fullOutPending = false;
            maneuverStarted();
            start(LnSeg::fullOut, 3.5, v.residual);
        } else {
            const LnScenario paced = breathScenario.value_or(scenario);
            start(LnSeg::tidalOut, 60 / lnRate(paced) / 2, v.resting());
        }
        return;
    case LnSeg::tidalOut:
        endBreath();
        afterOut();
        return;
    case LnSeg::deepIn:
        start(LnSeg::holdTop, 0.6, v.total());
        return;
    case LnSeg::holdTop:
        if (fullOutPending) {
            fullOutPending = false;
            start(LnSeg::fullOut, 4, v.residual);
        } else {
            deepPending = false;
            start(LnSeg::recover, 2.5, v.resting());
        }
        return;
    case LnSeg::fullOut:
        start(LnSeg::holdBottom, 0.5, v.residual);
        return;
    case LnSeg::holdBottom:
        fullOutPending = false;
        start(LnSeg::recover, 2, v.resting());
        return;
    case LnSeg::recover:
        afterOut();
        return;
    }
}

void LnSpiro::endBreath()
{
    const std::optional<double> began = breathStart;
    const std::optional<LnScenario> of = breathScenario;
    breathStart.reset();
    if (!began || !of || *of != segScenario) {
        breathCount = 0;
        return;
    }
    if (of != countScenario) {
        countScenario = of;
        breathCount = 0;
    }
    ++breathCount;
    if (breathCount <= 1)
        return;
    minutes[*of] = LnMinute{time - *began, lnDepth(*of)};
}

int LnSpiro::ordinaryBreathsLeft() const
{
    if (minutes.contains(scenario))
        return 0;
    const int counted = countScenario == scenario ? std::clamp(breathCount, 0, 1) : 0;
    return 2 - counted;
}

void LnSpiro::advance(double dt)
{
    while (dt > 1e-9) {
        const double h = std::min(dt, kSpiroSlice);
        time += h;
        for (int turns = 0; turns < 4 && time >= segStart + segDuration - 1e-9; ++turns) {
            const double end = segStart + segDuration;
            const double over = time - end;
            volume = segTo;
            time = end;
            next();
            time += over;
        }
        const double g = std::clamp((time - segStart) / segDuration, 0.0, 1.0);
        volume = segFrom + (segTo - segFrom) * (1 - std::cos(std::numbers::pi * g)) / 2;
        sampleClock += h;
        if (sampleClock >= kSampleEvery) {
            sampleClock = 0;
            sample();
        }
        dt -= h;
    }
}

void LnSpiro::sample()
{
    m_samples.push_back(LnSample{time, volume});
    while (!m_samples.empty() && m_samples.front().time < time - kWindowSeconds)
        m_samples.pop_front();
    m_extremes.stale = true;
}

std::size_t lnFirstSampleFrom(const LnRing<LnSample>& samples, double t)
{
    std::size_t lo = 0;
    std::size_t hi = samples.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (samples[mid].time < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::size_t LnSpiro::firstSampleFrom(double t) const
{
    return lnFirstSampleFrom(m_samples, t);
}

std::optional<double> LnSpiro::valueAt(double t) const
{
    if (m_samples.empty())
        return std::nullopt;
    if (t <= m_samples.front().time)
        return m_samples.front().volume;
    if (t >= m_samples.back().time)
        return m_samples.back().volume;
    std::size_t lo = 0;
    std::size_t hi = m_samples.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (t < m_samples[mid].time)
            hi = mid;
        else
            lo = mid;
    }
    const LnSample& a = m_samples[lo];
    const LnSample& b = m_samples[hi];
    const double f = (t - a.time) / std::max(b.time - a.time, 1e-9);
    return a.volume + (b.volume - a.volume) * f;
}

void LnSpiro::markAt(double t)
{
    const std::optional<double> v = valueAt(t);
    if (!v)
        return;
    if (!markTop)
        markTop = v;
    else if (!markBottom)
        markBottom = v;
    else if (std::abs(*v - *markTop) <= std::abs(*v - *markBottom))
        markTop = v;
    else
        markBottom = v;
    if (markTop && markBottom && *markTop < *markBottom)
        std::swap(markTop, markBottom);
}

const LnSpiro::Extremes& LnSpiro::extremes() const
{
    if (m_extremes.stale) {
        double most = m_samples[0].volume;
        double least = most;
        for (std::size_t i = 1; i < m_samples.size(); ++i) {
            most = std::max(most, m_samples[i].volume);
            least = std::min(least, m_samples[i].volume);
        }
        m_extremes = Extremes{false, most, least};
    }
    return m_extremes;
}

double LnSpiro::maxSeen() const
{
    return m_samples.empty() ? volume : extremes().most;
}

double LnSpiro::minSeen() const
{
    return m_samples.empty() ? volume : extremes().least;
}

bool LnSpiro::reachedTop() const
{
    return maxSeen() >= vol().total() - kReachTolerance;
}

bool LnSpiro::reachedBottom() const
{
    return minSeen() <= vol().residual + kReachTolerance;
}

bool LnSpiro::vitalMeasured() const
{
    if (!markTop || !markBottom)
        return false;
    const LnVolumes v = vol();
    return std::abs(*markTop - v.total()) <= kMarkTolerance && std::abs(*markBottom - v.residual) <= kMarkTolerance;
}

QString lnNum(int digits, double x)
{
    return bioNum(x, digits);
}

QString lnShort(double x)
{
    const double whole = std::round(x);
    if (std::abs(x - whole) < 1e-6)
        return bioNum(whole, 0);
    QString text = lnNum(2, x);
    if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QStringList lnMinuteSteps(const LnMinute& minute)
{
    const double p = minute.period;
    const double t = minute.tidal;
    const double n = 60 / p;
    return {
        bioSayArgs("Нэг долгион {0} с: 60 ÷ {1} = {2} удаа", {lnShort(p), lnShort(p), lnShort(n)}),
        bioSayArgs("Нэг амьсгал: {0} л", {lnNum(1, t)}),
        bioSayArgs("{0} × {1} = {2} л/мин", {lnNum(1, t), lnShort(n), lnShort(t * n)}),
        bioSayArgs("Цулцанд: ({0} − {3}) × {1} = {2} л/мин",
                   {lnNum(1, t), lnShort(n), lnShort(minute.alveolar()), lnNum(2, kLnDeadSpaceL)}),
    };
}

}  // namespace zirvel::lungs
