#include "platform/state/consumer.h"

namespace platform::state {

Consumer::Consumer(ProviderContainer& container, std::function<void(Consumer&)> build)
    : m_container(container)
    , m_build(std::move(build))
{
}

Consumer::~Consumer()
{
    *m_alive = false;
}

void Consumer::rebuild()
{
    m_scheduled = false;
    ++m_rebuilds;
    // The new subscriptions exist before the old ones close, so auto-disposed providers that
    // are still watched survive the rebuild.
    auto old = std::move(m_watches);
    m_watches.clear();
    m_build(*this);
    old.clear();
}

void Consumer::scheduleRebuild()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    m_container.afterFlush([alive = std::weak_ptr<bool>(m_alive), this] {
        if (auto a = alive.lock(); a && *a && m_scheduled)
            rebuild();
    });
}

} // namespace platform::state
