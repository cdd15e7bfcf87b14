#pragma once
// The action-potential lab: a patch of axon membrane with its Na⁺ and K⁺ ions, one sweep of at
// most 14 ms of membrane voltage after the learner's stimuli, the Na⁺/K⁺ pump, the record of each
// finished sweep and the checks of the five tasks. 1 ms of membrane time takes 0.6 s of real time.
//
// The voltage is the textbook schematic: rest −70 mV, threshold −55 mV, every spike the same curve
// up to +35 mV and down to an undershoot of −78 mV, stimuli ignored for 2 ms after a spike starts.
// Outside spikes the voltage is rest plus the stimuli, and never above the Na⁺ equilibrium
// potential (+60.6 mV at 37 °C), the highest a membrane can be driven by its ion flows.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/neuron/model/ne_ions.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::neuron {

inline constexpr double kNeRest = -70;
inline constexpr double kNeThreshold = -55;
inline constexpr double kNePeak = 35;
inline constexpr double kNeRefractoryMs = 2;
inline constexpr double kNeSweepMs = 14;
inline constexpr double kNeSecondsPerMs = 0.6;
inline constexpr double kNeLongMs = 10;
inline constexpr double kNeRampMs = 0.2;
inline constexpr double kNeDecayMs = 0.8;
inline constexpr double kNeMaxStepMs = 0.01;
inline constexpr double kNePumpSeconds = 1.6;
inline constexpr int kNeTrialsKept = 8;

// E_Na = (RT/F)·ln([Na⁺]out/[Na⁺]in) at 37 °C with 145 and 15 mM.
double neSodiumEquilibrium();

enum class NeTask { weak, spike, refractory, allOrNone, pump };
enum class NeStimResult { started, added, ignored };
enum class NePhase { rest, rising, sub, naIn, kOut, refractory, blocked, pump };
inline constexpr int kNeTaskCount = 5;

// The fixed spike curve: mV at t ms after a spike starts (−55 before, −75 from 2 ms on).
double neApAt(double t);
// Its tangents at the nine fixed points (mV/ms).
const std::vector<double>& neApTangents();

struct NeStim {
    double t = 0;
    double strength = 0;
    bool longStim = false;
    bool ignored = false;
    // What it adds to the voltage at sweep time x.
    double at(double x) const;
};

class NeSweep {
public:
    NeSweep();

    NeStim addStim(bool longStim, double strength);
    void advance(NeIons& ions, double dtMs);

    double naOpen() const;
    double kOpen() const;
    double peak() const { return spikes.empty() ? maxV : kNePeak; }
    int ignoredCount() const;
    int ignoredStrong() const;
    bool longActive() const;
    double lastStimT() const { return stims.empty() ? 0 : stims.back().t; }
    bool windowOpen() const { return lastSpike && t < *lastSpike + kNeRefractoryMs; }
    // The sum of the stimuli at sweep time x.
    double stimSum(double x) const;

    double t = 1;
    std::vector<NeStim> stims;
    std::vector<double> spikes;
    std::vector<std::pair<double, double>> trace;
    bool done = false;
    bool blocked = false;
    std::optional<double> lastSpike;
    double recovery = 0;
    double recoveryFrom = 0;
    double v = kNeRest;
    std::vector<int> naMovers;
    std::vector<int> kMovers;
    bool kStarted = false;
    double maxV = kNeRest;

private:
    void stepTo(NeIons& ions, double target);
    double freeV(double x) const;
    double crossing(double from, double to) const;
    void fire(NeIons& ions, double at);
    void moveIons(NeIons& ions);
    bool moversMoving(const NeIons& ions) const;
};

struct NePumpCycle {
    std::vector<int> naIons;
    std::vector<int> kIons;
    double progress = 0;
    bool kStarted = false;
};

struct NeTrial {
    bool longStim = false;
    double strength = 0;
    int spikes = 0;
    double peak = kNeRest;
    int ignored = 0;
    int ignoredStrong = 0;
    bool blocked = false;
};

class NeLab {
public:
    NeLab() = default;

    void setStrength(double mV);
    void setPump(bool on);
    NeStimResult stimulate();
    void advance(double dtSeconds);

    double v() const;
    bool insidePositive() const { return v() > 0; }
    bool sweepRunning() const { return sweep && !sweep->done; }
    NePhase phase() const;

    void resetTaskLog();
    void setupTask(NeTask task);
    BioTaskCheck check(NeTask task) const;

    double strength = 20;
    bool longStim = false;
    bool pumpOn = true;
    NeIons ions;
    std::optional<NeSweep> sweep;
    std::optional<NeSweep> prevSweep;
    std::optional<NePumpCycle> pumpCycle;
    std::vector<NeTrial> trials;
    std::vector<NeTrial> taskLog;
    int spikesWhilePumpOff = 0;
    int cyclesAfterStop = 0;
    bool pumpStopped = false;
    int pumpCycles = 0;

private:
    void advancePump(double dtSeconds);
    void record(const NeSweep& s);
};

// The task a lesson's slug opens, by its ending.
std::optional<NeTask> neStartForSlug(const QString& slug);

// Translated texts.
QString neTaskText(NeTask task);
QString neTaskSuccess(NeTask task);
QString nePhaseText(NePhase phase);
QString neTrialText(const NeTrial& trial);
// "−70 мВ" with a true minus sign.
QString neVoltText(double mV);
// The notice of a press in the refractory period.
QString neIgnoredNotice();

}  // namespace zirvel::neuron
