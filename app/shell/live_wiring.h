#pragma once
// The root view's rules for what happens outside the current screen: held navigation targets,
// notification payloads turned into locations, when a realtime banner shows, what an incoming
// invitation does, and the pending friend-invite code.
#include "app/core/locations/id_locations.h"
#include "app/data/repositories/friends_repository.h"
#include "app/shell/routes.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

// One navigation target that arrives while the splash or the language choice shows, held in the
// service container the app runs in.
class PendingNav {
public:
    static std::optional<QString>& target();
    // True for "", "/splash" and "/language" (query ignored).
    static bool holdFor(const QString& location);
    // Takes the held target and clears it.
    static std::optional<QString> take();
};

// The target of an "open" notification when it is one of the few allowed and its page is built,
// else none.
std::optional<QString> pushOpenRoute(const QVariant& target);
// The location a tapped notification opens, or none. Ids are percent-encoded.
std::optional<QString> deepLinkLocation(const QVariantMap& payload);

// Whether the realtime banners show.
bool chatBannerShows(const QString& senderId, const std::optional<QString>& activePeer,
                     const QString& location);
bool roomBannerShows(const QString& roomId, const QString& senderId,
                     const std::optional<QString>& selfId, const std::optional<QString>& activeRoom,
                     const QString& location);
bool tourBannerShows(const QString& language, const QString& location, const QString& tournamentId);

// What a change of the incoming invitation does.
enum class InviteAction { none, show, decline, closeDialogs };
// `modeKnown` is false for a duel invitation whose mode is not recognised (races: always true).
InviteAction inviteActionFor(bool hasInvite, bool modeKnown, bool dialogOpen);

// Acts on the pending friend-invite code once the app can: a guest is sent to sign in (once per
// code), a signed-in user sees the inviting user's profile.
class InviteProcessor {
public:
    struct Env {
        std::function<QString()> currentPath;
        std::function<SignInSnapshot()> signIn;
        std::function<QCoro::Task<FriendsRepository::CodeOwner>(QString)> lookup;
        // A plain 4 s banner with an already translated text.
        std::function<void(const QString&)> banner;
        std::function<void(const QString&)> push;
    };
    explicit InviteProcessor(Env env);
    ~InviteProcessor();

    QCoro::Task<void> process();
    bool busy() const { return m_busy; }
    const std::optional<QString>& lastPrompted() const { return m_lastPrompted; }

private:
    static QCoro::Task<void> lookUp(InviteProcessor* self, std::shared_ptr<bool> alive,
                                    QString code);

    Env m_env;
    bool m_busy = false;
    std::optional<QString> m_lastPrompted;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace zirvel
