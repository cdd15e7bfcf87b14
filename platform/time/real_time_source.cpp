#include "platform/time/real_time_source.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

namespace platform::time {

RealTimeSource::RealTimeSource()
{
    m_elapsed.start();
}

RealTimeSource::~RealTimeSource()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

QDateTime RealTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

Micros RealTimeSource::monotonicUs() const
{
    return m_elapsed.nsecsElapsed() / 1000;
}

namespace {
// QTimer takes an int of milliseconds (about 24.8 days); a longer wait runs in steps of at most
// that, each re-armed with what is left until the deadline.
int stepMs(Micros rest)
{
    return int(std::clamp<Micros>((rest + 999) / 1000, 0, std::numeric_limits<int>::max()));
}
}  // namespace

std::uint64_t RealTimeSource::schedule(Micros delay, Micros period, std::function<void()> callback)
{
    const auto id = nextId();
    auto* timer = new QTimer(&m_owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    auto deadline = std::make_shared<Micros>(monotonicUs() + delay);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, period, timer, callback, deadline] {
        const Micros rest = *deadline - monotonicUs();
        // Only a stepped wait fires this early; a timer is never a second early on its own.
        if (rest > 1'000'000) {
            timer->start(stepMs(rest));
            return;
        }
        if (period == 0) {
            m_timers.erase(id);
            timer->deleteLater();
        } else {
            *deadline += period;
            timer->start(stepMs(*deadline - monotonicUs()));
        }
        callback();
    });
    m_timers.emplace(id, timer);
    timer->start(stepMs(delay));
    return id;
}

void RealTimeSource::cancel(std::uint64_t id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

bool RealTimeSource::isActive(std::uint64_t id) const
{
    return m_timers.count(id) > 0;
}

void RealTimeSource::framesNeeded(bool needed)
{
    if (needed) {
        if (!m_frameTimer) {
            m_frameTimer = new QTimer(&m_owner);
            m_frameTimer->setTimerType(Qt::PreciseTimer);
            m_frameTimer->setInterval(16);
            QObject::connect(m_frameTimer, &QTimer::timeout, m_frameTimer,
                             [this] { deliverFrame(monotonicUs()); });
        }
        if (!m_frameTimer->isActive())
            m_frameTimer->start();
    } else if (m_frameTimer) {
        m_frameTimer->stop();
    }
}

}  // namespace platform::time
