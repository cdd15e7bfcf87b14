#include "platform/ui/motion/tween.h"

namespace platform::ui {

QColor interpolate(const QColor& a, const QColor& b, double t)
{
    const auto ch = [t](float x, float y) {
        return std::clamp(double(x) + (double(y) - x) * t, 0.0, 1.0);
    };
    const QColor ra = a.toRgb(), rb = b.toRgb();
    return QColor::fromRgbF(float(ch(ra.redF(), rb.redF())), float(ch(ra.greenF(), rb.greenF())),
                            float(ch(ra.blueF(), rb.blueF())), float(ch(ra.alphaF(), rb.alphaF())));
}

TweenClock::TweenClock()
    : m_ticker([this](time::Micros elapsed) { tick(elapsed); })
    , m_alive(std::make_shared<bool>(true))
{
}

TweenClock::~TweenClock()
{
    *m_alive = false;
}

bool TweenClock::run()
{
    m_ticker.stop();
    m_progress = 0;
    if (m_duration.count() <= 0)
        return tick(0);
    m_ticker.start();
    return true;
}

bool TweenClock::tick(time::Micros elapsed)
{
    const double total =
        double(std::chrono::duration_cast<std::chrono::microseconds>(m_duration).count());
    const bool done = total <= 0 || double(elapsed) >= total;
    m_progress = done ? 1.0 : double(elapsed) / total;
    if (done)
        m_ticker.stop();
    // Callbacks may destroy this object: only the local flag is touched after them.
    auto alive = m_alive;
    step(done ? 1.0 : m_curve(m_progress));
    if (!*alive)
        return false;
    if (done) {
        finished();
        return *alive;
    }
    return true;
}

} // namespace platform::ui
