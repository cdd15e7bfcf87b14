#pragma once
// Start-up: the process-wide services prepared in a fixed order, each waiting step with its own
// time limit so that one broken service never keeps the app from starting, then the root view
// and the background update checks. Also the gate that decides, once per run, whether a new
// user is asked which subject to start with.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

using StartupWork = std::function<QCoro::Task<void>()>;

// Runs the step and waits for it at most `limit`; never fails. An overrunning step is not
// cancelled: it goes on by itself.
QCoro::Task<void> guarded(StartupWork step, std::chrono::milliseconds limit);

struct StartupStep {
    QString name;
    // Zero: called directly and awaited without a limit.
    std::chrono::milliseconds limit{0};
    StartupWork run;
};

// What start-up needs from its caller.
struct StartupHooks {
    // Shows the root view (the language-keyed provider scope and the root inside it).
    std::function<void()> showRoot;
    // Shows the small "updating" app for the pending release (current and new version).
    std::function<void(const QString&, const QString&)> showUpdating;
};

// The steps in their order, wired to the real services.
std::vector<StartupStep> startupSteps(StartupHooks hooks);
// Replaces the work of the named step; false when there is none.
bool replaceStartupStep(std::vector<StartupStep>& steps, const QString& name, StartupWork run);

// Runs the steps one after another (those with a limit through `guarded`).
QCoro::Task<void> runStartup(std::vector<StartupStep> steps);

// How long each step of the latest start-up took, in order (a step still running is missing),
// so that a slow start shows which step it spent its time in.
struct StartupStepTime {
    QString name;
    double ms = 0;
};
const std::vector<StartupStepTime>& lastStartupTimes();

class SubjectPickGate {
public:
    // Reads whether the onboarding had been seen and the remembered subject. Never fails.
    static QCoro::Task<void> initAtLaunch();
    // Whether to ask the subject question now; true at most once per run.
    static QCoro::Task<bool> shouldAsk(platform::state::ProviderContainer& container);

    static bool firstRun();
    static bool asked();
    // Shared with the current-subject controller, which replaces it on every stored choice.
    static std::optional<QString> rememberedSubjectId();
};

// What the gate knows in this run; a test of the next launch invalidates it.
struct SubjectPickState {
    bool firstRun = false;
    bool asked = false;
};
extern const platform::state::ServiceProvider<SubjectPickState> subjectPickStateProvider;

}  // namespace zirvel
