#pragma once
// The first load of chat rooms, their members and messages, and of direct chats; live traffic
// goes over the realtime socket instead.
#include "app/data/models/chat_records.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace zirvel {

template <typename Message> struct MessagePage {
    bool hasMore = false;
    std::vector<Message> items;
    std::optional<QString> nextBefore;  // the cursor of the next older page
};

class RoomRepository {
public:
    explicit RoomRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    // A reply that is no object gives an empty snapshot.
    QCoro::Task<RoomsSnapshot> list();
    QCoro::Task<std::vector<RoomMember>> members(QString roomId);
    QCoro::Task<MessagePage<RoomMessage>> history(QString roomId,
                                                  std::optional<QString> before = std::nullopt);
    QCoro::Task<void> markRead(QString roomId);

private:
    platform::http::HttpClient* m_http;
};

// A direct chat is named by the other user's id.
class ChatRepository {
public:
    explicit ChatRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    QCoro::Task<MessagePage<ChatMessage>> history(QString peerId,
                                                  std::optional<QString> before = std::nullopt);
    QCoro::Task<void> markRead(QString peerId);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
