#include "platform/state/provider_scope.h"

namespace platform::state {

ProviderScope::ProviderScope(std::vector<Override> overrides)
    : m_overrides(std::move(overrides))
    , m_container(std::make_unique<ProviderContainer>(m_overrides))
{
}

ProviderScope::~ProviderScope() = default;

void ProviderScope::rebuild()
{
    m_container->dispose();
    m_container = std::make_unique<ProviderContainer>(m_overrides);
    m_rebuilt.setValue(++m_generation);
}

Subscription ProviderScope::onRebuilt(std::function<void(ProviderContainer&)> callback)
{
    return m_rebuilt.listen(
        [this, callback = std::move(callback)](const int&) { callback(*m_container); });
}

} // namespace platform::state
