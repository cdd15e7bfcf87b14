#include "app/core/content/content_startup.h"

#include "app/core/content/content_store.h"
#include "app/core/content/content_updater.h"
#include "app/core/content/subject_pack_service.h"
#include "platform/time/async.h"

namespace zirvel {

namespace {
QCoro::Task<bool> opened(ContentStore* store)
{
    co_await store->init();
    co_return true;
}
}  // namespace

QCoro::Task<void> openContentStore(ContentStore* store)
{
    using namespace std::chrono_literals;
    ContentStore* s = store ? store : &service(contentStoreServiceProvider);
    try {
        co_await platform::time::waitWithLimit(opened(s), 3000ms);
    } catch (...) {
        // The built-in assets serve this run.
    }
    s->seal();
}

QCoro::Task<void> maintainContent(std::vector<Subject> visibleSubjects, QString lang,
                                  ContentStore* store)
{
    ContentStore& app = service(contentStoreServiceProvider);
    ContentStore* s = store ? store : &app;
    if (!s->isOpen())
        co_return;
    co_await s->markHealthy();
    ContentUpdater updater(visibleSubjects, s);
    co_await updater.run(lang);
    if (s != &app)
        co_return;  // the pack service works on the app's store
    for (const auto& subject : visibleSubjects) {
        if (!subject.downloadable)
            continue;
        const std::vector<Subject> one{subject};
        co_await service(packServiceProvider).updateInstalled(one);
    }
}

}  // namespace zirvel
