#include "app/data/repositories/leaderboard_repository.h"

#include "app/core/json/json_errors.h"

namespace zirvel {

QCoro::Task<LeaderboardSnapshot> LeaderboardRepository::fetch(QString scopeKey)
{
    platform::http::HttpRequest request;
    const QString classPrefix = QStringLiteral("class:");
    if (scopeKey.startsWith(classPrefix)) {
        request.addQuery(QStringLiteral("scope"), QStringLiteral("class"));
        request.addQuery(QStringLiteral("classId"), scopeKey.mid(classPrefix.size()));
    } else {
        request.addQuery(QStringLiteral("scope"), scopeKey);
    }
    const platform::http::HttpResponse response =
        co_await m_http->get(QStringLiteral("/api/me/leaderboard"), request);
    if (!response.json.is_object())
        throw DataTypeError("the leaderboard reply is not an object");
    const LeaderboardSnapshot result = LeaderboardSnapshot::fromJson(response.json.as_object());
    co_return result;
}

}  // namespace zirvel
