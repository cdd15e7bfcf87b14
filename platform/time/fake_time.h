#pragma once
// A time source that only moves when a test advances it. Timers fire in deadline order (ties in
// the order they were started), frame pulses come exactly once per frame (1/60 s unless a test
// sets another rate, to show that a picture comes out the same on slower and faster screens).
#include "platform/time/clock.h"

#include <map>

namespace platform::time {

class FakeTimeSource final : public TimeSource {
public:
    explicit FakeTimeSource(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));

    QDateTime now() const override;
    Micros monotonicUs() const override { return m_now; }
    void cancel(std::uint64_t id) override;
    bool isActive(std::uint64_t id) const override;

    // Moves time forward, firing every timer and frame that falls due on the way.
    void advance(std::chrono::microseconds by);
    void advanceMs(qint64 ms) { advance(std::chrono::milliseconds(ms)); }
    // Sets the wall clock without moving the monotonic clock or firing anything.
    void setWallClock(const QDateTime& at);
    // Pulses from the next frame boundary on come `hz` times a second.
    void setFrameRate(int hz);
    int frameRate() const { return m_hz; }
    int pendingTimers() const { return int(m_timers.size()); }
    bool framesRunning() const { return m_framesNeeded; }
    // Test input is stamped on its own count, not on this clock: it is timed when handled unless
    // a test that stamps its events on this clock says so.
    bool usesEventStamps() const override { return m_eventStamps; }
    void setUsesEventStamps(bool uses) { m_eventStamps = uses; }

protected:
    std::uint64_t schedule(Micros delay, Micros period, std::function<void()> callback) override;
    void framesNeeded(bool needed) override;

private:
    struct Entry {
        Micros due;
        Micros period;
        std::function<void()> callback;
    };
    Micros frameTime(std::int64_t index) const { return index * 1000000 / m_hz; }

    Micros m_now = 0;
    QDateTime m_wallStart;
    Micros m_wallOffset = 0;
    std::map<std::pair<Micros, std::uint64_t>, Entry> m_timers;  // (due, id) -> entry
    std::map<std::uint64_t, Micros> m_dueById;
    bool m_framesNeeded = false;
    int m_hz = 60;
    std::int64_t m_nextFrame = 1;
    bool m_eventStamps = false;
};

// Installs a fake source for the lifetime of the object (a test fixture member).
class FakeTime {
public:
    FakeTime();
    ~FakeTime();
    FakeTimeSource& operator*() { return *m_source; }
    FakeTimeSource* operator->() { return m_source.get(); }
    void advanceMs(qint64 ms) { m_source->advanceMs(ms); }

private:
    std::shared_ptr<FakeTimeSource> m_source;
    std::shared_ptr<TimeSource> m_previous;
};

}  // namespace platform::time
