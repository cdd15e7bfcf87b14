#include "app/data/repositories/friends_repository.h"

#include "app/data/data_errors.h"

namespace zirvel {

QCoro::Task<FriendsSnapshot> FriendsRepository::list()
{
    const platform::http::HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/friends"));
    if (!response.json.is_object())
        throw DataTypeError("the friends reply is not an object");
    const FriendsSnapshot snapshot = FriendsSnapshot::fromJson(response.json.as_object());
    co_return snapshot;
}

}  // namespace zirvel
