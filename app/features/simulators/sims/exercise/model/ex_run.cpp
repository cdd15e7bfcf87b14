#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

namespace {

constexpr ExProfile kTrained{50, 10, 2.2, 12, 2.2, 185, 100, 62};
constexpr ExProfile kUntrained{70, 7, 1.6, 14, 3.0, 190, 70, 70};

double approach(double value, double target, double tau)
{
    return value + (target - value) * (1 - std::exp(-1 / tau));
}

}  // namespace

double exDemand(ExActivity activity)
{
    switch (activity) {
    case ExActivity::rest:
        return 1;
    case ExActivity::walk:
        return 3;
    case ExActivity::jog:
        return 6;
    case ExActivity::fast:
        return 9;
    case ExActivity::sprint:
        break;
    }
    return 18;
}

const ExProfile& exProfile(ExPerson person)
{
    return person == ExPerson::trained ? kTrained : kUntrained;
}

int exRound(double value)
{
    return static_cast<int>(std::round(value));
}

ExRun::ExRun(ExActivity activity_, int duration_, ExPerson person_)
    : person(person_), activity(activity_), duration(duration_), hr(exProfile(person_).restHr)
{
}

void ExRun::start()
{
    if (phase != ExPhase::ready)
        return;
    phase = ExPhase::exercise;
    fileSample();
}

void ExRun::stopNow()
{
    if (phase != ExPhase::exercise)
        return;
    phase = ExPhase::recovery;
    stopAt = time;
}

void ExRun::step()
{
    if (phase != ExPhase::exercise && phase != ExPhase::recovery)
        return;
    const ExProfile& p = profile();
    const double d = exDemand(phase == ExPhase::exercise ? activity : ExActivity::rest);
    demand = d;

    const double debt = (kExPcFull - pcStore) + lactic;
    const double target =
        std::min(d + p.repayMax * (1 - std::exp(-debt / (40 * p.repayMax))), p.aerobicMax);
    aerobicRate = approach(aerobicRate, target, 30);

    const double surplus = std::max(aerobicRate - d, 0.0);
    const double deficit = std::max(d - aerobicRate, 0.0);
    const double oldLactic = lactic;
    pcRate = std::min({deficit, 12.0, pcStore});
    pcStore = std::max(pcStore - pcRate, 0.0);
    anaerobicRate = deficit - pcRate;
    const double refill = std::min(surplus, kExPcFull - pcStore);
    pcStore += refill;
    lactic = std::max(oldLactic + anaerobicRate - (surplus - refill), 0.0);
    if (lactic < 0.000001)
        lactic = 0;
    if (kExPcFull - pcStore < 0.000001)
        pcStore = kExPcFull;
    // The peaks never pass the limit the exhaustion below holds lactic acid to.
    peakLactic = std::max(peakLactic, std::min(lactic, kExLacticLimit));
    peakDebt = std::max(peakDebt, kExPcFull - pcStore + std::min(lactic, kExLacticLimit));

    const double v = std::max(aerobicRate - 1, 0.0);
    const double hrTarget = std::min(p.maxHr, p.restHr + p.hrPerUnit * v + 3 * anaerobicRate);
    const double brTarget = std::min(46.0, 15 + p.brPerUnit * v + anaerobicRate);
    const double tidalTarget = std::min(1.6, 0.5 + 0.1 * v + 0.03 * anaerobicRate);
    hr = approach(hr, hrTarget, hrTarget >= hr ? 15 : p.hrFallTau);
    br = approach(br, brTarget, brTarget >= br ? 12 : 30);
    tidal = approach(tidal, tidalTarget, 12);
    const double sweatTarget = std::clamp((aerobicRate + 0.5 * anaerobicRate - 2) / 6, 0.0, 1.0);
    sweat = approach(sweat, sweatTarget, 90);

    time += 1;

    if (phase == ExPhase::exercise) {
        if (lactic >= kExLacticLimit) {
            lactic = kExLacticLimit;
            exhausted = true;
            stopNow();
        } else if (time >= duration - 0.000000001) {
            stopNow();
        }
    } else {
        const double since = time - *stopAt;
        if (!hrAfter2 && since >= 119.999999999) {
            hrAfter2 = hr;
            brAfter2 = br;
        }
        if (!recoveredAt && since >= 20 && hr <= p.restHr + 2 && br <= 15.5)
            recoveredAt = time;
        const double end = recoveredAt ? *recoveredAt + 30 : *stopAt + 1200;
        const bool settled = hr <= p.restHr + 0.5 || since >= 1200;
        if (time >= end && settled && (hrAfter2 || since >= 120))
            phase = ExPhase::done;
    }

    const double rem = std::fmod(time, 5.0);
    if (rem < 0.000001 || 5.0 - rem < 0.000001 || phase == ExPhase::done)
        fileSample();
}

ExShares ExRun::shares() const
{
    const double d = demand > 0 ? demand : 1;
    ExShares s;
    s.pc = std::clamp(pcRate / d, 0.0, 1.0);
    s.anaerobic = std::clamp(anaerobicRate / d, 0.0, 1.0);
    s.aerobic = std::clamp(1 - s.pc - s.anaerobic, 0.0, 1.0);
    return s;
}

int ExRun::hrShown() const
{
    return exRound(hr);
}

int ExRun::brShown() const
{
    return exRound(br);
}

double ExRun::cardiacOutput() const
{
    return exCardiacOutput(person, hr);
}

ExTrial ExRun::trial() const
{
    return ExTrial{person, activity, stopAt.value_or(time), lacticPct(), exhausted};
}

void ExRun::fileSample()
{
    const ExShares s = shares();
    samples.push_back(ExSample{time, hr, br, lacticPct(), s.pc, s.anaerobic, s.aerobic});
}

double exCardiacOutput(ExPerson person, double heartRate)
{
    double sv = 0;
    if (person == ExPerson::trained)
        sv = heartRate <= 60 ? 100 : std::min(100 + (heartRate - 60) * 50 / 80, 150.0);
    else
        sv = heartRate <= 80 ? 70 : std::min(70 + (heartRate - 80) * 50 / 80, 120.0);
    return heartRate * sv / 1000;
}

}  // namespace zirvel::exercise
