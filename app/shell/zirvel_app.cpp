#include "app/shell/zirvel_app.h"

#include "app/core/content/content_store.h"
#include "app/core/content/content_updater.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/gates/overlay_gate.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics_nav_observer.h"
#include "app/core/services/api_client.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/services/invite_links.h"
#include "app/core/services/push_messaging.h"
#include "app/core/services/session_events.h"
#include "app/core/services/socket_service.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/tablet_text_scale.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/snowfall.h"
#include "app/core/winter/winter_theme.h"
#include "app/data/eesh/eesh_local_store.h"
#include "app/data/models/chat_records.h"
#include "app/data/models/tour_records.h"
#include "app/features/eesh/eesh_prompt_texts.h"
#include "app/features/update/force_update.h"
#include "app/features/update/update_screens.h"
#include "app/shell/frame_pages.h"
#include "app/shell/live_sources.h"
#include "app/shell/live_wiring.h"
#include "app/shell/realtime_banner.h"
#include "app/shell/routes.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/social/exam_prompt_controller.h"
#include "platform/app/lifecycle.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/router/system_back.h"
#include "platform/state/provider_scope.h"
#include "platform/state/providers.h"
#include "platform/ui/engine.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/context.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneResizeEvent>
#include <QPainter>

namespace zirvel {

using namespace std::chrono_literals;
using platform::router::Router;

namespace {

QPointer<ZirvelApp> g_current;

// A tap that no control below claims takes the keyboard focus away from the focused field.
class TapCatcher : public FillBox {
public:
    explicit TapCatcher(QGraphicsWidget* content)
        : FillBox(content)
    {
        setObjectName(QStringLiteral("tap-catcher"));
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (scene() && scene()->focusItem())
            scene()->focusItem()->clearFocus();
        event->ignore();
    }
};

QCoro::Task<void> connectSocket()
{
    co_await service(socketServiceProvider).connect();
}

QCoro::Task<void> signOut(platform::state::ContainerHandle handle)
{
    auto* container = handle.get();
    if (!container)
        co_return;
    auto controller = container->notifier(authControllerProvider);
    co_await controller->logout();
}

QCoro::Task<void> retryPushUnbind()
{
    co_await Push::retryUnbind();
}

QCoro::Task<FriendsRepository::CodeOwner> lookupInviteCode(QString code)
{
    FriendsRepository repo(service(apiClientProvider).http());
    const FriendsRepository::CodeOwner owner = co_await repo.lookupByCode(code);
    co_return owner;
}

// Screen views for analytics: every route shown by a push or a go, and the one a pop reveals.
class ScreenViews : public platform::router::NavigationObserver {
public:
    void didPush(const platform::router::Page& page, const platform::router::Page*) override
    {
        if (!page.dialog)
            m_log.didPush(page.location().path());
    }
    void didReplace(const platform::router::Page& page, const platform::router::Page&) override
    {
        didPush(page, nullptr);
    }
    void didPop(const platform::router::Page&, const platform::router::Page* previous) override
    {
        if (previous && !previous->dialog)
            m_log.didPop(previous->location().path());
    }

private:
    AnalyticsNavObserver m_log;
};

}  // namespace

LiveHooks& liveHooks()
{
    static LiveHooks hooks = appLiveHooks();
    return hooks;
}

ZirvelApp::ZirvelApp(platform::state::ProviderContainer& container, QGraphicsItem* parent,
                     QStringList resume)
    : QGraphicsWidget(parent)
    , m_container(&container)
    , m_context(std::make_unique<QObject>())
{
    setObjectName(QStringLiteral("zirvel-app"));
    g_current = this;

    // 1. The router, built once per root view.
    m_router = std::make_unique<Router>(
        buildRouterConfig(container, [self = QPointer<ZirvelApp>(this)]() -> Router* {
            return self ? self->m_router.get() : nullptr;
        }));

    m_screenViews = std::make_unique<ScreenViews>();
    m_router->addObserver(m_screenViews.get());

    // The frame, outermost first: seasonal scope, tablet text scale, overlays (dialogs, banners)
    // over the forced-update gate, the update banner, the controller gates, snowfall, the tap
    // catcher and the page stack.
    auto* winter = new WinterScope(this);
    auto* tablet = new TabletTextScale(winter);
    m_scopes = tablet;
    m_overlays = new platform::ui::OverlayHost(tablet);
    m_overlays->setObjectName(QStringLiteral("root-overlays"));
    m_screens = new platform::ui::ScreenHost;
    m_screens->setObjectName(QStringLiteral("root-screens"));
    auto* snowfall = new Snowfall(new TapCatcher(m_screens));
    snowfall->followPages(m_screens);
    QGraphicsWidget* page = snowfall;
    if (liveHooks().wrapGates) {
        page = liveHooks().wrapGates(page, *this);
        m_gates = page;
    }
    page = new WindowsUpdateBanner(page, m_location);
    page = new ForceUpdateGate(page);
    m_overlays->setContent(page);
    m_routerView =
        new platform::router::RouterView(m_router.get(), m_screens, m_overlays, m_context.get());

    m_invites = std::make_unique<InviteProcessor>(InviteProcessor::Env{
        .currentPath = [this] { return m_router->currentPath(); },
        .signIn =
            [this] {
                const AuthState auth = m_container->read(authControllerProvider);
                return SignInSnapshot{auth.loading, auth.user.has_value()};
            },
        .lookup = lookupInviteCode,
        .banner = [this](const QString& text) { showNotice(text); },
        .push = [this](const QString& location) { m_router->push(location); },
    });

    wireSources();
    // Escape and the mouse back button go back through this root view's router.
    if (auto* engine = platform::ui::Engine::instance(); engine && engine->view())
        m_systemBack = new platform::router::SystemBack(m_router.get(), engine->view());
    // Tab, Shift+Tab, Enter and Space act on the top open overlay, else a gate's cover over the
    // window, else the top page.
    if (auto* engine = platform::ui::Engine::instance(); engine && engine->view())
        m_keyboard = new platform::ui::KeyboardFocus(engine->view(), [this]() -> QGraphicsItem* {
            const QList<platform::ui::Overlay*> overlays = m_overlays->overlays();
            for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
                if (*it && (*it)->isOpen())
                    return *it;
            if (auto* gates = qobject_cast<OverlayGate*>(m_gates.data()))
                if (QGraphicsWidget* cover = gates->shownCover())
                    return cover;
            return m_screens->top();
        });
    // Back on a page, the ring stands on the control it left there, and a dialog, a sheet or a
    // cover that opens over it starts the ring afresh inside.
    if (auto* keys = qobject_cast<platform::ui::KeyboardFocus*>(m_keyboard.data())) {
        const auto refind = [keys] { keys->pageChanged(); };
        QObject::connect(m_screens, &platform::ui::ScreenHost::stackChanged, keys, refind);
        QObject::connect(m_overlays, &platform::ui::OverlayHost::overlaysChanged, keys, [this, keys] {
            keys->pageChanged();
            // A closing one gives the keys back as it starts to go, not once it has gone.
            for (platform::ui::Overlay* overlay : m_overlays->overlays())
                if (overlay && overlay->isOpen())
                    QObject::connect(overlay, &platform::ui::Overlay::closed, keys,
                                     &platform::ui::KeyboardFocus::pageChanged, Qt::UniqueConnection);
        });
        for (auto* gate = qobject_cast<OverlayGate*>(m_gates.data()); gate;
             gate = qobject_cast<OverlayGate*>(gate->child()))
            QObject::connect(gate, &OverlayGate::coverChanged, keys, refind);
    }
    if (resume.isEmpty()) {
        m_router->start();
        return;
    }
    // The same pages again, without the splash: the learner stays where they were.
    m_router->go(resume.takeFirst());
    for (const QString& location : resume)
        (void)m_router->push(location);
}

QStringList ZirvelApp::resumableStack() const
{
    QStringList stack;
    for (const platform::router::Page& page : m_router->pages()) {
        if (page.dialog)
            continue;
        const QString path = page.match.location.path();
        if (path == QLatin1String("/splash") || path == QLatin1String("/language")
            || path == QLatin1String("/onboarding"))
            return {};
        stack << page.match.location.format();
    }
    return stack;
}

ZirvelApp::~ZirvelApp()
{
    *m_alive = false;
    delete m_systemBack.data();
    delete m_keyboard.data();
    m_subs.clear();
    m_context.reset();
    if (Push::onOpen() && g_current == this)
        Push::onOpen() = nullptr;
    if (InviteLinks::onPending() && g_current == this)
        InviteLinks::onPending() = nullptr;
    if (g_current == this)
        g_current = nullptr;
    // Pages go before the router that built them.
    delete m_overlays;
    m_overlays = nullptr;
    m_router.reset();
    m_screenViews.reset();
}

void ZirvelApp::wireSources()
{
    QObject* ctx = m_context.get();
    // 2. The background content update, when the store opened with its baseline.
    if (service(contentStoreServiceProvider).isOpen()) {
        m_contentUpdate = platform::time::after(4s, [self = QPointer<ZirvelApp>(this)] {
            platform::ui::launch([self] { return runContentUpdate(self); });
        });
    }
    // 3. Forced logouts.
    m_subs.push_back(
        service(sessionEventsProvider).forcedLogouts.listen([this](int) { onForcedLogout(); }));
    // 4. The socket follows whether somebody is signed in (offline mode with a cached user too).
    const auto signedIn =
        authControllerProvider.select([](const AuthState& s) { return s.user.has_value(); });
    m_subs.push_back(m_container->listen(
        signedIn, [this](bool on) { followSignIn(on); }, true));
    // 4b. Practice-exam copies on the device belong to the signed-in user: signing out or another
    // user removes them. Nothing happens while the sign-in state still loads, nor when the app
    // starts signed out (no kept token): the same learner signing in again keeps their copies.
    const auto owner = authControllerProvider.select([](const AuthState& s) -> std::optional<QString> {
        if (s.loading)
            return std::nullopt;
        return s.user ? s.user->id : QString();
    });
    m_subs.push_back(m_container->listen(
        owner,
        [this, before = std::optional<QString>()](const std::optional<QString>& id) mutable {
            if (!id)
                return;
            const std::optional<QString> keep = EeshLocalStore::ownerToKeep(before, *id);
            before = *id;
            if (!keep)
                return;
            platform::ui::launch([store = m_container->read(eeshLocalStoreProvider), id = *keep] {
                return store->keepOnlyFor(id);
            });
        },
        true));
    // 5. Back in the foreground: a sign-out's pending push unbinding is retried.
    QObject::connect(&platform::app::Lifecycle::instance(), &platform::app::Lifecycle::resumed, ctx,
                     [] { platform::ui::launch(retryPushUnbind); });
    // 6-8. Controllers built elsewhere.
    for (const LiveWiring* wiring : {&liveHooks().wireChallengeStarts, &liveHooks().wireDuelInvites,
                                     &liveHooks().wireRaceInvites, &liveHooks().wireOther}) {
        if (*wiring) {
            for (auto& sub : (*wiring)(*this))
                m_subs.push_back(std::move(sub));
        }
    }
    // 9. Realtime messages.
    auto& socket = service(socketServiceProvider);
    m_subs.push_back(socket.on(QStringLiteral("chat:message"), [this](const SocketEvent& e) {
        try {
            onIncomingChat(ChatMessage::fromJson(e.data));
        } catch (...) {
        }
    }));
    m_subs.push_back(socket.on(QStringLiteral("room:message"), [this](const SocketEvent& e) {
        try {
            onIncomingRoomMessage(RoomMessage::fromJson(e.data));
        } catch (...) {
        }
    }));
    m_subs.push_back(socket.on(QStringLiteral("tour:match_ready"), [this](const SocketEvent& e) {
        std::optional<TourMatchReady> ready;
        try {
            ready = TourMatchReady::fromJson(boost::json::value(e.data));
        } catch (...) {
        }
        if (ready)
            onTourMatchReady(*ready);
    }));
    // 10. Notification taps, also one tapped before this root view existed.
    Push::onOpen() = [self = QPointer<ZirvelApp>(this)](const QVariantMap& payload) {
        if (self)
            self->onPushOpen(payload);
    };
    Push::flushPendingOpen();
    // 11-13. The pending invite code: now, when it arrives and when the sign-in changes.
    InviteLinks::onPending() = [self = QPointer<ZirvelApp>(this)] {
        if (self)
            self->scheduleInvite();
    };
    m_subs.push_back(m_container->listen(signedIn, [this](bool) { scheduleInvite(); }));
    scheduleInvite();
    // 14. Route changes.
    QObject::connect(m_router.get(), &Router::routeChanged, ctx, [this] { onRouteChanged(); });
}

ZirvelApp* ZirvelApp::of(const QGraphicsItem* item)
{
    if (auto* found = platform::ui::findInContext<ZirvelApp>(item))
        return found;
    return g_current;
}

ZirvelApp* ZirvelApp::current()
{
    return g_current;
}

platform::ui::Messenger* ZirvelApp::messenger() const
{
    return m_overlays ? m_overlays->messenger() : nullptr;
}

QString ZirvelApp::currentLocation() const
{
    return m_router->top() ? m_router->currentLocation().format() : QString();
}

void ZirvelApp::showNotice(const QString& text)
{
    if (auto* m = messenger())
        m->showSnackBar({.text = text, .durationMs = 4000});
}

void ZirvelApp::showRealtimeBanner(const QString& emoji, const QString& title, const QString& line,
                                   const QString& actionLabel, std::function<void()> action,
                                   int maxLines)
{
    if (auto* m = messenger())
        m->showBanner(realtimeBanner(emoji, title, line, actionLabel, std::move(action), maxLines));
}

void ZirvelApp::followSignIn(bool signedIn)
{
    if (signedIn)
        platform::ui::launch(connectSocket);
    else
        service(socketServiceProvider).disconnect();
    if (!signedIn && std::exchange(m_loginAfterSignOut, false)) {
        platform::time::defer([self = QPointer<ZirvelApp>(this)] {
            if (self)
                self->m_router->go(QStringLiteral("/login"));
        });
    }
}

void ZirvelApp::onForcedLogout()
{
    platform::ui::launch([handle = m_container->handle()] { return signOut(handle); });
    const QString text =
        service(sessionEventsProvider).lastReason == ForcedLogoutReason::deviceMismatch
            ? QStringLiteral("Өөр төхөөрөмж дээр нэвтэрсэн байна.")
            : QStringLiteral("Нэвтрэх хугацаа дууссан. Дахин нэвтэрнэ үү.");
    showNotice(zirvel::tr(text));
    // The sign-in redirect sends "/login" home while a user is still signed in, so the move
    // waits until the sign-out has gone through.
    if (m_container->read(authControllerProvider).user)
        m_loginAfterSignOut = true;
    else
        m_router->go(QStringLiteral("/login"));
}

void ZirvelApp::onChallengeStart()
{
    // A placeholder is no place to play a challenge in.
    if (!hasScreen(QStringLiteral("/duel/play")))
        return;
    // Still starting (a duel the server handed back at sign-in): the play screen opens once the
    // start-up pages have gone, or the splash's way home would close it again.
    if (PendingNav::holdFor(currentLocation()))
        PendingNav::target() = QStringLiteral("/duel/play");
    else if (currentLocation() != QLatin1String("/duel/play"))
        m_router->push(QStringLiteral("/duel/play"));
}

void ZirvelApp::onIncomingChat(const ChatMessage& message)
{
    const std::optional<QString> peer =
        liveHooks().activeChatPeer ? liveHooks().activeChatPeer(*this) : std::nullopt;
    if (!chatBannerShows(message.fromUserId, peer, currentLocation()))
        return;
    const std::optional<QString> name =
        liveHooks().friendName ? liveHooks().friendName(*this, message.fromUserId) : std::nullopt;
    const QString location = chatLocation(message.fromUserId);
    // A friend's name and message are the users' own words: shown as written, never translated.
    showRealtimeBanner(QStringLiteral("💬"), name.value_or(zirvel::tr(QStringLiteral("Найз"))),
                       message.text, zirvel::tr(QStringLiteral("Нээх")),
                       [r = QPointer<Router>(m_router.get()), location] {
                           if (r)
                               r->push(location);
                       });
}

void ZirvelApp::onIncomingRoomMessage(const RoomMessage& message)
{
    const AuthState auth = m_container->read(authControllerProvider);
    const std::optional<QString> self =
        auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
    const std::optional<QString> room =
        liveHooks().activeRoom ? liveHooks().activeRoom(*this) : std::nullopt;
    if (!roomBannerShows(message.room, message.fromUserId, self, room, currentLocation()))
        return;
    const std::optional<QString> label =
        liveHooks().roomLabel ? liveHooks().roomLabel(*this, message.room) : std::nullopt;
    const QString title = label ? *label + QStringLiteral(" · ") + message.name : message.name;
    const QString line = message.exam ? QStringLiteral("📝 ") + message.exam->title : message.text;
    const QString location = roomLocation(message.room);
    showRealtimeBanner(QStringLiteral("🏫"), title, line, zirvel::tr(QStringLiteral("Нээх")),
                       [r = QPointer<Router>(m_router.get()), location] {
                           if (r)
                               r->push(location);
                       });
}

void ZirvelApp::onTourMatchReady(const TourMatchReady& ready)
{
    if (!tourBannerShows(service(appLocaleProvider).current(), currentLocation(), ready.id))
        return;
    const QString text = ready.replay ? QStringLiteral("Тэнцлээ — дахин тоглоно: {0} · {1}")
                                      : QStringLiteral("Тэмцээний тоглолт бэлэн: {0} · {1}");
    const QString id = ready.id;
    const int idx = ready.idx;
    auto* m = messenger();
    if (!m)
        return;
    // Unlike the chat banners, a ready match is only worth announcing for a while; the time runs
    // from when the banner shows, after the one it replaces has left.
    m->showBanner(realtimeBanner(
        QString(), trArgs(text, {ready.name, ready.label}), QString(),
        zirvel::tr(QStringLiteral("ТОГЛОХ")),
        [r = QPointer<Router>(m_router.get()), id, idx] {
            if (r)
                r->push(tournamentMatchLocation(id, idx));
        },
        2, 8000));
}

void ZirvelApp::onPushOpen(const QVariantMap& payload)
{
    const std::optional<QString> location = deepLinkLocation(payload);
    if (!location)
        return;
    if (PendingNav::holdFor(currentLocation()))
        PendingNav::target() = *location;
    else
        m_router->push(*location);
}

void ZirvelApp::openInviteDialog(bool& openFlag, const InviteDialog& dialog)
{
    openFlag = true;
    bool* flag = &openFlag;
    auto alive = m_alive;
    QPointer<Router> router(m_router.get());
    auto task = m_router->showDialog(
        [dialog, router](const platform::router::RouteMatch&) -> QGraphicsWidget* {
            return dialog([router] {
                if (router)
                    router->closeDialogs();
            });
        },
        false);
    // The flag clears when the dialog page goes, however it goes.
    platform::ui::launch([task = std::make_shared<QCoro::Task<QVariant>>(std::move(task)), alive,
                          flag]() -> QCoro::Task<void> {
        co_await std::move(*task);
        if (*alive)
            *flag = false;
    });
}

void ZirvelApp::duelInviteChanged(bool hasInvite, bool modeKnown, InviteDialog dialog,
                                  std::function<void()> decline)
{
    switch (inviteActionFor(hasInvite, modeKnown, m_duelDialogOpen)) {
    case InviteAction::show:
        openInviteDialog(m_duelDialogOpen, dialog);
        break;
    case InviteAction::decline:
        if (decline)
            decline();
        break;
    case InviteAction::closeDialogs:
        m_router->closeDialogs();
        break;
    case InviteAction::none:
        break;
    }
}

void ZirvelApp::raceInviteChanged(bool hasInvite, InviteDialog dialog)
{
    switch (inviteActionFor(hasInvite, true, m_raceDialogOpen)) {
    case InviteAction::show:
        openInviteDialog(m_raceDialogOpen, dialog);
        break;
    case InviteAction::closeDialogs:
        m_router->closeDialogs();
        break;
    default:
        break;
    }
}

ZirvelApp::InviteDialog ZirvelApp::raceInviteDialog(RaceInvitePresentation invite,
                                                    std::function<void()> accept,
                                                    std::function<void()> decline)
{
    QPointer<ZirvelApp> self(this);
    return [self, invite, accept, decline](std::function<void()> close) -> QGraphicsWidget* {
        auto* column = new platform::ui::Column;
        column->setSpacing(12);
        column->setCrossAlign(platform::ui::CrossAlign::Center);
        column->add(kitText(QStringLiteral("🎲"), AppText::body(44)));
        auto* title = kitText(zirvel::trArgs(QStringLiteral("{0} таныг шоо уралдаанд урьж байна!"),
                                             {invite.inviterName}),
                              AppText::display(20, {.weight = 900}), 2);
        title->setTextAlign(Qt::AlignHCenter);
        column->add(title);
        column->add(kitText(zirvel::trCount(QStringLiteral("{0} {1} · {2} нүд"), invite.goal,
                                           {invite.themeEmoji, zirvel::tr(invite.themeTitle),
                                            QString::number(invite.goal)}),
                            AppText::body(14, {.color = AppColors::muted, .weight = 700})));
        auto* buttons = new platform::ui::Row;
        buttons->setSpacing(12);
        const auto button = [](const QString& label, quint32 bg, quint32 fg,
                               std::function<void()> onTap) {
            auto* text = kitText(label, AppText::body(15, {.color = fg, .weight = 900}));
            text->setTextAlign(Qt::AlignHCenter);
            auto* b = new StickerButton(text, std::move(onTap));
            b->setBackground(bg);
            b->setPadding(QMarginsF(20, 12, 20, 12));
            return b;
        };
        auto* no =
            button(QStringLiteral("ТАТГАЛЗАХ"), AppColors::white, AppColors::ink, [close, decline] {
                close();
                if (decline)
                    decline();
            });
        no->setObjectName(QStringLiteral("race-invite-decline"));
        auto* yes = button(QStringLiteral("ОРОЛЦОХ"), AppColors::green, AppColors::white,
                           [self, close, accept] {
                               close();
                               if (accept)
                                   accept();
                               if (self && hasScreen(QStringLiteral("/race"))
                                   && !self->currentLocation().startsWith(QLatin1String("/race")))
                                   self->router().push(QStringLiteral("/race"));
                           });
        yes->setObjectName(QStringLiteral("race-invite-accept"));
        buttons->addFlex(no);
        buttons->addFlex(yes);
        column->add(buttons, platform::ui::CrossAlign::Stretch);
        auto* card = new PaperCard(column);
        card->setPadding(22);
        card->setObjectName(QStringLiteral("race-invite"));
        card->setMaximumWidth(420);
        card->setPreferredWidth(420);
        return card;
    };
}

void ZirvelApp::scheduleInvite()
{
    if (!InviteLinks::pendingCode())
        return;
    platform::time::defer([self = QPointer<ZirvelApp>(this)] {
        if (self)
            platform::ui::launch([self] { return self->m_invites->process(); });
    });
}

void ZirvelApp::onRouteChanged()
{
    scheduleInvite();
    platform::time::defer([self = QPointer<ZirvelApp>(this)] {
        if (self)
            self->m_location.setValue(self->m_router->currentPath());
    });
}

QCoro::Task<void> ZirvelApp::runContentUpdate(QPointer<ZirvelApp> self)
{
    co_await service(contentStoreServiceProvider).markHealthy();
    if (!self)
        co_return;
    const std::vector<Subject> subjects = self->container().read(visibleSubjectsProvider);
    ContentUpdater updater(subjects);
    co_await updater.run(service(appLocaleProvider).current());
    for (const Subject& subject : subjects) {
        if (!self)
            co_return;
        if (!subject.downloadable)
            continue;
        std::vector<Subject> one;
        one.push_back(subject);
        co_await service(packServiceProvider).updateInstalled(std::move(one));
    }
}

void ZirvelApp::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void ZirvelApp::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    if (auto* tablet = dynamic_cast<TabletTextScale*>(m_scopes))
        tablet->setWindowSize(event->newSize());
    if (m_overlays)
        m_overlays->setGeometry(QRectF(QPointF(0, 0), event->newSize()));
}

// --- AppFrame ---

AppFrame::AppFrame(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_scope(std::make_unique<platform::state::ProviderScope>(std::vector<platform::state::Override>{
          // The state layer words prompts by title only; the app words them in full.
          examPromptTextsProvider.overrideWithValue(ExamPromptTextsFn(&examPromptTextsOf))}))
    , m_context(std::make_unique<QObject>())
{
    setObjectName(QStringLiteral("app-frame"));
    if (auto* engine = platform::ui::Engine::instance())
        m_zoom = std::make_unique<DesktopZoomScope>(engine);
}

AppFrame::~AppFrame()
{
    m_context.reset();
    delete m_app.data();
    m_scope.reset();
}

void AppFrame::start()
{
    if (m_app)
        return;
    delete m_other.data();
    m_key = QStringLiteral("locale-") + service(appLocaleProvider).current();
    m_app = new ZirvelApp(m_scope->container(), this);
    m_app->setGeometry(rect());
    QObject::connect(&service(appLocaleProvider), &AppLocale::codeChanged, m_context.get(),
                     [this](const QString& code) { rebuildFor(code); });
}

void AppFrame::rebuildFor(const QString& code)
{
    const QString key = QStringLiteral("locale-") + code;
    if (key == m_key && m_app)
        return;
    m_key = key;
    const QStringList stack = m_app ? m_app->resumableStack() : QStringList();
    delete m_app.data();
    m_scope->rebuild();
    m_app = new ZirvelApp(m_scope->container(), this, stack);
    m_app->setGeometry(rect());
}

void AppFrame::showInstead(QGraphicsWidget* item)
{
    delete m_other.data();
    m_other = item;
    item->setParentItem(this);
    item->setGeometry(rect());
}

void AppFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), AppColors::color(AppColors::paper));
}

void AppFrame::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area(QPointF(0, 0), event->newSize());
    if (m_app)
        m_app->setGeometry(area);
    if (m_other)
        m_other->setGeometry(area);
}

}  // namespace zirvel
