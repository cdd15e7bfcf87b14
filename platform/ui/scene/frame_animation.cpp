#include "platform/ui/scene/frame_animation.h"

#include <algorithm>

namespace platform::ui::detail {

FrameAnimation::FrameAnimation()
    : m_ticker([this](time::Micros elapsed) { tick(elapsed); })
{
}

void FrameAnimation::start(int durationMs, time::Curve curve, std::function<void(double)> onValue,
                           std::function<void()> onDone)
{
    m_durationUs = std::max(0, durationMs) * time::Micros(1000);
    m_curve = curve ? std::move(curve) : time::Curve(time::curves::linear);
    m_onValue = std::move(onValue);
    m_onDone = std::move(onDone);
    m_ticker.start();
}

void FrameAnimation::stop()
{
    m_ticker.stop();
    m_onValue = nullptr;
    m_onDone = nullptr;
}

void FrameAnimation::finish()
{
    if (!m_ticker.isActive())
        return;
    tick(m_durationUs);
}

void FrameAnimation::tick(time::Micros elapsed)
{
    const double t =
        m_durationUs <= 0 ? 1.0 : std::min(1.0, double(elapsed) / double(m_durationUs));
    // Callbacks may start a new animation on this object; take ours out first.
    if (t >= 1.0) {
        m_ticker.stop();
        auto onValue = std::move(m_onValue);
        auto onDone = std::move(m_onDone);
        m_onValue = nullptr;
        m_onDone = nullptr;
        if (onValue)
            onValue(m_curve(1.0));
        if (onDone)
            onDone();
        return;
    }
    if (m_onValue)
        m_onValue(m_curve(t));
}

} // namespace platform::ui::detail
