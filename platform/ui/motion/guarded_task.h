#pragma once
// Coroutines started by views: an alive token that a coroutine checks after each co_await (its
// view may have gone meanwhile), and a catch-all for coroutines started from buttons that hands
// errors to one reporter hook instead of letting them end the process.
#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>

namespace platform::ui {

// Held by a view; guards taken from it turn false when the view is destroyed.
class AliveToken {
public:
    class Guard {
    public:
        explicit operator bool() const { return m_flag && *m_flag; }

    private:
        friend class AliveToken;
        explicit Guard(std::shared_ptr<const bool> flag)
            : m_flag(std::move(flag))
        {
        }
        std::shared_ptr<const bool> m_flag;
    };

    AliveToken()
        : m_flag(std::make_shared<bool>(true))
    {
    }
    ~AliveToken() { *m_flag = false; }
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;

    Guard guard() const { return Guard(m_flag); }

private:
    std::shared_ptr<bool> m_flag;
};

// Thrown by guarded() when the owner went away during the wait; launch() ends such a coroutine
// quietly.
struct OwnerGone : std::exception {
    const char* what() const noexcept override { return "the owner of the coroutine is gone"; }
};

// Awaits the task, then throws OwnerGone when the guard's owner has gone meanwhile:
// `auto data = co_await guarded(m_alive.guard(), load());`
template <typename T> QCoro::Task<T> guarded(AliveToken::Guard guard, QCoro::Task<T> task)
{
    T value = co_await std::move(task);
    if (!guard)
        throw OwnerGone();
    co_return value;
}
inline QCoro::Task<void> guarded(AliveToken::Guard guard, QCoro::Task<void> task)
{
    co_await std::move(task);
    if (!guard)
        throw OwnerGone();
}

// Where errors of launched coroutines go (the app installs its error reporter). Without a hook
// they are logged as warnings.
using CoroutineErrorHook = std::function<void(std::exception_ptr)>;
void setCoroutineErrorHook(CoroutineErrorHook hook);
void reportCoroutineError(std::exception_ptr error);

// Starts a coroutine and keeps `start` (and so a lambda's captures) alive until it has finished.
// Any error reaches the hook; OwnerGone ends it silently.
void launch(std::function<QCoro::Task<void>()> start);
// A plain action for a button's press that launches the coroutine.
inline std::function<void()> asyncAction(std::function<QCoro::Task<void>()> start)
{
    return [start = std::move(start)] { launch(start); };
}

} // namespace platform::ui
