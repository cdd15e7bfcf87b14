#pragma once
// A removable listener registration. Move-only; removes the listener when destroyed, so an owner
// that dies stops listening. Closing after the source is gone does nothing.
#include <functional>
#include <utility>

namespace platform::state {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove)
        : m_remove(std::move(remove))
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_remove(std::exchange(other.m_remove, {}))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            close();
            m_remove = std::exchange(other.m_remove, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { close(); }

    void close()
    {
        if (auto remove = std::exchange(m_remove, {}))
            remove();
    }
    bool isActive() const { return bool(m_remove); }

private:
    std::function<void()> m_remove;
};

} // namespace platform::state
