#include "platform/time/ticker.h"

namespace platform::time {

Ticker::Ticker(std::function<void(Micros)> onTick)
    : m_onTick(std::move(onTick))
{
}

Ticker::~Ticker()
{
    stop();
}

void Ticker::start()
{
    stop();
    auto src = sourcePtr();
    m_source = src;
    m_start = -1;
    m_subscription = src->subscribeFrames([this](Micros at) {
        if (m_start < 0)
            m_start = m_last = at;
        if (isMuted()) {
            m_start += at - m_last;
            m_last = at;
            return;
        }
        m_last = at;
        m_onTick(at - m_start);
    });
}

void Ticker::stop()
{
    if (m_subscription == 0)
        return;
    if (auto src = m_source.lock())
        src->unsubscribeFrames(m_subscription);
    m_subscription = 0;
}

std::unique_ptr<Ticker> stepTicker(std::function<void(double seconds)> onStep)
{
    auto ticker = std::make_unique<Ticker>(
        [onStep = std::move(onStep), last = 0.0](Micros elapsed) mutable {
            const double now = double(elapsed) / 1e6;
            const double step = now - last;
            last = now;
            onStep(step);
        });
    ticker->start();
    return ticker;
}

} // namespace platform::time
