#pragma once
// The signed-in user's chat rooms with their unread and online counts and the user's chat mute,
// for the chats screen and the room badges. Unread counts follow the realtime room messages.
#include "app/data/models/chat_records.h"
#include "platform/state/async_value.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

struct SocketEvent;
class RoomRepository;

class RoomsController
    : public platform::state::Controller<platform::state::AsyncValue<RoomsSnapshot>> {
public:
    RoomsController(platform::state::ProviderContainer& container,
                    std::shared_ptr<RoomRepository> repo);
    ~RoomsController() override;

    // Starts following the socket and the sign-in state and loads; called once by the provider.
    void start();
    // (Re)loads the list; the shown list stays until the new one arrives.
    QCoro::Task<void> load();
    // Asks the server how many members of the room are online.
    QCoro::Task<void> refreshOnline(QString roomId);
    // None leaves the current mute in place.
    void setMute(std::optional<ChatMute> mute);
    // The room being read, whose messages do not count as unread; a given room is cleared.
    void setActive(std::optional<QString> roomId);
    // Clears the notification badge and the room's unread count.
    void clearUnread(const QString& roomId);
    const std::optional<QString>& activeRoom() const { return m_active; }
    void dispose();

private:
    void onEvent(const SocketEvent& event);
    void patchRoom(const QString& roomId, const std::function<RoomInfo(const RoomInfo&)>& change);
    std::optional<QString> signedInId() const;

    platform::state::ProviderContainer* m_container;
    std::shared_ptr<RoomRepository> m_repo;
    std::optional<QString> m_active;
    std::optional<QString> m_userId;
    bool m_disposed = false;
    platform::state::Subscription m_events;
    platform::state::Subscription m_user;
};

// Some public room that is not restricted has unread messages; false without a list.
bool publicRoomsUnread(const RoomsSnapshot* rooms);
// The unread messages of class and teachers rooms; 0 without a list.
int classRoomsUnread(const RoomsSnapshot* rooms);

extern const platform::state::NotifierProvider<RoomsController> roomsProvider;
// Unread messages over the loaded class and teachers' rooms.
extern const platform::state::Provider<int> classRoomsUnreadProvider;
// Whether a loaded public room that is not restricted has unread messages.
extern const platform::state::Provider<bool> publicRoomsUnreadProvider;

}  // namespace zirvel
