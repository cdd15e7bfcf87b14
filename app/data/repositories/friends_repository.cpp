#include "app/data/repositories/friends_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpResponse;

namespace {
const json::object& objectBody(const HttpResponse& response, const char* what)
{
    if (!response.json.is_object())
        throw DataTypeError(std::string("the ") + what + " reply is not an object");
    return response.json.as_object();
}

json::value bodyWith(std::string_view key, json::value value)
{
    json::object o;
    o[key] = std::move(value);
    return o;
}

QString requestPath(const QString& requestId)
{
    return QStringLiteral("/api/me/friends/request/") + idSegment(requestId);
}
}  // namespace

QCoro::Task<FriendsSnapshot> FriendsRepository::list()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/friends"));
    const FriendsSnapshot snapshot = FriendsSnapshot::fromJson(objectBody(response, "friends"));
    co_return snapshot;
}

QCoro::Task<std::vector<BlockedUser>> FriendsRepository::blocks()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/blocks"));
    std::vector<BlockedUser> out;
    for (const json::object* item : jsonf::strict::objectList(objectBody(response, "blocks"), "blocks"))
        out.push_back(BlockedUser::fromJson(*item));
    const std::vector<BlockedUser> result = std::move(out);
    co_return result;
}

QCoro::Task<UserProfile> FriendsRepository::profile(QString userId)
{
    const HttpResponse response =
        co_await m_http->get(QStringLiteral("/api/users/") + idSegment(userId));
    const UserProfile result = UserProfile::fromJson(objectBody(response, "profile"));
    co_return result;
}

QCoro::Task<FriendsRepository::CodeOwner> FriendsRepository::lookupByCode(QString code)
{
    const HttpResponse response =
        co_await m_http->get(QStringLiteral("/api/me/friends/by-code/") + pathSegment(code));
    const json::object& body = objectBody(response, "friend code");
    const json::value* self = jsonf::present(body, "self");
    const CodeOwner result{self && self->is_bool() && self->as_bool(),
                           jsonf::strict::requiredString(body, "userId")};
    co_return result;
}

QCoro::Task<void> FriendsRepository::request(QString code)
{
    const json::value body = bodyWith("code", jsonf::jstr(code));
    co_await m_http->post(QStringLiteral("/api/me/friends/request"), body);
}

QCoro::Task<QString> FriendsRepository::requestByUserId(QString userId)
{
    const json::value body = bodyWith("userId", jsonf::jstr(userId));
    const HttpResponse response =
        co_await m_http->post(QStringLiteral("/api/me/friends/request"), body);
    QString status = QStringLiteral("pending");
    if (response.json.is_object())
        if (const json::value* s = jsonf::present(response.json.as_object(), "status");
            s && s->is_string())
            status = jsonf::text(s->as_string());
    const QString result = status;
    co_return result;
}

QCoro::Task<void> FriendsRepository::respond(QString requestId, bool accept)
{
    const json::value body = bodyWith("accept", accept);
    co_await m_http->post(requestPath(requestId) + QStringLiteral("/respond"), body);
}

QCoro::Task<void> FriendsRepository::cancelRequest(QString requestId)
{
    co_await m_http->del(requestPath(requestId));
}

QCoro::Task<void> FriendsRepository::remove(QString userId)
{
    co_await m_http->del(QStringLiteral("/api/me/friends/") + idSegment(userId));
}

QCoro::Task<void> FriendsRepository::block(QString userId)
{
    const json::value body = bodyWith("userId", jsonf::jstr(userId));
    co_await m_http->post(QStringLiteral("/api/me/block"), body);
}

QCoro::Task<void> FriendsRepository::unblock(QString userId)
{
    co_await m_http->del(QStringLiteral("/api/me/block/") + idSegment(userId));
}

QCoro::Task<void> FriendsRepository::report(QString userId, QString reason, QString detail,
                                            std::optional<QString> messageId)
{
    json::object o;
    o["userId"] = jsonf::jstr(userId);
    o["reason"] = jsonf::jstr(reason);
    if (const QString trimmed = detail.trimmed(); !trimmed.isEmpty())
        o["detail"] = jsonf::jstr(trimmed);
    if (messageId)
        o["messageId"] = jsonf::jstr(*messageId);
    const json::value body(std::move(o));
    co_await m_http->post(QStringLiteral("/api/me/report"), body);
}

}  // namespace zirvel
