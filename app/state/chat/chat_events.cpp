#include "app/state/chat/chat_events.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/error_reporter.h"
#include "app/state/chat/chat_hooks.h"
#include "platform/http/http_error.h"
#include "platform/time/clock.h"

namespace zirvel::chatevents {

SocketService::Listener guarded(std::function<void(const SocketEvent&)> listener)
{
    return [listener = std::move(listener)](const SocketEvent& event) {
        try {
            listener(event);
        } catch (const std::exception& error) {
            ErrorReporter::report(error, QString(), QStringLiteral("socket"));
        }
    };
}

void reportUnlessHttp(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::http::HttpError&) {
    } catch (const std::exception& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("chat"));
    } catch (...) {
    }
}

QCoro::Task<void> ignoreFailure(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

const boost::json::object* messageOf(const std::optional<boost::json::object>& ack)
{
    const auto* data = ack ? ack->if_contains("data") : nullptr;
    if (!data || !data->is_object())
        return nullptr;
    const auto* message = data->as_object().if_contains("message");
    return message && message->is_object() ? &message->as_object() : nullptr;
}

QString newClientId()
{
    return QString::number(platform::time::nowMs() * 1000);
}

boost::json::object sendPayload(boost::json::object payload, boost::json::object fields)
{
    for (auto& field : fields)
        payload[field.key()] = std::move(field.value());
    payload["clientId"] = jsonf::jstr(newClientId());
    return payload;
}

boost::json::object reactPayload(boost::json::object payload, const QString& messageId,
                                 const std::optional<QString>& kind)
{
    payload["messageId"] = jsonf::jstr(messageId);
    payload["kind"] =
        kind ? boost::json::value(jsonf::jstr(*kind)) : boost::json::value(nullptr);
    return payload;
}

ReactionReply reactionReplyOf(const std::optional<boost::json::object>& ack)
{
    const boost::json::object* data = AckResult::dataOf(ack);
    return {parseReactionCounts(data ? data->if_contains("reactions") : nullptr),
            parseMyReaction(data ? data->if_contains("myReaction") : nullptr)};
}

}  // namespace zirvel::chatevents
