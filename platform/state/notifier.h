#pragma once
// An observable value that lives outside the provider container (process-wide services, the
// router's current location). Providers bridge it with Ref::watchNotifier.
#include "platform/state/subscription.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::state {

enum class Notify {
    WhenChanged, // only when the new value differs (==); types without == always notify
    Always,      // on every assignment
};

namespace detail {
template <typename T> bool differs(const T& a, const T& b)
{
    if constexpr (std::equality_comparable<T>)
        return !(a == b);
    else
        return true;
}
} // namespace detail

template <typename T> class Notifier {
public:
    using Listener = std::function<void(const T&)>;

    explicit Notifier(T initial = T(), Notify mode = Notify::WhenChanged)
        : m_shared(std::make_shared<Shared>(Shared{std::move(initial), mode, {}}))
    {
    }
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    const T& value() const { return m_shared->value; }
    void setValue(T next)
    {
        auto& s = *m_shared;
        const bool notify = s.mode == Notify::Always || detail::differs(s.value, next);
        s.value = std::move(next);
        if (!notify)
            return;
        // Listeners may add or remove listeners (or drop this notifier) while being called.
        auto keep = m_shared;
        auto nodes = keep->listeners;
        for (auto& node : nodes) {
            if (node->active)
                node->callback(keep->value);
        }
    }

    // The listener is called after every change until the subscription is closed.
    [[nodiscard]] Subscription listen(Listener callback)
    {
        auto node = std::make_shared<Node>(Node{std::move(callback), true});
        m_shared->listeners.push_back(node);
        return Subscription([weak = std::weak_ptr<Shared>(m_shared), node] {
            node->active = false;
            if (auto s = weak.lock())
                std::erase(s->listeners, node);
        });
    }
    int listenerCount() const { return int(m_shared->listeners.size()); }

private:
    struct Node {
        Listener callback;
        bool active;
    };
    struct Shared {
        T value;
        Notify mode;
        std::vector<std::shared_ptr<Node>> listeners;
    };
    std::shared_ptr<Shared> m_shared;
};

} // namespace platform::state
