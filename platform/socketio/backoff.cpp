#include "platform/socketio/backoff.h"

#include <QRandomGenerator>
#include <cmath>

namespace platform::socketio {

Backoff::Backoff(Settings settings, std::function<double()> random)
    : m_settings(settings)
    , m_random(std::move(random))
{
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

std::chrono::milliseconds Backoff::next()
{
    const double max = double(m_settings.max.count());
    // Past the cap the power only grows; stop it before it overflows.
    double ms =
        std::min(double(m_settings.min.count()) * std::pow(m_settings.factor, m_attempts), max * 4);
    ++m_attempts;
    if (m_settings.jitter > 0) {
        const double r = m_random();
        const double deviation = std::floor(r * m_settings.jitter * ms);
        // The low decimal digit of the same draw picks the direction, as the reference client does.
        ms = (int(std::floor(r * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return std::chrono::milliseconds(std::int64_t(std::max(0.0, std::min(ms, max))));
}

} // namespace platform::socketio
