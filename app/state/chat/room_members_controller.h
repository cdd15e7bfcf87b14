#pragma once
// The member list of one open room with live presence: teachers first, then those online, then
// by name.
#include "app/data/models/chat_records.h"
#include "platform/state/async_value.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <memory>
#include <vector>

namespace zirvel {

struct SocketEvent;
class RoomRepository;

// The members in display order. Never compared: every list that is published counts as news.
struct RoomMembers : std::vector<RoomMember> {
    using std::vector<RoomMember>::vector;
    RoomMembers(std::vector<RoomMember> members)
        : std::vector<RoomMember>(std::move(members))
    {
    }
    bool operator==(const RoomMembers&) const = delete;
};

// Teachers before everyone else, then online before offline, then by name (code units).
void sortMembers(RoomMembers& members);

class RoomMembersController
    : public platform::state::Controller<platform::state::AsyncValue<RoomMembers>> {
public:
    RoomMembersController(QString room, std::shared_ptr<RoomRepository> repo);
    ~RoomMembersController() override;

    // Subscribes to presence and loads; called once by the provider.
    void start();
    // (Re)loads; a failed reload keeps the list already shown.
    QCoro::Task<void> load();
    void dispose();

private:
    void onPresence(const SocketEvent& event);

    QString m_room;
    QString m_classId;  // empty for rooms that are no class
    std::shared_ptr<RoomRepository> m_repo;
    platform::state::Subscription m_presence;
};

extern const platform::state::Family<platform::state::NotifierProvider<RoomMembersController>,
                                     QString>
    roomMembersProvider;

}  // namespace zirvel
