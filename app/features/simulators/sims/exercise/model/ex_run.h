#pragma once
// One person doing one activity for a set number of seconds and then recovering at rest, one
// simulated second per step: creatine phosphate, anaerobic breakdown into lactic acid, aerobic
// respiration, the oxygen debt, heart and breathing rates, breath depth and sweating. Energy is in
// abstract units; a rate is units per simulated second. Plain data: the owner decides when to step.
#include <array>
#include <optional>
#include <vector>

namespace zirvel::exercise {

enum class ExPerson { untrained, trained };
enum class ExActivity { rest, walk, jog, fast, sprint };
enum class ExPhase { ready, exercise, recovery, done };

// Energy demand of an activity, units per second.
double exDemand(ExActivity activity);

struct ExProfile {
    double restHr;
    double aerobicMax;
    double repayMax;
    double hrPerUnit;
    double brPerUnit;
    double maxHr;
    double strokeRest;
    double hrFallTau;
};

const ExProfile& exProfile(ExPerson person);

struct ExSample {
    double time = 0;
    double hr = 0;
    double br = 0;
    double lacticPct = 0;
    double pcShare = 0;
    double anaerobicShare = 0;
    double aerobicShare = 1;
};

// The outcome of one exercise phase, filed by the screen.
struct ExTrial {
    ExPerson person = ExPerson::untrained;
    ExActivity activity = ExActivity::rest;
    double seconds = 0;
    double lacticPct = 0;
    bool exhausted = false;
};

struct ExShares {
    double pc = 0;
    double anaerobic = 0;
    double aerobic = 1;
};

inline constexpr double kExPcFull = 70;
inline constexpr double kExLacticLimit = 800;

class ExRun {
public:
    ExRun(ExActivity activity, int duration, ExPerson person);

    void start();
    // One simulated second; nothing in ready or done.
    void step();
    void stopNow();

    const ExProfile& profile() const { return exProfile(person); }
    ExShares shares() const;
    int hrShown() const;
    int brShown() const;
    double cardiacOutput() const;
    double lacticPct() const { return lactic * 100 / kExLacticLimit; }
    // The trial this run's exercise phase gives as it stands now.
    ExTrial trial() const;

    ExPerson person;
    ExActivity activity;
    int duration;
    double time = 0;
    ExPhase phase = ExPhase::ready;
    std::optional<double> stopAt;
    bool exhausted = false;
    std::optional<double> recoveredAt;
    std::optional<double> hrAfter2;
    std::optional<double> brAfter2;
    double aerobicRate = 1;
    double pcStore = kExPcFull;
    double lactic = 0;
    double hr;
    double br = 15;
    double tidal = 0.5;
    double sweat = 0;
    double pcRate = 0;
    double anaerobicRate = 0;
    double demand = 1;
    double peakLactic = 0;
    double peakDebt = 0;
    std::vector<ExSample> samples;

private:
    void fileSample();
};

// Litres per minute pumped at this heart rate (stroke volume grows with the rate up to a cap).
double exCardiacOutput(ExPerson person, double heartRate);
// Nearest whole number, halves away from zero.
int exRound(double value);

}  // namespace zirvel::exercise
