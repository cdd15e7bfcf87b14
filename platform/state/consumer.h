#pragma once
// The link between a view and the providers it shows. The view's build callback reads providers
// through watch()/select(); when any of them changes, the build runs again once the current
// round of recomputation is over (several changes in one round give one rebuild). Every
// subscription ends when the Consumer is destroyed, so a view holds one as a member.
#include "platform/state/providers.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::state {

class Consumer {
public:
    Consumer(ProviderContainer& container, std::function<void(Consumer&)> build);
    ~Consumer();
    Consumer(const Consumer&) = delete;
    Consumer& operator=(const Consumer&) = delete;

    // Runs the build now. Subscriptions that this build no longer makes are dropped, so a
    // provider watched only under a condition stops triggering once the condition is false.
    void rebuild();
    int rebuildCount() const { return m_rebuilds; }

    template <typename P> auto watch(const P& provider)
    {
        m_watches.push_back(m_container.listen(provider, [this](auto&&...) { scheduleRebuild(); }));
        if constexpr (detail::IsSelection<P>) {
            auto* e = static_cast<typename P::Element*>(m_container.element(provider.def));
            return provider.project(e->current());
        } else {
            return m_container.read(provider);
        }
    }
    template <typename P, typename F> auto select(const P& provider, F&& project)
    {
        return watch(provider.select(std::forward<F>(project)));
    }
    template <typename P> auto read(const P& provider) { return m_container.read(provider); }
    // A callback on changes that lasts as long as this Consumer (not renewed by rebuilds).
    template <typename P, typename F>
    void listen(const P& provider, F&& callback, bool fireImmediately = false)
    {
        m_listens.push_back(
            m_container.listen(provider, std::forward<F>(callback), fireImmediately));
    }
    ProviderContainer& container() const { return m_container; }

private:
    void scheduleRebuild();

    ProviderContainer& m_container;
    std::function<void(Consumer&)> m_build;
    std::vector<Subscription> m_watches;
    std::vector<Subscription> m_listens;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_scheduled = false;
    int m_rebuilds = 0;
};

} // namespace platform::state
