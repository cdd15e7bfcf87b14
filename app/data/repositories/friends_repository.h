#pragma once
// The user's friends, friend code and waiting requests from the API server.
#include "app/data/models/friends.h"
#include "app/data/models/user_profile.h"
#include "platform/http/http_client.h"

#include <QCoroTask>

namespace zirvel {

class FriendsRepository {
public:
    explicit FriendsRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }
    // GET /api/me/friends; the reply must be an object. A failed request reaches the caller.
    QCoro::Task<FriendsSnapshot> list();

    struct CodeOwner {
        bool self = false;  // the code is the user's own
        QString userId;
    };

    // Failures of the request reach the caller unchanged; a reply of the wrong shape throws
    // DataTypeError.
    QCoro::Task<std::vector<BlockedUser>> blocks();
    QCoro::Task<UserProfile> profile(QString userId);
    QCoro::Task<CodeOwner> lookupByCode(QString code);
    QCoro::Task<void> request(QString code);
    // "pending", or "accepted" when the other user had asked already.
    QCoro::Task<QString> requestByUserId(QString userId);
    QCoro::Task<void> respond(QString requestId, bool accept);
    QCoro::Task<void> cancelRequest(QString requestId);
    QCoro::Task<void> remove(QString userId);
    QCoro::Task<void> block(QString userId);
    QCoro::Task<void> unblock(QString userId);
    // A blank detail is left out; messageId only when a message is reported.
    QCoro::Task<void> report(QString userId, QString reason, QString detail = {},
                             std::optional<QString> messageId = std::nullopt);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
