#pragma once
// One open direct chat: its messages, sending with an acknowledgement, optimistic reactions,
// read marks, and telling the unread counts which chat is open.
#include "app/data/models/chat_records.h"
#include "app/state/chat/chat_core.h"
#include "platform/state/providers.h"
#include "platform/state/subscription.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <memory>

namespace zirvel {

struct SocketEvent;
class ChatRepository;
class UnreadController;

using ChatState = MessageListState<ChatMessage>;

class ChatController : public ChatCore<ChatMessage> {
public:
    ChatController(QString peerId, std::shared_ptr<ChatRepository> repo,
                   std::shared_ptr<UnreadController> unread);
    ~ChatController() override;

    // Subscribes and starts the first load; called once by the provider.
    void start();
    void dispose();

    const QString& peerId() const { return m_peerId; }

    // Sends the trimmed text; ok when it was acknowledged. A blank text, or one sent while
    // another is on its way, gives a result without code or message and sends nothing.
    QCoro::Task<AckResult> send(QString text);
    // The next older page; a call while one loads does nothing.
    QCoro::Task<void> loadMore();

private:
    boost::json::object address() const override;
    boost::json::object reactAddress() const override;
    ChatMessage withReaction(const ChatMessage& message, const ReactionCounts& counts,
                             const std::optional<QString>& mine) const override;
    void logEvent(const QString& event, boost::json::object props) const override;
    std::optional<QString> sendErrorText(const AckResult& result) const override;
    void sendRefused(const AckResult& result,
                     const std::optional<boost::json::object>& ack) override;
    void markRead() override;
    void onMessage(const SocketEvent& event);
    void onReaction(const SocketEvent& event);

    QString m_peerId;
    std::shared_ptr<ChatRepository> m_repo;
    std::shared_ptr<UnreadController> m_unread;
    bool m_loadingOlder = false;
    // The mute the last refused send came with (MUTED carries its end).
    std::optional<ChatMute> m_refusedMute;
    platform::state::Subscription m_messages;
    platform::state::Subscription m_reactions;
};

extern const platform::state::Family<platform::state::NotifierProvider<ChatController>, QString>
    chatControllerProvider;

}  // namespace zirvel
