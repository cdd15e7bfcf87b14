#include "app/data/repositories/assistant_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "platform/http/http_error.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpResponse;

namespace {
const json::object& objectBody(const HttpResponse& response)
{
    if (!response.json.is_object())
        throw DataTypeError("the assistant reply is not an object");
    return response.json.as_object();
}

bool isTrue(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    return v && v->is_bool() && v->as_bool();
}

std::vector<AssistantMessage> messagesOf(const json::object& body)
{
    std::vector<AssistantMessage> out;
    for (const json::object* item : jsonf::strict::objectList(body, "messages"))
        out.push_back(AssistantMessage::fromJson(*item));
    return out;
}

const json::object* stateOf(const json::object& body)
{
    const json::value* state = jsonf::present(body, "state");
    return state && state->is_object() ? &state->as_object() : nullptr;
}
}  // namespace

QCoro::Task<AssistantSummary> AssistantRepository::summary()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/assistant/summary"));
    const json::object& body = objectBody(response);
    const json::value* unread = jsonf::present(body, "unread");
    const AssistantSummary result{isTrue(body, "enabled"), unread && jsonf::isNumber(*unread)
                                                               ? jsonf::truncated(*unread)
                                                               : 0};
    co_return result;
}

QCoro::Task<AssistantConversation> AssistantRepository::load()
{
    const HttpResponse response = co_await m_http->get(QStringLiteral("/api/me/assistant"));
    const json::object& body = objectBody(response);
    const AssistantConversation result{isTrue(body, "enabled"), isTrue(body, "hasMore"),
                                       messagesOf(body), AssistantStatus::fromJson(&body)};
    co_return result;
}

QCoro::Task<AssistantPage> AssistantRepository::older(QString before)
{
    HttpRequest request;
    request.addQuery(QStringLiteral("before"), before);
    request.addQuery(QStringLiteral("limit"), QStringLiteral("40"));
    const HttpResponse response =
        co_await m_http->get(QStringLiteral("/api/me/assistant/messages"), request);
    const json::object& body = objectBody(response);
    const AssistantPage result{isTrue(body, "hasMore"), messagesOf(body)};
    co_return result;
}

QCoro::Task<AssistantSendResult> AssistantRepository::send(QString text)
{
    json::object payload;
    payload["text"] = jsonf::jstr(text);
    const json::value body(std::move(payload));
    HttpResponse response;
    try {
        response = co_await m_http->post(QStringLiteral("/api/me/assistant/messages"), body);
    } catch (const HttpError& failure) {
        AssistantSendResult refused;
        if (failure.hasResponse() && failure.body().is_object()) {
            const json::object& o = failure.body().as_object();
            refused.code = failure.code();
            if (const json::object* state = stateOf(o))
                refused.status = AssistantStatus::fromJson(state);
        }
        co_return refused;
    }
    const json::object& reply = objectBody(response);
    const json::object* message = jsonf::strict::optObject(reply, "message");
    if (!message)
        throw DataTypeError("the sent assistant message is missing");
    const AssistantSendResult result{std::nullopt, AssistantMessage::fromJson(*message), true,
                                     AssistantStatus::fromJson(stateOf(reply))};
    co_return result;
}

QCoro::Task<void> AssistantRepository::markRead()
{
    co_await m_http->post(QStringLiteral("/api/me/assistant/read"));
}

QCoro::Task<AssistantModeResult> AssistantRepository::setMode(QString mode)
{
    json::object payload;
    payload["mode"] = jsonf::jstr(mode);
    const json::value body(std::move(payload));
    const HttpResponse response =
        co_await m_http->post(QStringLiteral("/api/me/assistant/mode"), body);
    const json::object& reply = objectBody(response);
    const json::value* message = jsonf::present(reply, "message");
    const AssistantModeResult result{message && message->is_object() ? std::optional(
                                         AssistantMessage::fromJson(message->as_object()))
                                                                     : std::nullopt,
                                     AssistantStatus::fromJson(stateOf(reply))};
    co_return result;
}

}  // namespace zirvel
