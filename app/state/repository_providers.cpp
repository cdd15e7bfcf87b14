#include "app/state/repository_providers.h"

#include "app/core/content/subject_pack_service.h"
#include "app/core/services/api_client.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/offline_store.h"
#include "app/data/repositories/exam_repository.h"
#include "app/data/repositories/feedback_repository.h"
#include "app/data/repositories/progress_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/http/http_error.h"

namespace zirvel {

using namespace platform::state;

namespace {

// The viewer is watched: a new age band or birth year gives new repositories.
CatalogueSource viewerSource(Ref& ref)
{
    return CatalogueSource{ref.read(staticDataProvider), ref.read(subjectRegistryProvider),
                           ref.watch(minAgeViewerProvider)};
}

CatalogueSource fixedSource(Ref& ref)
{
    return CatalogueSource{ref.read(staticDataProvider), ref.read(subjectRegistryProvider),
                           std::nullopt};
}

template <typename T> QCoro::Task<T> awaitTask(QCoro::Task<T> task)
{
    const T value = co_await std::move(task);
    co_return value;
}

template <typename Repo, typename T, typename Call>
QCoro::Task<T> callOn(std::shared_ptr<Repo> repo, Call call)
{
    const T value = co_await call(*repo);
    co_return value;
}

}  // namespace

const SharedProvider<ExamRepository> examRepoProvider("examRepo", [](Ref&) {
    return std::make_shared<ExamRepository>(service(apiClientProvider).http());
});
const SharedProvider<FeedbackRepository> feedbackRepoProvider("feedbackRepo", [](Ref&) {
    return std::make_shared<FeedbackRepository>(service(apiClientProvider).http());
});
const SharedProvider<TopicRepository> topicRepoProvider("topicRepo", [](Ref& ref) {
    return std::make_shared<TopicRepository>(viewerSource(ref));
});
const SharedProvider<GroupRepository> groupRepoProvider("groupRepo", [](Ref& ref) {
    return std::make_shared<GroupRepository>(viewerSource(ref));
});
const SharedProvider<ActivityRepository> activityRepoProvider("activityRepo", [](Ref& ref) {
    return std::make_shared<ActivityRepository>(viewerSource(ref));
});
const SharedProvider<SimulatorRepository> simulatorRepoProvider("simulatorRepo", [](Ref& ref) {
    return std::make_shared<SimulatorRepository>(fixedSource(ref));
});
const SharedProvider<ActivityContentRepository>
    activityContentRepoProvider("activityContentRepo", [](Ref& ref) {
        return std::make_shared<ActivityContentRepository>(fixedSource(ref));
    });
const SharedProvider<RewardsRepository> rewardsRepoProvider("rewardsRepo", [](Ref& ref) {
    return std::make_shared<RewardsRepository>(ref.read(staticDataProvider));
});
const SharedProvider<DailyRepository> dailyRepoProvider("dailyRepo", [](Ref& ref) {
    return std::make_shared<DailyRepository>(ref.read(staticDataProvider));
});

// The whole lists are read again when new content arrives (a pack that activates, a base update),
// so what is built from them (the search index) never keeps the lists read before.
const FutureProvider<std::vector<Topic>> allTopicsProvider("allTopics", [](Ref& ref) {
    ref.watch(contentRevisionProvider);
    return callOn<TopicRepository, std::vector<Topic>>(
        ref.watch(topicRepoProvider), [](const TopicRepository& r) { return r.listAll(); });
});
const FutureProvider<std::vector<Group>> allGroupsProvider("allGroups", [](Ref& ref) {
    ref.watch(contentRevisionProvider);
    return callOn<GroupRepository, std::vector<Group>>(
        ref.watch(groupRepoProvider), [](const GroupRepository& r) { return r.listAll(); });
});
const FutureProvider<std::vector<Simulator>> allSimulatorsProvider("allSimulators", [](Ref& ref) {
    ref.watch(contentRevisionProvider);
    return callOn<SimulatorRepository, std::vector<Simulator>>(
        ref.watch(simulatorRepoProvider), [](const SimulatorRepository& r) { return r.listAll(); });
});

const Family<FutureProvider<std::optional<Activity>>, QString> activityByIdProvider =
    FutureProvider<std::optional<Activity>>::family<QString>(
        "activityById", [](Ref& ref, const QString& id) {
            return callOn<ActivityRepository, std::optional<Activity>>(
                ref.watch(activityRepoProvider),
                [id](const ActivityRepository& r) { return r.byId(id); });
        });
const Family<FutureProvider<std::optional<Simulator>>, QString> simulatorByIdProvider =
    FutureProvider<std::optional<Simulator>>::family<QString>(
        "simulatorById", [](Ref& ref, const QString& id) {
            return callOn<SimulatorRepository, std::optional<Simulator>>(
                ref.read(simulatorRepoProvider),
                [id](const SimulatorRepository& r) { return r.byId(id); });
        });
const Family<FutureProvider<std::optional<ActivityContent>>, QString> activityContentProvider =
    FutureProvider<std::optional<ActivityContent>>::family<QString>(
        "activityContent", [](Ref& ref, const QString& id) {
            return callOn<ActivityContentRepository, std::optional<ActivityContent>>(
                ref.read(activityContentRepoProvider),
                [id](const ActivityContentRepository& r) { return r.byId(id); });
        });

namespace {
QCoro::Task<BadgeDefList> badgesOf(std::shared_ptr<RewardsRepository> repo,
                                   std::vector<Subject> subjects)
{
    std::vector<BadgeDef> items = co_await repo->listBadges(std::move(subjects));
    const BadgeDefList out{std::move(items)};
    co_return out;
}
QCoro::Task<StickerDefList> stickersOf(std::shared_ptr<RewardsRepository> repo,
                                       std::vector<Subject> subjects)
{
    std::vector<StickerDef> items = co_await repo->listStickers(std::move(subjects));
    const StickerDefList out{std::move(items)};
    co_return out;
}
}  // namespace

const FutureProvider<BadgeDefList> badgeDefsProvider("badgeDefs", [](Ref& ref) {
    return badgesOf(ref.read(rewardsRepoProvider), ref.watch(visibleSubjectsProvider));
});
const FutureProvider<StickerDefList> stickerDefsProvider("stickerDefs", [](Ref& ref) {
    return stickersOf(ref.read(rewardsRepoProvider), ref.watch(visibleSubjectsProvider));
});

// --- progress, daily challenge, teacher exams ---

const FutureProvider<UserProgress> userProgressProvider("userProgress", [](Ref& ref) {
    const bool signedIn = watchAuthed(ref);
    auto repo = ref.read(progressRepoProvider);
    if (!signedIn)
        return callOn<ProgressRepository, UserProgress>(
            repo, [](ProgressRepository& r) { return r.cachedWithPending(); });
    return callOn<ProgressRepository, UserProgress>(
        repo, [](ProgressRepository& r) { return r.fetch(); });
});

namespace {
QCoro::Task<bool> keptForAccount(bool signedIn)
{
    if (signedIn)
        co_return false;
    co_return co_await service(offlineStoreProvider).holdsAccountProgress();
}
}  // namespace

const FutureProvider<bool> accountProgressKeptProvider("accountProgressKept", [](Ref& ref) {
    return keptForAccount(watchAuthed(ref));
});

const FutureProvider<std::optional<DailyChallenge>>
    dailyChallengeProvider("dailyChallenge", [](Ref& ref) {
        const bool multi = ref.watch(multiSubjectProvider);
        const Subject subject = multi ? ref.watch(currentSubjectProvider)
                                      : baseSubject(ref.read(subjectRegistryProvider));
        return callOn<DailyRepository, std::optional<DailyChallenge>>(
            ref.read(dailyRepoProvider),
            [subject](const DailyRepository& r) { return r.today(subject); });
    });

namespace {
// The progress is subscribed to before the first wait (a computation's ref must not be used
// after it). A guest's progress is the one kept on the device, so a guest who finished today's
// activity sees it done as well.
QCoro::Task<DailyWithStatus> withStatus(QCoro::Task<std::optional<DailyChallenge>> challenge,
                                        QCoro::Task<UserProgress> progress)
{
    const std::optional<DailyChallenge> daily = co_await std::move(challenge);
    DailyWithStatus out{daily, false};
    if (daily && daily->activity) {
        const QString id = daily->activity->id;
        const UserProgress done = co_await std::move(progress);
        out.done = done.isActivityDone(id);
    }
    co_return out;
}
}  // namespace

const FutureProvider<DailyWithStatus> dailyWithStatusProvider("dailyWithStatus", [](Ref& ref) {
    auto challenge = ref.future(dailyChallengeProvider);
    return withStatus(std::move(challenge), ref.future(userProgressProvider));
});

namespace {
QCoro::Task<ExamsSnapshot> listMine(std::shared_ptr<ExamRepository> repo)
{
    try {
        const ExamsSnapshot snapshot = co_await repo->listMine();
        co_return snapshot;
    } catch (const platform::http::HttpError& e) {
        const auto status = e.status();
        // Network-like failures show no exams rather than an error.
        if (!status || *status >= 500 || *status == 408 || *status == 429)
            co_return ExamsSnapshot{};
        throw;
    }
}
}  // namespace

const FutureProvider<ExamsSnapshot> myExamsProvider("myExams", [](Ref& ref) {
    const AuthState auth = ref.watch(authControllerProvider);
    if (!auth.user || auth.offline())
        return detail::readyTask<ExamsSnapshot>(ExamsSnapshot{});
    return listMine(ref.read(examRepoProvider));
});

const Family<FutureProvider<TeacherExam>, QString> examByIdProvider =
    FutureProvider<TeacherExam>::family<QString>(
        "examById",
        [](Ref& ref, const QString& id) {
            return callOn<ExamRepository, TeacherExam>(
                ref.read(examRepoProvider), [id](ExamRepository& r) { return r.byId(id); });
        },
        autoDispose);

const FutureProvider<std::vector<FeedbackThread>>
    feedbackListProvider("feedbackList", [](Ref& ref) {
        const AuthState auth = ref.watch(authControllerProvider);
        if (!auth.user)
            return detail::readyTask<std::vector<FeedbackThread>>({});
        return callOn<FeedbackRepository, std::vector<FeedbackThread>>(
            ref.read(feedbackRepoProvider), [](FeedbackRepository& r) { return r.list(); });
    });

}  // namespace zirvel
