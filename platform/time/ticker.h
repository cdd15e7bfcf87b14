#pragma once
// Animation ticker: calls back on every frame pulse with the time since start() (0 on the first
// tick). Stops when destroyed.
#include "platform/time/clock.h"

namespace platform::time {

class Ticker {
public:
    explicit Ticker(std::function<void(Micros elapsed)> onTick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    void start();
    void stop();
    bool isActive() const { return m_subscription != 0; }
    // Muted tickers keep their subscription but skip callbacks (a hidden subtree).
    void setMuted(bool muted) { m_muted = muted; }
    bool isMuted() const { return m_muted; }

private:
    std::function<void(Micros)> m_onTick;
    std::weak_ptr<TimeSource> m_source;
    std::uint64_t m_subscription = 0;
    Micros m_start = -1;
    bool m_muted = false;
};

}  // namespace platform::time
