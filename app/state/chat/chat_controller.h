#pragma once
// One open direct chat: its messages, sending with an acknowledgement, optimistic reactions,
// read marks, and telling the unread counts which chat is open.
#include "app/data/models/chat_records.h"
#include "app/state/chat/chat_hooks.h"
#include "app/state/chat/message_list.h"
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

// The text for the user when a send was not acknowledged.
QString sendFailedText();
// The text of a failed history load: the server's "error" when it gave one.
QString loadFailedText(const std::exception_ptr& failure);

class ChatController : public platform::state::Controller<ChatState> {
public:
    ChatController(QString peerId, std::shared_ptr<ChatRepository> repo,
                   std::shared_ptr<UnreadController> unread);
    ~ChatController() override;

    // Subscribes and starts the first load; called once by the provider.
    void start();
    void dispose();

    const QString& peerId() const { return m_peerId; }

    // True when the trimmed text was sent and acknowledged.
    QCoro::Task<bool> send(QString text);
    QCoro::Task<AckResult> sendReward(ChatReward reward, QString fallbackText);
    // Sets the user's reaction, or removes it for none.
    QCoro::Task<AckResult> react(QString messageId, std::optional<QString> kind);
    // The next older page; a call while one loads does nothing.
    QCoro::Task<void> loadMore();

private:
    QCoro::Task<void> load();
    QCoro::Task<AckResult> emitSend(boost::json::object fields);
    void markRead();
    void onMessage(const SocketEvent& event);
    void onReaction(const SocketEvent& event);

    QString m_peerId;
    std::shared_ptr<ChatRepository> m_repo;
    std::shared_ptr<UnreadController> m_unread;
    bool m_loadingOlder = false;
    platform::state::Subscription m_messages;
    platform::state::Subscription m_reactions;
};

extern const platform::state::Family<platform::state::NotifierProvider<ChatController>, QString>
    chatControllerProvider;

}  // namespace zirvel
