#include "platform/state/services.h"

namespace platform::state {

namespace {

ProviderContainer*& currentServices()
{
    static ProviderContainer* current = nullptr;
    return current;
}

}  // namespace

ProviderContainer& services()
{
    if (ProviderContainer* current = currentServices())
        return *current;
    static ProviderContainer wholeRun;
    return wholeRun;
}

ServiceScope::ServiceScope(std::vector<Override> overrides)
    : m_container(std::make_unique<ProviderContainer>(std::move(overrides)))
    , m_previous(currentServices())
{
    currentServices() = m_container.get();
}

ServiceScope::~ServiceScope()
{
    currentServices() = m_previous;
    m_container->dispose();
    m_container.reset();
}

}  // namespace platform::state
