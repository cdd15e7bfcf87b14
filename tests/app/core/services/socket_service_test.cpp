// The realtime service against the npm Socket.IO server on loopback, with time on the fake clock.
#include "app/core/l10n/app_locale.h"
#include "app/core/services/app_config.h"
#include "app/core/services/device_id.h"
#include "app/core/services/presence.h"
#include "app/core/services/session_events.h"
#include "app/core/services/socket_service.h"
#include "app/core/services/token_storage.h"
#include "platform/app/lifecycle.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/fake_time.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/socketio/socketio_test_server.h"
#include "support/test_env.h"

#include <QTest>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;
using platform::app::Lifecycle;
using platform::app::LifecycleState;
using test::runTask;
using test_support::SocketIoTestServer;

json::object obj(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size())).as_object();
}

class SocketServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(SocketIoTestServer::nodeAvailable(), "node");
        ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        env.emplace();
        prefs = env->prefs;
        secure = env->secure;
        AppConfig::setBackendBaseUrl(server.url().toString());
        m_transitions =
            socket().connected.listen([this](const bool& v) { transitions.push_back(v); });
    }

    void TearDown() override
    {
        m_transitions.close();
        env.reset();
        Lifecycle::instance().setState(LifecycleState::Resumed);
        AppConfig::reset();
    }

    static SocketService& socket() { return service(socketServiceProvider); }

    void signIn(const QString& token = QStringLiteral("tok-1"))
    {
        runTask(service(tokenStorageProvider).save(token));
    }
    bool waitConnected(bool value = true, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return socket().connected.value() == value; }, ms);
    }
    void connectNow()
    {
        signIn();
        runTask(socket().connect());
        ASSERT_TRUE(waitConnected());
    }
    json::object whoami()
    {
        const auto answer = runTask(socket().emitAck(QStringLiteral("whoami"), {}), 5000);
        EXPECT_TRUE(answer);
        return answer ? *answer : json::object{};
    }
    // A request the server never answers, with `silentMs` of silence before it is sent.
    std::optional<json::object> unansweredAfter(qint64 silentMs)
    {
        time.advanceMs(silentMs);
        auto task = socket().emitAck(QStringLiteral("never-ack"), {});
        QTest::qWait(20);
        time.advanceMs(SocketService::ackLimit.count());
        return runTask(std::move(task), 2000);
    }

    // Fresh services and stores for each test.
    std::optional<test_support::TestEnv> env;
    platform::time::FakeTime time;
    SocketIoTestServer server;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs;
    std::shared_ptr<platform::storage::FakeSecureStore> secure;
    std::vector<bool> transitions;

private:
    platform::state::Subscription m_transitions;
};

TEST_F(SocketServiceTest, HandshakeCarriesTheSessionAndOnlyListedEventsArrive)
{
    connectNow();
    const json::object me = whoami();
    const json::object& auth = me.at("auth").as_object();
    EXPECT_EQ(auth.at("token"), "tok-1");
    const QString deviceId = runTask(DeviceId::get());
    EXPECT_EQ(auth.at("deviceId"), json::value(deviceId.toStdString()));
    EXPECT_EQ(auth.at("locale"), "mn");
    EXPECT_EQ(auth.at("duelSubjects"), json::parse(R"(["chem","bio"])"));
    EXPECT_EQ(auth.size(), 4u);
    EXPECT_EQ(SocketService::republishedEvents().size(), 78);

    std::vector<SocketEvent> all, chatA, chatB;
    auto subAll = socket().listen([&](const SocketEvent& e) { all.push_back(e); });
    auto subA = socket().on("chat:message", [&](const SocketEvent& e) { chatA.push_back(e); });
    auto subB = socket().on("chat:message", [&](const SocketEvent& e) { chatB.push_back(e); });
    for (const char* order :
         {R"({"name":"not:listed","payload":{"a":1}})",
          R"({"name":"chat:message","payload":{"text":"hi"}})",
          R"({"name":"room:mute","payload":"text"})", R"({"name":"tour:patch","payload":[1]})"})
        socket().emit(QStringLiteral("emit-me"), obj(order));
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.size() >= 3; }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "chat:message");
    EXPECT_EQ(all[0].data, obj(R"({"text":"hi"})"));
    EXPECT_EQ(all[1].name, "room:mute");
    EXPECT_TRUE(all[1].data.empty());
    EXPECT_TRUE(all[2].data.empty());
    EXPECT_EQ(chatA.size(), 1u);
    EXPECT_EQ(chatB.size(), 1u);

    subA.close();
    socket().emit(QStringLiteral("emit-me"), obj(R"({"name":"chat:message","payload":{}})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatB.size() == 2; }, 5000));
    EXPECT_EQ(chatA.size(), 1u);
}

TEST_F(SocketServiceTest, AcknowledgementsPassObjectsOnly)
{
    EXPECT_EQ(runTask(socket().emitAck(QStringLiteral("whoami"), {}), 100), std::nullopt);
    connectNow();
    EXPECT_EQ(runTask(socket().emitAck(QStringLiteral("answer-with"),
                                       obj(R"({"answer":{"ok":false,"code":"MUTED"}})"))),
              obj(R"({"ok":false,"code":"MUTED"})"));
    EXPECT_EQ(runTask(socket().emitAck(QStringLiteral("answer-with"), obj(R"({"answer":5})"))),
              std::nullopt);

    server.kill();
    ASSERT_TRUE(waitConnected(false));
    // Not connected: none at once, nothing sent.
    auto task = socket().emitAck(QStringLiteral("whoami"), {});
    EXPECT_TRUE(task.isReady());
    EXPECT_EQ(runTask(std::move(task)), std::nullopt);
}

TEST_F(SocketServiceTest, AnUnansweredRequestRecyclesOnlyASilentConnection)
{
    connectNow();
    const json::value firstSid = whoami().at("sid");
    transitions.clear();

    EXPECT_EQ(unansweredAfter(10000), std::nullopt);
    QTest::qWait(50);
    EXPECT_TRUE(transitions.empty());

    bool duel = true;
    const auto match = socket().addMatchActive([&] { return duel; });
    EXPECT_EQ(unansweredAfter(31000), std::nullopt);
    QTest::qWait(50);
    EXPECT_TRUE(transitions.empty());

    duel = false;
    EXPECT_EQ(unansweredAfter(31000), std::nullopt);
    EXPECT_EQ(transitions, std::vector<bool>{false});
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(transitions, (std::vector<bool>{false, true}));
    EXPECT_NE(whoami().at("sid"), firstSid);
}

TEST_F(SocketServiceTest, BackgroundDropAndResume)
{
    connectNow();
    Presence::set(QStringLiteral("a1"), QStringLiteral("activity"));

    // Back within 10 s: the connection stays.
    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(9000);
    Lifecycle::instance().setState(LifecycleState::Resumed);
    time.advanceMs(5000);
    EXPECT_TRUE(socket().connected.value());
    EXPECT_EQ(json::serialize(whoami().at("presence")),
              R"([{"screen":{"type":"activity","id":"a1"}},{"screen":null},)"
              R"({"screen":{"type":"activity","id":"a1"}}])");

    // While any registered match runs the timer does not even start.
    const auto idle = socket().addMatchActive([] { return false; });
    auto race = socket().addMatchActive([] { return true; });
    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(11000);
    EXPECT_TRUE(socket().connected.value());
    Lifecycle::instance().setState(LifecycleState::Resumed);
    race.close();

    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(10000);
    EXPECT_FALSE(socket().connected.value());
    EXPECT_TRUE(socket().hasSocket());
    // A dropped connection waits for the app to come back.
    time.advanceMs(60000);
    QTest::qWait(100);
    EXPECT_FALSE(socket().connected.value());

    Lifecycle::instance().setState(LifecycleState::Resumed);
    ASSERT_TRUE(waitConnected());
    const json::array presence = whoami().at("presence").as_array();
    ASSERT_FALSE(presence.empty());
    for (const json::value& report : presence)
        EXPECT_EQ(report, json::parse(R"({"screen":{"type":"activity","id":"a1"}})"));
}

TEST_F(SocketServiceTest, ALanguageChangeReconnectsUnlessARaceIsOn)
{
    connectNow();
    runTask(service(appLocaleProvider).set(QStringLiteral("en")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return transitions.size() >= 2 && socket().connected.value(); }, 5000));
    const json::object me = whoami();
    EXPECT_EQ(me.at("auth").at("locale"), "en");

    const auto race = socket().addMatchActive([] { return true; });
    runTask(service(appLocaleProvider).set(QStringLiteral("ru")));
    QTest::qWait(100);
    const json::object after = whoami();
    EXPECT_EQ(after.at("auth").at("locale"), "en");
    EXPECT_EQ(after.at("sid"), me.at("sid"));
}

TEST_F(SocketServiceTest, DeviceMismatchEndsTheSession)
{
    signIn(QStringLiteral("refuse:DEVICE_MISMATCH"));
    runTask(service(tokenStorageProvider).saveUser(QStringLiteral(R"({"_id":"u1"})")));
    runTask(socket().connect());
    ASSERT_TRUE(socket().hasSocket());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return service(sessionEventsProvider).forcedLogouts.value() == 1; }, 5000));
    EXPECT_EQ(service(sessionEventsProvider).lastReason, ForcedLogoutReason::deviceMismatch);
    EXPECT_FALSE(socket().hasSocket());
    EXPECT_FALSE(socket().connected.value());
    // Only the device id stays in the store.
    ASSERT_TRUE(QTest::qWaitFor([&] { return secure->values().size() == 1; }, 2000));
    EXPECT_EQ(runTask(service(tokenStorageProvider).read()), std::nullopt);
    EXPECT_EQ(runTask(service(tokenStorageProvider).readUser()), std::nullopt);
}

TEST_F(SocketServiceTest, OtherRefusalsKeepTheSession)
{
    signIn(QStringLiteral("refuse:NOT_ALLOWED"));
    runTask(socket().connect());
    QTest::qWait(300);
    EXPECT_TRUE(socket().hasSocket());
    EXPECT_EQ(service(sessionEventsProvider).forcedLogouts.value(), 0);
    EXPECT_EQ(runTask(service(tokenStorageProvider).read()), "refuse:NOT_ALLOWED");
}

TEST_F(SocketServiceTest, EnsureConnected)
{
    // No token: false at once, and no socket.
    EXPECT_FALSE(runTask(socket().ensureConnected(), 1000));
    EXPECT_FALSE(socket().hasSocket());

    signIn();
    EXPECT_TRUE(runTask(socket().ensureConnected(), 5000));

    // Dropped in the background: brought back.
    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(10000);
    ASSERT_FALSE(socket().connected.value());
    EXPECT_TRUE(runTask(socket().ensureConnected(), 5000));

    // An unreachable server: false when the 6 s are up.
    server.kill();
    ASSERT_TRUE(waitConnected(false));
    auto task = socket().ensureConnected();
    QTest::qWait(50);
    EXPECT_FALSE(task.isReady());
    time.advanceMs(5900);
    QTest::qWait(20);
    EXPECT_FALSE(task.isReady());
    time.advanceMs(100);
    EXPECT_FALSE(runTask(std::move(task), 1000));
}

TEST_F(SocketServiceTest, DisconnectForgetsTheSocketAndDropsEmits)
{
    connectNow();
    socket().disconnect();
    EXPECT_FALSE(socket().hasSocket());
    EXPECT_FALSE(socket().connected.value());
    socket().emit(QStringLiteral("echo"), {});  // nothing to hand it to
    Presence::set(QStringLiteral("s1"), QStringLiteral("simulator"), QStringLiteral("Gas"));
    EXPECT_EQ(json::serialize(*Presence::current()),
              R"({"type":"simulator","id":"s1","title":"Gas"})");
    Presence::clear();
    EXPECT_EQ(Presence::current(), obj(R"({"type":"home"})"));
    runTask(socket().connect());
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(json::serialize(whoami().at("presence")), R"([{"screen":{"type":"home"}}])");
}

}  // namespace
}  // namespace zirvel
