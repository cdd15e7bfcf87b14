#include "app/state/social/rooms_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/auth_session.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/push_messaging.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/auth_controller.h"
#include "app/state/social/social_repo_providers.h"

namespace zirvel {

using platform::state::AsyncValue;
using platform::state::ProviderContainer;
using platform::state::Ref;

RoomsController::RoomsController(ProviderContainer& container, std::shared_ptr<RoomRepository> repo)
    : Controller(AsyncValue<RoomsSnapshot>::loading())
    , m_container(&container)
    , m_repo(std::move(repo))
{
}

RoomsController::~RoomsController() = default;

std::optional<QString> RoomsController::signedInId() const
{
    const AuthState auth = m_container->read(authControllerProvider);
    return auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
}

void RoomsController::start()
{
    m_events = service(socketServiceProvider).listen([this](const SocketEvent& e) {
        try {
            onEvent(e);
        } catch (const std::exception& error) {
            ErrorReporter::report(error, QString(), QStringLiteral("socket"));
        }
    });
    m_userId = signedInId();
    // A change of user reloads too, so one account never sees the rooms of another.
    m_user = m_container->listen(authControllerProvider, [this](const AuthState& next) {
        auto id = next.user ? std::optional<QString>(next.user->id) : std::nullopt;
        if (id == m_userId)
            return;
        m_userId = std::move(id);
        load();
    });
    load();
}

QCoro::Task<void> RoomsController::load()
{
    const auto alive = this->alive();
    if (m_disposed)
        co_return;
    if (!m_userId) {
        setState(AsyncValue<RoomsSnapshot>::data(RoomsSnapshot{}));
        co_return;
    }
    const quint64 generation = AuthSession::generation();
    auto repo = m_repo;
    std::exception_ptr failure;
    std::optional<RoomsSnapshot> snapshot;
    try {
        snapshot = co_await repo->list();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || m_disposed)
        co_return;
    if (failure) {
        if (state().kind() != platform::state::AsyncKind::Data)
            setState(AsyncValue<RoomsSnapshot>::error(failure));
        co_return;
    }
    if (generation != AuthSession::generation())
        co_return;
    setState(AsyncValue<RoomsSnapshot>::data(std::move(*snapshot)));
}

void RoomsController::onEvent(const SocketEvent& event)
{
    if (m_disposed)
        return;
    if (event.name == QLatin1String("room:message")) {
        const auto room = jsonf::lenient::string(event.data.if_contains("room"));
        if (!room || room == m_active)
            return;
        const auto from = jsonf::lenient::string(event.data.if_contains("fromUserId"));
        if (from && from == m_userId)
            return;
        patchRoom(*room, [](const RoomInfo& r) { return r.copyWith(std::nullopt, r.unread + 1); });
    } else if (event.name == QLatin1String("room:mute")) {
        const boost::json::value data(event.data);
        setMute(ChatMute::fromJson(&data));
    }
}

void RoomsController::patchRoom(const QString& roomId,
                                const std::function<RoomInfo(const RoomInfo&)>& change)
{
    const RoomsSnapshot* current = state().valueOrNull();
    if (!current || state().kind() != platform::state::AsyncKind::Data)
        return;
    std::vector<RoomInfo> rooms = current->rooms;
    for (RoomInfo& r : rooms)
        if (r.room == roomId)
            r = change(r);
    setState(AsyncValue<RoomsSnapshot>::data(current->copyWith(std::move(rooms))));
}

void RoomsController::setMute(std::optional<ChatMute> mute)
{
    const RoomsSnapshot* current = state().valueOrNull();
    if (!mute || !current || state().kind() != platform::state::AsyncKind::Data)
        return;
    setState(AsyncValue<RoomsSnapshot>::data(current->copyWith(std::nullopt, std::move(mute))));
}

void RoomsController::setActive(std::optional<QString> roomId)
{
    m_active = std::move(roomId);
    if (m_active && !m_active->isEmpty())
        clearUnread(*m_active);
}

void RoomsController::clearUnread(const QString& roomId)
{
    Push::clearBadge();
    const RoomsSnapshot* current = state().valueOrNull();
    if (!current)
        return;
    const bool counted =
        std::any_of(current->rooms.begin(), current->rooms.end(),
                    [&](const RoomInfo& r) { return r.room == roomId && r.unread; });
    if (counted)
        patchRoom(roomId, [](const RoomInfo& r) { return r.copyWith(std::nullopt, 0); });
}

QCoro::Task<void> RoomsController::refreshOnline(QString roomId)
{
    const auto alive = this->alive();
    boost::json::object payload;
    payload["room"] = jsonf::jstr(roomId);
    const std::optional<boost::json::object> ack =
        co_await service(socketServiceProvider)
            .emitAck(QStringLiteral("room:online"), std::move(payload));
    if (!alive || m_disposed || !ack)
        co_return;
    const auto* ok = ack->if_contains("ok");
    const auto* data = ack->if_contains("data");
    if (!ok || !ok->is_bool() || !ok->as_bool() || !data || !data->is_object())
        co_return;
    const auto* online = data->as_object().if_contains("online");
    if (!online || !online->is_number())
        co_return;
    const double value = online->to_number<double>();
    if (!(std::abs(value) < 2147483648.0))
        co_return;
    const int count = int(value);
    patchRoom(roomId, [count](const RoomInfo& r) { return r.copyWith(count, std::nullopt); });
}

void RoomsController::dispose()
{
    m_disposed = true;
    m_events.close();
    m_user.close();
}

const platform::state::NotifierProvider<RoomsController> roomsProvider("rooms", [](Ref& ref) {
    auto controller =
        std::make_shared<RoomsController>(ref.container(), ref.read(roomRepoProvider));
    ref.onDispose([c = controller.get()] { c->dispose(); });
    controller->start();
    return controller;
});

bool publicRoomsUnread(const RoomsSnapshot* rooms)
{
    if (!rooms)
        return false;
    for (const RoomInfo& room : rooms->rooms)
        if (room.isPublic() && !room.restricted && room.unread >= 1)
            return true;
    return false;
}

int classRoomsUnread(const RoomsSnapshot* rooms)
{
    int total = 0;
    if (rooms)
        for (const RoomInfo& room : rooms->rooms)
            if (room.isClass() || room.isTeachers())
                total += room.unread;
    return total;
}

const platform::state::Provider<int> classRoomsUnreadProvider("classRoomsUnread", [](Ref& ref) {
    const AsyncValue<RoomsSnapshot> rooms = ref.watch(roomsProvider);
    return classRoomsUnread(rooms.valueOrNull());
});

const platform::state::Provider<bool> publicRoomsUnreadProvider("publicRoomsUnread", [](Ref& ref) {
    const AsyncValue<RoomsSnapshot> rooms = ref.watch(roomsProvider);
    return publicRoomsUnread(rooms.valueOrNull());
});

}  // namespace zirvel
