#pragma once
// Finishing an activity away from its screen: the streak, the badges and stickers it unlocks,
// the call that records it (the server, or the device queue for a guest), and the providers to
// reload. The screen adds what it shows around it; a finish handed over by a game whose screen is
// gone runs the same step without the screen work. Also the teacher-exam notice after a part.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/models/teacher_exam.h"
#include "app/data/models/user_progress.h"
#include "platform/state/container.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

namespace zirvel {

struct NewRewards {
    QStringList badges;
    QStringList stickers;
    int count() const { return int(badges.size() + stickers.size()); }
};
// What finishing `activityId` unlocks, in catalogue order. `openSubjects` are the subjects the
// learner can open (empty: all), whose topics a badge of every subject counts.
NewRewards newRewardsFor(const UserProgress& progress, const std::vector<Activity>& activities,
                         const QString& activityId, int newStreak,
                         const std::vector<BadgeDef>& badges,
                         const std::vector<StickerDef>& stickers,
                         const QStringList& openSubjects = {});

// The star note: "⭐ Даалгавар дууслаа! +1 од", with the count of new rewards when there are any.
QString completionSnackText(int newRewards);
// The note of a finish that could not be saved (CompletionResult::unsaved).
QString unsavedCompletionText();

struct CompletionResult {
    NewRewards rewards;
    bool guest = false;
    // Neither the server nor the disk has it: it waits in memory for the disk (or the server)
    // to take it, and is lost if the app ends first.
    bool unsaved = false;
};
// Records the completion (server or device queue), logs the new badges and reloads the progress,
// daily and exam providers. Throws what the progress call throws.
QCoro::Task<CompletionResult> completeActivityStep(platform::state::ContainerHandle container,
                                                   Activity activity);

// A finish put on the disk at the press that starts a game's success pause, ahead of the
// completion step that comes when the pause is over: held (no flush sends it, the progress does
// not count it yet) until that step has sent or queued it with its rewards; if the app ends
// first, the next run sends it as it is. Copies share the one hold.
class FinishAhead {
public:
    FinishAhead();
    // Queues the finish now, once (later calls change nothing); not awaited.
    void hold(platform::state::ContainerHandle container, const Activity& activity);
    // The completion step is over: the hold goes (one still being made goes as it arrives).
    void release() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

struct ExamNotice {
    bool more = false;
    QString text;  // translated
};
// None for a teacher's preview; otherwise the next part's number while parts are left.
std::optional<ExamNotice> examSubmittedNotice(const std::optional<TeacherExam>& exam,
                                              const QString& itemId);

// A guest whose queue holds at least two completions is invited to register, once per
// installation: whether the flag allows it and the queue is long enough (and, if so, the flag
// is set now, whatever the answer).
QCoro::Task<bool> guestSavePromptDue();
inline constexpr const char* kGuestSavePromptKey = "guest_save_prompt_v1";

}  // namespace zirvel
