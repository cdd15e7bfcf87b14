#pragma once
// The topic opened last in each subject, remembered per user in the preferences store, so the
// home screen can offer to continue there.
#include "app/state/catalogue/subject_providers.h"

#include <QCoroTask>

namespace zirvel {

struct RecentTopic {
    QString topicSlug;
    bool operator==(const RecentTopic&) const = default;
};

// "recent_topic_slug" for chemistry, "recent_topic_slug.<subject>" for the others.
QString recentTopicGuestKey(const QString& subjectId);

class RecentTopicController : public platform::state::Controller<std::optional<RecentTopic>> {
public:
    // `userId` is none while signed out.
    RecentTopicController(const QString& subjectId, const std::optional<QString>& userId);

    QCoro::Task<void> save(QString topicSlug);

    const QString& key() const { return m_key; }
    const QString& guestKey() const { return m_guestKey; }

private:
    static QCoro::Task<void> load(RecentTopicController* self, platform::state::AliveToken alive,
                                  QString key, QString guestKey);
    QString m_guestKey;
    QString m_key;
};

extern const platform::state::Family<platform::state::NotifierProvider<RecentTopicController>,
                                     QString>
    recentTopicProvider;
// The recent topic to offer: none once the viewer's age is known to hide it.
extern const platform::state::Family<platform::state::Provider<std::optional<RecentTopic>>, QString>
    visibleRecentTopicProvider;

}  // namespace zirvel
