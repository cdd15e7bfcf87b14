#include "app/state/chat/chat_hooks.h"

#include "app/core/services/json_text.h"

namespace zirvel {

AckResult AckResult::from(const std::optional<boost::json::object>& ack)
{
    if (!ack)
        return {};
    const auto* ok = ack->if_contains("ok");
    if (ok && ok->is_bool() && ok->as_bool())
        return AckResult{true, std::nullopt, std::nullopt};
    return AckResult{false, json::stringOf(ack->if_contains("code")),
                     json::stringOf(ack->if_contains("message"))};
}

const boost::json::object* AckResult::dataOf(const std::optional<boost::json::object>& ack)
{
    const auto* data = ack ? ack->if_contains("data") : nullptr;
    return data && data->is_object() ? &data->as_object() : nullptr;
}

QCoro::Task<AckResult> ChatHooks::refuseChallenge(QString, DuelMode, QString)
{
    co_return AckResult{};
}

// The app replaces this body with one that reaches the rooms, duel and assistant-summary
// controllers; until then chats run on the harmless defaults.
const platform::state::Provider<ChatHooks>
    chatHooksProvider("chatHooks", [](platform::state::Ref&) { return ChatHooks{}; });

}  // namespace zirvel
