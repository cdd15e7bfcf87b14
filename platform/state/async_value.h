#pragma once
// The value of an asynchronous computation: loading, data or error. The kind of the current
// state is separate from whether a value is at hand: a computation that runs again keeps the
// previous value (and error) while loading, and a failure keeps the last value too. A new run
// after an invalidation is a refresh (screens keep showing the content); a new run because a
// watched dependency changed is a reload (screens show loading).
#include <QString>

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>

namespace platform::state {

enum class AsyncKind { Loading, Data, Error };

// A failure of an asynchronous computation: the thrown exception and its message.
struct AsyncError {
    std::exception_ptr exception;
    QString message;

    static AsyncError from(std::exception_ptr error)
    {
        AsyncError e{error, QStringLiteral("unknown error")};
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            e.message = QString::fromUtf8(ex.what());
        } catch (...) {
        }
        return e;
    }
    // A copy of the thrown exception when it is (or derives from) E.
    template <typename E> std::optional<E> as() const
    {
        try {
            if (exception)
                std::rethrow_exception(exception);
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
    [[noreturn]] void rethrow() const { std::rethrow_exception(exception); }
    bool operator==(const AsyncError& other) const { return exception == other.exception; }
};

template <typename T> class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value)
    {
        AsyncValue v;
        v.m_kind = AsyncKind::Data;
        v.m_value = std::move(value);
        return v;
    }
    static AsyncValue error(AsyncError error)
    {
        AsyncValue v;
        v.m_kind = AsyncKind::Error;
        v.m_error = std::move(error);
        return v;
    }
    static AsyncValue error(std::exception_ptr e) { return error(AsyncError::from(e)); }

    AsyncKind kind() const { return m_kind; }
    bool isLoading() const { return m_kind == AsyncKind::Loading; }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_error.has_value(); }
    // Loading again after an invalidation, with earlier content to keep showing.
    bool isRefreshing() const { return isLoading() && !m_reloading && (hasValue() || hasError()); }
    // Loading again because a watched dependency changed.
    bool isReloading() const { return isLoading() && m_reloading; }

    const T* valueOrNull() const { return m_value ? &*m_value : nullptr; }
    // The value (also a kept one); rethrows a current error; throws when loading without one.
    const T& requireValue() const
    {
        if (m_kind == AsyncKind::Error && m_error)
            m_error->rethrow();
        if (!m_value)
            throw std::logic_error("AsyncValue has no value yet");
        return *m_value;
    }
    const AsyncError* error() const { return m_error ? &*m_error : nullptr; }

    // This value as the state of a new run that keeps the current value and error.
    AsyncValue asLoading(bool reloading) const
    {
        AsyncValue v = *this;
        v.m_kind = AsyncKind::Loading;
        v.m_reloading = reloading;
        return v;
    }
    // A result of a new run that keeps this value's data when it failed.
    AsyncValue settle(AsyncValue result) const
    {
        if (result.m_kind == AsyncKind::Error && !result.m_value)
            result.m_value = m_value;
        return result;
    }

    // Picks what a screen shows: data, error or loading. A refresh keeps showing the data or
    // error; a reload and a first load show loading.
    template <typename D, typename E, typename L>
    auto when(D&& onData, E&& onError, L&& onLoading) const
    {
        if (isLoading() && (m_reloading || (!hasValue() && !hasError())))
            return onLoading();
        if (m_kind == AsyncKind::Error || (isLoading() && hasError() && !hasValue()))
            return onError(*m_error);
        return onData(*m_value);
    }

    bool operator==(const AsyncValue& other) const requires std::equality_comparable<T>
    {
        return m_kind == other.m_kind && m_reloading == other.m_reloading
               && m_value == other.m_value && m_error == other.m_error;
    }

private:
    AsyncValue() = default;
    AsyncKind m_kind = AsyncKind::Loading;
    bool m_reloading = false;
    std::optional<T> m_value;
    std::optional<AsyncError> m_error;
};

} // namespace platform::state
