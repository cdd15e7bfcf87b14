#pragma once
// A handle that cancels the requests it was given to. Copies share one state, so the caller keeps
// one copy and passes another with the request.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::http {

class CancelToken {
public:
    CancelToken();

    // Aborts every in-flight request holding this token; they fail as `cancelled`. Requests
    // started with an already cancelled token fail at once. Idempotent.
    void cancel();
    bool isCancelled() const;

    // For the client: runs `callback` on cancellation until the returned id is unsubscribed.
    std::uint64_t subscribe(std::function<void()> callback) const;
    void unsubscribe(std::uint64_t id) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform::http
