#pragma once
// A one-shot progress animation on the frame pulse of the time layer, used by the hosts here for
// their own transitions. Progress runs 0 → 1 over the duration, shaped by the curve.
#include "platform/time/curves.h"
#include "platform/time/ticker.h"

#include <functional>

namespace platform::ui::detail {

class FrameAnimation {
public:
    FrameAnimation();
    FrameAnimation(const FrameAnimation&) = delete;
    FrameAnimation& operator=(const FrameAnimation&) = delete;

    // Starts over; `onValue` gets the shaped progress on every frame (0 on the first), `onDone`
    // runs once after the frame that reached 1. A duration of 0 or less finishes on the first
    // frame.
    void start(int durationMs, time::Curve curve, std::function<void(double)> onValue,
               std::function<void()> onDone = {});
    // Stops without calling `onDone`.
    void stop();
    // Jumps to the end: one call of `onValue(curve(1))`, then `onDone`.
    void finish();
    bool isRunning() const { return m_ticker.isActive(); }

private:
    void tick(time::Micros elapsed);

    time::Ticker m_ticker;
    time::Micros m_durationUs = 0;
    time::Curve m_curve;
    std::function<void(double)> m_onValue;
    std::function<void()> m_onDone;
};

} // namespace platform::ui::detail
