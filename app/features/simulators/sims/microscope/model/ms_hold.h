#pragma once
// The repeat of a held arrow button: one step at once on press, then, after a pause, steady
// steps until release. The steps follow the clock, never the frame rate.
#include "platform/time/clock.h"

#include <chrono>
#include <functional>

namespace zirvel::microscope {

class MsHoldRepeat {
public:
    static constexpr std::chrono::milliseconds kDelay{380};
    static constexpr std::chrono::milliseconds kPeriod{70};

    explicit MsHoldRepeat(std::function<void()> step = {})
        : m_step(std::move(step))
    {
    }

    // The step the button calls from now on (the button as last built).
    void setStep(std::function<void()> step) { m_step = std::move(step); }
    void press();
    // Release, cancel and tear-down alike.
    void release();
    bool holding() const { return m_delay.isActive() || m_repeat.isActive(); }

private:
    void step()
    {
        if (m_step)
            m_step();
    }
    std::function<void()> m_step;
    platform::time::Timer m_delay;
    platform::time::Timer m_repeat;
};

}  // namespace zirvel::microscope
