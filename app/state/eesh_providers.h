#pragma once
// Exam practice per subject: whether it is shown at all and for which subjects, the subject it
// serves now, that subject's repository, and the server data of the exam screens. A subject the
// server reports as switched off is blocked for the life of the container; exam practice then
// serves the base subject.
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_catalog.h"
#include "app/data/models/eesh_replies.h"
#include "platform/state/providers.h"

#include <QDateTime>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

class EeshRepository;
class EeshLocalStore;
class EeshImageLoader;

// A teacher's exam-practice assignment with the subject it belongs to.
struct SubjectEeshAssignment {
    QString subject;
    EeshAssignment assignment;
};
struct SubjectEeshAssignments {
    std::vector<SubjectEeshAssignment> items;
};
struct EeshHistory {
    std::vector<EeshAttemptSummary> items;
};
struct EeshAssignments {
    std::vector<EeshAssignment> items;
};

using platform::state::Family;
using platform::state::FutureProvider;

extern const platform::state::Provider<bool> eeshVisibleProvider;
extern const platform::state::Provider<std::optional<QStringList>> remoteEeshSubjectsProvider;
extern const platform::state::StateProvider<QSet<QString>> eeshBlockedSubjectsProvider;
extern const Family<platform::state::Provider<bool>, QString> eeshAvailableProvider;
extern const platform::state::Provider<Subject> eeshSubjectProvider;
extern const platform::state::Provider<std::shared_ptr<EeshRepository>> eeshRepoProvider;
extern const platform::state::Provider<std::function<QDateTime()>> eeshClockProvider;
extern const platform::state::Provider<std::shared_ptr<EeshLocalStore>> eeshLocalStoreProvider;
// A new image cache (with an empty memory) for every new repository.
extern const platform::state::Provider<std::shared_ptr<EeshImageLoader>> eeshImageLoaderProvider;

extern const FutureProvider<EeshCatalog> eeshCatalogProvider;
extern const FutureProvider<EeshHistory> eeshHistoryProvider;
extern const FutureProvider<EeshProgress> eeshProgressProvider;
extern const FutureProvider<EeshPlan> eeshPlanProvider;
extern const FutureProvider<EeshContestCurrent> eeshContestProvider;
extern const Family<FutureProvider<EeshBoard>, std::pair<QString, QString>>
    eeshContestBoardProvider;
extern const Family<FutureProvider<EeshMistakes>, QString> eeshMistakesProvider;
extern const FutureProvider<EeshAssignments> eeshAssignmentsProvider;
extern const FutureProvider<SubjectEeshAssignments> classEeshAssignmentsProvider;

extern const FutureProvider<std::vector<Group>> eeshGroupsProvider;
extern const platform::state::Provider<std::optional<int>> eeshRawTargetProvider;
extern const Family<FutureProvider<EeshAttempt>, QString> eeshAttemptProvider;
extern const Family<FutureProvider<EeshTaskDetail>, QString> eeshTaskProvider;
extern const Family<FutureProvider<std::optional<EeshTopicStats>>, QString> eeshTopicStatsProvider;

// Refreshes every exam-practice data provider after an attempt, a review or a new assignment.
void invalidateEesh(platform::state::ProviderContainer& container);

}  // namespace zirvel
