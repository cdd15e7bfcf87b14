#include "app/state/chat/chat_events.h"

#include "app/core/services/error_reporter.h"
#include "platform/http/http_error.h"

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

}  // namespace zirvel::chatevents
