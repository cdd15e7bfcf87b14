#include "platform/time/fake_time.h"

#include <algorithm>

namespace platform::time {

FakeTimeSource::FakeTimeSource(QDateTime start) : m_wallStart(std::move(start)) {}

QDateTime FakeTimeSource::now() const
{
    return m_wallStart.addMSecs((m_now + m_wallOffset) / 1000);
}

void FakeTimeSource::setWallClock(const QDateTime& at)
{
    m_wallOffset = m_wallStart.msecsTo(at) * 1000 - m_now;
}

std::uint64_t FakeTimeSource::schedule(Micros delay, Micros period, std::function<void()> callback)
{
    const auto id = nextId();
    const Micros due = m_now + delay;
    m_timers.emplace(std::make_pair(due, id), Entry{due, period, std::move(callback)});
    m_dueById[id] = due;
    return id;
}

void FakeTimeSource::cancel(std::uint64_t id)
{
    auto it = m_dueById.find(id);
    if (it == m_dueById.end())
        return;
    m_timers.erase({it->second, id});
    m_dueById.erase(it);
}

bool FakeTimeSource::isActive(std::uint64_t id) const
{
    return m_dueById.count(id) > 0;
}

void FakeTimeSource::framesNeeded(bool needed)
{
    if (needed && !m_framesNeeded) {
        // The next pulse is the first frame boundary after now.
        m_nextFrame = m_now * m_hz / 1000000 + 1;
    }
    m_framesNeeded = needed;
}

void FakeTimeSource::setFrameRate(int hz)
{
    m_hz = std::max(1, hz);
    m_nextFrame = m_now * m_hz / 1000000 + 1;
}

void FakeTimeSource::advance(std::chrono::microseconds by)
{
    const Micros end = m_now + by.count();
    for (;;) {
        const Micros timerDue = m_timers.empty() ? end + 1 : m_timers.begin()->first.first;
        const Micros frameDue = m_framesNeeded ? frameTime(m_nextFrame) : end + 1;
        const Micros next = std::min(timerDue, frameDue);
        if (next > end)
            break;
        m_now = std::max(m_now, next);
        if (timerDue <= frameDue) {
            auto node = m_timers.extract(m_timers.begin());
            const auto id = node.key().second;
            Entry entry = std::move(node.mapped());
            if (entry.period > 0) {
                // Drift-free: the next deadline follows the previous one, not the firing time.
                const Micros due = entry.due + entry.period;
                m_timers.emplace(std::make_pair(due, id), Entry{due, entry.period, entry.callback});
                m_dueById[id] = due;
            } else {
                m_dueById.erase(id);
            }
            entry.callback();
        } else {
            ++m_nextFrame;
            deliverFrame(m_now);
        }
    }
    m_now = end;
}

FakeTime::FakeTime() : m_source(std::make_shared<FakeTimeSource>())
{
    m_previous = setSource(m_source);
}

FakeTime::~FakeTime()
{
    setSource(m_previous);
}

}  // namespace platform::time
