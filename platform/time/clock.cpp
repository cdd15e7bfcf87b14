#include "platform/time/clock.h"

#include "platform/time/real_time_source.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <unordered_map>

namespace platform::time {

Timer::Timer(Timer&& other) noexcept
    : m_source(std::move(other.m_source))
    , m_id(other.m_id)
{
    other.m_id = 0;
}

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_source = std::move(other.m_source);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

Timer::~Timer()
{
    cancel();
}

void Timer::cancel()
{
    if (m_id == 0)
        return;
    if (auto source = m_source.lock())
        source->cancel(m_id);
    m_id = 0;
}

bool Timer::isActive() const
{
    if (m_id == 0)
        return false;
    auto source = m_source.lock();
    return source && source->isActive(m_id);
}

void Timer::detach()
{
    m_id = 0;
    m_source.reset();
}

namespace {
// Saturates instead of overflowing (with room for a deadline added to the clock): a delay of
// centuries is as good as forever.
Micros toMicros(std::chrono::milliseconds delay, Micros least)
{
    constexpr auto most = std::numeric_limits<Micros>::max() / 4000;
    return std::clamp<Micros>(Micros(delay.count()), least / 1000, most) * 1000;
}
}  // namespace

Timer TimeSource::after(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return Timer(weak_from_this(), schedule(toMicros(delay, 0), 0, std::move(callback)));
}

Timer TimeSource::every(std::chrono::milliseconds period, std::function<void()> callback)
{
    const Micros us = toMicros(period, 1000);
    return Timer(weak_from_this(), schedule(us, us, std::move(callback)));
}

std::uint64_t TimeSource::subscribeFrames(std::function<void(Micros)> callback)
{
    const auto id = nextId();
    m_frameSubs.push_back({id, std::move(callback)});
    updateFramesNeeded();
    return id;
}

void TimeSource::unsubscribeFrames(std::uint64_t id)
{
    std::erase_if(m_frameSubs, [id](const FrameSub& s) { return s.id == id; });
    updateFramesNeeded();
}

void TimeSource::afterNextFrame(std::function<void()> callback)
{
    m_afterFrame.push_back(std::move(callback));
    updateFramesNeeded();
}

void TimeSource::setFramesSuspended(bool suspended)
{
    m_framesSuspended = suspended;
    updateFramesNeeded();
}

void TimeSource::updateFramesNeeded()
{
    framesNeeded(!m_framesSuspended && (!m_frameSubs.empty() || !m_afterFrame.empty()));
}

void TimeSource::deliverFrame(Micros at)
{
    // Subscribers may subscribe or unsubscribe while being called: walk a snapshot of ids.
    std::vector<std::uint64_t> ids;
    ids.reserve(m_frameSubs.size());
    for (const auto& s : m_frameSubs)
        ids.push_back(s.id);
    for (auto id : ids) {
        auto it = std::find_if(m_frameSubs.begin(), m_frameSubs.end(),
                               [id](const FrameSub& s) { return s.id == id; });
        if (it == m_frameSubs.end())
            continue;
        auto callback = it->callback; // a copy: the entry may go away while it runs
        callback(at);
    }
    auto after = std::move(m_afterFrame);
    m_afterFrame.clear();
    for (auto& f : after)
        f();
    updateFramesNeeded();
}

namespace {
std::shared_ptr<TimeSource>& current()
{
    static std::shared_ptr<TimeSource> s;
    return s;
}
bool g_framesSuspended = false;
} // namespace

TimeSource& source()
{
    return *sourcePtr();
}

std::shared_ptr<TimeSource> sourcePtr()
{
    auto& s = current();
    if (!s) {
        s = std::make_shared<RealTimeSource>();
        s->setFramesSuspended(g_framesSuspended);
    }
    return s;
}

std::shared_ptr<TimeSource> setSource(std::shared_ptr<TimeSource> source)
{
    auto previous = current();
    current() = std::move(source);
    if (current())
        current()->setFramesSuspended(g_framesSuspended);
    return previous;
}

void suspendFrames(bool suspended)
{
    g_framesSuspended = suspended;
    sourcePtr()->setFramesSuspended(suspended);
}

void onceAfterNextFrame(const void* key, std::function<void()> f)
{
    static std::unordered_map<const void*, std::function<void()>> pending;
    const bool first = pending.find(key) == pending.end();
    pending[key] = std::move(f);  // the latest request wins
    if (!first)
        return;
    afterNextFrame([key] {
        auto it = pending.find(key);
        if (it == pending.end())
            return;
        auto run = std::move(it->second);
        pending.erase(it);
        run();
    });
}

void defer(std::function<void()> callback)
{
    QTimer::singleShot(0, [callback = std::move(callback)] { callback(); });
}

} // namespace platform::time
