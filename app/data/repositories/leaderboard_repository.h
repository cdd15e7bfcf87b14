#pragma once
#include "app/data/models/leaderboard.h"
#include "platform/http/http_client.h"

#include <QCoroTask>

namespace zirvel {

class LeaderboardRepository {
public:
    explicit LeaderboardRepository(platform::http::HttpClient& http)
        : m_http(&http)
    {
    }

    // scopeKey: auto, friends, global, class or class:<classId>. A reply of the wrong shape
    // throws DataTypeError.
    QCoro::Task<LeaderboardSnapshot> fetch(QString scopeKey);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
