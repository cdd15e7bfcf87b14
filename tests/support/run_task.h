#pragma once
// Runs the event loop until a coroutine task finishes (or a limit passes) and hands back its
// result or rethrows its exception.
#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zirvel::test {

namespace detail {
template <typename T> struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;

    void finish()
    {
        done = true;
        if (loop)
            loop->quit();
    }
};

// Spins an event loop (not a polling wait, which would throttle transfers) until done or the
// limit passes. Returns whether it finished.
template <typename Outcome> bool waitDone(Outcome& out, int limitMs)
{
    if (out.done)
        return true;
    QEventLoop loop;
    out.loop = &loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    out.loop = nullptr;
    return out.done;
}

template <typename T>
QCoro::Task<void> driveTask(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> out)
{
    try {
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = std::current_exception();
    }
    out->finish();
}

inline QCoro::Task<void> driveVoid(QCoro::Task<void> task, std::shared_ptr<TaskOutcome<bool>> out)
{
    try {
        co_await std::move(task);
        out->value = true;
    } catch (...) {
        out->error = std::current_exception();
    }
    out->finish();
}
} // namespace detail

struct TaskTimedOut : std::runtime_error {
    TaskTimedOut()
        : std::runtime_error("task did not finish in time")
    {
    }
};

template <typename T> T runTask(QCoro::Task<T> task, int limitMs = 10000)
{
    auto out = std::make_shared<detail::TaskOutcome<T>>();
    detail::driveTask<T>(std::move(task), out);
    if (!detail::waitDone(*out, limitMs))
        throw TaskTimedOut();
    if (out->error)
        std::rethrow_exception(out->error);
    return std::move(*out->value);
}

inline void runTask(QCoro::Task<void> task, int limitMs = 10000)
{
    auto out = std::make_shared<detail::TaskOutcome<bool>>();
    detail::driveVoid(std::move(task), out);
    if (!detail::waitDone(*out, limitMs))
        throw TaskTimedOut();
    if (out->error)
        std::rethrow_exception(out->error);
}

} // namespace zirvel::test

namespace test_support {
using zirvel::test::runTask;
using zirvel::test::TaskTimedOut;
} // namespace test_support
