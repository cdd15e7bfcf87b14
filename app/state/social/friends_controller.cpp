#include "app/state/social/friends_controller.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/push_messaging.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/friends_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/social/social_repo_providers.h"

namespace zirvel {

using platform::state::AsyncValue;
using platform::state::ProviderContainer;
using platform::state::Ref;

namespace {

using Entry = std::pair<QString, FriendsController::Presence>;

// One presence entry; a user id that is not a text makes the whole message unreadable.
Entry readEntry(const boost::json::object& map)
{
    const auto userId = jsonf::lenient::string(map.if_contains("userId"));
    if (!userId)
        throw DataTypeError("presence entry without a text userId");
    const auto* online = map.if_contains("online");
    const bool isOnline = online && online->is_bool() && online->as_bool();
    return {*userId, {isOnline, FriendScreen::fromJson(map.if_contains("screen"))}};
}

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

}  // namespace

// ---- unread counts ----

UnreadController::UnreadController()
    : Controller(UnreadCounts())
{
    m_messages =
        service(socketServiceProvider)
            .on(QStringLiteral("chat:message"), [this](const SocketEvent& e) { onMessage(e); });
}

UnreadController::~UnreadController() = default;

void UnreadController::onMessage(const SocketEvent& event)
{
    const auto from = jsonf::lenient::string(event.data.if_contains("fromUserId"));
    // The user's own messages (sent from another device) are never unread.
    if (!from || (m_active && *m_active == *from) || AuthSession::userId() == from)
        return;
    UnreadCounts next = state();
    next[*from] += 1;
    setState(std::move(next));
}

const UnreadCounts& UnreadController::seed(UnreadCounts counts)
{
    setState(std::move(counts));
    return state();
}

void UnreadController::setActive(std::optional<QString> peerId)
{
    m_active = std::move(peerId);
    if (m_active)
        clear(*m_active);
}

void UnreadController::clear(const QString& peerId)
{
    Push::clearBadge();
    if (state().value(peerId, 0) == 0)
        return;
    UnreadCounts next = state();
    next[peerId] = 0;
    setState(std::move(next));
}

void UnreadController::dispose()
{
    m_messages.close();
}

// ---- friends ----

FriendsController::FriendsController(ProviderContainer& container,
                                     std::shared_ptr<FriendsRepository> repo)
    : Controller(AsyncValue<FriendsSnapshot>::loading())
    , m_container(&container)
    , m_repo(std::move(repo))
{
}

FriendsController::~FriendsController() = default;

void FriendsController::start()
{
    m_events = service(socketServiceProvider).listen([this](const SocketEvent& e) {
        try {
            onEvent(e);
        } catch (const std::exception& error) {
            ErrorReporter::report(error, QString(), QStringLiteral("socket"));
        }
    });
    m_userId = userIdOf(m_container->read(authControllerProvider));
    m_user = m_container->listen(authControllerProvider, [this](const AuthState& next) {
        auto id = userIdOf(next);
        if (id == m_userId)
            return;
        m_userId = std::move(id);
        onUserChanged();
    });
    load();
}

void FriendsController::onUserChanged()
{
    ++m_generation;
    setState(AsyncValue<FriendsSnapshot>::loading());
    unread().seed({});
    load();
}

UnreadController& FriendsController::unread() const
{
    return *m_container->notifier(unreadProvider);
}

QCoro::Task<void> FriendsController::load()
{
    const quint64 generation = m_generation;
    const auto alive = this->alive();
    if (!m_userId) {
        setState(AsyncValue<FriendsSnapshot>::data(FriendsSnapshot{}));
        co_return;
    }
    auto repo = m_repo;
    std::exception_ptr failure;
    std::optional<FriendsSnapshot> snapshot;
    try {
        snapshot = co_await repo->list();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || generation != m_generation)
        co_return;
    if (failure) {
        if (!state().hasValue())
            setState(AsyncValue<FriendsSnapshot>::error(failure));
        co_return;
    }
    UnreadCounts counts;
    for (const Friend& f : snapshot->friends)
        counts.insert(f.id, f.unread);
    snapshot->friends = withOwnScreens(std::move(snapshot->friends));
    setState(AsyncValue<FriendsSnapshot>::data(std::move(*snapshot)));
    unread().seed(std::move(counts));
}

void FriendsController::onEvent(const SocketEvent& event)
{
    if (event.name == QLatin1String("presence:snapshot")) {
        std::vector<Entry> entries;
        if (const auto* list = event.data.if_contains("friends"); list && list->is_array())
            for (const auto& item : list->as_array())
                if (item.is_object())
                    entries.push_back(readEntry(item.as_object()));
        mergeAll(entries);
    } else if (event.name == QLatin1String("presence:friend")) {
        mergeAll({readEntry(event.data)});
    } else if (event.name == QLatin1String("friend:request")
               || event.name == QLatin1String("friend:accepted")
               || event.name == QLatin1String("friend:removed")) {
        load();
    }
}

void FriendsController::mergeAll(const std::vector<Entry>& entries)
{
    const FriendsSnapshot* current = state().valueOrNull();
    if (!current)
        return;
    std::vector<Friend> friends = current->friends;
    for (Friend& f : friends)
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->first == f.id) {
                const std::optional<FriendScreen> screen = ownScreen(it->second.second);
                f = f.copyWith(it->second.first, screen, !screen);
                break;
            }
    setState(AsyncValue<FriendsSnapshot>::data(current->copyWith(std::move(friends))));
}

std::optional<FriendScreen> FriendsController::ownScreen(std::optional<FriendScreen> screen)
{
    const bool named = screen && screen->id && !screen->id->isEmpty()
                       && (screen->type == QLatin1String("simulator") || screen->type == QLatin1String("activity"));
    if (!named)
        return screen;  // what it says is all there is to say
    const QString key = screen->type + u':' + *screen->id;
    if (!m_titleWatches.count(key)) {
        const QString id = *screen->id;
        const auto found = [this, key](const QString& title) {
            if (title.isEmpty() || m_titles.value(key) == title)
                return;
            m_titles.insert(key, title);
            retitle();
        };
        if (screen->type == QLatin1String("simulator"))
            m_titleWatches[key] = m_container->listen(
                simulatorByIdProvider(id),
                [found](const auto&, const auto& next) {
                    if (const auto* record = next.valueOrNull(); record && *record)
                        found((*record)->title);
                },
                true);
        else
            m_titleWatches[key] = m_container->listen(
                activityByIdProvider(id),
                [found](const auto&, const auto& next) {
                    if (const auto* record = next.valueOrNull(); record && *record)
                        found((*record)->title);
                },
                true);
    }
    // A record known at once (a watch that answered as it started) names it now.
    screen->title = m_titles.contains(key) ? std::optional<QString>(m_titles.value(key)) : std::nullopt;
    return screen;
}

std::vector<Friend> FriendsController::withOwnScreens(std::vector<Friend> friends)
{
    for (Friend& f : friends)
        if (f.screen)
            f.screen = ownScreen(f.screen);
    return friends;
}

void FriendsController::retitle()
{
    const FriendsSnapshot* current = state().valueOrNull();
    if (!current)
        return;
    std::vector<Friend> friends = current->friends;
    bool changed = false;
    for (Friend& f : friends) {
        if (!f.screen || !f.screen->id)
            continue;
        const QString key = f.screen->type + u':' + *f.screen->id;
        if (m_titles.contains(key) && f.screen->title != m_titles.value(key)) {
            f.screen->title = m_titles.value(key);
            changed = true;
        }
    }
    if (changed)
        setState(AsyncValue<FriendsSnapshot>::data(current->copyWith(std::move(friends))));
}

std::optional<QString> FriendsController::friendName(const QString& userId) const
{
    if (const FriendsSnapshot* snapshot = state().valueOrNull())
        for (const Friend& f : snapshot->friends)
            if (f.id == userId)
                return f.name;
    return std::nullopt;
}

void FriendsController::dispose()
{
    m_events.close();
    m_user.close();
    m_titleWatches.clear();
}

const platform::state::NotifierProvider<UnreadController> unreadProvider("unread", [](Ref& ref) {
    auto controller = std::make_shared<UnreadController>();
    ref.onDispose([c = controller.get()] { c->dispose(); });
    return controller;
});

const platform::state::NotifierProvider<FriendsController>
    friendsControllerProvider("friendsController", [](Ref& ref) {
        auto controller =
            std::make_shared<FriendsController>(ref.container(), ref.read(friendsRepoProvider));
        ref.onDispose([c = controller.get()] { c->dispose(); });
        controller->start();
        return controller;
    });

const platform::state::Provider<int> totalUnreadProvider("totalUnread", [](Ref& ref) {
    int total = 0;
    for (int n : ref.watch(unreadProvider))
        total += n;
    return total;
});

}  // namespace zirvel
