#include "app/state/catalogue/recent_topic.h"

#include "platform/storage/preferences.h"

namespace zirvel {

using namespace platform::state;

QString recentTopicGuestKey(const QString& subjectId)
{
    if (subjectId == QLatin1String("chem"))
        return QStringLiteral("recent_topic_slug");
    return QStringLiteral("recent_topic_slug.") + subjectId;
}

RecentTopicController::RecentTopicController(const QString& subjectId,
                                             const std::optional<QString>& userId)
    : Controller<std::optional<RecentTopic>>(std::nullopt)
    , m_guestKey(recentTopicGuestKey(subjectId))
    , m_key(userId ? m_guestKey + QLatin1Char('_') + *userId : m_guestKey)
{
    load(this, alive(), m_key, m_guestKey);
}

QCoro::Task<void> RecentTopicController::load(RecentTopicController* self, AliveToken alive,
                                              QString key, QString guestKey)
{
    auto& prefs = platform::storage::preferences();
    std::optional<QString> slug;
    try {
        const std::optional<QString> own = co_await prefs.getString(key);
        slug = own;
        if (!slug && key != guestKey) {
            // A topic remembered as a guest moves to the account at the first sign-in, once.
            const std::optional<QString> guest = co_await prefs.getString(guestKey);
            if (guest) {
                co_await prefs.setString(key, *guest);
                co_await prefs.remove(guestKey);
                slug = guest;
            }
        }
    } catch (...) {
        // An unreadable store leaves no recent topic.
        co_return;
    }
    if (slug && alive)
        self->setState(RecentTopic{*slug});
}

QCoro::Task<void> RecentTopicController::save(QString topicSlug)
{
    if (state() && state()->topicSlug == topicSlug)
        co_return;
    const AliveToken token = alive();
    const QString key = m_key;
    co_await platform::storage::preferences().setString(key, topicSlug);
    if (token)
        setState(RecentTopic{topicSlug});
}

const Family<NotifierProvider<RecentTopicController>, QString> recentTopicProvider =
    NotifierProvider<RecentTopicController>::family<QString>(
        "recentTopic", [](Ref& ref, const QString& subjectId) {
            const std::optional<QString> userId =
                ref.select(catalogueUserProvider, [](const std::optional<AppUser>& user) {
                    return user ? std::optional<QString>(user->id) : std::nullopt;
                });
            return std::make_shared<RecentTopicController>(subjectId, userId);
        });

const Family<Provider<std::optional<RecentTopic>>, QString> visibleRecentTopicProvider =
    Provider<std::optional<RecentTopic>>::family<QString>(
        "visibleRecentTopic", [](Ref& ref, const QString& subjectId) -> std::optional<RecentTopic> {
            const std::optional<RecentTopic> recent = ref.watch(recentTopicProvider(subjectId));
            if (!recent)
                return std::nullopt;
            if (!ref.watch(minAgeViewerProvider))
                return recent;
            const AsyncValue<MinAgeHidden> hidden = ref.watch(minAgeHiddenProvider);
            if (const MinAgeHidden* ids = hidden.valueOrNull();
                ids && !hidden.hasError() && ids->topicSlugs.contains(recent->topicSlug))
                return std::nullopt;
            return recent;
        });

}  // namespace zirvel
