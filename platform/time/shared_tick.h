#pragma once
// One tick source per period shared by every subscriber (the per-second countdowns and clocks):
// they all refresh on the same tick, and one timer runs however many of them are on screen.
#include "platform/time/clock.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform::time {

// A subscription to a shared tick. Move-only; unsubscribes when destroyed.
class TickSubscription {
public:
    TickSubscription() = default;
    TickSubscription(TickSubscription&& other) noexcept;
    TickSubscription& operator=(TickSubscription&& other) noexcept;
    TickSubscription(const TickSubscription&) = delete;
    TickSubscription& operator=(const TickSubscription&) = delete;
    ~TickSubscription();

    void cancel();
    bool isActive() const { return m_id != 0; }

private:
    friend TickSubscription subscribeTick(std::chrono::milliseconds, std::function<void()>);
    explicit TickSubscription(std::uint64_t id)
        : m_id(id)
    {
    }
    std::uint64_t m_id = 0;
};

// Calls back on every tick of the shared timer with this period (first after one period of the
// first subscriber). The timer runs while anyone listens, on the current time source.
TickSubscription subscribeTick(std::chrono::milliseconds period, std::function<void()> callback);
inline TickSubscription subscribeSecondTick(std::function<void()> callback)
{
    return subscribeTick(std::chrono::seconds(1), std::move(callback));
}
// Number of subscribers of the shared timer with this period (for tests).
int tickSubscribers(std::chrono::milliseconds period);

} // namespace platform::time
