#pragma once
// Coroutine helpers on the current time source.
#include "platform/time/clock.h"
#include "platform/time/pending_work.h"

#include <QCoroTask>
#include <coroutine>
#include <memory>
#include <optional>

namespace platform::time {

namespace detail {
// One sleeping coroutine: its timer, and whether shutdown cancelled it.
struct Sleep {
    std::coroutine_handle<> handle;
    Timer timer;
    std::uint64_t pending = 0;
    bool cancelled = false;
};

// Awaiters here are kept trivially destructible: g++ 12 may destroy a co_await temporary twice.
// The sleep's state lives on the heap from suspension to resumption.
struct SleepAwaiter {
    std::chrono::milliseconds delay;
    Sleep* sleep = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Sleep* s = new Sleep{handle, {}, 0, false};
        sleep = s;
        s->pending = registerPendingWork([s] {
            s->timer.cancel();
            s->cancelled = true;
            s->handle.resume();
        });
        s->timer = after(delay, [s] {
            unregisterPendingWork(s->pending);
            s->handle.resume();
        });
    }
    void await_resume()
    {
        const bool cancelled = sleep->cancelled;
        delete sleep;
        sleep = nullptr;
        if (cancelled)
            throw ShutdownCancelled();
    }
};
}  // namespace detail

// Suspends for the delay (on fake time in tests). At shutdown the sleep ends early by throwing
// ShutdownCancelled, so the coroutine unwinds.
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
