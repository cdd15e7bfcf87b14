#pragma once
// The app's navigation stack, driven by location texts. The router owns the stack as data
// (locations, matches, the built screen items) and says what changed; a screen host shows it.
#include "platform/router/route.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsItem;
class QGraphicsWidget;

namespace platform::router {

namespace detail {
struct ResultSlot;
}

// One entry of the stack.
struct Page {
    // Unique per page for the router's lifetime; a replaced page gets a new key.
    quint64 key = 0;
    RouteMatch match;
    PageTransition transition;
    // Dialog pages sit above the routes and do not change the current location.
    bool dialog = false;
    // Whether a tap outside a dialog closes it (its view decides how to show that).
    bool dismissible = true;
    QPointer<QGraphicsWidget> item;

    const QString& name() const { return match.name; }
    const QString& pattern() const { return match.pattern; }
    const Location& location() const { return match.location; }

private:
    friend class Router;
    std::shared_ptr<detail::ResultSlot> result;
};

enum class StackChangeKind { Go, Push, Pop, Replace };

struct StackChange {
    StackChangeKind kind = StackChangeKind::Go;
    // The entering page's transition; for a pop, the leaving page's (played in reverse).
    PageTransition transition;
};

// Told about every change of the stack, in the order the changes happen. `previous` is the page
// that is (or becomes) the one below, or nullptr.
class NavigationObserver {
public:
    virtual ~NavigationObserver() = default;
    virtual void didPush(const Page& /*page*/, const Page* /*previous*/) {}
    virtual void didPop(const Page& /*page*/, const Page* /*previous*/) {}
    virtual void didReplace(const Page& /*newPage*/, const Page& /*oldPage*/) {}
    // A page taken off the stack by go rather than popped.
    virtual void didRemove(const Page& /*page*/, const Page* /*previous*/) {}
};

// Asked before every navigation with the target; reads whatever state it needs at that moment.
// Returns the location to go to instead, or none.
using GlobalRedirect = std::function<std::optional<QString>(const Location&)>;
// Returns true to take a back request (the router then does nothing more).
using BackHandler = std::function<bool()>;

struct RouterConfig {
    // In matching order: the first route whose pattern matches wins.
    QList<RouteDef> routes;
    QString initialLocation = QStringLiteral("/");
    GlobalRedirect redirect;
    // Shown for a location that matches no route or runs into a redirect loop (the match's
    // error says which). Unset: a plain page naming the location.
    PageBuilder notFoundBuilder;
    QList<NavigationObserver*> observers;
    // Redirect hops allowed in one navigation before it counts as a loop.
    int redirectLimit = 5;
};

class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(RouterConfig config, QObject* parent = nullptr);
    // Pages still waiting for a result get an empty one.
    ~Router() override;

    // Opens the initial location when the stack is still empty.
    void start();

    // Replaces the whole stack with one page. Every removed page delivers an empty result.
    void go(const QString& location, const QVariant& extra = {});
    // Puts a page on top; the task gives the value the page is popped with (empty without one,
    // or when the page is removed some other way). The push itself happens before this returns.
    QCoro::Task<QVariant> push(const QString& location, const QVariant& extra = {});
    // Swaps the top page for a new one. Whoever awaits the old page's result gets the new one's.
    void replace(const QString& location, const QVariant& extra = {});
    // Removes the top page, delivering result to its pusher. False when nothing can be popped.
    bool pop(const QVariant& result = {});
    bool canPop() const;
    // Pops when possible, else goes to fallback.
    void popOrGo(const QString& fallback, const QVariant& result = {});

    // Opens a dialog page above every route; closes by pop (or closeDialogs) with its result.
    QCoro::Task<QVariant> showDialog(PageBuilder builder, bool dismissible = true,
                                     PageTransition transition = {TransitionKind::Fade, 150});
    // Closes pages until the top one is not a dialog.
    void closeDialogs();

    // Whether the top page is the route with this name or pattern.
    bool isOnTop(const QString& routeNameOrPattern) const;
    // The page whose item is this item or holds it, or nullptr.
    const Page* pageHolding(const QGraphicsItem* item) const;
    // Whether the topmost route (dialogs left out) is the page holding this item.
    bool holdsOnTop(const QGraphicsItem* item) const;
    // The page right below the top one, or nullptr.
    const Page* routeBelow() const;
    // The top page, or nullptr before start.
    const Page* top() const;
    const std::vector<Page>& pages() const { return m_pages; }
    // The built items, bottom first (pages whose builder gave none are skipped).
    QList<QGraphicsWidget*> pageItems() const;

    // The location of the topmost route (dialogs left out), query included.
    Location currentLocation() const;
    // Its path, without the query; "" before start.
    QString currentPath() const;

    // Back-request interception. Handlers are asked newest first; with a scope, only while the
    // scope is the top page's item or inside it. The handler goes when its scope is deleted.
    int addBackHandler(BackHandler handler, QGraphicsWidget* scope = nullptr);
    void removeBackHandler(int id);
    // A system back (Escape, the mouse back button): a handler takes it, else the top page is
    // popped when possible. Returns whether anything took it.
    bool requestBack();

    void addObserver(NavigationObserver* observer);
    void removeObserver(NavigationObserver* observer);

    // Runs the redirects and matches the route table without navigating.
    RouteMatch resolve(const QString& location, const QVariant& extra = {}) const;

Q_SIGNALS:
    void stackChanged(platform::router::StackChange change);
    // After every change of the stack, once its observers have been told.
    void routeChanged();
    // The current path, published whenever it differs from the one published last.
    void currentPathChanged(const QString& path);

private:
    struct Resolved {
        RouteMatch match;
        const RouteDef* route = nullptr;
    };
    struct BackEntry {
        int id;
        BackHandler handler;
        bool scoped;
        QPointer<QGraphicsWidget> scope;
    };

    Resolved resolveRoute(const QString& location, const QVariant& extra) const;
    Page makePage(const Resolved& resolved);
    Page makeDialog(const PageBuilder& builder, bool dismissible, PageTransition transition);
    std::shared_ptr<detail::ResultSlot> pushPage(Page page);
    using Deliveries = std::vector<std::pair<std::shared_ptr<detail::ResultSlot>, QVariant>>;
    void finish(StackChange change, std::vector<Page> removed, const Deliveries& results);
    // A copy, so observers may add or remove observers while being told.
    QList<NavigationObserver*> observers() const { return m_config.observers; }
    static std::shared_ptr<detail::ResultSlot> closedSlot();
    static QCoro::Task<QVariant> awaitResult(std::shared_ptr<detail::ResultSlot> slot);

    RouterConfig m_config;
    std::vector<Page> m_pages;
    quint64 m_nextKey = 1;
    std::vector<BackEntry> m_backHandlers;
    int m_nextBackId = 1;
    std::optional<QString> m_publishedPath;
    bool m_closing = false;
};

}  // namespace platform::router
