#include "app/features/simulators/sims/neuron/model/ne_lab.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::neuron {

namespace {

using namespace bio_names;

constexpr std::array<double, 9> kApT = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.3, 1.6, 2.0};
constexpr std::array<double, 9> kApV = {-55, -20, 20, 35, 10, -30, -70, -78, -75};

std::vector<double> tangents()
{
    // Monotone cubic Hermite tangents (Fritsch–Carlson).
    std::array<double, 8> d{};
    for (int i = 0; i < 8; ++i)
        d[i] = (kApV[i + 1] - kApV[i]) / (kApT[i + 1] - kApT[i]);
    std::vector<double> m(9);
    m[0] = d[0];
    m[8] = d[7];
    for (int i = 1; i < 8; ++i)
        m[i] = d[i - 1] * d[i] > 0 ? (d[i - 1] + d[i]) / 2 : 0;
    for (int i = 0; i < 8; ++i) {
        if (d[i] == 0) {
            m[i] = m[i + 1] = 0;
            continue;
        }
        const double a = m[i] / d[i];
        const double b = m[i + 1] / d[i];
        const double s = a * a + b * b;
        if (s > 9) {
            m[i] = 3 * a * d[i] / std::sqrt(s);
            m[i + 1] = 3 * b * d[i] / std::sqrt(s);
        }
    }
    return m;
}

constexpr double kFireAt = kNeThreshold - 0.000001;
constexpr double kEndAt = kNeSweepMs - 1e-9;
constexpr double kTraceGap = 0.019999999;

}  // namespace

double neSodiumEquilibrium()
{
    constexpr double R = 8.314462618;   // J/(mol·K)
    constexpr double F = 96485.33212;   // C/mol
    constexpr double T = 310.15;        // 37 °C
    return 1000 * R * T / F * std::log(145.0 / 15.0);
}

const std::vector<double>& neApTangents()
{
    static const std::vector<double> m = tangents();
    return m;
}

double neApAt(double t)
{
    if (t <= 0)
        return kApV.front();
    if (t >= kApT.back())
        return kApV.back();
    const std::vector<double>& m = neApTangents();
    int i = 0;
    while (i < 7 && t > kApT[std::size_t(i + 1)])
        ++i;
    const double h = kApT[i + 1] - kApT[i];
    const double u = (t - kApT[i]) / h;
    const double u2 = u * u;
    const double u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * kApV[i] + (u3 - 2 * u2 + u) * h * m[std::size_t(i)]
           + (-2 * u3 + 3 * u2) * kApV[i + 1] + (u3 - u2) * h * m[std::size_t(i + 1)];
}

// ---- Stimulus and sweep ----

double NeStim::at(double x) const
{
    if (ignored)
        return 0;
    const double tau = x - t;
    const double plateau = longStim ? kNeLongMs : kNeRampMs;
    if (tau <= 0)
        return 0;
    if (tau < kNeRampMs)
        return strength * tau / kNeRampMs;
    if (tau <= plateau)
        return strength;
    return strength * std::exp(-(tau - plateau) / kNeDecayMs);
}

NeSweep::NeSweep()
{
    trace.reserve(760);
    for (int i = 0; i <= 50; ++i)
        trace.emplace_back(i / 50.0, kNeRest);
}

NeStim NeSweep::addStim(bool isLong, double mV)
{
    NeStim s;
    s.t = t;
    s.strength = mV;
    s.longStim = isLong;
    s.ignored = lastSpike && t < *lastSpike + kNeRefractoryMs;
    stims.push_back(s);
    return s;
}

double NeSweep::stimSum(double x) const
{
    double sum = 0;
    for (const NeStim& s : stims)
        sum += s.at(x);
    return sum;
}

int NeSweep::ignoredCount() const
{
    return int(std::count_if(stims.begin(), stims.end(), [](const NeStim& s) { return s.ignored; }));
}

int NeSweep::ignoredStrong() const
{
    return int(std::count_if(stims.begin(), stims.end(),
                             [](const NeStim& s) { return s.ignored && s.strength >= 15; }));
}

bool NeSweep::longActive() const
{
    return std::any_of(stims.begin(), stims.end(), [&](const NeStim& s) {
        return s.longStim && !s.ignored && t - s.t < kNeLongMs;
    });
}

double NeSweep::naOpen() const
{
    if (!lastSpike)
        return 0;
    const double d = t - *lastSpike;
    if (d < 0 || d >= 0.6)
        return 0;
    return std::min(d / 0.05, 1.0);
}

double NeSweep::kOpen() const
{
    if (!lastSpike)
        return 0;
    const double d = t - *lastSpike;
    if (d < 0.55 || d >= 1.8)
        return 0;
    if (d < 0.6)
        return (d - 0.55) / 0.05;
    if (d > 1.7)
        return (1.8 - d) / 0.1;
    return 1;
}

void NeSweep::advance(NeIons& ions, double dtMs)
{
    double remaining = dtMs;
    while (remaining > 1e-9 && !done) {
        const double step = std::min(remaining, kNeMaxStepMs);
        stepTo(ions, t + step);
        remaining -= step;
    }
}

void NeSweep::stepTo(NeIons& ions, double target)
{
    // A ramp's end is where a short stimulus peaks, so it is an event of its own: an exact
    // +15 mV reaches the threshold there and nowhere else.
    std::vector<double> events;
    for (const NeStim& s : stims) {
        const double end = s.t + kNeRampMs;
        if (!s.ignored && end > t && end < target)
            events.push_back(end);
    }
    std::sort(events.begin(), events.end());
    events.push_back(target);

    const double cap = neSodiumEquilibrium();
    for (double x : events) {
        const double before = t;
        t = x;
        if (lastSpike && x >= *lastSpike + kNeRefractoryMs
            && recoveryFrom < *lastSpike + kNeRefractoryMs) {
            recoveryFrom = *lastSpike + kNeRefractoryMs;
            recovery = (neApAt(kNeRefractoryMs) - kNeRest) - stimSum(recoveryFrom);
        }
        if (!lastSpike || x >= *lastSpike + kNeRefractoryMs) {
            v = std::min(freeV(x), cap);
            maxV = std::max(maxV, v);
            if (v >= kFireAt) {
                if (ions.canFire())
                    fire(ions, crossing(before, x));
                else
                    blocked = true;
            }
        } else {
            v = neApAt(x - *lastSpike);
        }
    }
    moveIons(ions);
    if (trace.empty() || t >= trace.back().first + kTraceGap || t >= kNeSweepMs)
        trace.emplace_back(t, v);

    if (t >= kEndAt) {
        for (const std::vector<int>* movers : {&naMovers, &kMovers}) {
            for (int id : *movers) {
                const NeIon& ion = ions.ion(id);
                if (ion.transit && !ion.transit->pump)
                    ions.drive(id, 1);
            }
        }
        done = true;
        return;
    }
    if (t >= 5 && !windowOpen() && !longActive() && t - lastStimT() >= 2 && std::abs(v - kNeRest) < 0.3
        && !moversMoving(ions))
        done = true;
}

double NeSweep::freeV(double x) const
{
    return kNeRest + stimSum(x) + recovery * std::exp(-(x - recoveryFrom) / kNeDecayMs);
}

double NeSweep::crossing(double from, double to) const
{
    // Where the voltage reached the threshold within the step, so a spike starts at the same
    // membrane time whatever the frame rate cut the steps into.
    double lo = lastSpike ? std::max(from, *lastSpike + kNeRefractoryMs) : from;
    double hi = to;
    if (lo >= hi || freeV(lo) >= kFireAt)
        return hi;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (freeV(mid) >= kFireAt ? hi : lo) = mid;
    }
    return hi;
}

void NeSweep::fire(NeIons& ions, double at)
{
    lastSpike = at;
    spikes.push_back(at);
    v = neApAt(t - at);
    auto [na, k] = ions.startSpike();
    naMovers = std::move(na);
    kMovers = std::move(k);
    kStarted = false;
}

bool NeSweep::moversMoving(const NeIons& ions) const
{
    for (const std::vector<int>* movers : {&naMovers, &kMovers}) {
        for (int id : *movers) {
            const NeIon& ion = ions.ion(id);
            if (ion.transit && !ion.transit->pump)
                return true;
        }
    }
    return false;
}

void NeSweep::moveIons(NeIons& ions)
{
    if (!lastSpike)
        return;
    const double d = t - *lastSpike;
    // Only the spike's own crossings: an ion that has arrived may already ride the pump.
    const auto spikeTransit = [&](int id) {
        const NeIon& ion = ions.ion(id);
        return ion.transit && !ion.transit->pump;
    };
    for (std::size_t i = 0; i < naMovers.size(); ++i) {
        if (spikeTransit(naMovers[i]))
            ions.drive(naMovers[i], (d - 0.05 * double(i)) / 0.5);
    }
    if (!kStarted && d >= 0.6) {
        for (std::size_t i = 0; i < kMovers.size(); ++i) {
            const NeIon& ion = ions.ion(kMovers[i]);
            if (!ion.transit && ion.side == NeSide::inside)
                ions.start(kMovers[i], kNeKChannels[i % 2]);
        }
        kStarted = true;
    }
    if (kStarted) {
        for (std::size_t i = 0; i < kMovers.size(); ++i) {
            if (spikeTransit(kMovers[i]))
                ions.drive(kMovers[i], (d - (0.6 + 0.1 * double(i))) / 0.9);
        }
    }
}

// ---- Lab ----

void NeLab::setStrength(double mV)
{
    strength = std::clamp(std::round(mV / 5) * 5, 5.0, 40.0);
}

void NeLab::setPump(bool on)
{
    if (on == pumpOn)
        return;
    pumpOn = on;
    if (!on)
        pumpStopped = true;
}

NeStimResult NeLab::stimulate()
{
    if (!sweep || sweep->done) {
        if (sweep)
            prevSweep = std::move(sweep);
        sweep.emplace();
        sweep->addStim(longStim, strength);
        return NeStimResult::started;
    }
    return sweep->addStim(longStim, strength).ignored ? NeStimResult::ignored : NeStimResult::added;
}

double NeLab::v() const
{
    return sweepRunning() ? sweep->v : kNeRest;
}

void NeLab::advance(double dtSeconds)
{
    if (sweepRunning()) {
        const std::size_t before = sweep->spikes.size();
        sweep->advance(ions, dtSeconds / kNeSecondsPerMs);
        const std::size_t grew = sweep->spikes.size() - before;
        if (grew > 0 && !pumpOn)
            spikesWhilePumpOff += int(grew);
        if (sweep->done)
            record(*sweep);
    }
    advancePump(dtSeconds);
}

void NeLab::advancePump(double dtSeconds)
{
    if (!pumpCycle) {
        const bool enough = ions.count(NeIonKind::na, NeSide::inside) >= 3
                            && ions.count(NeIonKind::k, NeSide::outside) >= 3
                            && ions.freeIons(NeIonKind::na, NeSide::inside).size() >= 3
                            && ions.freeIons(NeIonKind::k, NeSide::outside).size() >= 2;
        if (!pumpOn || !enough)
            return;
        NePumpCycle c;
        c.naIons = ions.nearest(NeIonKind::na, NeSide::inside, 3, kNePumpX);
        c.kIons = ions.nearest(NeIonKind::k, NeSide::outside, 2, kNePumpX);
        for (int id : c.naIons)
            ions.start(id, kNePumpX, true);
        pumpCycle = c;
    }
    NePumpCycle& c = *pumpCycle;
    const bool passed = c.progress >= 0.3;
    c.progress = std::min(c.progress + dtSeconds / kNePumpSeconds, 1.0);
    const double p = c.progress;
    if (!passed && p >= 0.3) {
        ++pumpCycles;
        if (pumpStopped)
            ++cyclesAfterStop;
    }
    for (int id : c.naIons)
        ions.drive(id, p / 0.65);
    if (p >= 0.55 && !c.kStarted) {
        for (int id : c.kIons)
            ions.start(id, kNePumpX, true);
        c.kStarted = true;
    }
    if (c.kStarted) {
        for (int id : c.kIons)
            ions.drive(id, (p - 0.55) / (1 - 0.55));
    }
    if (p >= 1)
        pumpCycle.reset();
}

void NeLab::record(const NeSweep& s)
{
    NeTrial trial;
    if (!s.stims.empty()) {
        trial.longStim = s.stims.front().longStim;
        trial.strength = s.stims.front().strength;
    }
    trial.spikes = int(s.spikes.size());
    trial.peak = s.peak();
    trial.ignored = s.ignoredCount();
    trial.ignoredStrong = s.ignoredStrong();
    trial.blocked = s.blocked;
    trials.push_back(trial);
    if (int(trials.size()) > kNeTrialsKept)
        trials.erase(trials.begin());
    taskLog.push_back(trial);
}

NePhase NeLab::phase() const
{
    if (sweepRunning()) {
        const NeSweep& s = *sweep;
        if (s.lastSpike) {
            const double d = s.t - *s.lastSpike;
            if (d < 0.6)
                return NePhase::naIn;
            if (d < 1.8)
                return NePhase::kOut;
            if (d < 2.0)
                return NePhase::refractory;
        }
        if (s.v > -69) {
            if (s.blocked)
                return NePhase::blocked;
            if (s.longActive())
                return NePhase::rising;
            return s.t - s.lastStimT() > 0.2 ? NePhase::sub : NePhase::rising;
        }
    }
    if (pumpCycle)
        return NePhase::pump;
    if (sweep && sweep->done && sweep->blocked && sweep->spikes.empty() && !ions.canFire())
        return NePhase::blocked;
    return NePhase::rest;
}

// ---- Tasks ----

void NeLab::resetTaskLog()
{
    taskLog.clear();
    spikesWhilePumpOff = 0;
    cyclesAfterStop = 0;
    pumpStopped = !pumpOn;
}

void NeLab::setupTask(NeTask task)
{
    resetTaskLog();
    switch (task) {
    case NeTask::weak:
        longStim = false;
        strength = 10;
        break;
    case NeTask::spike:
    case NeTask::refractory:
        longStim = false;
        break;
    case NeTask::allOrNone:
        break;
    case NeTask::pump:
        longStim = false;
        if (strength < 15)
            strength = 20;
        break;
    }
}

BioTaskCheck NeLab::check(NeTask task) const
{
    const NeTrial* latest = taskLog.empty() ? nullptr : &taskLog.back();
    const auto any = [&](auto pred) { return std::any_of(taskLog.begin(), taskLog.end(), pred); };
    const auto hint = [](const char* text) { return BioTaskCheck{false, bioText(src(text))}; };
    switch (task) {
    case NeTask::weak:
        if (any([](const NeTrial& t) {
                return !t.longStim && t.strength < 15 && t.spikes == 0 && t.ignored == 0;
            }))
            return kBioTaskMet;
        if (longStim)
            return hint("«Богино» цочрол сонго.");
        if (strength >= 15)
            return hint("Хүч босгоос сул байх ёстой — +10 мВ болго.");
        return kBioTaskNotYet;
    case NeTask::spike:
        if (any([](const NeTrial& t) { return !t.longStim && t.spikes >= 1; }))
            return kBioTaskMet;
        if (latest && latest->spikes == 0 && !latest->blocked)
            return hint("Хүчдэл босгод хүрсэнгүй — хүчийг +20 мВ болго.");
        if (latest && latest->blocked)
            return hint("Шахуургыг ажиллуулж ионыг буцаа.");
        return kBioTaskNotYet;
    case NeTask::refractory:
        if (any([](const NeTrial& t) { return t.spikes >= 1 && t.ignoredStrong >= 1; }))
            return kBioTaskMet;
        if (strength < 15)
            return hint("Хүч босгод хүрэх ёстой — +20 мВ болго.");
        if (latest && !latest->longStim && latest->spikes >= 2)
            return hint("Хоёр дахь цочрол хожуу ирлээ — рефрактер үе дууссан байв. Илүү хурдан дар.");
        if (latest && latest->spikes == 1 && latest->ignored == 0)
            return hint("Импульс гармагц шууд дахин «Цочроох» дар.");
        return kBioTaskNotYet;
    case NeTask::allOrNone: {
        std::vector<const NeTrial*> longSpiking;
        for (const NeTrial& t : taskLog) {
            if (t.longStim && t.spikes >= 1)
                longSpiking.push_back(&t);
        }
        for (const NeTrial* a : longSpiking) {
            for (const NeTrial* b : longSpiking) {
                if (a->strength < b->strength && a->spikes < b->spikes && std::abs(a->peak - b->peak) < 0.5)
                    return kBioTaskMet;
            }
        }
        if (!longStim)
            return hint("«Удаан, 10 мс» цочрол сонго.");
        if (strength < 15)
            return hint("Хүч босгод хүрэх ёстой.");
        if (longSpiking.size() == 1)
            return hint("Одоо хүчийг өөрчлөөд дахин цочроо.");
        if (longSpiking.empty())
            return kBioTaskNotYet;
        return hint("Хүчний ялгааг ихэсгэ: +20 ба +40 мВ.");
    }
    case NeTask::pump:
        if (spikesWhilePumpOff >= 2 && pumpOn && cyclesAfterStop >= 1 && ions.restored() && !pumpCycle)
            return kBioTaskMet;
        if (spikesWhilePumpOff >= 2)
            return pumpOn ? hint("Шахуурга ионыг буцааж байна — хүлээгээрэй.")
                          : hint("Одоо шахуургыг ажиллуул.");
        if (pumpOn)
            return hint("Эхлээд шахуургыг зогсоо.");
        return {false, bioTextArgs(src("Шахуурга зогссон үед импульс үүсгэ: {0}/2."),
                                   {QString::number(spikesWhilePumpOff)})};
    }
    return kBioTaskNotYet;
}

std::optional<NeTask> neStartForSlug(const QString& slug)
{
    if (slug.endsWith(QLatin1String("-bosgo")))
        return NeTask::weak;
    if (slug.endsWith(QLatin1String("-refrakter")))
        return NeTask::refractory;
    if (slug.endsWith(QLatin1String("-davtamj")))
        return NeTask::allOrNone;
    if (slug.endsWith(QLatin1String("-shahuurga")))
        return NeTask::pump;
    return std::nullopt;
}

// ---- Texts ----

QString neTaskText(NeTask task)
{
    switch (task) {
    case NeTask::weak:
        return bioText(src("Тайван үед дотор тал −70 мВ, сөрөг цэнэгтэй. Хүчийг +10 мВ болгоод богино "
                           "цочрол өг: импульс үүсэх үү?"));
    case NeTask::spike:
        return bioText(src("Хүчийг +20 мВ болгож цочроо. Na⁺-ийн, K⁺-ийн сувгууд ямар дарааллаар "
                           "нээгдэхийг ажигла."));
    case NeTask::refractory:
        return bioText(src("Цочроогоод импульс гармагц дахин хурдан дар. Хоёр дахь цочрол юу хийх вэ?"));
    case NeTask::allOrNone:
        return bioText(src("«Удаан» цочролыг эхлээд +20 мВ, дараа нь +40 мВ хүчээр өг. Импульс томрох "
                           "уу, олшрох уу?"));
    case NeTask::pump:
        return bioText(src("Шахуургыг зогсоож 2 импульс үүсгэ, дараа нь ажиллуулж ионыг буцаа."));
    }
    return {};
}

QString neTaskSuccess(NeTask task)
{
    switch (task) {
    case NeTask::weak:
        return bioText(src("Босгод хүрээгүй цочрол алга болов — импульс үүссэнгүй."));
    case NeTask::spike:
        return bioText(src("Na⁺ дотогш орж хүчдэл +35 мВ хүрлээ, дараа нь K⁺ гадагш гарч хүчдэл буцаж "
                           "буурлаа."));
    case NeTask::refractory:
        return bioText(src("Рефрактер үед мембран дахин цочирсонгүй — хоёр дахь цочрол импульс "
                           "үүсгэсэнгүй."));
    case NeTask::allOrNone:
        return bioText(src("Импульс бүр ижил +35 мВ, харин хүчтэй цочрол илүү олон импульс өглөө — "
                           "«бүгд эсвэл юу ч үгүй»."));
    case NeTask::pump:
        return bioText(src("Шахуурга ГФА-ийн энергиэр 3 Na⁺-ийг гадагш, 2 K⁺-ийг дотогш шахаж ионы "
                           "байршлыг сэргээлээ."));
    }
    return {};
}

QString nePhaseText(NePhase phase)
{
    static const char* const names[] = {"Тайван үе", "Цочрол",       "Босгоос доош", "Na⁺ дотогш",
                                        "K⁺ гадагш", "Рефрактер үе", "Импульсгүй",   "Шахуурга"};
    return bioText(src(names[int(phase)]));
}

QString neTrialText(const NeTrial& trial)
{
    const QString head = bioTextArgs(src("{0} · +{1} мВ"),
                                     {bioText(trial.longStim ? src("Удаан, 10 мс") : src("Богино")),
                                      QString::number(std::lround(trial.strength))});
    if (trial.spikes == 0) {
        return trial.blocked ? bioTextArgs(src("{0} → импульс үүссэнгүй (Na⁺ тэнцэв)"), {head})
                             : bioTextArgs(src("{0} → импульсгүй"), {head});
    }
    QString text = bioTextCount(src("{1} → {0} импульс, оргил +{2} мВ"), trial.spikes,
                                {QString::number(trial.spikes), head, QString::number(std::lround(trial.peak))});
    if (trial.ignored > 0)
        text += bioTextCount(src("; {0} цочрол хариугүй"), trial.ignored);
    return text;
}

QString neVoltText(double mV)
{
    const long r = std::lround(mV);
    if (r > 0)
        return bioTextArgs(src("+{0} мВ"), {QString::number(r)});
    if (r < 0)
        return bioTextArgs(src("−{0} мВ"), {QString::number(-r)});
    return bioText(src("0 мВ"));
}

QString neIgnoredNotice()
{
    return bioText(src("Хариугүй — рефрактер үе"));
}

}  // namespace zirvel::neuron
