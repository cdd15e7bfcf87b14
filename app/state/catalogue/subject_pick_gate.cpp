#include "app/state/catalogue/subject_pick_gate.h"

#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/storage/preferences.h"
#include "platform/time/async.h"

namespace zirvel {

const platform::state::ServiceProvider<SubjectPickState> subjectPickStateProvider(
    "subjectPickGate", [](platform::state::Ref&) { return std::make_shared<SubjectPickState>(); });

QCoro::Task<void> SubjectPickGate::initAtLaunch()
{
    try {
        const std::optional<bool> seen =
            co_await platform::storage::preferences().getBool(QStringLiteral("onboarding_seen_v1"));
        service(subjectPickStateProvider).firstRun = !seen.value_or(false);
        const std::optional<QString> subject =
            co_await platform::storage::preferences().getString(QLatin1String(kSubjectPrefKey));
        CurrentSubjectController::savedSubjectId() = subject;
    } catch (...) {
        service(subjectPickStateProvider).firstRun = false;
    }
}

namespace {

QCoro::Task<bool> progressSaysNew(platform::state::ContainerHandle handle)
{
    auto* container = handle.get();
    if (!container)
        co_return false;
    const std::optional<UserProgress> progress = co_await platform::time::waitWithLimit(
        container->future(userProgressProvider), std::chrono::milliseconds(4000));
    if (!progress)
        co_return false;
    co_return progress->activitiesCompleted < 1 && progress->completedActivities.empty()
        && progress->starsTotal < 1;
}

}  // namespace

QCoro::Task<bool> SubjectPickGate::shouldAsk(platform::state::ProviderContainer& container)
{
    try {
        // Kept across the waits below.
        const std::shared_ptr<SubjectPickState> gate =
            platform::state::services().read(subjectPickStateProvider);
        if (!gate->firstRun || gate->asked)
            co_return false;
        if (!container.read(multiSubjectProvider))
            co_return false;
        auto handle = container.handle();
        const std::optional<QString> stored =
            co_await platform::storage::preferences().getString(QLatin1String(kSubjectPrefKey));
        if (stored && !stored->isEmpty())
            co_return false;
        auto* c = handle.get();
        if (!c)
            co_return false;
        if (c->read(authControllerProvider).user) {
            const bool isNew = co_await progressSaysNew(handle);
            if (!isNew)
                co_return false;
        }
        if (gate->asked)
            co_return false;
        gate->asked = true;
        co_return true;
    } catch (...) {
        co_return false;
    }
}

bool SubjectPickGate::firstRun()
{
    return service(subjectPickStateProvider).firstRun;
}

bool SubjectPickGate::asked()
{
    return service(subjectPickStateProvider).asked;
}

std::optional<QString> SubjectPickGate::rememberedSubjectId()
{
    return CurrentSubjectController::savedSubjectId();
}

}  // namespace zirvel
