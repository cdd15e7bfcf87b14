#pragma once
// Provider kinds, declared as global definitions and created lazily per container:
//
//   inline const auto counterProvider = StateProvider<int>("counter", [](Ref&) { return 0; });
//   inline const auto doubledProvider =
//       Provider<int>("doubled", [](Ref& ref) { return ref.watch(counterProvider) * 2; });
//   inline const auto userProvider = FutureProvider<User>::family<QString>(
//       "user", [](Ref& ref, const QString& id) -> QCoro::Task<User> { ... }, autoDispose);
//
// A body whose lambda returns a QString expression must name "-> QString": with the string
// builder on, a deduced return type would outlive the strings it refers to.
//
// Provider<T> computes a value; StateProvider<T> holds a settable one; FutureProvider<T> gives an
// AsyncValue<T> from a coroutine; NotifierProvider<N, T> holds a controller N (deriving from
// Controller<T>) whose state is the value. Each has ::family<Arg> for one entry per argument.
#include "platform/state/elements.h"
#include "platform/state/family_key.h"

#include <type_traits>

namespace platform::state {

namespace detail {

template <typename F> struct BodyResult;
template <typename R> struct BodyResult<std::function<R(Ref&)>> {
    using type = R;
};

template <typename E> class Handle;

// provider.select(projection): a provider seen through a projection.
template <typename E, typename F> struct Selection {
    using Element = E;
    using Selected = std::decay_t<std::invoke_result_t<const F&, const typename E::Value&>>;
    std::shared_ptr<const Def<E>> def;
    F project;
};

template <typename E, typename S, typename F> struct SelectFilter final : WatchFilter {
    SelectFilter(E* e, F f, S initial)
        : element(e)
        , project(std::move(f))
        , last(std::move(initial))
    {
    }
    bool changed() override
    {
        if (element->error || !element->value)
            return true;
        S now = project(*element->value);
        if (!differs(last, now))
            return false;
        last = std::move(now);
        return true;
    }
    E* element;
    F project;
    S last;
};

template <typename T> struct ComputationFilter final : WatchFilter {
    explicit ComputationFilter(FutureElement<T>* e)
        : element(e)
        , last(e->computation)
    {
    }
    bool changed() override
    {
        return std::exchange(last, element->computation) != element->computation;
    }
    FutureElement<T>* element;
    std::uint64_t last;
};

template <typename E>
std::shared_ptr<const Def<E>> makeDef(const DefBase& like, typename E::Body body)
{
    auto def = std::make_shared<Def<E>>();
    def->name = like.name;
    def->options = like.options;
    def->id = like.id;
    def->arg = like.arg;
    def->body = std::move(body);
    return def;
}

template <typename E> class Handle {
public:
    using Element = E;
    using Value = typename E::Value;
    using Body = typename E::Body;

    explicit Handle(std::shared_ptr<const Def<E>> def)
        : m_def(std::move(def))
    {
    }
    Handle(std::string name, Body body, Options options)
    {
        auto def = std::make_shared<Def<E>>();
        def->name = std::move(name);
        def->options = options;
        def->id.core = def.get();
        def->body = std::move(body);
        m_def = std::move(def);
    }

    const std::string& name() const { return m_def->name; }
    const std::shared_ptr<const Def<E>>& def() const { return m_def; }

    template <typename F> Selection<E, std::decay_t<F>> select(F&& project) const
    {
        return {m_def, std::forward<F>(project)};
    }
    // Replaces the body in containers given this override.
    Override overrideWith(Body body) const
    {
        return Override{m_def->id, false,
                        [body](const DefBase& original) -> std::shared_ptr<const DefBase> {
                            return makeDef<E>(original, body);
                        }};
    }

protected:
    std::shared_ptr<const Def<E>> m_def;
};

template <typename T> QCoro::Task<T> readyTask(T value)
{
    co_return value;
}

} // namespace detail

// One entry per argument (texts, numbers, enums, pairs). family(arg) gives the member provider.
template <typename P, typename Arg> class Family {
public:
    using Element = typename P::Element;
    using Result = typename detail::BodyResult<typename Element::Body>::type;
    using Body = std::function<Result(Ref&, const Arg&)>;

    Family(std::string name, Body body, Options options)
        : m_core(std::make_shared<Core>(Core{std::move(name), std::move(body), options}))
    {
    }

    P operator()(const Arg& arg) const
    {
        auto def = std::make_shared<detail::Def<Element>>();
        def->name = m_core->name;
        def->options = m_core->options;
        def->id = {m_core.get(), detail::familyKey(arg)};
        auto argument = std::make_shared<const Arg>(arg);
        def->arg = argument;
        def->body = [core = m_core, argument](Ref& ref) { return core->body(ref, *argument); };
        return P(std::shared_ptr<const detail::Def<Element>>(std::move(def)));
    }
    // Replaces the body of every member in containers given this override.
    Override overrideWith(Body body) const
    {
        return Override{
            {m_core.get(), {}}, true, [body](const detail::DefBase& original) {
                auto argument = std::static_pointer_cast<const Arg>(original.arg);
                return std::shared_ptr<const detail::DefBase>(detail::makeDef<Element>(
                    original, [body, argument](Ref& ref) { return body(ref, *argument); }));
            }};
    }
    const std::string& name() const { return m_core->name; }
    const void* core() const { return m_core.get(); }

private:
    struct Core {
        std::string name;
        Body body;
        Options options;
    };
    std::shared_ptr<const Core> m_core;
};

template <typename T> class Provider : public detail::Handle<detail::ComputedElement<T>> {
    using Base = detail::Handle<detail::ComputedElement<T>>;

public:
    using Base::Base;
    Provider(std::string name, typename Base::Body body, Options options = {})
        : Base(std::move(name), std::move(body), options)
    {
    }
    template <typename Arg>
    static Family<Provider, Arg> family(std::string name, std::function<T(Ref&, const Arg&)> body,
                                        Options options = {})
    {
        return Family<Provider, Arg>(std::move(name), std::move(body), options);
    }
    Override overrideWithValue(T value) const
    {
        return this->overrideWith([value](Ref&) { return value; });
    }
};

template <typename T> class StateProvider : public detail::Handle<detail::StateElement<T>> {
    using Base = detail::Handle<detail::StateElement<T>>;

public:
    using Base::Base;
    StateProvider(std::string name, typename Base::Body initial, Options options = {})
        : Base(std::move(name), std::move(initial), options)
    {
    }
    template <typename Arg>
    static Family<StateProvider, Arg>
    family(std::string name, std::function<T(Ref&, const Arg&)> body, Options options = {})
    {
        return Family<StateProvider, Arg>(std::move(name), std::move(body), options);
    }
    Override overrideWithValue(T value) const
    {
        return this->overrideWith([value](Ref&) { return value; });
    }
};

template <typename T> class FutureProvider : public detail::Handle<detail::FutureElement<T>> {
    using Base = detail::Handle<detail::FutureElement<T>>;

public:
    using Result = T;
    using Base::Base;
    FutureProvider(std::string name, typename Base::Body body, Options options = {})
        : Base(std::move(name), std::move(body), options)
    {
    }
    template <typename Arg>
    static Family<FutureProvider, Arg> family(std::string name,
                                              std::function<QCoro::Task<T>(Ref&, const Arg&)> body,
                                              Options options = {})
    {
        return Family<FutureProvider, Arg>(std::move(name), std::move(body), options);
    }
    // Data at once, without loading.
    Override overrideWithValue(T value) const
    {
        return this->overrideWith([value](Ref&) { return detail::readyTask<T>(value); });
    }
};

template <typename N, typename T = typename N::State>
class NotifierProvider : public detail::Handle<detail::NotifierElement<N, T>> {
    using Base = detail::Handle<detail::NotifierElement<N, T>>;

public:
    using Controller = N;
    using Base::Base;
    NotifierProvider(std::string name, typename Base::Body create, Options options = {})
        : Base(std::move(name), std::move(create), options)
    {
    }
    template <typename Arg>
    static Family<NotifierProvider, Arg>
    family(std::string name, std::function<std::shared_ptr<N>(Ref&, const Arg&)> create,
           Options options = {})
    {
        return Family<NotifierProvider, Arg>(std::move(name), std::move(create), options);
    }
};

namespace detail {

template <typename P> auto* elementOf(ProviderContainer& c, const P& provider)
{
    using E = typename P::Element;
    return static_cast<E*>(c.element(provider.def()));
}

template <typename P>
concept IsSelection = requires
{
    typename P::Selected;
};
template <typename P>
concept IsFamily = requires(const P& p)
{
    p.core();
};

// Normalises a listener to (previous, next); one taking only the next value is accepted too.
template <typename V, typename F>
std::function<void(const std::optional<V>&, const V&)> listener(F&& callback)
{
    if constexpr (std::is_invocable_v<F&, const std::optional<V>&, const V&>)
        return std::forward<F>(callback);
    else
        return [cb = std::forward<F>(callback)](const std::optional<V>&, const V& next) mutable {
            cb(next);
        };
}

template <typename P, typename F>
Subscription listenTo(ProviderContainer& c, const P& provider, F&& callback, bool fireImmediately)
{
    if constexpr (IsSelection<P>) {
        using S = typename P::Selected;
        using V = typename P::Element::Value;
        auto* e = static_cast<typename P::Element*>(c.element(provider.def));
        c.ensureFresh(e);
        auto cb = listener<S>(std::forward<F>(callback));
        auto last = std::make_shared<std::optional<S>>();
        if (e->value && !e->error)
            *last = provider.project(*e->value);
        auto sub = e->addListener(
            [cb, last, project = provider.project](const std::optional<V>&, const V& next) {
                S now = project(next);
                if (*last && !differs(**last, now))
                    return;
                auto previous = std::exchange(*last, now);
                cb(previous, now);
            },
            false);
        if (fireImmediately && *last)
            cb(std::nullopt, **last);
        return sub;
    } else {
        using V = typename P::Value;
        auto* e = elementOf(c, provider);
        c.ensureFresh(e);
        return e->addListener(listener<V>(std::forward<F>(callback)), fireImmediately);
    }
}

} // namespace detail

// --- Ref ---

template <typename P> auto Ref::watch(const P& provider)
{
    auto* self = element();
    if constexpr (detail::IsSelection<P>) {
        using E = typename P::Element;
        using S = typename P::Selected;
        auto* e = static_cast<E*>(m_container->element(provider.def));
        m_container->ensureFresh(e);
        S now = provider.project(e->current());
        m_container->addDependency(
            self, e,
            std::make_shared<detail::SelectFilter<E, S, decltype(provider.project)>>(
                e, provider.project, now));
        return now;
    } else {
        auto* e = detail::elementOf(*m_container, provider);
        m_container->ensureFresh(e);
        m_container->addDependency(self, e, nullptr);
        return typename P::Value(e->current());
    }
}

template <typename P, typename F> auto Ref::select(const P& provider, F&& project)
{
    return watch(provider.select(std::forward<F>(project)));
}

template <typename P> auto Ref::read(const P& provider)
{
    element();
    auto* e = detail::elementOf(*m_container, provider);
    m_container->ensureFresh(e);
    return typename P::Value(e->current());
}

template <typename P> auto Ref::future(const P& provider)
{
    using T = typename P::Result;
    auto* self = element();
    auto* e = detail::elementOf(*m_container, provider);
    m_container->ensureFresh(e);
    m_container->addDependency(self, e, std::make_shared<detail::ComputationFilter<T>>(e));
    return e->future.wait();
}

template <typename P> auto Ref::notifier(const P& provider)
{
    element();
    auto* e = detail::elementOf(*m_container, provider);
    m_container->ensureFresh(e);
    if (!e->controller)
        std::rethrow_exception(e->error);
    return e->controller;
}

template <typename P, typename V> void Ref::setState(const P& provider, V&& value)
{
    element();
    m_container->setState(provider, std::forward<V>(value));
}

template <typename P, typename F>
void Ref::listen(const P& provider, F&& callback, bool fireImmediately)
{
    auto* self = element();
    auto sub = std::make_shared<Subscription>(
        detail::listenTo(*m_container, provider, std::forward<F>(callback), fireImmediately));
    self->disposers.push_back([sub] { sub->close(); });
}

template <typename P> void Ref::invalidate(const P& providerOrFamily)
{
    element();
    m_container->invalidate(providerOrFamily);
}

// --- ProviderContainer ---

template <typename P> auto ProviderContainer::read(const P& provider)
{
    auto* e = detail::elementOf(*this, provider);
    ensureFresh(e);
    typename P::Value value(e->current());
    flush();
    return value;
}

template <typename P> auto ProviderContainer::notifier(const P& provider)
{
    auto* e = detail::elementOf(*this, provider);
    ensureFresh(e);
    if (!e->controller)
        std::rethrow_exception(e->error);
    auto controller = e->controller;
    flush();
    return controller;
}

template <typename P, typename V> void ProviderContainer::setState(const P& provider, V&& value)
{
    auto* e = detail::elementOf(*this, provider);
    ensureFresh(e);
    e->set(typename P::Value(std::forward<V>(value)));
    flush();
}

template <typename P, typename F> void ProviderContainer::update(const P& provider, F&& change)
{
    auto* e = detail::elementOf(*this, provider);
    ensureFresh(e);
    e->set(change(e->current()));
    flush();
}

namespace detail {
template <typename T>
QCoro::Task<T> awaitKeepingAlive(SharedFuture<T> future, std::shared_ptr<Subscription> keepAlive)
{
    auto result = co_await future.wait();
    keepAlive->close();
    co_return result;
}
} // namespace detail

template <typename P> auto ProviderContainer::future(const P& provider)
{
    using T = typename P::Result;
    auto* e = detail::elementOf(*this, provider);
    ensureFresh(e);
    auto keepAlive = std::make_shared<Subscription>(e->addListener([](auto&&, auto&&) {}, false));
    // A result ready during the first computation reaches its future only in the flush.
    flush();
    return detail::awaitKeepingAlive<T>(e->future, keepAlive);
}

template <typename P, typename F>
Subscription ProviderContainer::listen(const P& provider, F&& callback, bool fireImmediately)
{
    auto sub = detail::listenTo(*this, provider, std::forward<F>(callback), fireImmediately);
    flush();
    return sub;
}

template <typename P> void ProviderContainer::invalidate(const P& providerOrFamily)
{
    if constexpr (detail::IsFamily<P>) {
        invalidateFamily(providerOrFamily.core());
    } else {
        if (auto* e = find(providerOrFamily.def()->id))
            invalidateElement(e);
    }
}

template <typename P> bool ProviderContainer::exists(const P& provider) const
{
    return find(provider.def()->id) != nullptr;
}

} // namespace platform::state
