#pragma once
// Time as the app sees it: wall clock, monotonic clock, timers and the animation frame pulse.
// Everything goes through the current TimeSource, so tests swap in FakeTime and advance it by hand.
#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::time {

using Micros = std::int64_t;

class TimeSource;

// A running timer. Move-only; cancels its timer when destroyed, so an owner that dies stops
// everything it started.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void cancel();
    bool isActive() const;
    // Lets the timer run on after this handle is gone (fire-and-forget).
    void detach();

private:
    friend class TimeSource;
    Timer(std::weak_ptr<TimeSource> source, std::uint64_t id)
        : m_source(std::move(source))
        , m_id(id)
    {
    }
    std::weak_ptr<TimeSource> m_source;
    std::uint64_t m_id = 0;
};

// The clock, timers and frame pulse of the process.
class TimeSource : public std::enable_shared_from_this<TimeSource> {
public:
    virtual ~TimeSource() = default;

    // Wall-clock time.
    virtual QDateTime now() const = 0;
    // Milliseconds since the Unix epoch.
    qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
    // Monotonic time in microseconds from an arbitrary start.
    virtual Micros monotonicUs() const = 0;
    // Whether input events' own timestamps tell when they happened (the window system's do).
    virtual bool usesEventStamps() const { return true; }

    // Runs once after the delay. The callback may start or cancel timers, this one included.
    Timer after(std::chrono::milliseconds delay, std::function<void()> callback);
    // Runs every period, first after one period. Periods do not drift: each deadline is the
    // previous deadline plus the period.
    Timer every(std::chrono::milliseconds period, std::function<void()> callback);

    // Frame pulse: called about 60 times a second (exactly once per 1/60 s of fake time) with
    // the pulse's monotonic time, while at least one subscription exists.
    std::uint64_t subscribeFrames(std::function<void(Micros)> callback);
    void unsubscribeFrames(std::uint64_t id);
    // Runs once after the next frame pulse.
    void afterNextFrame(std::function<void()> callback);
    // While suspended no pulses come at all (a hidden or minimised window); subscriptions stay.
    void setFramesSuspended(bool suspended);
    bool framesSuspended() const { return m_framesSuspended; }

    virtual void cancel(std::uint64_t id) = 0;
    virtual bool isActive(std::uint64_t id) const = 0;

protected:
    virtual std::uint64_t schedule(Micros delay, Micros period, std::function<void()> callback) = 0;
    virtual void framesNeeded(bool needed) = 0;
    // Called by the implementation on every frame pulse.
    void deliverFrame(Micros at);
    std::uint64_t nextId() { return ++m_lastId; }

private:
    void updateFramesNeeded();
    struct FrameSub {
        std::uint64_t id;
        std::function<void(Micros)> callback;
    };
    std::vector<FrameSub> m_frameSubs;
    std::vector<std::function<void()>> m_afterFrame;
    std::uint64_t m_lastId = 0;
    bool m_framesSuspended = false;
};

// The current source: the real one unless a test has installed a fake.
TimeSource& source();
std::shared_ptr<TimeSource> sourcePtr();
// Installs a source (nullptr restores the real one). Returns the previous one.
std::shared_ptr<TimeSource> setSource(std::shared_ptr<TimeSource> source);

// Shortcuts on the current source.
inline QDateTime now()
{
    return source().now();
}
inline qint64 nowMs()
{
    return source().nowMs();
}
inline Micros monotonicUs()
{
    return source().monotonicUs();
}
inline Timer after(std::chrono::milliseconds d, std::function<void()> f)
{
    return source().after(d, std::move(f));
}
inline Timer every(std::chrono::milliseconds d, std::function<void()> f)
{
    return source().every(d, std::move(f));
}
inline void afterNextFrame(std::function<void()> f)
{
    source().afterNextFrame(std::move(f));
}
// Runs once after the next frame however often it is asked for the same key before then (many
// rebuilds in one frame, one follow-up).
void onceAfterNextFrame(const void* key, std::function<void()> f);

// Suspends the frame pulse of the current source and of any source installed later.
void suspendFrames(bool suspended);

// Runs the callback after the current task, through the event loop (not time-based).
void defer(std::function<void()> callback);

} // namespace platform::time
