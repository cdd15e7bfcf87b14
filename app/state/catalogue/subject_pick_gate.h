#pragma once
// The gate that decides, once per run, whether a new user is asked which subject to start with.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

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
