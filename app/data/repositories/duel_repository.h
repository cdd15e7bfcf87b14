#pragma once
// The user's duel record and recent duels from the API server.
#include "app/data/models/duel_history.h"
#include "platform/http/http_client.h"

#include <QCoroTask>

namespace zirvel {

class DuelRepository {
public:
    explicit DuelRepository(platform::http::HttpClient& http) : m_http(&http) {}
    // GET /api/me/duels?limit=20; a failed request reaches the caller unchanged.
    QCoro::Task<DuelHistory> history();

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
