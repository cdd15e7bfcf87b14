#pragma once
// The exercise lab's five tasks: which mode each belongs to, the check that decides from the
// models whether the current one is met (or which hint to give), the debt guess, the task cycle,
// and which mode a catalogue slug opens.
#include "app/features/simulators/sims/exercise/model/ex_lab.h"
#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace zirvel::exercise {

enum class ExMode { exercise, pulse, muscle };
enum class ExTask { debt, threshold, muscle, recovery, compare };
inline constexpr int kExTaskCount = 5;

enum class ExGuessWhich { breathing, demand };
enum class ExGuessWhy { repay, working };

// "bulchin" opens the muscle cell, else "tsohilt" the pulse lab, else the run.
ExMode exModeForSlug(const QString& slug);
// "energi" starts on a 30 s sprint.
bool exSprintForSlug(const QString& slug);
ExMode exTaskMode(ExTask task);

// Duration list of an activity, seconds: a sprint is short.
std::vector<int> exDurations(ExActivity activity);

enum class ExHint {
    chooseSprint,
    guessFirst,
    startedUnguessed,
    pressStart,
    watchTwoMinutes,
    guessAgain,  // value: the breathing rate 2 minutes after the stop
    chooseUntrained,
    jogThreeMinutes,
    nowJog,
    nowFast,
    lowerOxygen,
    contract,
    nowRest,
    waitCleared,
    raiseOxygen,
    countMissed,  // value: counted, actual: the real beats
    startCounting,
    runFourMinutes,
    keepCounting,
    newMeasure,
    countAfterByHand,
    measureBoth,
    measureA,
    measureB,
};

struct ExCheck {
    bool ok = false;
    std::optional<ExHint> hint;
    int value = 0;
    int actual = 0;

    bool operator==(const ExCheck&) const = default;
};

// The screen fields the checks read.
struct ExTaskFields {
    ExActivity activity = ExActivity::jog;
    ExPerson person = ExPerson::untrained;
    const ExRun* run = nullptr;
    std::optional<ExGuessWhich> guessWhich;
    std::optional<ExGuessWhy> guessWhy;
    std::optional<ExGuessWhich> lockedWhich;
    std::optional<ExGuessWhy> lockedWhy;
    const std::vector<ExTrial>* trials = nullptr;
    const ExCell* cell = nullptr;
    bool sawLactic = false;
    const ExPulseLab* measured = nullptr;  // the lab of the person being measured
    const ExPulseLab* labA = nullptr;      // trained
    const ExPulseLab* labB = nullptr;      // untrained
};

ExCheck exCheckTask(ExTask task, const ExTaskFields& f);

enum class ExGuessOutcome { none, right, wrong };
// Nothing to say until both guesses were locked and the breathing 2 minutes on is known.
ExGuessOutcome exGuessOutcome(const ExTaskFields& f);

// The task cycle: which task is current, which were solved. Entering a task (its mode and
// presets) is the owner's; the calls that move to a task say so by returning it.
class ExTaskCycle {
public:
    std::optional<ExTask> current() const;
    // Task mode on or off; the task to enter when it turned on.
    std::optional<ExTask> toggle();
    std::optional<ExTask> next();
    ExTask restart();
    // Marks the current task solved; true when it was not solved before (the ding).
    bool solve();

    bool on = false;
    int index = 0;
    bool solved = false;
    bool allDone = false;
    std::set<int> solvedTasks;
};

}  // namespace zirvel::exercise
