#include "app/state/chat/room_members_controller.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/socket_service.h"
#include "app/data/repositories/room_repository.h"
#include "app/state/chat/chat_events.h"
#include "app/state/social/social_repo_providers.h"

#include <algorithm>

namespace zirvel {

using platform::state::AliveToken;
using platform::state::AsyncValue;
using platform::state::Ref;

void sortMembers(RoomMembers& members)
{
    std::stable_sort(members.begin(), members.end(), [](const RoomMember& a, const RoomMember& b) {
        if (a.isTeacher() != b.isTeacher())
            return a.isTeacher();
        if (a.online != b.online)
            return a.online;
        return a.name < b.name;
    });
}

RoomMembersController::RoomMembersController(QString room, std::shared_ptr<RoomRepository> repo)
    : Controller(AsyncValue<RoomMembers>::loading())
    , m_room(std::move(room))
    , m_classId(m_room.startsWith(QLatin1String("class:")) ? m_room.mid(6) : QString())
    , m_repo(std::move(repo))
{
}

RoomMembersController::~RoomMembersController() = default;

void RoomMembersController::start()
{
    m_presence = service(socketServiceProvider)
                     .on(QStringLiteral("presence:member"),
                         chatevents::guarded([this](const SocketEvent& e) { onPresence(e); }));
    load();
}

void RoomMembersController::dispose()
{
    m_presence.close();
}

QCoro::Task<void> RoomMembersController::load()
{
    const AliveToken alive = this->alive();
    auto repo = m_repo;
    const QString room = m_room;
    auto got = co_await chatevents::attempt(repo->members(room));
    if (!alive)
        co_return;
    if (got.failure) {
        if (!state().hasValue())
            setState(AsyncValue<RoomMembers>::error(got.failure));
        co_return;
    }
    setState(AsyncValue<RoomMembers>::data(std::move(*got.value)));
}

void RoomMembersController::onPresence(const SocketEvent& event)
{
    if (!mounted() || jsonf::lenient::string(event.data.if_contains("classId")) != m_classId)
        return;
    const RoomMembers* current = state().valueOrNull();
    const auto userId = jsonf::lenient::string(event.data.if_contains("userId"));
    if (!current || !userId)
        return;
    const auto* online = event.data.if_contains("online");
    const bool isOnline = online && online->is_bool() && online->as_bool();
    auto screen = FriendScreen::fromJson(event.data.if_contains("screen"));
    std::optional<QDateTime> lastSeen;
    if (const auto* seen = event.data.if_contains("lastSeenAt"))
        if (const auto ms = jsonf::epochMs(*seen))
            lastSeen = QDateTime::fromMSecsSinceEpoch(*ms);

    RoomMembers members = *current;
    for (RoomMember& m : members)
        if (m.id == *userId)
            m = m.copyWith(isOnline, screen, !screen, lastSeen);
    sortMembers(members);
    setState(AsyncValue<RoomMembers>::data(std::move(members)));
}

const platform::state::Family<platform::state::NotifierProvider<RoomMembersController>, QString>
    roomMembersProvider = platform::state::NotifierProvider<RoomMembersController>::family<QString>(
        "roomMembers",
        [](Ref& ref, const QString& room) {
            auto controller =
                std::make_shared<RoomMembersController>(room, ref.read(roomRepoProvider));
            ref.onDispose([c = controller.get()] { c->dispose(); });
            controller->start();
            return controller;
        },
        platform::state::autoDispose);

}  // namespace zirvel
