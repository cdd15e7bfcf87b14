#include "platform/http/cancel_token.h"

#include <map>

namespace platform::http {

struct CancelToken::State {
    bool cancelled = false;
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;
};

CancelToken::CancelToken()
    : m_state(std::make_shared<State>())
{
}

void CancelToken::cancel()
{
    if (m_state->cancelled)
        return;
    m_state->cancelled = true;
    // A callback may unsubscribe others; take them all first.
    auto callbacks = std::exchange(m_state->callbacks, {});
    for (auto& [id, callback] : callbacks)
        callback();
}

bool CancelToken::isCancelled() const
{
    return m_state->cancelled;
}

std::uint64_t CancelToken::subscribe(std::function<void()> callback) const
{
    const auto id = ++m_state->lastId;
    m_state->callbacks.emplace(id, std::move(callback));
    return id;
}

void CancelToken::unsubscribe(std::uint64_t id) const
{
    m_state->callbacks.erase(id);
}

} // namespace platform::http
