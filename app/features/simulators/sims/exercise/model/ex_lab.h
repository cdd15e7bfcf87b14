#pragma once
// The pulse-counting practical of one person (15-second counts at rest, a 4-minute fast run,
// then a count at the start of each minute until the pulse is back at rest) and a muscle cell
// breaking glucose aerobically or into lactic acid by its oxygen supply.
#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include <map>
#include <optional>
#include <vector>

namespace zirvel::exercise {

struct ExCount {
    int counted = 0;
    int actual = 0;
    bool byHand = false;
    bool accurate() const { return counted - actual < 3 && actual - counted < 3; }
};

class ExPulseLab {
public:
    explicit ExPulseLab(ExPerson person);

    // Real seconds of the screen's ticker.
    void advance(double dt);
    void tap();
    void startCount();
    // The friend counts: closes a 15-second count at once.
    void autoCount();
    void doRun();
    void reset();

    bool canRun() const;
    std::optional<int> restBpm() const;
    // The first filed minute from 1 on whose count is back within 4 bpm of the rest rate.
    std::optional<int> recoveredMinute() const;
    bool handAfter() const;

    ExPerson person;
    ExRun run;
    std::vector<ExCount> restCounts;
    std::map<int, ExCount> afterCounts;
    bool ran = false;
    int minute = 0;
    bool counting = false;
    double countTime = 0;
    int taps = 0;
    int beats = 0;
    double beatPhase = 0.4;
    double clock = 0;
    std::vector<double> beatTimes;
    std::optional<ExCount> lastCount;

private:
    void finish(bool byHand);
    void seekMinute(int k);

    double _stepFraction = 0;
};

inline constexpr int kExLabMinutes = 9;

enum class ExFate { aerobic, anaerobic };

struct ExCellEvent {
    double time = 0;
    ExFate fate = ExFate::aerobic;
};

class ExCell {
public:
    void advance(double dt);
    ExFate breakGlucose();
    void setWorking(bool on);
    void reset();

    double o2 = 1.0;
    bool working = false;
    double time = 0;
    double nextGlucose = 0.2;
    double o2Carry = 0;
    double clearCarry = 0;
    int aerobicCount = 0;
    int anaerobicCount = 0;
    int atp = 0;
    int lactic = 0;
    int peakLactic = 0;
    int cleared = 0;
    std::vector<ExCellEvent> events;
};

inline constexpr int kExAtpAerobic = 32;
inline constexpr int kExAtpAnaerobic = 2;

}  // namespace zirvel::exercise
