#include "app/state/catalogue/current_subject.h"

#include "app/core/services/analytics.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "platform/storage/preferences.h"

namespace zirvel {

using namespace platform::state;

const ServiceProvider<SubjectMemory> subjectMemoryProvider("subjectMemory", [](Ref&) {
    return std::make_shared<SubjectMemory>();
});

std::optional<QString>& CurrentSubjectController::savedSubjectId()
{
    return service(subjectMemoryProvider).savedId;
}

CurrentSubjectController::CurrentSubjectController(std::vector<Subject> subjects, IsReady isReady)
    : Controller<Subject>(kSubjects.front())
    , m_subjects(std::move(subjects))
    , m_isReady(std::move(isReady))
{
    setState(resolve(savedSubjectId()));
    syncAnalytics();
    if (m_subjects.size() >= 2)
        load(this, alive());
}

CurrentSubjectController::~CurrentSubjectController() = default;

Subject CurrentSubjectController::resolve(const std::optional<QString>& id) const
{
    if (id) {
        for (const Subject& s : m_subjects) {
            if (s.id == *id && m_isReady(s))
                return s;
        }
    }
    if (m_subjects.empty())
        return kSubjects.front();
    return m_subjects.front();
}

void CurrentSubjectController::publish(Subject subject)
{
    setState(std::move(subject));
    syncAnalytics();
}

void CurrentSubjectController::syncAnalytics()
{
    bool& set = service(subjectMemoryProvider).analyticsSubjectSet;
    if (m_subjects.size() >= 2) {
        service(analyticsProvider).setSubject(state().id);
        set = true;
    } else if (set) {
        service(analyticsProvider).setSubject(std::nullopt);
        set = false;
    }
}

QCoro::Task<void> CurrentSubjectController::load(CurrentSubjectController* self, AliveToken alive)
{
    std::optional<QString> stored;
    try {
        const std::optional<QString> read =
            co_await platform::storage::preferences().getString(QLatin1String(kSubjectPrefKey));
        stored = read;
    } catch (...) {
        co_return;
    }
    // A choice made meanwhile wins over the stored one.
    if (alive && self->m_chosenByUser)
        co_return;
    savedSubjectId() = stored;
    if (!alive)
        co_return;
    const Subject next = self->resolve(stored);
    if (next.id != self->state().id)
        self->publish(next);
}

QCoro::Task<void> CurrentSubjectController::set(Subject subject, std::optional<QString> via)
{
    const bool visible = std::any_of(m_subjects.begin(), m_subjects.end(),
                                     [&](const Subject& s) { return s.id == subject.id; });
    if (!visible || !m_isReady(subject))
        co_return;
    m_chosenByUser = true;
    const bool changed = subject.id != state().id;
    publish(resolve(subject.id));
    savedSubjectId() = subject.id;
    try {
        co_await platform::storage::preferences().setString(QLatin1String(kSubjectPrefKey),
                                                            subject.id);
    } catch (...) {
        // The choice holds in memory; the next start falls back to the first visible subject.
    }
    if (changed && via)
        service(analyticsProvider).subjectSwitch(subject.id, *via);
}

const NotifierProvider<CurrentSubjectController>
    currentSubjectProvider("currentSubject", [](Ref& ref) {
        return std::make_shared<CurrentSubjectController>(ref.watch(visibleSubjectsProvider),
                                                          ref.watch(subjectReadyProvider));
    });

namespace {

QCoro::Task<std::vector<Group>> groupsOf(CatalogueSource source, Subject subject)
{
    const GroupRepository repo(std::move(source));
    const std::vector<Group> groups = co_await repo.listFor(subject);
    co_return groups;
}

QCoro::Task<std::vector<Simulator>> simulatorsOf(CatalogueSource source, Subject subject)
{
    const SimulatorRepository repo(std::move(source));
    const std::vector<Simulator> sims = co_await repo.listFor(subject);
    co_return sims;
}

CatalogueSource sourceFor(Ref& ref)
{
    ref.watch(contentRevisionProvider);
    return CatalogueSource{ref.watch(staticDataProvider), ref.watch(subjectRegistryProvider),
                           ref.watch(minAgeViewerProvider)};
}

}  // namespace

const FutureProvider<std::vector<Group>> subjectGroupsProvider("subjectGroups", [](Ref& ref) {
    CatalogueSource source = sourceFor(ref);
    return groupsOf(std::move(source), ref.watch(currentSubjectProvider));
});

const FutureProvider<std::vector<Simulator>>
    subjectSimulatorsProvider("subjectSimulators", [](Ref& ref) {
        CatalogueSource source = sourceFor(ref);
        return simulatorsOf(std::move(source), ref.watch(currentSubjectProvider));
    });

}  // namespace zirvel
