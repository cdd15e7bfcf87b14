#pragma once
// A result that several coroutines can await (a QCoro::Task allows one awaiter), and a helper
// that lets concurrent callers share one running load instead of starting another.
#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::state {

namespace detail {
template <typename T> using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T> struct SharedState {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> callbacks;
    bool done() const { return value.has_value() || error != nullptr; }
    void finish()
    {
        // A resumed waiter may drop the last handle on this state.
        auto waiting = std::exchange(waiters, {});
        auto then = std::exchange(callbacks, {});
        for (auto h : waiting)
            h.resume();
        for (auto& f : then)
            f();
    }
};

// Trivially destructible on purpose (see the coroutine notes in the architecture).
template <typename T> struct SharedAwaiter {
    SharedState<T>* state;
    bool await_ready() const noexcept { return state->done(); }
    void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
    void await_resume() const noexcept {}
};
} // namespace detail

template <typename T> class SharedFuture {
public:
    // A pending result, completed by complete() or fail().
    SharedFuture()
        : m_state(std::make_shared<detail::SharedState<T>>())
    {
    }

    // Runs the task on its own and completes with its result.
    static SharedFuture fromTask(QCoro::Task<T> task)
    {
        SharedFuture f;
        drive(std::move(task), f.m_state);
        return f;
    }

    bool isDone() const { return m_state->done(); }
    bool hasValue() const { return m_state->value.has_value(); }
    bool hasError() const { return m_state->error != nullptr; }
    std::exception_ptr error() const { return m_state->error; }
    const detail::Stored<T>& value() const
    {
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if (!m_state->value)
            throw std::logic_error("SharedFuture is not done");
        return *m_state->value;
    }

    // The first completion wins; later ones are ignored.
    template <typename... V> void complete(V&&... value)
    {
        if (isDone())
            return;
        m_state->value.emplace(std::forward<V>(value)...);
        m_state->finish();
    }
    void fail(std::exception_ptr error)
    {
        if (isDone())
            return;
        m_state->error = error;
        m_state->finish();
    }
    // Runs the callback once done (at once when already done).
    void then(std::function<void()> callback) const
    {
        if (isDone())
            callback();
        else
            m_state->callbacks.push_back(std::move(callback));
    }

    // Waits for the result; every waiter gets its own copy (or the error, rethrown).
    QCoro::Task<T> wait() const { return waitOn(m_state); }

    bool operator==(const SharedFuture& other) const { return m_state == other.m_state; }

private:
    static QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<detail::SharedState<T>> s)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                s->value.emplace();
            } else {
                s->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            s->error = std::current_exception();
        }
        s->finish();
    }
    static QCoro::Task<T> waitOn(std::shared_ptr<detail::SharedState<T>> s)
    {
        co_await detail::SharedAwaiter<T>{s.get()};
        if (s->error)
            std::rethrow_exception(s->error);
        if constexpr (!std::is_void_v<T>) {
            // QCoro moves from a non-const lvalue it is given to co_return; every waiter must
            // get the value, so hand it a copy.
            const T value = *s->value;
            co_return value;
        }
    }

    std::shared_ptr<detail::SharedState<T>> m_state;
};

// Shares one running load among its callers: run() starts the load only when none is running,
// otherwise every caller gets the running one.
template <typename T> class SharedRun {
public:
    SharedFuture<T> run(const std::function<QCoro::Task<T>()>& start)
    {
        if (m_current && !m_current->isDone())
            return *m_current;
        m_current = SharedFuture<T>::fromTask(start());
        return *m_current;
    }
    bool isRunning() const { return m_current && !m_current->isDone(); }

private:
    std::optional<SharedFuture<T>> m_current;
};

} // namespace platform::state
