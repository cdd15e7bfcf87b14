#include "platform/router/router.h"

#include <QGraphicsSimpleTextItem>
#include <QGraphicsWidget>
#include <QSet>
#include <QtDebug>
#include <coroutine>

namespace platform::router {

namespace detail {

// The result a pusher waits for. Shared by the page and the waiting coroutine, so either may
// go first.
struct ResultSlot {
    QVariant value;
    bool done = false;
    std::coroutine_handle<> waiter;

    void deliver(const QVariant& result)
    {
        if (done)
            return;
        done = true;
        value = result;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

// Trivially destructible: g++ 12 may destroy a non-trivial co_await operand twice.
struct ResultAwaiter {
    ResultSlot* slot;
    bool await_ready() const noexcept { return slot->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { slot->waiter = handle; }
    void await_resume() const noexcept {}
};

}  // namespace detail

using detail::ResultSlot;

RouteDef RouteDef::redirectTo(const QString& pattern, const QString& target)
{
    RouteDef def;
    def.pattern = pattern;
    def.redirect = [target](const RouteMatch& match) -> std::optional<QString> {
        Location to = Location::parse(target);
        for (const auto& [name, value] : match.location.queryItems()) {
            if (!to.hasQuery(name))
                to.setQuery(name, value);
        }
        return to.format();
    };
    return def;
}

namespace {

QGraphicsWidget* plainNotFoundPage(const RouteMatch& match)
{
    auto* page = new QGraphicsWidget;
    page->setObjectName(QStringLiteral("router-not-found"));
    auto* text = new QGraphicsSimpleTextItem(page);
    text->setText(QStringLiteral("404\n") + match.location.format() + QLatin1Char('\n')
                  + match.error);
    text->setPos(24, 24);
    return page;
}

// Items that never reached a scene or a parent are still the router's; the rest belong to
// whoever showed them.
void disposeItem(QGraphicsWidget* item)
{
    if (item && !item->scene() && !item->parentItem())
        delete item;
}

}  // namespace

Router::Router(RouterConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
{
}

Router::~Router()
{
    // Callers resumed below may try to navigate; there is nothing left to navigate.
    m_closing = true;
    std::vector<Page> pages = std::exchange(m_pages, {});
    for (Page& page : pages)
        disposeItem(page.item);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        it->result->deliver({});
}

void Router::start()
{
    if (m_pages.empty())
        go(m_config.initialLocation);
}

Router::Resolved Router::resolveRoute(const QString& text, const QVariant& extra) const
{
    const Location requested = Location::parse(text);
    Location location = requested;
    QStringList chain{location.format()};
    QSet<QString> seen{location.format()};
    auto loopError = [&](const QString& next) {
        Resolved out;
        out.match.location = requested;
        out.match.extra = extra;
        out.match.error = QStringLiteral("redirect loop: ") + chain.join(QStringLiteral(" -> "))
                          + QStringLiteral(" -> ") + next;
        qWarning().noquote() << "router:" << out.match.error;
        return out;
    };
    // Follows one redirect; false when it would loop or exceed the limit.
    auto follow = [&](const QString& next) {
        const Location to = Location::parse(next);
        const QString key = to.format();
        if (seen.contains(key) || chain.size() > m_config.redirectLimit)
            return false;
        seen.insert(key);
        chain.append(key);
        location = to;
        return true;
    };

    for (;;) {
        if (m_config.redirect) {
            if (const auto next = m_config.redirect(location);
                next && Location::parse(*next) != location) {
                if (!follow(*next))
                    return loopError(Location::parse(*next).format());
                continue;
            }
        }
        const RouteDef* route = nullptr;
        std::optional<QHash<QString, QString>> params;
        for (const RouteDef& def : m_config.routes) {
            params = RoutePattern(def.pattern).match(location);
            if (params) {
                route = &def;
                break;
            }
        }
        Resolved out;
        out.match.location = location;
        out.match.extra = extra;
        if (!route) {
            out.match.error = QStringLiteral("no route for ") + location.format();
            return out;
        }
        out.route = route;
        out.match.name = route->name;
        out.match.pattern = route->pattern;
        out.match.params = std::move(*params);
        if (route->redirect) {
            if (const auto next = route->redirect(out.match);
                next && Location::parse(*next) != location) {
                if (!follow(*next))
                    return loopError(Location::parse(*next).format());
                continue;
            }
        }
        if (!route->builder) {
            out.route = nullptr;
            out.match.error = QStringLiteral("route only redirects: ") + route->pattern;
        }
        return out;
    }
}

RouteMatch Router::resolve(const QString& location, const QVariant& extra) const
{
    return resolveRoute(location, extra).match;
}

Page Router::makePage(const Resolved& resolved)
{
    Page page;
    page.key = m_nextKey++;
    page.match = resolved.match;
    page.result = std::make_shared<ResultSlot>();
    if (resolved.route) {
        page.transition = resolved.route->transition;
        page.item = resolved.route->builder(page.match);
    } else {
        page.item = m_config.notFoundBuilder ? m_config.notFoundBuilder(page.match)
                                             : plainNotFoundPage(page.match);
    }
    return page;
}

Page Router::makeDialog(const PageBuilder& builder, bool dismissible, PageTransition transition)
{
    Page page;
    page.key = m_nextKey++;
    page.match.location = currentLocation();
    page.dialog = true;
    page.dismissible = dismissible;
    page.transition = transition;
    page.result = std::make_shared<ResultSlot>();
    page.item = builder ? builder(page.match) : nullptr;
    return page;
}

void Router::finish(StackChange change, std::vector<Page> removed, const Deliveries& results)
{
    QPointer<Router> alive(this);
    Q_EMIT stackChanged(change);
    if (alive)
        Q_EMIT routeChanged();
    if (alive) {
        const QString path = currentPath();
        if (m_publishedPath != path) {
            m_publishedPath = path;
            Q_EMIT currentPathChanged(path);
        }
    }
    // After the host had its chance to adopt or drop them.
    for (Page& page : removed)
        disposeItem(page.item);
    // Last, since a waiting caller may navigate again at once.
    for (const auto& [slot, value] : results)
        slot->deliver(value);
}

void Router::go(const QString& location, const QVariant& extra)
{
    if (m_closing)
        return;
    Page page = makePage(resolveRoute(location, extra));
    std::vector<Page> removed = std::exchange(m_pages, {});
    m_pages.push_back(std::move(page));
    const Page& top = m_pages.back();
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        const Page* below = it + 1 != removed.rend() ? &*(it + 1) : nullptr;
        for (NavigationObserver* observer : observers())
            observer->didRemove(*it, below);
    }
    for (NavigationObserver* observer : observers())
        observer->didPush(top, nullptr);
    Deliveries results;
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        results.emplace_back(it->result, QVariant());
    finish({StackChangeKind::Go, top.transition}, std::move(removed), results);
}

std::shared_ptr<ResultSlot> Router::pushPage(Page page)
{
    auto slot = page.result;
    m_pages.push_back(std::move(page));
    const Page& top = m_pages.back();
    const Page* below = m_pages.size() > 1 ? &m_pages[m_pages.size() - 2] : nullptr;
    for (NavigationObserver* observer : observers())
        observer->didPush(top, below);
    finish({StackChangeKind::Push, top.transition}, {}, {});
    return slot;
}

std::shared_ptr<ResultSlot> Router::closedSlot()
{
    auto slot = std::make_shared<ResultSlot>();
    slot->done = true;
    return slot;
}

QCoro::Task<QVariant> Router::awaitResult(std::shared_ptr<ResultSlot> slot)
{
    if (!slot->done)
        co_await detail::ResultAwaiter{slot.get()};
    co_return slot->value;
}

QCoro::Task<QVariant> Router::push(const QString& location, const QVariant& extra)
{
    if (m_closing)
        return awaitResult(closedSlot());
    return awaitResult(pushPage(makePage(resolveRoute(location, extra))));
}

QCoro::Task<QVariant> Router::showDialog(PageBuilder builder, bool dismissible,
                                         PageTransition transition)
{
    if (m_closing)
        return awaitResult(closedSlot());
    return awaitResult(pushPage(makeDialog(builder, dismissible, transition)));
}

void Router::replace(const QString& location, const QVariant& extra)
{
    if (m_pages.empty()) {
        go(location, extra);
        return;
    }
    Page page = makePage(resolveRoute(location, extra));
    std::vector<Page> removed;
    removed.push_back(std::move(m_pages.back()));
    page.result = removed.front().result;
    m_pages.back() = std::move(page);
    for (NavigationObserver* observer : observers())
        observer->didReplace(m_pages.back(), removed.front());
    finish({StackChangeKind::Replace, m_pages.back().transition}, std::move(removed), {});
}

bool Router::canPop() const
{
    return m_pages.size() > 1;
}

bool Router::pop(const QVariant& result)
{
    if (!canPop())
        return false;
    std::vector<Page> removed;
    removed.push_back(std::move(m_pages.back()));
    m_pages.pop_back();
    const Page& gone = removed.front();
    for (NavigationObserver* observer : observers())
        observer->didPop(gone, &m_pages.back());
    const StackChange change{StackChangeKind::Pop, gone.transition};
    auto slot = gone.result;
    finish(change, std::move(removed), {{slot, result}});
    return true;
}

void Router::popOrGo(const QString& fallback, const QVariant& result)
{
    if (!pop(result))
        go(fallback);
}

void Router::closeDialogs()
{
    while (!m_pages.empty() && m_pages.back().dialog && pop()) {
    }
}

bool Router::isOnTop(const QString& routeNameOrPattern) const
{
    const Page* page = top();
    if (!page || page->dialog || routeNameOrPattern.isEmpty())
        return false;
    return page->name() == routeNameOrPattern || page->pattern() == routeNameOrPattern;
}

const Page* Router::pageHolding(const QGraphicsItem* item) const
{
    if (!item)
        return nullptr;
    for (const Page& page : m_pages) {
        const QGraphicsWidget* held = page.item.data();
        if (held && (held == item || held->isAncestorOf(item)))
            return &page;
    }
    return nullptr;
}

bool Router::holdsOnTop(const QGraphicsItem* item) const
{
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) {
        if (it->dialog)
            continue;
        const QGraphicsWidget* held = it->item.data();
        return item && held && (held == item || held->isAncestorOf(item));
    }
    return false;
}

const Page* Router::routeBelow() const
{
    return m_pages.size() > 1 ? &m_pages[m_pages.size() - 2] : nullptr;
}

const Page* Router::top() const
{
    return m_pages.empty() ? nullptr : &m_pages.back();
}

QList<QGraphicsWidget*> Router::pageItems() const
{
    QList<QGraphicsWidget*> items;
    for (const Page& page : m_pages) {
        if (page.item)
            items.append(page.item);
    }
    return items;
}

Location Router::currentLocation() const
{
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) {
        if (!it->dialog)
            return it->match.location;
    }
    return {};
}

QString Router::currentPath() const
{
    return m_pages.empty() ? QString() : currentLocation().path();
}

int Router::addBackHandler(BackHandler handler, QGraphicsWidget* scope)
{
    const int id = m_nextBackId++;
    m_backHandlers.push_back({id, std::move(handler), scope != nullptr, scope});
    return id;
}

void Router::removeBackHandler(int id)
{
    std::erase_if(m_backHandlers, [id](const BackEntry& entry) { return entry.id == id; });
}

bool Router::requestBack()
{
    std::erase_if(m_backHandlers,
                  [](const BackEntry& entry) { return entry.scoped && !entry.scope; });
    QGraphicsWidget* topItem = m_pages.empty() ? nullptr : m_pages.back().item.data();
    // A copy: a handler may add or remove handlers.
    const std::vector<BackEntry> handlers = m_backHandlers;
    QPointer<Router> alive(this);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (it->scoped) {
            QGraphicsWidget* scope = it->scope;
            if (!scope || !topItem || (scope != topItem && !topItem->isAncestorOf(scope)))
                continue;
        }
        const bool stillRegistered =
            std::any_of(m_backHandlers.begin(), m_backHandlers.end(),
                        [id = it->id](const BackEntry& entry) { return entry.id == id; });
        if (!stillRegistered)
            continue;
        if (it->handler() || !alive)
            return true;
    }
    return pop();
}

void Router::addObserver(NavigationObserver* observer)
{
    if (observer && !m_config.observers.contains(observer))
        m_config.observers.append(observer);
}

void Router::removeObserver(NavigationObserver* observer)
{
    m_config.observers.removeAll(observer);
}

}  // namespace platform::router
