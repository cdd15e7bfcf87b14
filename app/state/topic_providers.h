#pragma once
// What screens read of the catalogue by slug and of the learner's completions: a topic or group,
// a group's topics, a topic's activities, the skipped topic tests, the start topic, grades and
// topic counts per group, the completed topics and groups, and the simulators to list.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/quiz/quiz_question.h"
#include "platform/state/providers.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace zirvel {

using platform::state::Family;
using platform::state::FutureProvider;

extern const Family<FutureProvider<std::optional<Topic>>, QString> topicBySlugProvider;
extern const Family<FutureProvider<std::optional<Group>>, QString> groupBySlugProvider;
extern const Family<FutureProvider<std::vector<Topic>>, QString> topicsByGroupProvider;
extern const Family<FutureProvider<std::vector<Activity>>, QString> activitiesByTopicProvider;
// The topic's first or final test: the questions of its quiz activities taken in turn (see
// topicQuizActivities and buildTopicTest); empty when it has none.
extern const Family<FutureProvider<std::vector<QuizQuestion>>, QString> topicTestQuestionsProvider;
// Topic slugs whose first test was skipped, and "post:" + slug for a skipped final test: the
// signed-in user's, kept for the whole run (a language change keeps them).
extern const platform::state::StateProvider<QSet<QString>> topicTestSkipsProvider;
// Skips a test for the signed-in user for the rest of the run.
void skipTopicTest(platform::state::ProviderContainer& container, const QString& key);
extern const FutureProvider<std::optional<QString>> startTopicSlugProvider;
extern const FutureProvider<QHash<QString, QSet<int>>> gradesByGroupProvider;
extern const FutureProvider<QHash<QString, int>> topicCountByGroupProvider;

// How many of a topic's (or a group's) listed activities the learner has finished.
struct ActivityTally {
    int done = 0;
    int total = 0;
    // The finished share, 0 for none listed.
    double fraction() const { return total > 0 ? double(done) / total : 0.0; }
    bool operator==(const ActivityTally&) const = default;
};

struct CompletedTopicsAndGroups {
    QSet<QString> groups;
    QSet<QString> topics;
    // By topic id and by group id, for every topic and group with activities listed.
    QHash<QString, ActivityTally> topicTally;
    QHash<QString, ActivityTally> groupTally;
    bool operator==(const CompletedTopicsAndGroups&) const = default;
};
// The ids of the listed activities that can be played to their end (`activityPlayable`, the
// catalogue's word); only these are shown on a topic's page and count toward a topic's and a
// chapter's totals.
extern const FutureProvider<QSet<QString>> playableActivityIdsProvider;
extern const FutureProvider<CompletedTopicsAndGroups> completedTopicsAndGroupsProvider;
extern const FutureProvider<std::vector<Simulator>> simulatorsForDisplayProvider;

// The activities a topic test draws on: the quizzes, by `order` ascending, ties kept in the
// order given. The first and the final test are the same questions, so nothing here depends on
// the phase or on chance.
std::vector<Activity> topicQuizActivities(std::vector<Activity> activities);

// A topic test from per-activity question lists: the first of every list, then the second of
// every list, and so on, stopping at `limit` questions. Nothing is shuffled or merged.
template <typename Q>
std::vector<Q> buildTopicTest(const std::vector<std::vector<Q>>& lists, std::size_t limit = 10)
{
    std::vector<Q> out;
    for (std::size_t round = 0; out.size() < limit; ++round) {
        bool any = false;
        for (const auto& list : lists) {
            if (round < list.size() && out.size() < limit) {
                out.push_back(list[round]);
                any = true;
            }
        }
        if (!any)
            break;
    }
    return out;
}

}  // namespace zirvel
