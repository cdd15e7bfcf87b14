#include "platform/time/pending_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <map>

namespace platform::time {

namespace {
struct Registry {
    std::uint64_t next = 1;
    std::map<std::uint64_t, std::function<void()>> cancels;
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

std::uint64_t registerPendingWork(std::function<void()> cancel)
{
    auto& r = registry();
    const std::uint64_t id = r.next++;
    r.cancels.emplace(id, std::move(cancel));
    return id;
}

void unregisterPendingWork(std::uint64_t id)
{
    registry().cancels.erase(id);
}

std::size_t pendingWorkCount()
{
    return registry().cancels.size();
}

void cancelPendingWork()
{
    auto& r = registry();
    for (int round = 0; round < 20; ++round) {
        // Taken out first: a cancel resumes code that may register or unregister others.
        auto cancels = std::exchange(r.cancels, {});
        for (auto& [id, cancel] : cancels)
            cancel();
        // Resumptions deferred to the event loop, and what they in turn defer.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cancels.empty() && r.cancels.empty())
            return;
    }
}

} // namespace platform::time
