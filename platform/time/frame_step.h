#pragma once
// Time-step rules for models that move per frame: a ticker's elapsed times become step times in
// seconds, cleaned up by one rule before anything accumulates, and a fixed-step driver turns the
// accumulated time into whole 1/60 s steps so a model matches at 60 fps and keeps its speed at
// 30 or 144 Hz.
#include "platform/time/ticker.h"

#include <functional>

namespace platform::time {

inline constexpr double kFrameSeconds = 1.0 / 60;

class FrameDelta {
public:
    // The first tick, a step that is not above 0, above 0.1 s or not a number count as one
    // 1/60 s frame: a pause or a clock jump never makes a model leap. The tick after a tick at
    // elapsed 0 counts as a first tick too.
    static FrameDelta substituting();
    // The step since the last tick (0 on the first tick), clamped to [0, maxSeconds]: the
    // 0.04 s and 0.05 s caps.
    static FrameDelta capped(double maxSeconds);
    // As capped(), but 0 as long as the last tick's elapsed time is 0, so the second tick (whose
    // predecessor was at elapsed 0) gives 0 as well.
    static FrameDelta cappedAfterStart(double maxSeconds);

    // The step ending at this elapsed time (microseconds since the ticker started).
    double next(Micros elapsed);
    // Forgets the last tick: the next one counts as a first tick again.
    void reset()
    {
        m_last = 0;
        m_started = false;
    }

private:
    enum class Kind { Substitute, Cap, CapAfterStart };
    FrameDelta(Kind kind, double max)
        : m_kind(kind)
        , m_max(max)
    {
    }
    Kind m_kind;
    double m_max;
    Micros m_last = 0;
    bool m_started = false;
};

class FixedStepper {
public:
    explicit FixedStepper(double stepSeconds = kFrameSeconds)
        : m_step(stepSeconds)
    {
    }
    // Adds a step time that a FrameDelta has already cleaned up and returns how many whole steps
    // are due now; the rest carries to the next call.
    int advance(double dt);
    double carried() const { return m_carry; }
    void reset() { m_carry = 0; }

private:
    double m_step;
    double m_carry = 0;
};

// A ticker whose callback receives the cleaned-up step time of every frame.
class FrameLoop {
public:
    FrameLoop(FrameDelta rule, std::function<void(double dt)> onFrame);
    void start();
    void stop() { m_ticker.stop(); }
    bool isActive() const { return m_ticker.isActive(); }
    void setMuteQuery(std::function<bool()> query) { m_ticker.setMuteQuery(std::move(query)); }

private:
    FrameDelta m_rule;
    std::function<void(double)> m_onFrame;
    Ticker m_ticker;
};

} // namespace platform::time
