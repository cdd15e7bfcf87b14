#include "app/features/simulators/sims/exercise/model/ex_lab.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

namespace {

ExRun freshLabRun(ExPerson person)
{
    return ExRun(ExActivity::fast, 240, person);
}

}  // namespace

ExPulseLab::ExPulseLab(ExPerson person_) : person(person_), run(freshLabRun(person_)) {}

void ExPulseLab::advance(double dt)
{
    if (!(dt > 0))
        return;
    clock += dt;
    const double h = run.hr;
    if (counting && ran) {
        double left = dt;
        while (left > 0) {
            const double bit = std::min(left, 1.0);
            left -= bit;
            _stepFraction += bit;
            while (_stepFraction >= 1) {
                _stepFraction -= 1;
                run.step();
            }
        }
    }
    const bool inWindow = counting && countTime < 15;
    beatPhase += h * dt / 60;
    while (beatPhase >= 1) {
        beatPhase -= 1;
        beatTimes.push_back(clock);
        if (inWindow)
            beats += 1;
    }
    std::erase_if(beatTimes, [this](double t) { return t < clock - 4; });
    if (counting) {
        countTime += dt;
        if (countTime >= 15.5)
            finish(true);
    }
}

void ExPulseLab::tap()
{
    if (counting)
        taps += 1;
}

void ExPulseLab::startCount()
{
    if (counting || (ran && minute >= kExLabMinutes))
        return;
    if (ran)
        seekMinute(minute);
    counting = true;
    countTime = 0;
    taps = 0;
    beats = 0;
}

void ExPulseLab::autoCount()
{
    if (counting || (ran && minute > 8))
        return;
    if (ran)
        seekMinute(minute);
    double sum = 0;
    for (int i = 0; i < 15; ++i) {
        sum += run.hr;
        if (ran)
            run.step();
    }
    const int n = exRound(sum / 15 * 15 / 60);
    taps = n;
    beats = n;
    finish(false);
}

void ExPulseLab::doRun()
{
    if (!canRun())
        return;
    run = freshLabRun(person);
    run.start();
    while (run.phase == ExPhase::exercise)
        run.step();
    ran = true;
    minute = 0;
    counting = false;
}

void ExPulseLab::reset()
{
    run = freshLabRun(person);
    restCounts.clear();
    afterCounts.clear();
    ran = false;
    minute = 0;
    counting = false;
    lastCount.reset();
}

bool ExPulseLab::canRun() const
{
    return !ran && std::any_of(restCounts.begin(), restCounts.end(),
                               [](const ExCount& c) { return c.accurate(); });
}

std::optional<int> ExPulseLab::restBpm() const
{
    double sum = 0;
    int n = 0;
    for (const ExCount& c : restCounts) {
        if (c.accurate()) {
            sum += c.counted * 4;
            ++n;
        }
    }
    if (n == 0)
        return std::nullopt;
    return exRound(sum / n);
}

std::optional<int> ExPulseLab::recoveredMinute() const
{
    const std::optional<int> rest = restBpm();
    if (!rest)
        return std::nullopt;
    for (const auto& [k, count] : afterCounts) {
        if (k >= 1 && count.counted * 4 <= *rest + 4)
            return k;
    }
    return std::nullopt;
}

bool ExPulseLab::handAfter() const
{
    return std::any_of(afterCounts.begin(), afterCounts.end(),
                       [](const auto& entry) { return entry.second.byHand; });
}

void ExPulseLab::finish(bool byHand)
{
    counting = false;
    const ExCount count{taps, beats, byHand};
    lastCount = count;
    if (!count.accurate())
        return;
    if (ran) {
        afterCounts[minute] = count;
        minute += 1;
    } else {
        restCounts.push_back(count);
        if (restCounts.size() > 3)
            restCounts.erase(restCounts.begin());
    }
}

void ExPulseLab::seekMinute(int k)
{
    const double target = run.stopAt.value_or(0) + 60.0 * k - 0.000000001;
    while (run.time < target && run.phase != ExPhase::done)
        run.step();
}

void ExCell::advance(double dt)
{
    if (!(dt > 0))
        return;
    time += dt;
    if (working) {
        while (time >= nextGlucose) {
            breakGlucose();
            nextGlucose += 0.9;
        }
    } else if (lactic > 0 && o2 >= 0.5) {
        clearCarry += dt;
        while (clearCarry >= 0.35 && lactic > 0) {
            clearCarry -= 0.35;
            lactic -= 1;
            cleared += 1;
        }
    } else {
        clearCarry = 0;
    }
    std::erase_if(events, [this](const ExCellEvent& e) { return time - e.time > 2.2; });
}

ExFate ExCell::breakGlucose()
{
    o2Carry += o2;
    ExFate fate = ExFate::aerobic;
    if (o2Carry >= 0.999999999) {
        o2Carry -= 1;
        aerobicCount += 1;
        atp += kExAtpAerobic;
    } else {
        fate = ExFate::anaerobic;
        anaerobicCount += 1;
        atp += kExAtpAnaerobic;
        lactic += 2;
        peakLactic = std::max(peakLactic, lactic);
    }
    events.push_back(ExCellEvent{time, fate});
    return fate;
}

void ExCell::setWorking(bool on)
{
    if (on == working)
        return;
    working = on;
    nextGlucose = time + 0.2;
}

void ExCell::reset()
{
    working = false;
    time = 0;
    nextGlucose = 0.2;
    o2Carry = 0;
    clearCarry = 0;
    aerobicCount = 0;
    anaerobicCount = 0;
    atp = 0;
    lactic = 0;
    peakLactic = 0;
    cleared = 0;
    events.clear();
}

}  // namespace zirvel::exercise
