#include "app/data/repositories/room_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpRequest;
using platform::http::HttpResponse;

namespace {
QString roomPath(const QString& roomId)
{
    return QStringLiteral("/api/me/rooms/") + idSegment(roomId);
}

QString chatPath(const QString& peerId)
{
    return QStringLiteral("/api/me/chat/") + idSegment(peerId);
}

const json::object& objectBody(const HttpResponse& response, const char* what)
{
    if (!response.json.is_object())
        throw DataTypeError(std::string("the ") + what + " reply is not an object");
    return response.json.as_object();
}

HttpRequest pageRequest(const std::optional<QString>& before)
{
    HttpRequest request;
    if (before)
        request.addQuery(QStringLiteral("before"), *before);
    request.addQuery(QStringLiteral("limit"), QStringLiteral("50"));
    return request;
}

template <typename Message> void readPageFrame(MessagePage<Message>& page, const json::object& body)
{
    page.hasMore = jsonf::strict::optBool(body, "hasMore").value_or(false);
    page.nextBefore = jsonf::strict::optString(body, "nextBefore");
}
}  // namespace

QCoro::Task<RoomsSnapshot> RoomRepository::list()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/rooms"));
    const RoomsSnapshot snapshot = response.json.is_object()
                                       ? RoomsSnapshot::fromJson(response.json.as_object())
                                       : RoomsSnapshot{};
    co_return snapshot;
}

QCoro::Task<std::vector<RoomMember>> RoomRepository::members(QString roomId)
{
    const HttpResponse response =
        co_await m_http->get(roomPath(roomId) + QStringLiteral("/members"));
    std::vector<RoomMember> out;
    if (const json::array* list = jsonf::strict::optArray(objectBody(response, "members"), "members"))
        for (const json::value& item : *list)
            if (item.is_object())
                out.push_back(RoomMember::fromJson(item.as_object()));
    const std::vector<RoomMember> result = std::move(out);
    co_return result;
}

QCoro::Task<MessagePage<RoomMessage>> RoomRepository::history(QString roomId,
                                                              std::optional<QString> before)
{
    HttpRequest request = pageRequest(before);
    // Duel challenges of both subjects belong in a room's history.
    request.addQuery(QStringLiteral("duelSubjects"), QStringLiteral("chem,bio"));
    const QString path = roomPath(roomId) + QStringLiteral("/messages");
    const HttpResponse response = co_await m_http->get(path, request);
    const json::object& body = objectBody(response, "room history");
    MessagePage<RoomMessage> page;
    if (const json::array* items = jsonf::strict::optArray(body, "items"))
        for (const json::value& item : *items)
            if (item.is_object())
                page.items.push_back(RoomMessage::fromJson(item.as_object()));
    readPageFrame(page, body);
    const MessagePage<RoomMessage> result = std::move(page);
    co_return result;
}

QCoro::Task<void> RoomRepository::markRead(QString roomId)
{
    co_await m_http->post(roomPath(roomId) + QStringLiteral("/read"));
}

QCoro::Task<MessagePage<ChatMessage>> ChatRepository::history(QString peerId,
                                                              std::optional<QString> before)
{
    const HttpRequest request = pageRequest(before);
    const HttpResponse response = co_await m_http->get(chatPath(peerId), request);
    const json::object& body = objectBody(response, "chat history");
    MessagePage<ChatMessage> page;
    for (const json::object* item : jsonf::strict::objectList(body, "items"))
        page.items.push_back(ChatMessage::fromJson(*item));
    readPageFrame(page, body);
    const MessagePage<ChatMessage> result = std::move(page);
    co_return result;
}

QCoro::Task<void> ChatRepository::markRead(QString peerId)
{
    co_await m_http->post(chatPath(peerId) + QStringLiteral("/read"));
}

}  // namespace zirvel
