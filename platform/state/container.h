#pragma once
// The app-wide provider container. Providers are global definitions (see providers.h); the
// container creates an entry for each on first use, tracks which entries watch which, and
// recomputes dependents in dependency order, each at most once per change.
//
// Rules:
// - A change never notifies in the middle of a computation: a state change made while a
//   provider computes runs after that computation (afterBuild).
// - An auto-disposed entry is disposed when its last listener and watcher have left, at the end
//   of the container operation that removed them; it is created afresh on next use.
// - Every onDispose callback runs exactly once: before its entry computes again, or when the
//   entry or the whole container is disposed.
#include "platform/state/notifier.h"
#include "platform/state/subscription.h"

#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::state {

class ProviderContainer;
class Ref;

struct Options {
    // Dispose the entry when its last listener and watcher leave (otherwise kept while the
    // container lives).
    bool autoDispose = false;
    // When to tell listeners and dependents; each kind has its own default.
    std::optional<Notify> notify = std::nullopt;

    constexpr Options disposedWhenUnused() const
    {
        Options o = *this;
        o.autoDispose = true;
        return o;
    }
    constexpr Options notifying(Notify mode) const
    {
        Options o = *this;
        o.notify = mode;
        return o;
    }
};
// Shorthands: Provider<T>("name", body, autoDispose).
inline constexpr Options keepAlive{};
inline constexpr Options autoDispose = Options{}.disposedWhenUnused();
inline constexpr Options alwaysNotify = Options{}.notifying(Notify::Always);

// Why an entry computes again.
enum class RebuildReason { First, Invalidated, DependencyChanged };

// Thrown by a Ref whose computation has been superseded or whose entry was disposed.
class StaleRefError : public std::logic_error {
public:
    StaleRefError()
        : std::logic_error("provider ref used after its computation ended")
    {
    }
};
// Given to waiters of an asynchronous provider whose entry was disposed before it finished.
class ProviderDisposedError : public std::runtime_error {
public:
    ProviderDisposedError()
        : std::runtime_error("provider disposed")
    {
    }
};

namespace detail {

struct Identity {
    const void* core = nullptr; // the definition (or family)
    std::string key;            // the family argument, encoded; empty otherwise
    bool operator==(const Identity&) const = default;
};
struct IdentityHash {
    std::size_t operator()(const Identity& id) const
    {
        return std::hash<const void*>{}(id.core) ^ (std::hash<std::string>{}(id.key) * 31);
    }
};

class ElementBase;

struct DefBase {
    std::string name;
    Options options;
    Identity id;
    std::shared_ptr<const void> arg; // a family member's argument
    virtual ~DefBase() = default;
    virtual std::shared_ptr<ElementBase>
    createElement(ProviderContainer& container, std::shared_ptr<const DefBase> self) const = 0;
};

// Decides whether a change of a watched entry concerns a watcher (select, future).
struct WatchFilter {
    virtual ~WatchFilter() = default;
    virtual bool changed() = 0;
};

class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    ElementBase(ProviderContainer& container, std::shared_ptr<const DefBase> def)
        : container(container)
        , def(std::move(def))
    {
    }
    virtual ~ElementBase() = default;

    struct Link {
        ElementBase* element;
        std::shared_ptr<WatchFilter> filter;
    };

    ProviderContainer& container;
    std::shared_ptr<const DefBase> def;
    std::vector<Link> deps;       // entries watched by the current computation
    std::vector<Link> dependents; // entries watching this one
    int listenerCount = 0;
    int depth = 0; // longer than any dependency's
    std::uint64_t seq = 0;
    std::pair<int, std::uint64_t> queueKey{};
    bool dirty = false;
    bool queued = false;
    bool building = false;
    bool disposed = false;
    RebuildReason reason = RebuildReason::First;
    std::shared_ptr<Ref> ref;
    std::vector<std::function<void()>> disposers;

    bool observed() const { return listenerCount > 0 || !dependents.empty(); }
    bool notifyAlways() const
    {
        return def->options.notify.value_or(defaultNotify()) == Notify::Always;
    }

    // Computes the value; true when it changed (listeners were told or will be).
    virtual bool build(Ref& ref, RebuildReason reason) = 0;
    // The current computation ends (a new one follows or the entry goes away).
    virtual void endComputation() {}
    // The entry is gone: waiters of its results are released.
    virtual void released() {}
    virtual Notify defaultNotify() const { return Notify::WhenChanged; }
};

} // namespace detail

// One replacement of a provider (or of every member of a family), for tests.
struct Override {
    detail::Identity id;
    bool wholeFamily = false;
    std::function<std::shared_ptr<const detail::DefBase>(const detail::DefBase& original)> make;
};

// A weak handle to a container: empty once the container is disposed (e.g. replaced after a
// language change), so code that outlives a view can check before using it.
class ContainerHandle {
public:
    ContainerHandle() = default;
    ProviderContainer* get() const { return m_alive.expired() ? nullptr : m_container; }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class ProviderContainer;
    ContainerHandle(ProviderContainer* c, std::weak_ptr<bool> alive)
        : m_container(c)
        , m_alive(std::move(alive))
    {
    }
    ProviderContainer* m_container = nullptr;
    std::weak_ptr<bool> m_alive;
};

// What a provider's computation uses to reach the container. Each computation gets its own Ref;
// after the computation is superseded or the entry disposed, its methods throw StaleRefError
// (mounted() tells).
class Ref {
public:
    Ref(ProviderContainer& container, detail::ElementBase* element)
        : m_container(&container)
        , m_element(element)
    {
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Still the current computation of a live entry.
    bool mounted() const { return m_element != nullptr; }
    ProviderContainer& container() const { return *m_container; }

    // The value, recomputing this provider when it changes.
    template <typename P> auto watch(const P& provider);
    // A projection of the value, recomputing this provider only when the projection changes.
    template <typename P, typename F> auto select(const P& provider, F&& project);
    // The value once, without following it.
    template <typename P> auto read(const P& provider);
    // An asynchronous provider's result; recomputes this provider when that one runs again.
    template <typename P> auto future(const P& provider);
    // A notifier provider's controller.
    template <typename P> auto notifier(const P& provider);
    template <typename P, typename V> void setState(const P& provider, V&& value);
    // Calls back on changes (with previous and next) until this computation ends.
    template <typename P, typename F>
    void listen(const P& provider, F&& callback, bool fireImmediately = false);

    template <typename P> void invalidate(const P& providerOrFamily);
    void invalidateSelf();
    // Runs when this computation ends: before the next one, or when the entry is disposed.
    void onDispose(std::function<void()> callback);
    // A state change to run after the current computation (changes never notify mid-build).
    void afterBuild(std::function<void()> change);

    // Bridges an outside observable value: recomputes this provider when it changes; the
    // listener is removed when this computation ends.
    template <typename T> T watchNotifier(Notifier<T>& notifier);
    // The same for a Qt signal.
    template <typename Sender, typename Signal>
    void watchSignal(const Sender* sender, Signal signal);

    detail::ElementBase* element() const
    {
        if (!m_element)
            throw StaleRefError();
        return m_element;
    }

private:
    friend class ProviderContainer;
    ProviderContainer* m_container;
    detail::ElementBase* m_element;
};

class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;
    ~ProviderContainer();

    template <typename P> auto read(const P& provider);
    template <typename P> auto notifier(const P& provider);
    template <typename P, typename V> void setState(const P& provider, V&& value);
    template <typename P, typename F> void update(const P& provider, F&& change);
    // An asynchronous provider's next result; keeps the entry alive while waiting.
    template <typename P> auto future(const P& provider);
    // Calls back (previous, next) on every change until the subscription is closed. Also takes
    // provider.select(projection): then only a changed projection is reported.
    template <typename P, typename F>
    [[nodiscard]] Subscription listen(const P& provider, F&& callback,
                                      bool fireImmediately = false);
    // Computes the provider (or every existing member of a family) again.
    template <typename P> void invalidate(const P& providerOrFamily);
    // Whether the provider has an entry now.
    template <typename P> bool exists(const P& provider) const;

    // Runs after the current computation (at once when none runs).
    void afterBuild(std::function<void()> change);
    // Runs once the current round of recomputation is over.
    void afterFlush(std::function<void()> callback);

    // Disposes every entry (each dispose callback once). The container is unusable after.
    void dispose();
    bool isDisposed() const { return m_disposed; }
    ContainerHandle handle() { return ContainerHandle(this, m_alive); }
    int entryCount() const { return int(m_elements.size()); }

    // The entry of a provider definition, created and computed on first use. Internal to the
    // provider kinds.
    detail::ElementBase* element(const std::shared_ptr<const detail::DefBase>& def);
    detail::ElementBase* find(const detail::Identity& id) const;
    void ensureFresh(detail::ElementBase* e);
    void addDependency(detail::ElementBase* watcher, detail::ElementBase* watched,
                       std::shared_ptr<detail::WatchFilter> filter);
    void invalidateElement(detail::ElementBase* e);
    void invalidateFamily(const void* core);
    // A value changed outside a computation: marks the dependents to recompute at the next flush.
    void changed(detail::ElementBase* e);
    void listenerAdded(detail::ElementBase* e) { ++e->listenerCount; }
    void listenerRemoved(detail::ElementBase* e);
    bool inBuild() const { return m_buildDepth > 0; }
    void flush();
    void checkUsable() const;

private:
    void rebuild(detail::ElementBase* e);
    void markDirty(detail::ElementBase* e, RebuildReason reason, int minDepth);
    void markDependents(detail::ElementBase* e);
    void enqueue(detail::ElementBase* e);
    void dequeue(detail::ElementBase* e);
    void processQueue(int belowDepth);
    void unlink(detail::ElementBase* e, std::vector<detail::ElementBase::Link>& links);
    void runDisposers(detail::ElementBase* e);
    void disposeUnused();
    void disposeElement(detail::ElementBase* e);

    std::unordered_map<detail::Identity, std::shared_ptr<detail::ElementBase>, detail::IdentityHash>
        m_elements;
    std::map<std::pair<int, std::uint64_t>, detail::ElementBase*> m_queue;
    std::vector<std::weak_ptr<detail::ElementBase>> m_disposeCandidates;
    std::vector<std::function<void()>> m_afterBuild;
    std::vector<std::function<void()>> m_afterFlush;
    std::unordered_map<detail::Identity, Override, detail::IdentityHash> m_overrides;
    std::unordered_map<const void*, Override> m_familyOverrides;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::uint64_t m_seq = 0;
    int m_buildDepth = 0;
    bool m_flushing = false;
    bool m_disposed = false;
};

// Ref members that need no provider types.
inline void Ref::invalidateSelf()
{
    m_container->invalidateElement(element());
}
inline void Ref::onDispose(std::function<void()> callback)
{
    element()->disposers.push_back(std::move(callback));
}
inline void Ref::afterBuild(std::function<void()> change)
{
    m_container->afterBuild(std::move(change));
}

template <typename T> T Ref::watchNotifier(Notifier<T>& notifier)
{
    auto* self = element();
    auto sub =
        std::make_shared<Subscription>(notifier.listen([weak = self->weak_from_this()](const T&) {
            if (auto e = weak.lock(); e && !e->disposed)
                e->container.invalidateElement(e.get());
        }));
    self->disposers.push_back([sub] { sub->close(); });
    return notifier.value();
}

template <typename Sender, typename Signal>
void Ref::watchSignal(const Sender* sender, Signal signal)
{
    auto* self = element();
    auto connection = QObject::connect(sender, signal, [weak = self->weak_from_this()] {
        if (auto e = weak.lock(); e && !e->disposed)
            e->container.invalidateElement(e.get());
    });
    self->disposers.push_back([connection] { QObject::disconnect(connection); });
}

} // namespace platform::state
