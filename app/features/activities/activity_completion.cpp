#include "app/features/activities/activity_completion.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/first_run_prefs.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/offline_store.h"
#include "app/data/repositories/progress_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/state/providers.h"
#include "platform/storage/preferences.h"
#include "platform/ui/motion/guarded_task.h"

namespace zirvel {

NewRewards newRewardsFor(const UserProgress& progress, const std::vector<Activity>& activities,
                         const QString& activityId, int newStreak,
                         const std::vector<BadgeDef>& badges,
                         const std::vector<StickerDef>& stickers, const QStringList& openSubjects)
{
    RewardTally tally = RewardTally::of(progress, activities, activityId, progress.starsTotal + 1,
                                        progress.activitiesCompleted + 1, newStreak);
    tally.openSubjects = openSubjects;
    QSet<QString> badgeSlugs(progress.unlockedBadges.items().begin(),
                             progress.unlockedBadges.items().end());
    QSet<QString> stickerSlugs(progress.unlockedStickers.items().begin(),
                               progress.unlockedStickers.items().end());
    NewRewards out;
    for (const BadgeDef& badge : badges)
        if (badge.earnedWith(tally, badgeSlugs))
            out.badges << badge.slug;
    for (const StickerDef& sticker : stickers)
        if (sticker.earnedWith(tally, stickerSlugs))
            out.stickers << sticker.slug;
    return out;
}

QString completionSnackText(int newRewards)
{
    if (newRewards <= 0)
        return tr(QStringLiteral("⭐ Даалгавар дууслаа! +1 од"));
    return trArgs(QStringLiteral("⭐ Даалгавар дууслаа! +1 од · шинэ шагнал: {0}"),
                  {QString::number(newRewards)});
}

QString unsavedCompletionText()
{
    return tr(QStringLiteral("Даалгавар дууслаа, гэхдээ хадгалж чадсангүй: төхөөрөмжид зай "
                             "үлдээгүй байна. Аппаа хаалгүйгээр зай гаргаарай — тэгвэл од тань "
                             "хадгалагдана."));
}

namespace {
// Whether the finish waits in the queue while the queue's last change is in memory only.
QCoro::Task<bool> waitsUnsaved(QString activityId, std::optional<QString> user)
{
    if (!platform::storage::preferences().hasUnsavedChanges())
        co_return false;
    const auto pending = co_await service(offlineStoreProvider).pendingCompletions();
    co_return std::any_of(pending.begin(), pending.end(), [&](const boost::json::object& e) {
        const auto* id = e.if_contains("activityId");
        return id && id->is_string() && jsonf::text(id->as_string()) == activityId
               && OfflineStore::visibleTo(e, user);
    });
}
}  // namespace

QCoro::Task<CompletionResult> completeActivityStep(platform::state::ContainerHandle handle,
                                                   Activity activity)
{
    platform::state::ProviderContainer* container = handle.get();
    if (!container)
        co_return CompletionResult{};
    // What sending needs is taken while the container is there. The rewards need its definitions
    // and progress as well: a container that goes away meanwhile (a change of language rebuilds
    // it) costs the rewards, never the completion itself.
    const auto repo = container->read(progressRepoProvider);
    const auto activityRepo = container->read(activityRepoProvider);
    CompletionResult result;
    result.guest = !container->read(authControllerProvider).user.has_value();
    // On the disk from the press on: working out the rewards may wait on the server.
    std::shared_ptr<void> held = co_await repo->holdFinish(activity.id, activity.topicId);
    try {
        const auto badges = co_await container->future(badgeDefsProvider);
        if ((container = handle.get())) {
            const auto stickers = co_await container->future(stickerDefsProvider);
            if ((container = handle.get())) {
                const UserProgress progress = co_await container->future(userProgressProvider);
                const int streak = nextStreakDays(platform::time::now().toLocalTime().date(),
                                                  progress.lastActivityDate, progress.streakDays);
                const QStringList open = container->read(catalogVisibleProvider);
                // The tally counts only what a topic holds (`activityPlayable`).
                const std::vector<Activity> all = co_await activityRepo->listAll();
                if (handle.get())
                    result.rewards = newRewardsFor(progress, all, activity.id, streak, badges.items,
                                                   stickers.items, open);
            }
        }
    } catch (const platform::state::ProviderDisposedError&) {
        // The container went while a value was loading: send without rewards.
    }
    if (result.guest)
        co_await repo->completeActivityLocally(activity.id, activity.topicId, result.rewards.badges,
                                               result.rewards.stickers);
    else
        co_await repo->completeActivity(activity.id, activity.topicId, result.rewards.badges,
                                        result.rewards.stickers);
    // Sent or queued with its rewards: the progress counts it from here.
    held.reset();
    result.unsaved = co_await waitsUnsaved(activity.id, AuthSession::userId());
    for (const QString& slug : result.rewards.badges) {
        boost::json::object props;
        props["badge"] = jsonf::jstr(slug);
        service(analyticsProvider).log(QStringLiteral("badge_earned"), props);
    }
    if ((container = handle.get())) {
        container->invalidate(userProgressProvider);
        container->invalidate(dailyChallengeProvider);
        container->invalidate(dailyWithStatusProvider);
        container->invalidate(myExamsProvider);
    }
    co_return result;
}

struct FinishAhead::State {
    bool asked = false;
    bool released = false;
    std::shared_ptr<void> hold;
};

FinishAhead::FinishAhead()
    : m_state(std::make_shared<State>())
{
}

void FinishAhead::hold(platform::state::ContainerHandle handle, const Activity& activity)
{
    platform::state::ProviderContainer* container = handle.get();
    if (m_state->asked || m_state->released || !container)
        return;
    m_state->asked = true;
    // Started at once: its place in the queue's turns comes before the completion step's.
    platform::ui::launch([state = m_state, repo = container->read(progressRepoProvider),
                          id = activity.id, topic = activity.topicId]() -> QCoro::Task<void> {
        std::shared_ptr<void> hold = co_await repo->holdFinish(id, topic);
        if (!state->released)
            state->hold = std::move(hold);
    });
}

void FinishAhead::release() const
{
    m_state->released = true;
    m_state->hold.reset();
}

std::optional<ExamNotice> examSubmittedNotice(const std::optional<TeacherExam>& exam,
                                              const QString& itemId)
{
    if (exam && exam->preview)
        return std::nullopt;
    const int total = exam ? int(exam->items.size()) : 0;
    int done = 0;
    if (exam)
        for (const ExamItem& item : exam->items)
            done += item.status == QLatin1String("done") || item.id == itemId;
    if (done < total)
        return ExamNotice{true,
                          trArgs(QStringLiteral("Багшид илгээгдлээ ✓ Дараагийн хэсэг: {0}/{1}"),
                                 {QString::number(done + 1), QString::number(total)})};
    return ExamNotice{false, tr(QStringLiteral("Багшид илгээгдлээ ✓"))};
}

QCoro::Task<bool> guestSavePromptDue()
{
    const QString key = QString::fromLatin1(kGuestSavePromptKey);
    if (co_await FirstRunPrefs::get(key))
        co_return false;
    const auto pending = co_await service(offlineStoreProvider).pendingCompletions();
    int visible = 0;
    for (const auto& entry : pending)
        visible += OfflineStore::visibleTo(entry, std::nullopt);
    if (visible < 2)
        co_return false;
    co_await FirstRunPrefs::set(key);
    co_return true;
}

}  // namespace zirvel
