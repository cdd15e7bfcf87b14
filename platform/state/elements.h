#pragma once
// The entries behind each provider kind. Internal to the state layer; use providers.h.
#include "platform/state/async_value.h"
#include "platform/state/container.h"
#include "platform/state/shared_future.h"

#include <QCoroTask>

namespace platform::state {

// A token that outlives its owner: false once the owner is disposed. Checked after every await
// in a controller's coroutine before touching the controller.
class AliveToken {
public:
    AliveToken() = default;
    explicit AliveToken(std::shared_ptr<const bool> flag)
        : m_flag(std::move(flag))
    {
    }
    explicit operator bool() const { return m_flag && *m_flag; }

private:
    std::shared_ptr<const bool> m_flag;
};

namespace detail {
template <typename N, typename T> class NotifierElement;
}

// The base of a notifier (controller) provider's object: it holds an immutable state and
// publishes every assignment. A controller lives for one computation of its provider: when the
// provider computes again or is disposed, the controller is unmounted and later assignments are
// ignored.
template <typename T> class Controller {
public:
    using State = T;
    explicit Controller(T initial)
        : m_state(std::move(initial))
    {
    }
    virtual ~Controller() { *m_alive = false; }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const T& state() const { return m_state; }
    // Publishes the state to listeners and watchers. Before the controller is attached (in its
    // constructor) this only sets the starting value.
    void setState(T next)
    {
        if (!*m_alive)
            return;
        m_state = std::move(next);
        if (m_publish)
            m_publish(m_state);
    }
    bool mounted() const { return *m_alive; }
    AliveToken alive() const { return AliveToken(m_alive); }
    // The ref of the computation that created this controller.
    Ref& ref() const
    {
        if (!m_ref || !m_ref->mounted())
            throw StaleRefError();
        return *m_ref;
    }

private:
    template <typename, typename> friend class detail::NotifierElement;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<Ref> m_ref;
    std::function<void(const T&)> m_publish;
    T m_state;
};

namespace detail {

template <typename E> struct Def final : DefBase {
    typename E::Body body;
    std::shared_ptr<ElementBase> createElement(ProviderContainer& container,
                                               std::shared_ptr<const DefBase> self) const override
    {
        return std::make_shared<E>(container, std::static_pointer_cast<const Def>(self));
    }
};

template <typename T> struct ListenerNode {
    std::function<void(const std::optional<T>&, const T&)> callback;
    bool active = true;
};

// An entry holding a value of type T (or the error its computation threw).
template <typename T> class ValueElement : public ElementBase {
public:
    using ElementBase::ElementBase;

    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::shared_ptr<ListenerNode<T>>> listeners;

    const T& current() const
    {
        if (error)
            std::rethrow_exception(error);
        if (!value)
            throw std::logic_error("provider has no value: " + def->name);
        return *value;
    }

    // Stores a computed value; true when listeners and dependents must hear of it.
    bool assign(T next)
    {
        const bool hadError = std::exchange(error, nullptr) != nullptr;
        if (value && !hadError && !notifyAlways() && !differs(*value, next))
            return false;
        std::optional<T> previous = std::exchange(value, std::move(next));
        tell(std::move(previous));
        return true;
    }
    bool fail(std::exception_ptr e)
    {
        error = e;
        value.reset();
        return true;
    }

    // A change from outside a computation (a state setter, an async result).
    void set(T next)
    {
        if (container.inBuild()) {
            container.afterBuild([weak = weak_from_this(), next = std::move(next)]() mutable {
                if (auto e = weak.lock(); e && !e->disposed)
                    static_cast<ValueElement*>(e.get())->set(std::move(next));
            });
            return;
        }
        const bool hadError = std::exchange(error, nullptr) != nullptr;
        if (value && !hadError && !notifyAlways() && !differs(*value, next))
            return;
        auto keep = shared_from_this(); // a listener may dispose this entry
        std::optional<T> previous = std::exchange(value, std::move(next));
        // Dependents are marked before listeners run, so a listener that reads sees fresh values.
        container.changed(this);
        tell(std::move(previous));
        container.flush();
    }

    Subscription addListener(std::function<void(const std::optional<T>&, const T&)> callback,
                             bool fireImmediately)
    {
        auto node = std::make_shared<ListenerNode<T>>(ListenerNode<T>{std::move(callback)});
        listeners.push_back(node);
        container.listenerAdded(this);
        if (fireImmediately && value)
            node->callback(std::nullopt, *value);
        return Subscription([weak = weak_from_this(), node] {
            node->active = false;
            auto e = weak.lock();
            if (!e || e->disposed)
                return;
            auto* self = static_cast<ValueElement*>(e.get());
            std::erase(self->listeners, node);
            self->container.listenerRemoved(self);
        });
    }

    void released() override
    {
        for (auto& l : listeners)
            l->active = false;
        listeners.clear();
    }

private:
    void tell(std::optional<T> previous)
    {
        if (listeners.empty())
            return;
        if (container.inBuild()) {
            container.afterBuild([weak = weak_from_this(), previous = std::move(previous)] {
                if (auto e = weak.lock(); e && !e->disposed)
                    static_cast<ValueElement*>(e.get())->callListeners(previous);
            });
            return;
        }
        callListeners(previous);
    }
    void callListeners(const std::optional<T>& previous)
    {
        if (!value)
            return;
        auto keep = shared_from_this();
        auto nodes = listeners; // callbacks may add or remove listeners, or dispose the entry
        for (auto& n : nodes) {
            if (n->active && value)
                n->callback(previous, *value);
        }
    }
};

// Provider<T>: a value computed from other providers.
template <typename T> class ComputedElement final : public ValueElement<T> {
public:
    using Value = T;
    using Body = std::function<T(Ref&)>;
    ComputedElement(ProviderContainer& c, std::shared_ptr<const Def<ComputedElement>> def)
        : ValueElement<T>(c, def)
        , m_def(def.get())
    {
    }
    bool build(Ref& ref, RebuildReason) override
    {
        try {
            return this->assign(m_def->body(ref));
        } catch (...) {
            return this->fail(std::current_exception());
        }
    }

private:
    const Def<ComputedElement>* m_def;
};

// StateProvider<T>: a settable value; computing again restores the initial value.
template <typename T> class StateElement final : public ValueElement<T> {
public:
    using Value = T;
    using Body = std::function<T(Ref&)>;
    StateElement(ProviderContainer& c, std::shared_ptr<const Def<StateElement>> def)
        : ValueElement<T>(c, def)
        , m_def(def.get())
    {
    }
    bool build(Ref& ref, RebuildReason) override
    {
        try {
            return this->assign(m_def->body(ref));
        } catch (...) {
            return this->fail(std::current_exception());
        }
    }

private:
    const Def<StateElement>* m_def;
};

// NotifierProvider<N, T>: the entry's value is the controller's state.
template <typename N, typename T> class NotifierElement final : public ValueElement<T> {
public:
    static_assert(std::is_base_of_v<Controller<T>, N>,
                  "the controller must derive from Controller<T>");
    using Value = T;
    using Body = std::function<std::shared_ptr<N>(Ref&)>;
    NotifierElement(ProviderContainer& c, std::shared_ptr<const Def<NotifierElement>> def)
        : ValueElement<T>(c, def)
        , m_def(def.get())
    {
    }
    Notify defaultNotify() const override { return Notify::Always; }

    std::shared_ptr<N> controller;

    bool build(Ref& ref, RebuildReason) override
    {
        try {
            auto next = m_def->body(ref);
            if (!next)
                throw std::logic_error("notifier provider made no controller: " + this->def->name);
            Controller<T>& base = *next;
            base.m_ref = this->ref;
            base.m_publish = [weak = this->weak_from_this()](const T& state) {
                if (auto e = weak.lock(); e && !e->disposed)
                    static_cast<NotifierElement*>(e.get())->set(state);
            };
            controller = std::move(next);
            return this->assign(base.m_state);
        } catch (...) {
            controller.reset();
            return this->fail(std::current_exception());
        }
    }
    void endComputation() override
    {
        // Unmount only: dispose callbacks that run next may still use the controller.
        if (controller) {
            Controller<T>& base = *controller;
            *base.m_alive = false;
            base.m_publish = nullptr;
        }
    }
    void released() override
    {
        controller.reset();
        ValueElement<T>::released();
    }

private:
    const Def<NotifierElement>* m_def;
};

template <typename T> class FutureElement;

template <typename T> struct AsyncSlot {
    FutureElement<T>* element = nullptr; // none once the computation is superseded or disposed
    std::shared_ptr<Ref> ref;            // the body's Ref and definition stay valid while it runs
    std::shared_ptr<const DefBase> def;
    bool inBuild = true;
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<void> runAsyncBody(QCoro::Task<T> task, std::shared_ptr<AsyncSlot<T>> slot)
{
    std::optional<T> value;
    std::exception_ptr error;
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    if (slot->inBuild) {
        slot->done = true;
        slot->value = std::move(value);
        slot->error = error;
        co_return;
    }
    // A superseded computation's result is dropped.
    if (auto* e = std::exchange(slot->element, nullptr))
        e->finish(std::move(value), error);
}

// FutureProvider<T>: an AsyncValue<T> from a coroutine, with a shared future of its result.
template <typename T> class FutureElement final : public ValueElement<AsyncValue<T>> {
public:
    using Value = AsyncValue<T>;
    using Result = T;
    using Body = std::function<QCoro::Task<T>(Ref&)>;
    FutureElement(ProviderContainer& c, std::shared_ptr<const Def<FutureElement>> def)
        : ValueElement<AsyncValue<T>>(c, def)
        , m_def(def.get())
    {
    }

    SharedFuture<T> future;        // the result of the current computation
    std::uint64_t computation = 0; // counts computations, for watchers of the future

    bool build(Ref& ref, RebuildReason reason) override
    {
        ++computation;
        // Waiters of a superseded computation get the result of the one that replaces it.
        if (!future.isDone())
            m_superseded.push_back(future);
        future = SharedFuture<T>();
        auto slot = std::make_shared<AsyncSlot<T>>();
        slot->element = this;
        slot->ref = this->ref;
        slot->def = this->def;
        m_slot = slot;
        try {
            runAsyncBody<T>(m_def->body(ref), slot);
        } catch (...) {
            slot->done = true;
            slot->error = std::current_exception();
        }
        slot->inBuild = false;
        if (!slot->done) {
            const bool reload = reason == RebuildReason::DependencyChanged;
            return this->assign(this->value ? this->value->asLoading(reload) : Value::loading());
        }
        slot->element = nullptr;
        this->container.afterBuild([weak = this->weak_from_this()] {
            if (auto e = weak.lock(); e && !e->disposed)
                static_cast<FutureElement*>(e.get())->completeFutures();
        });
        return this->assign(settled(std::move(slot->value), slot->error));
    }

    void finish(std::optional<T> value, std::exception_ptr error)
    {
        if (this->container.inBuild()) {
            auto keep = this->shared_from_this();
            this->container.afterBuild([keep, value = std::move(value), error]() mutable {
                if (!keep->disposed)
                    static_cast<FutureElement*>(keep.get())->finish(std::move(value), error);
            });
            return;
        }
        auto keep = this->shared_from_this();
        this->set(settled(std::move(value), error));
        if (!this->disposed)
            completeFutures();
    }

    void endComputation() override
    {
        if (m_slot)
            m_slot->element = nullptr;
    }
    void released() override
    {
        endComputation();
        auto waiting = std::exchange(m_superseded, {});
        waiting.push_back(future);
        for (auto& f : waiting)
            f.fail(std::make_exception_ptr(ProviderDisposedError()));
        ValueElement<AsyncValue<T>>::released();
    }

private:
    Value settled(std::optional<T> value, std::exception_ptr error) const
    {
        Value result = error ? Value::error(error) : Value::data(std::move(*value));
        return this->value ? this->value->settle(std::move(result)) : result;
    }
    void completeFutures()
    {
        if (!this->value || this->value->isLoading())
            return;
        auto waiting = std::exchange(m_superseded, {});
        waiting.push_back(future);
        for (auto& f : waiting) {
            if (this->value->kind() == AsyncKind::Error)
                f.fail(this->value->error()->exception);
            else
                f.complete(*this->value->valueOrNull());
        }
    }

    const Def<FutureElement>* m_def;
    std::shared_ptr<AsyncSlot<T>> m_slot;
    std::vector<SharedFuture<T>> m_superseded;
};

} // namespace detail
} // namespace platform::state
