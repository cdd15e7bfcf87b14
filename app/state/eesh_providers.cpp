#include "app/state/eesh_providers.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/remote_config.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/data/eesh/eesh_local_store.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/time/clock.h"

namespace zirvel {

using namespace platform::state;

namespace {

bool hasNoPrefix(const Subject& subject)
{
    return !subject.idPrefix || subject.idPrefix->isEmpty();
}

QString repoSubjectOf(const Subject& subject)
{
    return hasNoPrefix(subject) ? QString::fromLatin1(EeshRepository::kBaseSubject) : subject.id;
}

template <typename T> QCoro::Task<T> guestFailure()
{
    throw EeshGuestException();
    co_return T{};
}

template <typename T, typename Call>
QCoro::Task<T> callRepo(std::shared_ptr<EeshRepository> repo, Call call)
{
    const T value = co_await call(*repo);
    co_return value;
}

// A data provider: guests get `guest`, signed-in users the repository's answer.
template <typename T, typename Call>
QCoro::Task<T> forUser(Ref& ref, Call call, std::function<QCoro::Task<T>()> guest)
{
    const bool signedIn = watchAuthed(ref);
    auto repo = ref.watch(eeshRepoProvider);
    if (!signedIn)
        return guest();
    return callRepo<T>(std::move(repo), std::move(call));
}

}  // namespace

const Provider<bool> eeshVisibleProvider("eeshVisible", [](Ref& ref) {
    // The language is read: a new language builds a new container.
    const bool mongolian = service(appLocaleProvider).current() == QLatin1String("mn");
    const bool under13 = ref.watch(isUnder13Provider);
    return mongolian && !under13;
});

const Provider<std::optional<QStringList>>
    remoteEeshSubjectsProvider("remoteEeshSubjects", [](Ref& ref) {
        return ref.watchNotifier(service(remoteConfigProvider).eeshSubjects);
    });

const StateProvider<QSet<QString>> eeshBlockedSubjectsProvider("eeshBlockedSubjects", [](Ref&) {
    return QSet<QString>();
});

const Family<Provider<bool>, QString> eeshAvailableProvider =
    Provider<bool>::family<QString>("eeshAvailable", [](Ref& ref, const QString& id) {
        if (!ref.watch(eeshVisibleProvider))
            return false;
        const std::vector<Subject> registry = ref.watch(subjectRegistryProvider);
        if (id == baseSubject(registry).id)
            return true;
        const std::vector<Subject> visible = ref.watch(visibleSubjectsProvider);
        if (std::none_of(visible.begin(), visible.end(),
                         [&](const Subject& s) { return s.id == id; }))
            return false;
        const std::optional<QStringList> remote = ref.watch(remoteEeshSubjectsProvider);
        if (!remote)
            return false;
        return remote->contains(id) && !ref.watch(eeshBlockedSubjectsProvider).contains(id);
    });

const Provider<Subject> eeshSubjectProvider("eeshSubject", [](Ref& ref) {
    const Subject current = ref.watch(currentSubjectProvider);
    if (hasNoPrefix(current) || ref.watch(eeshAvailableProvider(current.id)))
        return current;
    return baseSubject(ref.watch(subjectRegistryProvider));
});

const Provider<std::shared_ptr<EeshRepository>> eeshRepoProvider("eeshRepo", [](Ref& ref) {
    const QString id = ref.select(eeshSubjectProvider, [](const Subject& s) { return s.id; });
    if (id == baseSubject(ref.read(subjectRegistryProvider)).id)
        return std::make_shared<EeshRepository>(QString::fromLatin1(EeshRepository::kBaseSubject));
    ContainerHandle handle = ref.container().handle();
    // Deferred: a report arrives while providers may be computing.
    auto onOff = [handle, id] {
        platform::time::defer([handle, id] {
            ProviderContainer* c = handle.get();
            if (!c)
                return;
            c->update(eeshBlockedSubjectsProvider, [&](const QSet<QString>& blocked) {
                if (blocked.contains(id))
                    return blocked;
                QSet<QString> next = blocked;
                next.insert(id);
                return next;
            });
        });
    };
    return std::make_shared<EeshRepository>(id, onOff);
});

const Provider<std::function<QDateTime()>>
    eeshClockProvider("eeshClock", [](Ref&) -> std::function<QDateTime()> {
        return [] { return platform::time::now(); };
    });

const Provider<std::shared_ptr<EeshLocalStore>> eeshLocalStoreProvider("eeshLocalStore", [](Ref&) {
    return std::make_shared<EeshLocalStore>();
});

const Provider<std::shared_ptr<EeshImageLoader>>
    eeshImageLoaderProvider("eeshImageLoader", [](Ref& ref) -> std::shared_ptr<EeshImageLoader> {
        return std::make_shared<EeshImageCache>(ref.watch(eeshRepoProvider));
    });

const FutureProvider<EeshCatalog> eeshCatalogProvider(
    "eeshCatalog",
    [](Ref& ref) {
        return forUser<EeshCatalog>(
            ref, [](const EeshRepository& r) { return r.catalog(); }, guestFailure<EeshCatalog>);
    },
    autoDispose);

namespace {
QCoro::Task<EeshHistory> historyOf(std::shared_ptr<EeshRepository> repo)
{
    std::vector<EeshAttemptSummary> items = co_await repo->history();
    const EeshHistory out{std::move(items)};
    co_return out;
}
QCoro::Task<EeshAssignments> assignmentsOf(std::shared_ptr<EeshRepository> repo)
{
    std::vector<EeshAssignment> items = co_await repo->assignments();
    const EeshAssignments out{std::move(items)};
    co_return out;
}
}  // namespace

const FutureProvider<EeshHistory> eeshHistoryProvider(
    "eeshHistory",
    [](Ref& ref) {
        const bool signedIn = watchAuthed(ref);
        auto repo = ref.watch(eeshRepoProvider);
        if (!signedIn)
            return detail::readyTask(EeshHistory{});
        return historyOf(std::move(repo));
    },
    autoDispose);

const FutureProvider<EeshProgress> eeshProgressProvider(
    "eeshProgress",
    [](Ref& ref) {
        return forUser<EeshProgress>(
            ref, [](const EeshRepository& r) { return r.progress(); }, guestFailure<EeshProgress>);
    },
    autoDispose);

const FutureProvider<EeshPlan> eeshPlanProvider(
    "eeshPlan",
    [](Ref& ref) {
        return forUser<EeshPlan>(
            ref, [](const EeshRepository& r) { return r.plan(); }, guestFailure<EeshPlan>);
    },
    autoDispose);

const FutureProvider<EeshContestCurrent> eeshContestProvider(
    "eeshContest",
    [](Ref& ref) {
        return forUser<EeshContestCurrent>(
            ref, [](const EeshRepository& r) { return r.contestCurrent(); },
            guestFailure<EeshContestCurrent>);
    },
    autoDispose);

const Family<FutureProvider<EeshBoard>, std::pair<QString, QString>> eeshContestBoardProvider =
    FutureProvider<EeshBoard>::family<std::pair<QString, QString>>(
        "eeshContestBoard",
        [](Ref& ref, const std::pair<QString, QString>& key) {
            return forUser<EeshBoard>(
                ref,
                [key](const EeshRepository& r) { return r.contestBoard(key.first, key.second); },
                guestFailure<EeshBoard>);
        },
        autoDispose);

const Family<FutureProvider<EeshMistakes>, QString> eeshMistakesProvider =
    FutureProvider<EeshMistakes>::family<QString>(
        "eeshMistakes",
        [](Ref& ref, const QString& bucket) {
            return forUser<EeshMistakes>(
                ref, [bucket](const EeshRepository& r) { return r.mistakes(bucket); },
                guestFailure<EeshMistakes>);
        },
        autoDispose);

const FutureProvider<EeshAssignments> eeshAssignmentsProvider(
    "eeshAssignments",
    [](Ref& ref) {
        const bool signedIn = watchAuthed(ref);
        auto repo = ref.watch(eeshRepoProvider);
        if (!signedIn)
            return detail::readyTask(EeshAssignments{});
        return assignmentsOf(std::move(repo));
    },
    autoDispose);

namespace {
QCoro::Task<SubjectEeshAssignments> classAssignments(QCoro::Task<ExamsSnapshot> exams,
                                                     std::vector<Subject> subjects)
{
    SubjectEeshAssignments out;
    try {
        const ExamsSnapshot snapshot = co_await std::move(exams);
        if (snapshot.classes.empty())
            co_return out;
    } catch (...) {
        co_return out;
    }
    for (const Subject& subject : subjects) {
        // Its own repository, without the switch-off report: nothing is blocked from here.
        const EeshRepository repo(repoSubjectOf(subject));
        try {
            const std::vector<EeshAssignment> list = co_await repo.assignments();
            for (const EeshAssignment& a : list)
                out.items.push_back(SubjectEeshAssignment{subject.id, a});
        } catch (...) {
        }
    }
    co_return out;
}
}  // namespace

const FutureProvider<SubjectEeshAssignments>
    classEeshAssignmentsProvider("classEeshAssignments", [](Ref& ref) {
        if (!watchAuthed(ref))
            return detail::readyTask(SubjectEeshAssignments{});
        std::vector<Subject> subjects;
        for (const Subject& s : ref.watch(subjectRegistryProvider))
            if (ref.watch(eeshAvailableProvider(s.id)))
                subjects.push_back(s);
        if (subjects.empty())
            return detail::readyTask(SubjectEeshAssignments{});
        return classAssignments(ref.future(myExamsProvider), std::move(subjects));
    });

// --- single records and derived values ---

namespace {
QCoro::Task<std::vector<Group>> groupsOfSubject(QCoro::Task<std::vector<Group>> all, QString id)
{
    const std::vector<Group> groups = co_await std::move(all);
    std::vector<Group> out;
    for (const Group& g : groups)
        if (g.subjectId == id)
            out.push_back(g);
    co_return out;
}

QCoro::Task<std::optional<EeshTopicStats>> statsOf(std::shared_ptr<EeshRepository> repo,
                                                   QString topicId)
{
    try {
        const EeshTopicStats stats = co_await repo->topicStats(std::move(topicId));
        co_return stats;
    } catch (...) {
        co_return std::nullopt;
    }
}
}  // namespace

const FutureProvider<std::vector<Group>> eeshGroupsProvider("eeshGroups", [](Ref& ref) {
    const QString id = ref.select(eeshSubjectProvider, [](const Subject& s) { return s.id; });
    return groupsOfSubject(ref.future(allGroupsProvider), id);
});

const Provider<std::optional<int>> eeshRawTargetProvider(
    "eeshRawTarget",
    [](Ref& ref) -> std::optional<int> {
        if (hasNoPrefix(ref.watch(eeshSubjectProvider)))
            return std::nullopt;
        const AsyncValue<EeshPlan> plan = ref.watch(eeshPlanProvider);
        const EeshPlan* value = plan.valueOrNull();
        if (value && value->rawTarget())
            return value->target;
        return std::nullopt;
    },
    autoDispose);

const Family<FutureProvider<EeshAttempt>, QString> eeshAttemptProvider =
    FutureProvider<EeshAttempt>::family<QString>(
        "eeshAttempt",
        [](Ref& ref, const QString& id) {
            return forUser<EeshAttempt>(
                ref, [id](const EeshRepository& r) { return r.attempt(id); },
                guestFailure<EeshAttempt>);
        },
        autoDispose);

const Family<FutureProvider<EeshTaskDetail>, QString> eeshTaskProvider =
    FutureProvider<EeshTaskDetail>::family<QString>(
        "eeshTask",
        [](Ref& ref, const QString& id) {
            return forUser<EeshTaskDetail>(
                ref, [id](const EeshRepository& r) { return r.task(id); },
                guestFailure<EeshTaskDetail>);
        },
        autoDispose);

const Family<FutureProvider<std::optional<EeshTopicStats>>, QString> eeshTopicStatsProvider =
    FutureProvider<std::optional<EeshTopicStats>>::family<QString>(
        "eeshTopicStats",
        [](Ref& ref, const QString& topicId) {
            const bool signedIn = watchAuthed(ref);
            const Subject subject = subjectOfId(topicId, ref.watch(subjectRegistryProvider));
            if (!signedIn || !ref.watch(eeshAvailableProvider(subject.id)))
                return detail::readyTask(std::optional<EeshTopicStats>());
            return statsOf(ref.watch(eeshRepoProvider), topicId);
        },
        autoDispose);

void invalidateEesh(ProviderContainer& c)
{
    c.invalidate(eeshCatalogProvider);
    c.invalidate(eeshHistoryProvider);
    c.invalidate(eeshProgressProvider);
    c.invalidate(eeshMistakesProvider);
    c.invalidate(eeshPlanProvider);
    c.invalidate(eeshContestProvider);
    c.invalidate(eeshContestBoardProvider);
    c.invalidate(eeshAssignmentsProvider);
    c.invalidate(classEeshAssignmentsProvider);
}

}  // namespace zirvel
