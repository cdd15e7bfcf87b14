#include "app/state/topic_providers.h"

#include "app/core/json/json_errors.h"
#include "app/data/catalogue/activity_playable.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/rewards.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/repository_providers.h"
#include "app/state/run_memory.h"

namespace zirvel {

using namespace platform::state;

namespace {
template <typename T, typename Repo, typename Call>
QCoro::Task<T> callOn(std::shared_ptr<Repo> repo, Call call)
{
    const T value = co_await call(*repo);
    co_return value;
}
}  // namespace

const Family<FutureProvider<std::optional<Topic>>, QString> topicBySlugProvider =
    FutureProvider<std::optional<Topic>>::family<QString>(
        "topicBySlug", [](Ref& ref, const QString& slug) {
            return callOn<std::optional<Topic>>(
                ref.watch(topicRepoProvider),
                [slug](const TopicRepository& r) { return r.bySlug(slug); });
        });

const Family<FutureProvider<std::optional<Group>>, QString> groupBySlugProvider =
    FutureProvider<std::optional<Group>>::family<QString>(
        "groupBySlug", [](Ref& ref, const QString& slug) {
            return callOn<std::optional<Group>>(
                ref.watch(groupRepoProvider),
                [slug](const GroupRepository& r) { return r.bySlug(slug); });
        });

const Family<FutureProvider<std::vector<Topic>>, QString> topicsByGroupProvider =
    FutureProvider<std::vector<Topic>>::family<QString>(
        "topicsByGroup", [](Ref& ref, const QString& slug) {
            return callOn<std::vector<Topic>>(
                ref.watch(topicRepoProvider),
                [slug](const TopicRepository& r) { return r.listByGroupSlug(slug); });
        });

const Family<FutureProvider<std::vector<Activity>>, QString> activitiesByTopicProvider =
    FutureProvider<std::vector<Activity>>::family<QString>(
        "activitiesByTopic", [](Ref& ref, const QString& slug) {
            return callOn<std::vector<Activity>>(
                ref.watch(activityRepoProvider),
                [slug](const ActivityRepository& r) { return r.listByTopicSlug(slug); });
        });

std::vector<Activity> topicQuizActivities(std::vector<Activity> activities)
{
    std::erase_if(activities, [](const Activity& a) { return a.type != ActivityType::quiz; });
    std::stable_sort(activities.begin(), activities.end(),
                     [](const Activity& a, const Activity& b) { return a.order < b.order; });
    return activities;
}

namespace {
QCoro::Task<std::vector<QuizQuestion>>
topicTestOf(QCoro::Task<std::vector<Activity>> activities,
            std::shared_ptr<ActivityContentRepository> contents)
{
    std::vector<Activity> all = co_await std::move(activities);
    const std::vector<Activity> quizzes = topicQuizActivities(std::move(all));
    std::vector<std::vector<QuizQuestion>> lists;
    // One content at a time, in order.
    for (const Activity& activity : quizzes) {
        // A quiz whose content cannot be read adds no questions.
        std::optional<ActivityContent> content;
        try {
            content = co_await contents->byId(activity.id);
        } catch (const DataTypeError&) {
        }
        if (!content || content->kind != QLatin1String("quiz"))
            continue;
        std::vector<QuizQuestion> questions = parseQuizQuestions(content->data);
        if (!questions.empty())
            lists.push_back(std::move(questions));
    }
    const std::vector<QuizQuestion> test = buildTopicTest(lists);
    co_return test;
}
}  // namespace

const Family<FutureProvider<std::vector<QuizQuestion>>, QString> topicTestQuestionsProvider =
    FutureProvider<std::vector<QuizQuestion>>::family<QString>(
        "topicTestQuestions", [](Ref& ref, const QString& slug) {
            return topicTestOf(ref.future(activitiesByTopicProvider(slug)),
                               ref.read(activityContentRepoProvider));
        });

const StateProvider<QSet<QString>> topicTestSkipsProvider("topicTestSkips", [](Ref& ref) {
    // Watching the id alone: each user has their own skips. They come from run memory, so the
    // state built again on a language change does not offer a skipped test again.
    const QString user = ref.select(authControllerProvider,
                                    [](const AuthState& s) { return s.user ? s.user->id : QString(); });
    return platform::state::service(runMemoryProvider).topicTestSkips.value(user);
});

void skipTopicTest(ProviderContainer& container, const QString& key)
{
    const AuthState auth = container.read(authControllerProvider);
    const QString user = auth.user ? auth.user->id : QString();
    QSet<QString>& kept = platform::state::service(runMemoryProvider).topicTestSkips[user];
    kept.insert(key);
    QSet<QString> skips = container.read(topicTestSkipsProvider);
    skips.insert(key);
    container.setState(topicTestSkipsProvider, skips);
}

namespace {
QCoro::Task<std::optional<QString>> firstTopicSlug(QCoro::Task<std::vector<Group>> groups,
                                                   ContainerHandle handle)
{
    const std::vector<Group> list = co_await std::move(groups);
    if (list.empty())
        co_return std::nullopt;
    ProviderContainer* c = handle.get();
    if (!c)
        co_return std::nullopt;
    const std::vector<Topic> topics = co_await c->future(topicsByGroupProvider(list.front().slug));
    if (topics.empty())
        co_return std::nullopt;
    const QString slug = topics.front().slug;
    co_return slug;
}

QCoro::Task<QHash<QString, QSet<int>>> gradesOf(std::shared_ptr<TopicRepository> repo)
{
    const std::vector<Topic> topics = co_await repo->listAll();
    QHash<QString, QSet<int>> out;
    for (const Topic& t : topics)
        for (int grade : t.grades)
            out[t.groupId].insert(grade);
    co_return out;
}

QCoro::Task<QHash<QString, int>> countsOf(std::shared_ptr<TopicRepository> repo)
{
    const std::vector<Topic> topics = co_await repo->listAll();
    QHash<QString, int> out;
    for (const Topic& t : topics)
        out[t.groupId] += 1;
    co_return out;
}

QCoro::Task<QSet<QString>> playableOf(std::shared_ptr<ActivityRepository> activities)
{
    const std::vector<Activity> all = co_await activities->listAll();
    QSet<QString> out;
    for (const Activity& a : all)
        if (activityPlayable(a))
            out.insert(a.id);
    co_return out;
}

QCoro::Task<CompletedTopicsAndGroups> completedOf(QCoro::Task<UserProgress> progress,
                                                  QCoro::Task<QSet<QString>> playableIds,
                                                  std::shared_ptr<ActivityRepository> activities,
                                                  std::shared_ptr<TopicRepository> topicsRepo)
{
    const UserProgress p = co_await std::move(progress);
    const QSet<QString> playable = co_await std::move(playableIds);
    QSet<QString> done;
    for (const auto& c : p.completedActivities)
        done.insert(c.activityId);
    std::vector<Activity> all = co_await activities->listAll();
    std::erase_if(all, [&](const Activity& a) { return !playable.contains(a.id); });
    const std::vector<Topic> topics = co_await topicsRepo->listAll();
    std::vector<std::pair<QString, QString>> pairs;
    QSet<QString> withActivities;
    for (const Activity& a : all) {
        pairs.emplace_back(a.id, a.topicId);
        withActivities.insert(a.topicId);
    }
    CompletedTopicsAndGroups out;
    out.topics = completedTopicIds(pairs, done);
    for (const Activity& a : all) {
        ActivityTally& tally = out.topicTally[a.topicId];
        ++tally.total;
        tally.done += done.contains(a.id);
    }
    for (const Topic& t : topics) {
        const auto it = out.topicTally.constFind(t.id);
        if (it == out.topicTally.cend())
            continue;
        ActivityTally& group = out.groupTally[t.groupId];
        group.done += it->done;
        group.total += it->total;
    }
    QHash<QString, bool> groups;
    for (const Topic& t : topics) {
        if (!withActivities.contains(t.id))
            continue;
        auto it = groups.find(t.groupId);
        if (it == groups.end())
            it = groups.insert(t.groupId, true);
        *it = *it && out.topics.contains(t.id);
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (it.value())
            out.groups.insert(it.key());
    co_return out;
}
}  // namespace

const FutureProvider<std::optional<QString>> startTopicSlugProvider("startTopicSlug", [](Ref& ref) {
    return firstTopicSlug(ref.future(subjectGroupsProvider), ref.container().handle());
});

const FutureProvider<QHash<QString, QSet<int>>>
    gradesByGroupProvider("gradesByGroup",
                          [](Ref& ref) { return gradesOf(ref.watch(topicRepoProvider)); });

const FutureProvider<QHash<QString, int>>
    topicCountByGroupProvider("topicCountByGroup",
                              [](Ref& ref) { return countsOf(ref.watch(topicRepoProvider)); });

const FutureProvider<QSet<QString>>
    playableActivityIdsProvider("playableActivityIds", [](Ref& ref) {
        return playableOf(ref.watch(activityRepoProvider));
    });

const FutureProvider<CompletedTopicsAndGroups>
    completedTopicsAndGroupsProvider("completedTopicsAndGroups", [](Ref& ref) {
        return completedOf(ref.future(userProgressProvider),
                           ref.future(playableActivityIdsProvider), ref.watch(activityRepoProvider),
                           ref.watch(topicRepoProvider));
    });

namespace {
QCoro::Task<std::vector<Simulator>> passOn(QCoro::Task<std::vector<Simulator>> sims)
{
    const std::vector<Simulator> list = co_await std::move(sims);
    co_return list;
}
}  // namespace

const FutureProvider<std::vector<Simulator>> simulatorsForDisplayProvider(
    "simulatorsForDisplay", [](Ref& ref) { return passOn(ref.future(subjectSimulatorsProvider)); });

}  // namespace zirvel
