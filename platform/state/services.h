#pragma once
// The container that holds the app's services (the realtime connection, the interface language,
// the token store, ...). Each service is a provider of a shared object, created on first use:
//
//   const ServiceProvider<SocketService> socketServiceProvider("socketService", ...);
//   service(socketServiceProvider).emit(...);
//
// It is a container of its own, apart from the screens' container: that one is rebuilt on a
// language change, the services live on. The app uses one container for the whole run; a test
// installs a fresh one with a ServiceScope, so every test starts from new services and none has
// to be reset by hand.
#include "platform/state/providers.h"

#include <memory>

namespace platform::state {

template <typename T> using ServiceProvider = Provider<std::shared_ptr<T>>;

// The current service container: the innermost ServiceScope's, or else one for the whole run.
ProviderContainer& services();

template <typename T> T& service(const ServiceProvider<T>& provider)
{
    return *services().read(provider);
}

// Installs a fresh service container while it lives; the services it created are disposed with
// it and the previous container is current again.
class ServiceScope {
public:
    explicit ServiceScope(std::vector<Override> overrides = {});
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    ProviderContainer& container() { return *m_container; }

private:
    std::unique_ptr<ProviderContainer> m_container;
    ProviderContainer* m_previous;
};

}  // namespace platform::state
