#pragma once
// Runs a coroutine to its end on the event loop, for tests that drive real I/O or real time.
#include <QCoroTask>
#include <QTest>
#include <exception>
#include <optional>
#include <stdexcept>

namespace zirvel::test {

namespace detail {
template <typename T>
QCoro::Task<void> runInto(QCoro::Task<T> task, std::optional<T>* value, std::exception_ptr* error,
                          bool* done)
{
    try {
        *value = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}

inline QCoro::Task<void> runVoid(QCoro::Task<void> task, std::exception_ptr* error, bool* done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
}  // namespace detail

// Gives the task's value or rethrows its error; throws when it does not end within the limit.
template <typename T>
T runTask(QCoro::Task<T> task, int limitMs = 20000)
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    detail::runInto(std::move(task), &value, &error, &done);
    if (!done && !QTest::qWaitFor([&] { return done; }, limitMs))
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*value);
}

inline void runTask(QCoro::Task<void> task, int limitMs = 20000)
{
    std::exception_ptr error;
    bool done = false;
    detail::runVoid(std::move(task), &error, &done);
    if (!done && !QTest::qWaitFor([&] { return done; }, limitMs))
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
}

}  // namespace zirvel::test
