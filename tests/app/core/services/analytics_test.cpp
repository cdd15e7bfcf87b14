#include "app/core/services/analytics_nav_observer.h"
#include "platform/app/lifecycle.h"
#include "platform/time/fake_time.h"
#include "services_fixture.h"

#include <QCoreApplication>
#include <QTest>

using namespace zirvel;
using namespace zirvel::test;
using platform::app::Lifecycle;
using platform::app::LifecycleState;

namespace {
struct Batch {
    std::string authorization;
    std::vector<std::string> events;
};

std::string eventOf(const boost::json::object& record)
{
    return std::string(record.at("event").as_string());
}
}  // namespace

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        store->values[QStringLiteral("device_id")] = QStringLiteral("d1");
        server.server().route("/api/events", [this](const QHttpServerRequest& req) {
            Batch batch;
            batch.authorization = req.value("Authorization").toStdString();
            const auto body = bodyOf(req);
            for (const auto& e : body.at("events").as_array()) {
                batch.events.push_back(std::string(e.at("event").as_string()));
                EXPECT_FALSE(e.as_object().contains("_anon"));
            }
            batches.push_back(batch);
            return QHttpServerResponse("application/json", "{}", status);
        });
    }
    void TearDown() override
    {
        Lifecycle::instance().setState(LifecycleState::Resumed);
        ServicesTest::TearDown();
    }

    Analytics& analytics() { return service(analyticsProvider); }
    // Lets requests on the wire finish.
    void settle()
    {
        for (int i = 0; i < 2000 && inFlight(); ++i)
            QTest::qWait(5);
    }
    bool inFlight() { return service(apiClientProvider).http().inFlight() > 0; }
    std::vector<std::string> queuedEvents()
    {
        std::vector<std::string> out;
        for (const auto& r : analytics().queuedRecords())
            out.push_back(eventOf(r));
        return out;
    }
    void fail() { status = QHttpServerResponse::StatusCode::InternalServerError; }
    void succeed() { status = QHttpServerResponse::StatusCode::Ok; }

    platform::time::FakeTime time;
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
    std::vector<Batch> batches;
};

TEST_F(AnalyticsTest, NothingIsLoggedBeforeInit)
{
    analytics().log(QStringLiteral("early"));
    EXPECT_EQ(analytics().queued(), 0);
    EXPECT_FALSE(analytics().started());
}

TEST_F(AnalyticsTest, InitRestoresTheQueueAndTheIdAndLogsFirstOpenOnce)
{
    fail();
    runTask(prefs->setString(QStringLiteral("analytics_anon_id"), QStringLiteral("a1")));
    runTask(prefs->setStringList(QStringLiteral("analytics_queue_v1"),
                                 {R"({"event":"kept","_anon":true})", "broken", "[1]"}));
    runTask(analytics().init(QStringLiteral("2.1.9")));
    settle();
    EXPECT_EQ(analytics().anonId(), QStringLiteral("a1"));
    EXPECT_EQ(queuedEvents(), (std::vector<std::string>{"kept", "session_start", "first_open"}));
    // The restored record still goes without a token.
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0].events, std::vector<std::string>{"kept"});
    EXPECT_EQ(batches[0].authorization, "");

    env.services().invalidate(analyticsProvider);  // the next start
    runTask(analytics().init(QStringLiteral("2.1.9")));
    settle();
    const auto events = queuedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "first_open"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "session_start"), 2);
}

TEST_F(AnalyticsTest, RecordsCarryTheirFieldsInOrderWithTheSubjectFirst)
{
    fail();
    GeoCountry::setCurrent(QStringLiteral("DE"));
    runTask(prefs->setString(QStringLiteral("analytics_attribution"), R"({"src":"ad","n":2})"));
    runTask(analytics().init(QStringLiteral("2.1.9")));
    settle();
    analytics().setSubject(QStringLiteral("bio"));
    analytics().activityStart(QStringLiteral("act-1"));
    analytics().subjectPick(QStringLiteral("chem"));
    analytics().setSubject(std::nullopt);
    analytics().screen(QStringLiteral("/groups"));

    const auto records = analytics().queuedRecords();
    ASSERT_GE(records.size(), 3u);
    const auto& start = records[records.size() - 3];
    std::vector<std::string> keys;
    for (const auto& member : start)
        keys.push_back(std::string(member.key()));
    EXPECT_EQ(keys, (std::vector<std::string>{"event", "anonId", "sessionId", "props", "platform",
                                              "locale", "country", "appVersion", "osVersion",
                                              "attribution", "clientTs"}));
    EXPECT_EQ(boost::json::serialize(start.at("props")),
              R"({"subject":"bio","activity_id":"act-1"})");
    EXPECT_EQ(boost::json::serialize(start.at("attribution")), R"({"src":"ad","n":"2"})");
    EXPECT_EQ(start.at("platform").as_string(), "linux");
    EXPECT_EQ(start.at("locale").as_string(), "mn");
    EXPECT_EQ(start.at("country").as_string(), "DE");
    EXPECT_EQ(start.at("clientTs").as_string(), "2026-01-01T12:00:00.000Z");
    EXPECT_EQ(start.at("anonId").as_string().size(), 32u);
    EXPECT_LE(start.at("osVersion").as_string().size(), 32u);

    EXPECT_EQ(boost::json::serialize(records[records.size() - 2].at("props")),
              R"({"subject":"chem"})");
    const auto& view = records.back();
    EXPECT_EQ(view.at("screen").as_string(), "/groups");
    EXPECT_FALSE(view.contains("props"));
}

TEST_F(AnalyticsTest, TheQueueKeepsTheNewest500AndSendsInBatchesOf50)
{
    fail();
    runTask(analytics().init({}));
    settle();
    for (int i = 0; i <= 500; ++i)
        analytics().log(QStringLiteral("e%1").arg(i));
    settle();
    EXPECT_EQ(analytics().queued(), 500);
    EXPECT_EQ(queuedEvents().front(), "e1");
    EXPECT_EQ(queuedEvents().back(), "e500");

    succeed();
    batches.clear();
    for (int i = 0; i < 12 && analytics().queued() > 0; ++i)
        runTask(analytics().flush());
    EXPECT_EQ(analytics().queued(), 0);
    ASSERT_EQ(batches.size(), 10u);
    for (const Batch& batch : batches)
        EXPECT_EQ(batch.events.size(), 50u);
    EXPECT_EQ(batches.front().events.front(), "e1");
    // What was sent is gone from the stored queue too.
    EXPECT_EQ(runTask(prefs->getStringList(QStringLiteral("analytics_queue_v1"))), QStringList{});
}

TEST_F(AnalyticsTest, TheFifteenthQueuedRecordStartsASend)
{
    runTask(analytics().init({}));
    settle();
    ASSERT_EQ(analytics().queued(), 0);  // session_start and first_open went out
    batches.clear();
    for (int i = 1; i <= 14; ++i)
        analytics().log(QStringLiteral("e%1").arg(i));
    QTest::qWait(30);
    EXPECT_TRUE(batches.empty());
    analytics().log(QStringLiteral("e15"));
    settle();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].events.size(), 15u);
}

TEST_F(AnalyticsTest, RecordsQueuedBeforeSignOutGoWithoutAToken)
{
    store->values[QStringLiteral("auth_token")] = QStringLiteral("tok-1");
    fail();
    runTask(analytics().init({}));
    analytics().log(QStringLiteral("before"));
    settle();
    runTask(analytics().onLogout());
    const QStringList stored =
        runTask(prefs->getStringList(QStringLiteral("analytics_queue_v1"))).value_or(QStringList());
    ASSERT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored[0].contains(QStringLiteral("\"_anon\":true")));

    // Another user signs in and uses the app.
    store->values[QStringLiteral("auth_token")] = QStringLiteral("tok-2");
    for (int i = 0; i < 10; ++i)
        analytics().log(QStringLiteral("after%1").arg(i));
    succeed();
    batches.clear();
    runTask(analytics().flush());
    runTask(analytics().flush());
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].authorization, "");
    EXPECT_EQ(batches[0].events,
              (std::vector<std::string>{"session_start", "first_open", "before"}));
    EXPECT_EQ(batches[1].authorization, "Bearer tok-2");
    EXPECT_EQ(batches[1].events.size(), 10u);
}

TEST_F(AnalyticsTest, ASessionEndsAfterThirtyMinutesAway)
{
    fail();
    runTask(analytics().init({}));
    settle();
    const QString first = analytics().sessionId().value_or(QString());
    const QDateTime start = time->now();
    auto& lifecycle = Lifecycle::instance();

    lifecycle.setState(LifecycleState::Paused);
    time->setWallClock(start.addSecs(29 * 60));
    lifecycle.setState(LifecycleState::Resumed);
    EXPECT_EQ(analytics().sessionId(), first);
    EXPECT_EQ(queuedEvents().back(), "first_open");

    lifecycle.setState(LifecycleState::Paused);
    time->setWallClock(start.addSecs(60 * 60 + 1));
    lifecycle.setState(LifecycleState::Resumed);
    const auto records = analytics().queuedRecords();
    ASSERT_GE(records.size(), 2u);
    const auto& end = records[records.size() - 2];
    EXPECT_EQ(eventOf(end), "session_end");
    EXPECT_EQ(end.at("sessionId").as_string(), first.toStdString());
    EXPECT_EQ(end.at("props").at("duration_sec").as_int64(), 29 * 60);
    EXPECT_EQ(eventOf(records.back()), "session_start");
    EXPECT_NE(records.back().at("sessionId").as_string(), first.toStdString());
}

TEST_F(AnalyticsTest, ASessionReportsAtMostOneDay)
{
    fail();
    runTask(analytics().init({}));
    const QDateTime start = time->now();
    time->setWallClock(start.addDays(2));
    analytics().log(QStringLiteral("late"));
    Lifecycle::instance().setState(LifecycleState::Paused);
    time->setWallClock(start.addDays(2).addSecs(31 * 60));
    Lifecycle::instance().setState(LifecycleState::Resumed);
    settle();
    const auto records = analytics().queuedRecords();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].at("props").at("duration_sec").as_int64(), 86400);
}

TEST_F(AnalyticsTest, ThirtySecondSenderAndThePauseSend)
{
    runTask(analytics().init({}));
    settle();
    batches.clear();
    analytics().log(QStringLiteral("a"));
    time.advanceMs(29'000);
    settle();
    EXPECT_TRUE(batches.empty());
    time.advanceMs(1'000);
    settle();
    ASSERT_EQ(batches.size(), 1u);

    analytics().log(QStringLiteral("b"));
    Lifecycle::instance().setState(LifecycleState::Paused);
    settle();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].events, std::vector<std::string>{"b"});
}

TEST_F(AnalyticsTest, TheQueueIsWrittenWhenTheAppQuits)
{
    fail();
    runTask(analytics().init({}));
    settle();
    analytics().log(QStringLiteral("last"));
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit",
                                          Qt::DirectConnection));
    const QStringList stored =
        runTask(prefs->getStringList(QStringLiteral("analytics_queue_v1"))).value_or(QStringList());
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(stored.last().contains(QStringLiteral("\"last\"")));
}

TEST(AnalyticsNavObserver, PathsAreNormalised)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/activity/abc-1?from=home", "/activity/:id"},
        {"/eesh/review/att-9", "/eesh/review/:id"},
        {"/tournament/t1/live/3", "/tournament/:id/live/:idx"},
        {"/tournament/t1", "/tournament/:id"},
        {"/tournament/t1/bracket", "/tournament/t1/bracket"},
        {"/groups", "/groups"},
        {"/exam/e1/quiz/q2", "/exam/:id/quiz/:itemId"},
        {"/exam/e1/item/i2/activity/a3", "/exam/:id/item/:itemId/activity/:id"},
        {"/exam/e1", "/exam/:id"},
        {"/eesh/contest/c1/board", "/eesh/contest/:id/board"},
        {"/simulator/flame/extra", "/simulator/:id/extra"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(AnalyticsNavObserver::normalise(QString::fromLatin1(path)).toStdString(),
                  expected)
            << path;
}

TEST_F(AnalyticsTest, TheNavigationObserverLogsNamedRoutesOnly)
{
    fail();
    runTask(analytics().init({}));
    settle();
    const int before = analytics().queued();
    AnalyticsNavObserver observer;
    observer.didPush(QStringLiteral("/user/u7"));
    observer.didPop(QString());
    ASSERT_EQ(analytics().queued(), before + 1);
    EXPECT_EQ(analytics().queuedRecords().back().at("screen").as_string(), "/user/:id");
}
