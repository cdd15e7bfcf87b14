#pragma once
// The root of the application. `AppFrame` is the engine's root item: it owns the provider scope
// and rebuilds it, with a new `ZirvelApp`, whenever the interface language changes. `ZirvelApp`
// is the root view of one language: it owns the router, stacks the app-wide layers around the
// current page and turns everything that happens outside the current screen (sign-in changes,
// forced logouts, realtime messages, invitations, notification taps, invite codes) into
// navigation, dialogs and banners.
//
// Realtime sources whose controllers live elsewhere are connected through `liveHooks()`: each
// hook runs once per root view at set-up and returns the subscriptions to close at tear-down.
// The app's own connections (app/shell/live_sources.h) are installed when the hooks are first used;
// tests may replace single entries.
#include "platform/state/notifier.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::router {
class NavigationObserver;
class Router;
class RouterView;
}  // namespace platform::router
namespace platform::state {
class ProviderContainer;
class ProviderScope;
}  // namespace platform::state
namespace platform::ui {
class Messenger;
class OverlayHost;
class ScreenHost;
}  // namespace platform::ui

namespace zirvel {

class ZirvelApp;
class InviteProcessor;
struct ChatMessage;
struct RoomMessage;
struct TourMatchReady;
class DesktopZoomScope;

using LiveSubscriptions = std::vector<platform::state::Subscription>;
using LiveWiring = std::function<LiveSubscriptions(ZirvelApp&)>;

// Where the root view reaches state owned by controllers built elsewhere. Unset entries count as
// "nothing known" (no open chat, no friend name, no room label, no game running).
struct LiveHooks {
    // Incoming duel invitations: call `app.duelInviteChanged(...)` on every change.
    LiveWiring wireDuelInvites;
    // Incoming race invitations: call `app.raceInviteChanged(...)` on every change.
    LiveWiring wireRaceInvites;
    // The duel controller's challenge-start count: call `app.onChallengeStart()` on each increase.
    LiveWiring wireChallengeStarts;
    // Anything else to run with the root view (unread counts, presence, ...).
    LiveWiring wireOther;
    // The overlay gates that need controller state (moderation notice, exam prompt, poll):
    // wraps the page stack; the identity when unset.
    std::function<QGraphicsWidget*(QGraphicsWidget* page, ZirvelApp&)> wrapGates;

    std::function<std::optional<QString>(ZirvelApp&)> activeChatPeer;
    std::function<std::optional<QString>(ZirvelApp&, const QString& userId)> friendName;
    std::function<std::optional<QString>(ZirvelApp&)> activeRoom;
    std::function<std::optional<QString>(ZirvelApp&, const QString& roomId)> roomLabel;
};
LiveHooks& liveHooks();

struct RaceInvitePresentation {
    QString inviterName;
    QString themeEmoji;
    QString themeTitle;
    int goal = 0;
};

class ZirvelApp : public QGraphicsWidget {
    Q_OBJECT
public:
    // `resume`: the page stack to open instead of the start-up (locations, bottom first), as the
    // root view built anew for another language keeps the learner where they were.
    explicit ZirvelApp(platform::state::ProviderContainer& container,
                       QGraphicsItem* parent = nullptr, QStringList resume = {});
    ~ZirvelApp() override;

    // The root view holding the item (through overlay openers), else the live one.
    static ZirvelApp* of(const QGraphicsItem* item);
    // False once the app view is gone; for flows that start from the app itself.
    platform::ui::AliveToken::Guard aliveGuard() const { return m_viewAlive.guard(); }
    static ZirvelApp* current();

    platform::state::ProviderContainer& container() const { return *m_container; }
    platform::router::Router& router() const { return *m_router; }
    platform::ui::OverlayHost* overlays() const { return m_overlays; }
    platform::ui::ScreenHost* screens() const { return m_screens; }
    platform::ui::Messenger* messenger() const;
    // The current route's path without the query; "" until the first route change.
    platform::state::Notifier<QString>& location() { return m_location; }
    // The router's location, query included.
    QString currentLocation() const;
    // The locations of the route stack, bottom first, for a new root view to open again; empty
    // while the learner is still in the start-up pages (splash, language, onboarding), which a
    // new root view starts over.
    QStringList resumableStack() const;

    // A plain 4 s notice (text already translated).
    void showNotice(const QString& text);
    // A persistent banner that replaces every other one.
    void showRealtimeBanner(const QString& emoji, const QString& title, const QString& line,
                            const QString& actionLabel, std::function<void()> action,
                            int maxLines = 1);

    // --- Live sources ---
    void onForcedLogout();
    void onChallengeStart();
    void onIncomingChat(const ChatMessage& message);
    void onIncomingRoomMessage(const RoomMessage& message);
    void onTourMatchReady(const TourMatchReady& ready);
    void onPushOpen(const QVariantMap& payload);
    // The invitation rules: `show` opens the dialog (it gets a close callback), `decline`
    // answers no at once.
    using InviteDialog = std::function<QGraphicsWidget*(std::function<void()> close)>;
    void duelInviteChanged(bool hasInvite, bool modeKnown, InviteDialog dialog,
                           std::function<void()> decline);
    void raceInviteChanged(bool hasInvite, InviteDialog dialog);
    // The race invitation card with its two buttons.
    InviteDialog raceInviteDialog(RaceInvitePresentation invite, std::function<void()> accept,
                                  std::function<void()> decline);
    bool duelDialogOpen() const { return m_duelDialogOpen; }
    bool raceDialogOpen() const { return m_raceDialogOpen; }

    void scheduleInvite();
    InviteProcessor& inviteProcessor() const { return *m_invites; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void wireSources();
    void onRouteChanged();
    void followSignIn(bool signedIn);
    void openInviteDialog(bool& openFlag, const InviteDialog& dialog);
    static QCoro::Task<void> runContentUpdate(QPointer<ZirvelApp> self);

    platform::state::ProviderContainer* m_container;
    std::unique_ptr<platform::router::NavigationObserver> m_screenViews;
    std::unique_ptr<platform::router::Router> m_router;
    platform::ui::OverlayHost* m_overlays = nullptr;
    platform::ui::ScreenHost* m_screens = nullptr;
    QGraphicsItem* m_scopes = nullptr;
    platform::router::RouterView* m_routerView = nullptr;
    platform::state::Notifier<QString> m_location{QString()};
    std::unique_ptr<InviteProcessor> m_invites;
    std::unique_ptr<QObject> m_context;  // receiver of signal connections
    QPointer<QObject> m_systemBack;
    QPointer<QObject> m_keyboard;
    // The outermost overlay gate (exam prompt, poll, moderation notice), when the frame has them.
    QPointer<QGraphicsWidget> m_gates;
    LiveSubscriptions m_subs;
    platform::time::Timer m_contentUpdate;
    bool m_duelDialogOpen = false;
    bool m_raceDialogOpen = false;
    bool m_loginAfterSignOut = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    platform::ui::AliveToken m_viewAlive;
};

// The engine's root item: the provider scope keyed by the interface language, and the root view
// inside it, both built anew on every language change.
class AppFrame : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit AppFrame(QGraphicsItem* parent = nullptr);
    ~AppFrame() override;

    ZirvelApp* app() const { return m_app; }
    platform::state::ProviderScope& scope() const { return *m_scope; }
    // The scope's key: "locale-" and the language code.
    const QString& scopeKey() const { return m_key; }
    // Builds the root view (the start-up step that runs the app).
    void start();
    // Replaces the root view with another item (the small updating app).
    void showInstead(QGraphicsWidget* item);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void rebuildFor(const QString& code);

    std::unique_ptr<platform::state::ProviderScope> m_scope;
    QPointer<ZirvelApp> m_app;
    QPointer<QGraphicsWidget> m_other;
    QString m_key;
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<DesktopZoomScope> m_zoom;
};

}  // namespace zirvel
