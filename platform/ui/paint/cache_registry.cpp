#include "platform/ui/paint/cache_registry.h"

#include <QCoreApplication>
#include <mutex>

namespace platform::ui {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<CacheRegistry::Id, std::function<void()>>> entries;
    CacheRegistry::Id nextId = 1;
    bool hooked = false;
};

Registry& registry()
{
    static Registry* instance = new Registry; // never destroyed: caches may outlive statics
    return *instance;
}

void clearBeforeApplicationEnds()
{
    {
        // Qt drops its post routines once run; a later application object needs a new hook.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.hooked = false;
    }
    CacheRegistry::clearAll();
}

} // namespace

CacheRegistry::Id CacheRegistry::add(std::function<void()> clear)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.hooked) {
        // Post routines run at the start of the application object's destructor.
        qAddPostRoutine(clearBeforeApplicationEnds);
        r.hooked = true;
    }
    const Id id = r.nextId++;
    r.entries.emplace_back(id, std::move(clear));
    return id;
}

void CacheRegistry::remove(Id id)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [id](const auto& entry) { return entry.first == id; });
}

void CacheRegistry::clearAll()
{
    Registry& r = registry();
    std::vector<std::function<void()>> clears;
    {
        std::lock_guard lock(r.mutex);
        for (const auto& entry : r.entries)
            clears.push_back(entry.second);
    }
    // Outside the lock: a clear function may register or remove caches.
    for (const auto& clear : clears)
        clear();
}

} // namespace platform::ui
