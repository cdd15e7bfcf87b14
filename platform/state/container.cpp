#include "platform/state/container.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace platform::state {

using detail::ElementBase;

namespace {
// Resets a flag on every way out of a scope.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f)
        : flag(f)
    {
        flag = true;
    }
    ~FlagScope() { flag = false; }
};
} // namespace

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
{
    for (auto& o : overrides) {
        if (o.wholeFamily)
            m_familyOverrides[o.id.core] = std::move(o);
        else
            m_overrides[o.id] = std::move(o);
    }
}

ProviderContainer::~ProviderContainer()
{
    dispose();
}

void ProviderContainer::checkUsable() const
{
    if (m_disposed)
        throw std::logic_error("provider container used after dispose");
}

ElementBase* ProviderContainer::find(const detail::Identity& id) const
{
    auto it = m_elements.find(id);
    return it == m_elements.end() ? nullptr : it->second.get();
}

ElementBase* ProviderContainer::element(const std::shared_ptr<const detail::DefBase>& def)
{
    if (auto* e = find(def->id))
        return e;
    checkUsable();
    std::shared_ptr<const detail::DefBase> used = def;
    if (auto it = m_overrides.find(def->id); it != m_overrides.end())
        used = it->second.make(*def);
    else if (auto f = m_familyOverrides.find(def->id.core); f != m_familyOverrides.end())
        used = f->second.make(*def);
    auto created = used->createElement(*this, used);
    auto* e = created.get();
    e->seq = ++m_seq;
    e->dirty = true;
    m_elements.emplace(def->id, std::move(created));
    if (e->def->options.autoDispose)
        m_disposeCandidates.push_back(e->weak_from_this());
    rebuild(e);
    return e;
}

void ProviderContainer::ensureFresh(ElementBase* e)
{
    if (e->building)
        throw std::logic_error("provider depends on itself: " + e->def->name);
    // Entries below this one that wait to recompute may change what it depends on.
    processQueue(e->depth);
    if (e->dirty && !e->disposed)
        rebuild(e);
}

void ProviderContainer::addDependency(ElementBase* watcher, ElementBase* watched,
                                      std::shared_ptr<detail::WatchFilter> filter)
{
    if (!filter) {
        for (auto& l : watcher->deps) {
            if (l.element == watched && !l.filter)
                return;
        }
    }
    watcher->deps.push_back({watched, filter});
    watched->dependents.push_back({watcher, std::move(filter)});
    if (watcher->depth <= watched->depth)
        watcher->depth = watched->depth + 1;
}

void ProviderContainer::rebuild(ElementBase* e)
{
    e->dirty = false;
    const auto reason = std::exchange(e->reason, RebuildReason::Invalidated);
    const bool first = !e->ref;
    if (!first) {
        e->endComputation();
        runDisposers(e);
        e->ref->m_element = nullptr;
    }
    dequeue(e);
    e->ref = std::make_shared<Ref>(*this, e);
    auto old = std::move(e->deps);
    e->deps.clear();
    e->depth = 0;
    bool valueChanged = false;
    e->building = true;
    ++m_buildDepth;
    try {
        valueChanged = e->build(*e->ref, first ? RebuildReason::First : reason);
    } catch (...) {
        --m_buildDepth;
        e->building = false;
        unlink(e, old);
        throw;
    }
    --m_buildDepth;
    e->building = false;
    for (auto& l : e->deps)
        e->depth = std::max(e->depth, l.element->depth + 1);
    unlink(e, old);
    if (valueChanged && !first)
        markDependents(e);
}

void ProviderContainer::unlink(ElementBase* e, std::vector<ElementBase::Link>& links)
{
    for (auto& l : links) {
        auto& ds = l.element->dependents;
        auto it = std::find_if(ds.begin(), ds.end(), [&](const ElementBase::Link& d) {
            return d.element == e && d.filter == l.filter;
        });
        if (it != ds.end())
            ds.erase(it);
        if (!l.element->observed() && l.element->def->options.autoDispose)
            m_disposeCandidates.push_back(l.element->weak_from_this());
    }
    links.clear();
}

void ProviderContainer::markDirty(ElementBase* e, RebuildReason reason, int minDepth)
{
    if (e->disposed)
        return;
    if (!e->dirty)
        e->reason = reason;
    else if (reason == RebuildReason::DependencyChanged)
        e->reason = reason;
    e->dirty = true;
    if (e->depth < minDepth)
        e->depth = minDepth;
    enqueue(e);
}

void ProviderContainer::markDependents(ElementBase* e)
{
    for (std::size_t i = 0; i < e->dependents.size(); ++i) {
        auto& l = e->dependents[i];
        if (l.filter && !l.filter->changed())
            continue;
        markDirty(l.element, RebuildReason::DependencyChanged, e->depth + 1);
    }
}

void ProviderContainer::enqueue(ElementBase* e)
{
    if (e->queued) {
        if (e->queueKey.first == e->depth)
            return;
        dequeue(e);
    }
    e->queueKey = {e->depth, ++m_seq};
    m_queue.emplace(e->queueKey, e);
    e->queued = true;
}

void ProviderContainer::dequeue(ElementBase* e)
{
    if (e->queued) {
        m_queue.erase(e->queueKey);
        e->queued = false;
    }
}

void ProviderContainer::processQueue(int belowDepth)
{
    while (!m_queue.empty() && m_queue.begin()->first.first < belowDepth) {
        auto* e = m_queue.begin()->second;
        dequeue(e);
        // An entry nobody observes stays dirty and computes on its next read.
        if (e->dirty && e->observed())
            rebuild(e);
    }
}

void ProviderContainer::changed(ElementBase* e)
{
    markDependents(e);
}

void ProviderContainer::invalidateElement(ElementBase* e)
{
    if (e->disposed)
        return;
    markDirty(e, RebuildReason::Invalidated, 0);
    if (!e->observed() && e->def->options.autoDispose)
        m_disposeCandidates.push_back(e->weak_from_this());
    flush();
}

void ProviderContainer::invalidateFamily(const void* core)
{
    std::vector<ElementBase*> members;
    for (auto& [id, e] : m_elements) {
        if (id.core == core)
            members.push_back(e.get());
    }
    for (auto* e : members)
        markDirty(e, RebuildReason::Invalidated, 0);
    flush();
}

void ProviderContainer::listenerRemoved(ElementBase* e)
{
    --e->listenerCount;
    if (!e->observed() && e->def->options.autoDispose)
        m_disposeCandidates.push_back(e->weak_from_this());
    flush();
}

void ProviderContainer::afterBuild(std::function<void()> change)
{
    if (m_buildDepth > 0) {
        m_afterBuild.push_back(std::move(change));
        return;
    }
    change();
    flush();
}

void ProviderContainer::afterFlush(std::function<void()> callback)
{
    m_afterFlush.push_back(std::move(callback));
    flush();
}

void ProviderContainer::flush()
{
    if (m_flushing || m_buildDepth > 0 || m_disposed)
        return;
    FlagScope scope(m_flushing);
    for (;;) {
        if (!m_queue.empty()) {
            processQueue(std::numeric_limits<int>::max());
        } else if (!m_afterBuild.empty()) {
            auto changes = std::exchange(m_afterBuild, {});
            for (auto& c : changes)
                c();
        } else if (!m_disposeCandidates.empty()) {
            disposeUnused();
        } else if (!m_afterFlush.empty()) {
            auto callbacks = std::exchange(m_afterFlush, {});
            for (auto& c : callbacks)
                c();
        } else {
            break;
        }
        if (m_disposed)
            break;
    }
}

void ProviderContainer::runDisposers(ElementBase* e)
{
    auto callbacks = std::exchange(e->disposers, {});
    for (auto& c : callbacks) {
        try {
            c();
        } catch (const std::exception& ex) {
            qWarning() << "provider" << e->def->name.c_str() << "dispose failed:" << ex.what();
        }
    }
}

void ProviderContainer::disposeUnused()
{
    auto candidates = std::exchange(m_disposeCandidates, {});
    for (auto& weak : candidates) {
        auto e = weak.lock();
        if (e && !e->disposed && !e->observed() && e->def->options.autoDispose)
            disposeElement(e.get());
    }
}

void ProviderContainer::disposeElement(ElementBase* e)
{
    auto keep = e->shared_from_this();
    e->disposed = true;
    dequeue(e);
    e->endComputation();
    runDisposers(e);
    if (e->ref)
        e->ref->m_element = nullptr;
    unlink(e, e->deps);
    m_elements.erase(e->def->id);
    e->released();
}

void ProviderContainer::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    *m_alive = false;
    m_alive.reset();
    std::vector<std::shared_ptr<ElementBase>> all;
    all.reserve(m_elements.size());
    for (auto& [id, e] : m_elements)
        all.push_back(e);
    // Later entries may depend on earlier ones: take them down first.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->seq > b->seq; });
    for (auto& e : all) {
        e->disposed = true;
        e->endComputation();
        if (e->ref)
            e->ref->m_element = nullptr;
    }
    for (auto& e : all)
        runDisposers(e.get());
    m_queue.clear();
    m_elements.clear();
    m_afterBuild.clear();
    m_afterFlush.clear();
    m_disposeCandidates.clear();
    for (auto& e : all) {
        e->deps.clear();
        e->dependents.clear();
        e->released();
    }
}

} // namespace platform::state
