#pragma once
// One open chat room: its messages, acknowledged sends, optimistic reactions, duel challenge
// cards, riddle answers, server mutes and read marks; and the unread figures of the room list.
#include "app/data/models/chat_records.h"
#include "app/data/models/duel_mode.h"
#include "app/state/chat/chat_core.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <memory>

namespace zirvel {

struct SocketEvent;
class RoomRepository;

using RoomChatState = MessageListState<RoomMessage>;

// "class", "local", "tour", "teachers" or "global", from the room id.
QString roomKind(const QString& roomId);

class RoomChatController : public ChatCore<RoomMessage> {
public:
    RoomChatController(QString room, std::shared_ptr<RoomRepository> repo, ChatHooks hooks);
    ~RoomChatController() override;

    // Subscribes and starts the first load; called once by the provider.
    void start();
    void dispose();

    const QString& room() const { return m_room; }
    QString kind() const { return roomKind(m_room); }

    QCoro::Task<AckResult> send(QString text);
    // Posts a duel challenge card for `subject` ("chem", "bio").
    QCoro::Task<AckResult> postChallenge(DuelMode mode, QString subject);
    // Withdraws the user's open card; cards change only through their update events.
    QCoro::Task<void> cancelChallenge();
    // Takes another member's card; on success the caller opens the duel.
    QCoro::Task<AckResult> acceptChallenge(RoomMessage message, DuelMode mode);
    // The next older page; a call while one loads does nothing.
    QCoro::Task<void> loadMore();

private:
    boost::json::object address() const override;
    boost::json::object reactAddress() const override;
    RoomMessage withReaction(const RoomMessage& message, const ReactionCounts& counts,
                             const std::optional<QString>& mine) const override;
    void logEvent(const QString& event, boost::json::object props) const override;
    void markRead() override;
    void sendRefused(const AckResult& result,
                     const std::optional<boost::json::object>& ack) override;
    void reactRefused(const AckResult& result,
                      const std::optional<boost::json::object>& ack) override;
    void firstPageArrived(const std::vector<RoomMessage>& page) override;
    void storeMute(const std::optional<boost::json::object>& ack);
    void patch(const QString& messageId, const RoomMessage::Changes& changes);
    void onMessage(const SocketEvent& event);
    void onReaction(const SocketEvent& event);
    void onChallengeUpdate(const SocketEvent& event);
    void onRiddleAnswer(const SocketEvent& event);
    bool concerns(const SocketEvent& event) const;

    QString m_room;
    std::shared_ptr<RoomRepository> m_repo;
    ChatHooks m_hooks;
    bool m_loadingOlder = false;
    std::vector<platform::state::Subscription> m_events;
};

extern const platform::state::Family<platform::state::NotifierProvider<RoomChatController>, QString>
    roomChatProvider;

}  // namespace zirvel
