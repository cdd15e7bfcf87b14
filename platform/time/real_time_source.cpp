#include "platform/time/real_time_source.h"

#include <QTimer>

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

std::uint64_t RealTimeSource::schedule(Micros delay, Micros period, std::function<void()> callback)
{
    const auto id = nextId();
    auto* timer = new QTimer(&m_owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(period == 0);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, period, timer, callback] {
        if (period == 0) {
            m_timers.erase(id);
            timer->deleteLater();
        }
        callback();
    });
    m_timers.emplace(id, timer);
    timer->start(int(delay / 1000));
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
