#include "app/data/repositories/duel_repository.h"

#include "app/core/json/json_errors.h"

namespace zirvel {

QCoro::Task<DuelHistory> DuelRepository::history()
{
    platform::http::HttpRequest request;
    request.addQuery(QStringLiteral("limit"), QStringLiteral("20"));
    const platform::http::HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/duels"), request);
    if (!response.json.is_object())
        throw DataTypeError("the duel history reply is not an object");
    const DuelHistory history = DuelHistory::fromJson(response.json.as_object());
    co_return history;
}

}  // namespace zirvel
