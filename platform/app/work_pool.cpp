#include "platform/app/work_pool.h"

#include <algorithm>

namespace platform::app {

const platform::state::ServiceProvider<QThreadPool> workPoolProvider(
    "workPool", [](platform::state::Ref&) {
        auto pool = std::make_shared<QThreadPool>();
        // One core is left to the interface.
        pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return pool;
    });

}  // namespace platform::app
