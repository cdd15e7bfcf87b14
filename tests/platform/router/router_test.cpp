#include "platform/router/router.h"
#include "platform/router/system_back.h"
#include "platform/ui/motion/drag_drop.h"

#include "qt_printers.h"
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform::router;

namespace {

QGraphicsWidget* namedPage(const RouteMatch& match)
{
    auto* item = new QGraphicsWidget;
    item->setObjectName(match.location.format());
    return item;
}

RouteDef route(const QString& pattern, const QString& name = {}, PageTransition transition = {})
{
    RouteDef def;
    def.name = name;
    def.pattern = pattern;
    def.builder = namedPage;
    def.transition = transition;
    return def;
}

QStringList stackOf(const Router& router)
{
    QStringList out;
    for (const Page& page : router.pages())
        out << (page.dialog ? QStringLiteral("dialog") : page.location().format());
    return out;
}

QCoro::Task<> awaitPush(Router& router, QString location, std::optional<QVariant>& out)
{
    out = co_await router.push(location);
}

QCoro::Task<> awaitDialog(Router& router, std::optional<QVariant>& out)
{
    out = co_await router.showDialog(namedPage);
}

class RouterTest : public ::testing::Test {
protected:
    RouterConfig config()
    {
        RouterConfig c;
        c.routes = {route("/", "home"), route("/a", "a"), route("/b", "b"), route("/c"),
                    route("/topic/:topicSlug", "topic", {TransitionKind::SlideFromBottom, 250})};
        return c;
    }
};

TEST_F(RouterTest, PushDeliversThePopResultToTheAwaitingCaller)
{
    Router router(config());
    router.start();
    std::optional<QVariant> withValue, withoutValue;
    awaitPush(router, "/a", withValue);
    awaitPush(router, "/b", withoutValue);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a", "/b"}));
    EXPECT_FALSE(withoutValue.has_value());

    EXPECT_TRUE(router.pop());
    ASSERT_TRUE(withoutValue.has_value());
    EXPECT_FALSE(withoutValue->isValid());
    EXPECT_FALSE(withValue.has_value());

    EXPECT_TRUE(router.pop(42));
    ASSERT_TRUE(withValue.has_value());
    EXPECT_EQ(*withValue, QVariant(42));
    EXPECT_FALSE(router.canPop());
    EXPECT_FALSE(router.pop(7));
    EXPECT_EQ(stackOf(router), QStringList({"/"}));
}

TEST_F(RouterTest, PagesRemovedWithoutAPopDeliverEmptyResults)
{
    std::optional<QVariant> first, second, replaced;
    {
        Router router(config());
        router.start();
        awaitPush(router, "/a", first);
        awaitPush(router, "/b", second);
        router.go("/c");
        EXPECT_EQ(stackOf(router), QStringList({"/c"}));
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->isValid());
        EXPECT_FALSE(second->isValid());

        // A replaced page hands its pending result on to the page that replaced it.
        awaitPush(router, "/a", replaced);
        router.replace("/b");
        EXPECT_EQ(stackOf(router), QStringList({"/c", "/b"}));
        EXPECT_FALSE(replaced.has_value());
        router.pop(QStringLiteral("done"));
        ASSERT_TRUE(replaced.has_value());
        EXPECT_EQ(*replaced, QVariant(QStringLiteral("done")));

        replaced.reset();
        awaitPush(router, "/a", replaced);
    }
    // The router went away with the page still open.
    ASSERT_TRUE(replaced.has_value());
    EXPECT_FALSE(replaced->isValid());
}

TEST_F(RouterTest, BuildersGetParamsQueryAndExtra)
{
    RouterConfig c = config();
    RouteMatch seen;
    c.routes.prepend(RouteDef{"forgot",
                              "/forgot/:id",
                              [&](const RouteMatch& m) {
                                  seen = m;
                                  return nullptr;
                              },
                              {},
                              {}});
    Router router(std::move(c));
    router.push("/forgot/a%2Fb?mode=create", QVariantMap{{"email", "x@y"}});
    EXPECT_EQ(seen.name, "forgot");
    EXPECT_EQ(seen.param("id"), "a/b");
    EXPECT_EQ(seen.query("mode"), "create");
    EXPECT_EQ(seen.extra.toMap().value("email"), "x@y");
    EXPECT_TRUE(router.pageItems().isEmpty());
}

TEST_F(RouterTest, RedirectsRunGlobalFirstThenRouteRedirectsWithStateReadAtEachNavigation)
{
    bool signedIn = false;
    QStringList asked;
    RouterConfig c = config();
    c.routes << route("/login") << route("/groups") << route("/duel") << route("/progress")
             << RouteDef::redirectTo("/rewards", "/progress?section=badges")
             << RouteDef::redirectTo("/old", "/duel") << RouteDef::redirectTo("/older", "/old")
             << RouteDef::redirectTo("/ping", "/pong") << RouteDef::redirectTo("/pong", "/ping");
    c.redirect = [&](const Location& to) -> std::optional<QString> {
        asked << to.format();
        if (to.path() == "/topics")
            return QStringLiteral("/groups");
        if (to.path() == "/duel" && !signedIn)
            return QStringLiteral("/login");
        if (to.path() == "/login" && signedIn)
            return QStringLiteral("/");
        return std::nullopt;
    };
    RouteMatch notFound;
    c.notFoundBuilder = [&](const RouteMatch& m) {
        notFound = m;
        return nullptr;
    };
    Router router(std::move(c));

    struct Case {
        bool signedIn;
        QString target;
        QString lands;
        QStringList asked;
    };
    const Case cases[] = {
        {false, "/topics", "/groups", {"/topics", "/groups"}},
        {false, "/duel", "/login", {"/duel", "/login"}},
        {true, "/duel", "/duel", {"/duel"}},
        {true, "/login", "/", {"/login", "/"}},
        // Chains: the global redirect is asked again at every hop, before the route's own.
        {false, "/older", "/login", {"/older", "/old", "/duel", "/login"}},
        {true, "/older", "/duel", {"/older", "/old", "/duel"}},
        // A redirect route keeps the incoming query unless its target sets the same name.
        {true,
         "/rewards?from=home&section=top",
         "/progress?section=badges&from=home",
         {"/rewards?from=home&section=top", "/progress?section=badges&from=home"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target.toStdString());
        signedIn = k.signedIn;
        asked.clear();
        router.go(k.target);
        EXPECT_EQ(router.currentLocation().format(), k.lands);
        EXPECT_EQ(asked, k.asked);
    }

    router.go("/ping");
    EXPECT_TRUE(notFound.isError());
    EXPECT_TRUE(notFound.error.contains("loop"));
    EXPECT_EQ(router.currentPath(), "/ping");
    EXPECT_LE(asked.size(), 10);

    router.go("/nowhere/at/all");
    EXPECT_TRUE(notFound.error.contains("no route"));
    EXPECT_EQ(router.currentPath(), "/nowhere/at/all");
    EXPECT_EQ(router.top()->name(), QString());
}

TEST_F(RouterTest, ARedirectThatNeverSettlesStopsAtTheLimit)
{
    RouterConfig c = config();
    int hops = 0;
    c.redirect = [&](const Location& to) -> std::optional<QString> {
        if (!to.path().startsWith("/n"))
            return std::nullopt;
        ++hops;
        return QStringLiteral("/n%1").arg(hops);
    };
    Router router(std::move(c));
    router.go("/n");
    EXPECT_TRUE(router.top()->match.isError());
    EXPECT_LE(hops, 7);
    // The default not-found page is a plain item.
    ASSERT_NE(router.top()->item, nullptr);
    EXPECT_EQ(router.top()->item->objectName(), "router-not-found");
}

struct Recorder : NavigationObserver {
    QStringList log;
    static QString name(const Page* page)
    {
        return page ? (page->dialog ? QStringLiteral("dialog") : page->location().format())
                    : QStringLiteral("-");
    }
    void didPush(const Page& page, const Page* previous) override
    {
        log << "push " + name(&page) + " over " + name(previous);
    }
    void didPop(const Page& page, const Page* previous) override
    {
        log << "pop " + name(&page) + " to " + name(previous);
    }
    void didReplace(const Page& page, const Page& old) override
    {
        log << "replace " + name(&old) + " by " + name(&page);
    }
    void didRemove(const Page& page, const Page* previous) override
    {
        log << "remove " + name(&page) + " above " + name(previous);
    }
};

TEST_F(RouterTest, ObserversAndSignalsFollowEveryChangeInOrder)
{
    Recorder recorder;
    RouterConfig c = config();
    c.observers << &recorder;
    Router router(std::move(c));
    QStringList signalLog;
    QObject::connect(&router, &Router::stackChanged, [&](StackChange change) {
        signalLog << QStringLiteral("stack %1 %2 %3")
                         .arg(int(change.kind))
                         .arg(int(change.transition.kind))
                         .arg(change.transition.durationMs);
    });
    QObject::connect(&router, &Router::routeChanged, [&] { signalLog << "route"; });
    QObject::connect(&router, &Router::currentPathChanged,
                     [&](const QString& path) { signalLog << "path " + path; });

    router.start();
    router.push("/a");
    router.push("/topic/x?tab=1");
    router.replace("/b");
    router.push("/topic/y");
    router.pop();
    router.go("/c");

    EXPECT_EQ(recorder.log, QStringList({
                                "push / over -",
                                "push /a over /",
                                "push /topic/x?tab=1 over /a",
                                "replace /topic/x?tab=1 by /b",
                                "push /topic/y over /b",
                                "pop /topic/y to /b",
                                "remove /b above /a",
                                "remove /a above /",
                                "remove / above -",
                                "push /c over -",
                            }));
    const QString fade = "1 300", slide = "3 250";
    EXPECT_EQ(signalLog, QStringList({
                             "stack 0 " + fade,
                             "route",
                             "path /",
                             "stack 1 " + fade,
                             "route",
                             "path /a",
                             "stack 1 " + slide,
                             "route",
                             "path /topic/x",
                             "stack 3 " + fade,
                             "route",
                             "path /b",
                             "stack 1 " + slide,
                             "route",
                             "path /topic/y",
                             // A pop plays the leaving page's transition.
                             "stack 2 " + slide,
                             "route",
                             "path /b",
                             "stack 0 " + fade,
                             "route",
                             "path /c",
                         }));
}

TEST_F(RouterTest, CurrentPathIsPublishedOnlyWhenItChanges)
{
    Router router(config());
    QSignalSpy spy(&router, &Router::currentPathChanged);
    EXPECT_EQ(router.currentPath(), "");
    router.start();
    router.push("/topic/x?tab=1");
    router.push("/topic/x?tab=2");
    router.showDialog(namedPage);
    router.closeDialogs();
    router.pop();
    router.pop();
    router.go("/a?x=1");
    router.replace("/a?x=2");
    QStringList published;
    for (const auto& args : spy)
        published << args.at(0).toString();
    EXPECT_EQ(published, QStringList({"/", "/topic/x", "/", "/a"}));
    EXPECT_EQ(router.currentLocation().format(), "/a?x=2");
}

TEST_F(RouterTest, TopAndBelowAndPopOrGo)
{
    Router router(config());
    router.start();
    router.popOrGo("/b");
    EXPECT_EQ(stackOf(router), QStringList({"/b"}));
    EXPECT_EQ(router.routeBelow(), nullptr);

    router.push("/topic/x");
    EXPECT_TRUE(router.isOnTop("topic"));
    EXPECT_TRUE(router.isOnTop("/topic/:topicSlug"));
    EXPECT_FALSE(router.isOnTop("b"));
    EXPECT_FALSE(router.isOnTop(""));
    ASSERT_NE(router.routeBelow(), nullptr);
    EXPECT_EQ(router.routeBelow()->name(), "b");

    router.popOrGo("/c");
    EXPECT_EQ(stackOf(router), QStringList({"/b"}));
}

TEST_F(RouterTest, DialogsSitAboveRoutesAndCloseUntilTheTopIsNoDialog)
{
    Router router(config());
    router.start();
    router.push("/a");
    std::optional<QVariant> first, second;
    awaitDialog(router, first);
    awaitDialog(router, second);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a", "dialog", "dialog"}));
    EXPECT_FALSE(router.isOnTop("a"));
    EXPECT_EQ(router.currentPath(), "/a");

    router.closeDialogs();
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(router.isOnTop("a"));
    router.closeDialogs();
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));

    // A dialog closed by pop gives its value.
    first.reset();
    awaitDialog(router, first);
    router.pop(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, QVariant(true));
}

TEST_F(RouterTest, BackRequestsAskTheTopPagesHandlersBeforePopping)
{
    Router router(config());
    router.start();
    EXPECT_FALSE(router.requestBack());

    router.push("/a");
    QGraphicsWidget* pageA = router.top()->item;
    auto* guardInA = new QGraphicsWidget(pageA);
    int askedA = 0;
    bool vetoA = true;
    router.addBackHandler(
        [&] {
            ++askedA;
            return vetoA;
        },
        guardInA);

    EXPECT_TRUE(router.requestBack());
    EXPECT_EQ(askedA, 1);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));

    // A handler of a page below the top is not asked.
    router.push("/b");
    EXPECT_TRUE(router.requestBack());
    EXPECT_EQ(askedA, 1);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));

    // An unscoped handler is asked first since it is newer; declining lets the next one decide.
    QStringList order;
    const int global = router.addBackHandler([&] {
        order << "global";
        return false;
    });
    EXPECT_TRUE(router.requestBack());
    EXPECT_EQ(askedA, 2);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));
    EXPECT_EQ(order, QStringList({"global"}));

    vetoA = false;
    router.removeBackHandler(global);
    EXPECT_TRUE(router.requestBack());
    EXPECT_EQ(askedA, 3);
    EXPECT_EQ(stackOf(router), QStringList({"/"}));
    EXPECT_EQ(order.size(), 1);
}

TEST_F(RouterTest, EscapeAndTheMouseBackButtonOnTheViewReachTheRouter)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(200, 200);
    view.show();
    Router router(config());
    new SystemBack(&router, &view);
    router.start();
    router.push("/a");
    router.push("/b");
    router.push("/c");
    int vetoes = 0;
    router.addBackHandler([&] { return ++vetoes == 1; });

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(vetoes, 1);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a", "/b", "/c"}));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a", "/b"}));
    QTest::mouseClick(view.viewport(), Qt::BackButton, {}, QPoint(10, 10));
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));
    // A held key repeats without closing more pages.
    QTest::keyPress(&view, Qt::Key_Escape, {}, -1);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, true);
    QApplication::sendEvent(&view, &repeat);
    EXPECT_EQ(stackOf(router), QStringList({"/"}));
    // Escape with a modifier is not a back request.
    router.push("/a");
    QTest::keyClick(&view, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"}));
}

TEST_F(RouterTest, EscapeDuringADragOnlyCancelsTheDrag)
{
    QGraphicsScene scene(0, 0, 200, 200);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(200, 200);
    view.show();
    Router router(config());
    new SystemBack(&router, &view);
    router.start();
    router.push("/a");
    auto* chip = new platform::ui::DragSource;
    chip->setContent(new QGraphicsRectItem(0, 0, 40, 40));
    chip->setSlop(4);
    scene.addItem(chip);
    bool accepted = true;
    QObject::connect(chip, &platform::ui::DragSource::dragEnded, [&](bool a) { accepted = a; });

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(view.viewport(), QPoint(60, 60));
    QTest::mouseMove(view.viewport(), QPoint(100, 100));
    ASSERT_TRUE(chip->isDragging());
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(accepted) << "the drag ended without a drop";
    EXPECT_EQ(stackOf(router), QStringList({"/", "/a"})) << "and the page stayed";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(100, 100));

    // With no drag on, Escape goes back.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(stackOf(router), QStringList({"/"}));
}

TEST_F(RouterTest, ItemsNobodyAdoptedAreDeletedWhenTheirPageGoes)
{
    QGraphicsScene scene;
    Router router(config());
    router.start();
    router.push("/a");
    QPointer<QGraphicsWidget> shown = router.top()->item.data();
    scene.addItem(shown);
    router.push("/b");
    QPointer<QGraphicsWidget> loose = router.top()->item.data();
    router.go("/c");
    EXPECT_TRUE(loose.isNull());
    // The scene (standing in for the screen host) owns what it shows.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(router.pageItems().size(), 1);
}

} // namespace
