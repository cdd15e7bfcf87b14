#pragma once
// Animation ticker: calls back on every frame pulse with the time since start() (0 on the first
// tick). Stops when destroyed.
#include "platform/time/clock.h"

#include <functional>
#include <memory>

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
    // Muted tickers keep their subscription but skip callbacks (a hidden subtree), and their
    // elapsed time stands still meanwhile, so an animation resumes where it paused.
    void setMuted(bool muted) { m_muted = muted; }
    // Asked on every pulse as well: muted while it answers true (the owner's subtree is hidden).
    void setMuteQuery(std::function<bool()> query) { m_muteQuery = std::move(query); }
    bool isMuted() const { return m_muted || (m_muteQuery && m_muteQuery()); }

private:
    std::function<void(Micros)> m_onTick;
    std::weak_ptr<TimeSource> m_source;
    std::uint64_t m_subscription = 0;
    std::function<bool()> m_muteQuery;
    Micros m_start = -1;
    Micros m_last = 0;
    bool m_muted = false;
};

// A started ticker that hands over the seconds since its previous frame (0 on the first).
std::unique_ptr<Ticker> stepTicker(std::function<void(double seconds)> onStep);

} // namespace platform::time
