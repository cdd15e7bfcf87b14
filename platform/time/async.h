#pragma once
// Coroutine helpers on the current time source.
#include "platform/time/clock.h"

#include <QCoroTask>
#include <coroutine>
#include <memory>
#include <optional>

namespace platform::time {

namespace detail {
// Awaiters here are kept trivially destructible: g++ 12 may destroy a co_await temporary twice.
// A coroutine suspended in a sleep is never destroyed (tasks run on detached), so the timer can
// run detached too.
struct SleepAwaiter {
    std::chrono::milliseconds delay;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        after(delay, [handle] { handle.resume(); }).detach();
    }
    void await_resume() noexcept {}
};
}  // namespace detail

// Suspends for the delay (on fake time in tests).
inline detail::SleepAwaiter sleepFor(std::chrono::milliseconds delay)
{
    return detail::SleepAwaiter{delay};
}

namespace detail {
template <typename T>
struct LimitedWait {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    std::coroutine_handle<> waiter;

    void finish()
    {
        if (done)
            return;
        done = true;
        if (auto w = std::exchange(waiter, {}))
            w.resume();
    }
};

template <typename T>
QCoro::Task<void> runLimited(QCoro::Task<T> task, std::shared_ptr<LimitedWait<T>> state)
{
    try {
        auto v = co_await std::move(task);
        if (!state->done)
            state->value = std::move(v);
    } catch (...) {
        if (!state->done)
            state->error = std::current_exception();
    }
    state->finish();
}

template <typename T>
struct LimitedAwaiter {
    LimitedWait<T>* state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> h) { state->waiter = h; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for the task at most `limit`; gives nothing when the limit passes first. The task itself
// is not cancelled: it runs on and its late result is dropped.
template <typename T>
QCoro::Task<std::optional<T>> waitWithLimit(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    auto state = std::make_shared<detail::LimitedWait<T>>();
    detail::runLimited<T>(std::move(task), state);  // runs on by itself
    Timer timer = after(limit, [weak = std::weak_ptr(state)] {
        if (auto s = weak.lock())
            s->finish();
    });
    co_await detail::LimitedAwaiter<T>{state.get()};
    timer.cancel();
    if (state->error)
        std::rethrow_exception(state->error);
    co_return std::move(state->value);
}

}  // namespace platform::time
