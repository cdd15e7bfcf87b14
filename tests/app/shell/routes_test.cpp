#include "app/shell/routes.h"

#include "app/core/locations/id_locations.h"
#include "app/shell/screens.h"
#include "frame_fixture.h"
#include "platform/router/route_pattern.h"
#include "platform/router/router.h"

#include <QGraphicsWidget>
#include <QSet>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::router::Location;
using platform::router::RouteMatch;
using platform::router::Router;

namespace {

TEST(RouteTable, HasEveryRouteOnceWithRewardsTheOnlyRedirect)
{
    const auto& rows = routeRows();
    ASSERT_EQ(int(rows.size()), kRouteCount);
    QSet<QString> patterns;
    int redirects = 0;
    for (const RouteRow& row : rows) {
        patterns.insert(QLatin1String(row.pattern));
        redirects += qstrcmp(row.screen, "redirect") == 0;
    }
    EXPECT_EQ(patterns.size(), kRouteCount);
    EXPECT_EQ(redirects, 1);
    EXPECT_EQ(QString::fromLatin1(rows.front().pattern), "/splash");
}

TEST(RouteTable, ListsTheRoutesStillShowingTheNotBuiltPage)
{
    const QStringList waiting = placeholderRoutes();
    EXPECT_FALSE(waiting.contains("/splash"));
    EXPECT_FALSE(waiting.contains("/rewards"));
    for (const char* built :
         {"/login", "/register", "/forgot", "/simulators", "/simulator/:id", "/simulator/:id/run",
          "/language", "/onboarding", "/subject", "/heard-from", "/parents", "/feedback",
          "/privacy", "/", "/me", "/activity/:activityId",
          "/exam/:examId/item/:itemId/activity/:activityId", "/periodic", "/periodic/quiz",
          "/periodic/quiz/play"})
        EXPECT_FALSE(waiting.contains(built)) << built;
    // Progress report for whoever reads the test log.
    std::printf("%lld of %d routes still show the not-built page:\n%s\n",
                static_cast<long long>(waiting.size()), kRouteCount - 1,
                qPrintable(waiting.join(QLatin1Char(' '))));
}

TEST(RouteTable, RegisteringAScreenReplacesItsPlaceholder)
{
    // A route still waiting for its screen serves; once every route has its screen, one is made
    // to wait for the test and given its own screen back at the end.
    QHash<QString, ScreenFactory> built;
    addBuiltScreens(built);
    QString waiting = placeholderRoutes().value(0);
    const bool borrowed = waiting.isEmpty();
    if (borrowed) {
        waiting = QStringLiteral("/labs/bio-yogurt");
        ASSERT_TRUE(built.contains(waiting));
        unregisterScreen(waiting);
    }
    const auto giveBack = qScopeGuard([&] {
        if (borrowed)
            registerScreen(waiting, built.value(waiting));
    });
    ASSERT_TRUE(placeholderRoutes().contains(waiting));
    EXPECT_FALSE(registerScreen("/no-such-route", [](const ScreenArgs&) { return nullptr; }));
    EXPECT_FALSE(registerScreen("/rewards", [](const ScreenArgs&) { return nullptr; }));
    ASSERT_TRUE(registerScreen(waiting, [](const ScreenArgs&) {
        auto* w = new QGraphicsWidget;
        w->setObjectName("waiting-screen");
        return w;
    }));
    EXPECT_FALSE(placeholderRoutes().contains(waiting));
    EXPECT_TRUE(opensBuiltScreen(waiting));
    unregisterScreen(waiting);
    EXPECT_TRUE(placeholderRoutes().contains(waiting));
    EXPECT_FALSE(opensBuiltScreen(waiting));
}

TEST(RouteTable, SaysWhichLocationsOpenABuiltScreen)
{
    for (const char* built :
         {"/periodic", "/periodic?el=26", "/topic/atom", "/rewards", "/", "/labs", "/labs/soda"})
        EXPECT_TRUE(opensBuiltScreen(built)) << built;
    for (const char* waiting : {"/nowhere", "/topic"})
        EXPECT_FALSE(opensBuiltScreen(waiting)) << waiting;
    for (const QString& waiting : placeholderRoutes())
        if (!waiting.contains(QLatin1Char(':')))
            EXPECT_FALSE(opensBuiltScreen(waiting)) << waiting.toStdString();
}

TEST(RouteTable, LocationsBuiltFromIdsOpenTheirRouteWithTheIdWhole)
{
    // An id from a server record may hold anything a path or a query gives meaning to.
    const QString id = QStringLiteral("a/b?c=d&e#f %2F..ü+");
    struct Case {
        const char* name;
        QString location;
        const char* pattern;
        const char* param;  // the path parameter, or the query name when the path has none
    };
    const std::vector<Case> cases = {
        {"profile", userLocation(id), "/user/:userId", "userId"},
        {"direct chat", chatLocation(id), "/chat/:friendId", "friendId"},
        {"room chat", roomLocation(id), "/chats", "room"},
        {"duel offer", duelFriendLocation(id), "/duel", "friend"},
        {"teacher exam", examLocation(id), "/exam/:examId", "examId"},
        {"tournament", tournamentLocation(id), "/tournament/:id", "id"},
        {"tournament match", tournamentMatchLocation(id, 3), "/tournament/:id/match/:idx", "id"},
        {"group", groupLocation(id), "/group/:groupSlug", "groupSlug"},
        {"topic", topicLocation(id), "/topic/:topicSlug", "topicSlug"},
        {"activity", activityLocation(id), "/activity/:activityId", "activityId"},
        {"simulator", simulatorLocation(id), "/simulator/:id", "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Location location = Location::parse(c.location);
        // The first row that matches, as the router picks it.
        const RouteRow* row = nullptr;
        std::optional<QHash<QString, QString>> params;
        for (const RouteRow& r : routeRows()) {
            params = platform::router::RoutePattern(QString::fromLatin1(r.pattern)).match(location);
            if (params) {
                row = &r;
                break;
            }
        }
        ASSERT_TRUE(row) << qPrintable(c.location) << " opens no page";
        EXPECT_STREQ(row->pattern, c.pattern) << qPrintable(c.location);
        const QString param = QString::fromLatin1(c.param);
        const QString got = params->contains(param) ? params->value(param)
                                                    : location.query(param).value_or(QString());
        EXPECT_EQ(got, id) << qPrintable(c.location);
    }
    EXPECT_EQ(Location::parse(tournamentMatchLocation(id, 3)).segments().last(), "3");
}

TEST(Redirect, RulesInOrder)
{
    const SignInSnapshot loading{true, false};
    const SignInSnapshot guest{false, false};
    const SignInSnapshot user{false, true};
    const SignInSnapshot userWithoutEesh{false, true, false};
    const SignInSnapshot guestWithoutEesh{false, false, false};
    const SignInSnapshot loadingWithoutEesh{true, false, false};
    struct Case {
        const char* path;
        SignInSnapshot signIn;
        std::optional<QString> to;
    } cases[] = {
        {"/splash", guest, std::nullopt},
        {"/language", user, std::nullopt},
        {"/onboarding", guest, std::nullopt},
        {"/topics", loading, QString("/groups")},
        {"/topics", user, QString("/groups")},
        {"/duel", loading, std::nullopt},
        {"/duel", guest, QString("/login")},
        {"/duel/play", guest, QString("/login")},
        {"/race/play", guest, QString("/login")},
        {"/chat/u1", guest, QString("/login")},
        {"/exam/e1", guest, QString("/login")},
        {"/topic/t1/test", guest, QString("/login")},
        {"/tournament/x/match/2", guest, QString("/login")},
        {"/eesh", guest, QString("/login")},
        {"/heard-from", guest, QString("/login")},
        {"/topic/t1", guest, std::nullopt},
        {"/topic/t1/test/more", guest, std::nullopt},
        {"/progress", guest, std::nullopt},
        {"/tournaments", guest, std::nullopt},
        {"/tournament/x", guest, std::nullopt},
        {"/tournament/x/round/1", guest, std::nullopt},
        {"/login", user, QString("/")},
        {"/register", user, QString("/")},
        {"/forgot", user, QString("/")},
        {"/login", guest, std::nullopt},
        {"/login", loading, std::nullopt},
        {"/me", user, std::nullopt},
        // Exam practice for nobody but Mongolian learners of 13 and over.
        {"/eesh", user, std::nullopt},
        {"/eesh/attempt/a1", user, std::nullopt},
        {"/eesh", userWithoutEesh, QString("/")},
        {"/eesh/attempt/a1", userWithoutEesh, QString("/")},
        {"/eesh/contest/c/board", userWithoutEesh, QString("/")},
        {"/eeshx", userWithoutEesh, std::nullopt},
        {"/eesh", guestWithoutEesh, QString("/login")},
        {"/eesh", loadingWithoutEesh, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(redirectFor(c.path, c.signIn), c.to) << c.path;
}

RouteMatch matchOf(const char* location, const char* pattern)
{
    RouteMatch m;
    m.location = Location::parse(location);
    const auto params = platform::router::RoutePattern(pattern).match(m.location);
    if (params)
        m.params = *params;
    return m;
}

TEST(RouteArguments, FallBackAsTheTableSays)
{
    using namespace route_args;
    EXPECT_EQ(matchIndex(matchOf("/tournament/t/match/3", "/tournament/:id/match/:idx")), 3);
    EXPECT_EQ(matchIndex(matchOf("/tournament/t/match/x", "/tournament/:id/match/:idx")), -1);
    EXPECT_EQ(matchIndex(matchOf("/tournament/t/live/1.5", "/tournament/:id/live/:idx")), -1);
    EXPECT_EQ(roundNumber(matchOf("/tournament/t/round/r2", "/tournament/:id/round/:r")), 0);
    EXPECT_EQ(roundNumber(matchOf("/tournament/t/round/2", "/tournament/:id/round/:r")), 2);
    EXPECT_EQ(topicTestPhase(matchOf("/topic/a/test", "/topic/:topicSlug/test")), "pre");
    EXPECT_EQ(topicTestPhase(matchOf("/topic/a/test?phase=post", "/topic/:topicSlug/test")),
              "post");
    EXPECT_TRUE(progressAtBadges(matchOf("/progress?section=badges", "/progress")));
    EXPECT_FALSE(progressAtBadges(matchOf("/progress?section=x", "/progress")));
    EXPECT_EQ(searchScope(matchOf("/search?scope=sim", "/search")), SearchScope::simulator);
    EXPECT_EQ(searchScope(matchOf("/search?scope=nope", "/search")), SearchScope::any);
    const PeriodicQuiz plain = periodicQuiz(matchOf("/periodic/quiz/play", "/periodic/quiz/play"));
    EXPECT_EQ(plain.type, "number");
    EXPECT_EQ(plain.scope, "18");
    const PeriodicQuiz odd =
        periodicQuiz(matchOf("/periodic/quiz/play?type=colour&scope=36", "/periodic/quiz/play"));
    EXPECT_EQ(odd.type, "number");
    EXPECT_EQ(odd.scope, "36");
    EXPECT_EQ(periodicElement(matchOf("/periodic?el=26", "/periodic")), 26);
    EXPECT_EQ(periodicElement(matchOf("/periodic?el=Fe", "/periodic")), std::nullopt);
    EXPECT_EQ(playgroundYear(matchOf("/eesh/playground?year=2023", "/eesh/playground")), 2023);
    EXPECT_EQ(playgroundYear(matchOf("/eesh/playground", "/eesh/playground")), std::nullopt);

    EXPECT_EQ(forgotArgs(QVariantMap{{"email", "a@b.mn"}, {"create", true}}).email, "a@b.mn");
    EXPECT_TRUE(forgotArgs(QVariantMap{{"email", "a@b.mn"}, {"create", true}}).create);
    EXPECT_FALSE(forgotArgs(QVariantMap{{"create", "yes"}}).create);
    EXPECT_EQ(forgotArgs(QVariant(QString("x@y.mn"))).email, "x@y.mn");
    EXPECT_EQ(forgotArgs(QVariant(42)).email, std::nullopt);
}

TEST(RouteArguments, IdsThatWouldLeaveTheirPathSegmentAreRefused)
{
    using namespace route_args;
    struct Case {
        const char* location;
        std::optional<QString> id;
    };
    const Case cases[] = {
        {"/chat/u-42", QString("u-42")},
        {"/chat/%D0%91%D0%B0%D1%82", QString::fromUtf8("Бат")},
        {"/chat/a.b", QString("a.b")},
        {"/chat/...", QString("...")},
        {"/chat/.", std::nullopt},
        {"/chat/..", std::nullopt},
        {"/chat/%2E%2E", std::nullopt},
        {"/chat/a%2Fb", std::nullopt},
        {"/chat/%2F", std::nullopt},
        {"/chat/a%0Ab", std::nullopt},
        {"/chat/%00", std::nullopt},
        {"/chat/a%7F", std::nullopt},
        {"/chat/a%C2%85", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(routeId(matchOf(c.location, "/chat/:friendId"), "friendId"), c.id);
    }
    // An empty id, or a parameter the pattern does not have.
    RouteMatch empty;
    empty.params.insert("friendId", QString());
    EXPECT_EQ(routeId(empty, "friendId"), std::nullopt);
    EXPECT_EQ(routeId(matchOf("/chat/u1", "/chat/:friendId"), "userId"), std::nullopt);
}

class RouterWiring : public test::FrameTest {};

TEST_F(RouterWiring, GuardsRedirectsAndWrapsAtNavigation)
{
    std::unique_ptr<Router> router;
    router = std::make_unique<Router>(buildRouterConfig(c(), [&] { return router.get(); }));
    router->start();
    EXPECT_EQ(router->currentPath(), "/splash");

    // Still loading: protected pages are shown as asked, "/topics" already leads to groups.
    router->go("/duel");
    EXPECT_EQ(router->currentPath(), "/duel");
    router->go("/topics");
    EXPECT_EQ(router->currentPath(), "/groups");

    signIn(std::nullopt);
    router->go("/duel");
    EXPECT_EQ(router->currentPath(), "/login");
    router->go("/rewards?x=1");
    EXPECT_EQ(router->currentLocation().format(), "/progress?section=badges&x=1");
    router->go("/labs/soda");
    ASSERT_TRUE(router->top()->item);
    EXPECT_EQ(router->top()->item->objectName(), "focus-page");
    router->go("/simulator/bio-sim-1");
    EXPECT_EQ(router->top()->item->objectName(), "subject-files-guard");
    router->go("/group/g1");
    EXPECT_EQ(router->top()->item->objectName(), "min-age-guard");

    signIn(QString("u1"));
    router->go("/register");
    EXPECT_EQ(router->currentPath(), "/");
    EXPECT_EQ(router->top()->item->objectName(), "home");
    router.reset();
}

}  // namespace
