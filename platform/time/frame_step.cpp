#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace platform::time {

FrameDelta FrameDelta::substituting()
{
    return FrameDelta(Kind::Substitute, 0.1);
}

FrameDelta FrameDelta::capped(double maxSeconds)
{
    return FrameDelta(Kind::Cap, maxSeconds);
}

FrameDelta FrameDelta::cappedAfterStart(double maxSeconds)
{
    return FrameDelta(Kind::CapAfterStart, maxSeconds);
}

double FrameDelta::next(Micros elapsed)
{
    // The models keep their last elapsed time, starting from 0, and some read 0 as "no tick yet".
    const bool first = !m_started;
    const bool lastWasZero = m_last <= 0;
    const double dt = double(elapsed - m_last) / 1e6;
    m_started = true;
    m_last = elapsed;
    switch (m_kind) {
    case Kind::Substitute:
        if (first || lastWasZero || !(dt > 0) || dt > m_max)
            return kFrameSeconds;
        return dt;
    case Kind::Cap:
        if (first || !(dt > 0))
            return 0;
        return std::min(dt, m_max);
    case Kind::CapAfterStart:
        if (lastWasZero || !(dt > 0))
            return 0;
        return std::min(dt, m_max);
    }
    return 0;
}

int FixedStepper::advance(double dt)
{
    // Fake and real pulses land on whole microseconds (16666 or 16667 µs for 1/60 s): a frame
    // that is short of a step by less than that rounding still makes a step.
    constexpr double tolerance = 1e-6;
    m_carry += dt;
    int steps = 0;
    while (m_carry + tolerance >= m_step) {
        m_carry -= m_step;
        ++steps;
    }
    return steps;
}

FrameLoop::FrameLoop(FrameDelta rule, std::function<void(double)> onFrame)
    : m_rule(rule)
    , m_onFrame(std::move(onFrame))
    , m_ticker([this](Micros elapsed) { m_onFrame(m_rule.next(elapsed)); })
{
}

void FrameLoop::start()
{
    m_rule.reset();
    m_ticker.start();
}

} // namespace platform::time
