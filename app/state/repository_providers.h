#pragma once
// One repository of each kind for the whole app, the catalogue lists and records, the reward
// definitions, the user's progress, today's daily challenge and the teacher exams. Which inputs
// each provider watches decides what a sign-in or a new subject list recomputes.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/daily_challenge.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/models/feedback.h"
#include "app/data/models/teacher_exam.h"
#include "app/data/models/user_progress.h"
#include "platform/state/providers.h"

#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

class ExamRepository;
class TopicRepository;
class GroupRepository;
class ActivityRepository;
class SimulatorRepository;
class ActivityContentRepository;
class FeedbackRepository;

template <typename T> using SharedProvider = platform::state::Provider<std::shared_ptr<T>>;

extern const SharedProvider<ExamRepository> examRepoProvider;
// Built again when the minimum-age viewer changes.
extern const SharedProvider<TopicRepository> topicRepoProvider;
extern const SharedProvider<GroupRepository> groupRepoProvider;
extern const SharedProvider<ActivityRepository> activityRepoProvider;
// Never built again.
extern const SharedProvider<SimulatorRepository> simulatorRepoProvider;
extern const SharedProvider<ActivityContentRepository> activityContentRepoProvider;
extern const SharedProvider<RewardsRepository> rewardsRepoProvider;
extern const SharedProvider<DailyRepository> dailyRepoProvider;
extern const SharedProvider<FeedbackRepository> feedbackRepoProvider;

extern const platform::state::FutureProvider<std::vector<Topic>> allTopicsProvider;
extern const platform::state::FutureProvider<std::vector<Group>> allGroupsProvider;
extern const platform::state::FutureProvider<std::vector<Simulator>> allSimulatorsProvider;
extern const platform::state::Family<platform::state::FutureProvider<std::optional<Activity>>,
                                     QString>
    activityByIdProvider;
extern const platform::state::Family<platform::state::FutureProvider<std::optional<Simulator>>,
                                     QString>
    simulatorByIdProvider;
extern const platform::state::Family<
    platform::state::FutureProvider<std::optional<ActivityContent>>, QString>
    activityContentProvider;
// The definitions have no equality, so each list is carried in a holder (every computation
// notifies).
struct BadgeDefList {
    std::vector<BadgeDef> items;
};
struct StickerDefList {
    std::vector<StickerDef> items;
};
extern const platform::state::FutureProvider<BadgeDefList> badgeDefsProvider;
extern const platform::state::FutureProvider<StickerDefList> stickerDefsProvider;

struct DailyWithStatus {
    std::optional<DailyChallenge> challenge;
    bool done = false;
};

extern const platform::state::FutureProvider<UserProgress> userProgressProvider;
// For a guest: whether this profile keeps the progress of an account it was signed in to (a
// restart where no keyring kept the session); false while someone is signed in.
extern const platform::state::FutureProvider<bool> accountProgressKeptProvider;
extern const platform::state::FutureProvider<std::optional<DailyChallenge>> dailyChallengeProvider;
extern const platform::state::FutureProvider<DailyWithStatus> dailyWithStatusProvider;
extern const platform::state::FutureProvider<ExamsSnapshot> myExamsProvider;
extern const platform::state::Family<platform::state::FutureProvider<TeacherExam>, QString>
    examByIdProvider;
// The signed-in user's feedback threads; empty while nobody is signed in.
extern const platform::state::FutureProvider<std::vector<FeedbackThread>> feedbackListProvider;

}  // namespace zirvel
