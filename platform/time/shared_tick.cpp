#include "platform/time/shared_tick.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform::time {

namespace {
struct SharedTimer {
    Timer timer;
    std::weak_ptr<TimeSource> source;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> subscribers;
};

std::map<std::chrono::milliseconds::rep, SharedTimer>& timers()
{
    // Never destroyed: a subscription may end during static destruction.
    static auto* all = new std::map<std::chrono::milliseconds::rep, SharedTimer>;
    return *all;
}

std::uint64_t g_lastId = 0;

void fire(std::chrono::milliseconds::rep period)
{
    auto& all = timers();
    auto it = all.find(period);
    if (it == all.end())
        return;
    // Subscribers may come and go while being called: walk a snapshot of ids.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, callback] : it->second.subscribers)
        ids.push_back(id);
    for (auto id : ids) {
        auto found = all.find(period);
        if (found == all.end())
            return;
        auto& subs = found->second.subscribers;
        auto sub =
            std::find_if(subs.begin(), subs.end(), [id](const auto& s) { return s.first == id; });
        if (sub == subs.end())
            continue;
        auto callback = sub->second;
        callback();
    }
}
} // namespace

TickSubscription subscribeTick(std::chrono::milliseconds period, std::function<void()> callback)
{
    auto& shared = timers()[period.count()];
    // A timer left on another source (a test's fake that has gone) starts again on this one.
    if (shared.source.lock() != sourcePtr() || !shared.timer.isActive()) {
        shared.source = sourcePtr();
        shared.timer = every(period, [p = period.count()] { fire(p); });
    }
    const auto id = ++g_lastId;
    shared.subscribers.emplace_back(id, std::move(callback));
    return TickSubscription(id);
}

int tickSubscribers(std::chrono::milliseconds period)
{
    auto it = timers().find(period.count());
    return it == timers().end() ? 0 : int(it->second.subscribers.size());
}

TickSubscription::TickSubscription(TickSubscription&& other) noexcept
    : m_id(std::exchange(other.m_id, 0))
{
}

TickSubscription& TickSubscription::operator=(TickSubscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

TickSubscription::~TickSubscription()
{
    cancel();
}

void TickSubscription::cancel()
{
    if (m_id == 0)
        return;
    const auto id = std::exchange(m_id, 0);
    auto& all = timers();
    for (auto it = all.begin(); it != all.end(); ++it) {
        auto& subs = it->second.subscribers;
        if (std::erase_if(subs, [id](const auto& s) { return s.first == id; }) == 0)
            continue;
        if (subs.empty())
            all.erase(it); // stops its timer
        return;
    }
}

} // namespace platform::time
