#pragma once
// The signed-in user's friends for the whole app, kept current from the realtime socket, and the
// unread direct-message counts per chat partner.
#include "app/data/models/friends.h"
#include "platform/state/async_value.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct SocketEvent;
class FriendsRepository;

using UnreadCounts = QHash<QString, int>;

class UnreadController : public platform::state::Controller<UnreadCounts> {
public:
    UnreadController();
    ~UnreadController() override;

    // Replaces every count with a copy of `counts`.
    const UnreadCounts& seed(UnreadCounts counts);
    // The partner of the open direct chat, or none; a given partner's count is cleared.
    void setActive(std::optional<QString> peerId);
    // Clears the app's notification badge and the partner's count.
    void clear(const QString& peerId);
    const std::optional<QString>& active() const { return m_active; }
    void dispose();

private:
    void onMessage(const SocketEvent& event);

    std::optional<QString> m_active;
    platform::state::Subscription m_messages;
};

class FriendsController
    : public platform::state::Controller<platform::state::AsyncValue<FriendsSnapshot>> {
public:
    using Presence = std::pair<bool, std::optional<FriendScreen>>;

    FriendsController(platform::state::ProviderContainer& container,
                      std::shared_ptr<FriendsRepository> repo);
    ~FriendsController() override;

    // Starts following the sign-in state and loads; called once by the provider.
    void start();
    // (Re)loads the list; a reload keeps the old list until the new one arrives.
    QCoro::Task<void> load();
    void dispose();

    // The loaded friend's name, if any.
    std::optional<QString> friendName(const QString& userId) const;

private:
    void onEvent(const SocketEvent& event);
    void mergeAll(const std::vector<std::pair<QString, Presence>>& entries);
    // A friend's screen as this learner reads it: an activity or a simulator with its id named
    // by its record in this learner's own catalogue (in this learner's language), never by the
    // title the friend's app sent in its own; no title until the record is known here.
    std::optional<FriendScreen> ownScreen(std::optional<FriendScreen> screen);
    std::vector<Friend> withOwnScreens(std::vector<Friend> friends);
    void retitle();
    void onUserChanged();
    UnreadController& unread() const;

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<FriendsRepository> m_repo;
    // Own-language titles of the records friends are on ("simulator:<id>"), and their watches.
    QHash<QString, QString> m_titles;
    std::map<QString, platform::state::Subscription> m_titleWatches;
    quint64 m_generation = 0;
    std::optional<QString> m_userId;
    platform::state::Subscription m_events;
    platform::state::Subscription m_user;
};

extern const platform::state::NotifierProvider<UnreadController> unreadProvider;
extern const platform::state::NotifierProvider<FriendsController> friendsControllerProvider;
// The sum of all unread counts.
extern const platform::state::Provider<int> totalUnreadProvider;

}  // namespace zirvel
