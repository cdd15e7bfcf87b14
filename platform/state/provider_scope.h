#pragma once
// Owns the app's provider container and replaces it when the interface language changes: the
// old container is disposed (every dispose callback runs once) and a new one with the same
// overrides is created. Process-wide services live outside and survive.
#include "platform/state/container.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::state {

class ProviderScope {
public:
    explicit ProviderScope(std::vector<Override> overrides = {});
    ~ProviderScope();

    ProviderContainer& container() const { return *m_container; }
    // Disposes the current container and creates a new one; then tells the listeners.
    void rebuild();
    int generation() const { return m_generation; }
    [[nodiscard]] Subscription onRebuilt(std::function<void(ProviderContainer&)> callback);

private:
    std::vector<Override> m_overrides;
    std::unique_ptr<ProviderContainer> m_container;
    Notifier<int> m_rebuilt{0};
    int m_generation = 0;
};

} // namespace platform::state
