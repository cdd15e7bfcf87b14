#pragma once
// The user's friends, friend code and waiting requests from the API server.
#include "app/data/models/friends.h"
#include "platform/http/http_client.h"

#include <QCoroTask>

namespace zirvel {

class FriendsRepository {
public:
    explicit FriendsRepository(platform::http::HttpClient& http) : m_http(&http) {}
    // GET /api/me/friends; the reply must be an object. A failed request reaches the caller.
    QCoro::Task<FriendsSnapshot> list();

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
