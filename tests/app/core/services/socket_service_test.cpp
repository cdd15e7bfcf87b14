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
        m_previousPrefs = platform::storage::setPreferences(prefs);
        m_previousSecure = platform::storage::setSecureStore(secure);
        TokenStorage::instance().resetForTest();
        DeviceId::instance().resetForTest();
        SessionEvents::resetForTest();
        Presence::resetForTest();
        AppLocale::instance().resetForTest();
        SocketService::resetForTest();
        AppConfig::setBackendBaseUrl(server.url().toString());
        m_transitions =
            service().connected.listen([this](const bool& v) { transitions.push_back(v); });
    }

    void TearDown() override
    {
        m_transitions.close();
        SocketService::resetForTest();
        Presence::resetForTest();
        Lifecycle::instance().setState(LifecycleState::Resumed);
        AppLocale::instance().resetForTest();
        AppConfig::reset();
        TokenStorage::instance().resetForTest();
        DeviceId::instance().resetForTest();
        SessionEvents::resetForTest();
        if (m_previousSecure) {
            platform::storage::setPreferences(m_previousPrefs);
            platform::storage::setSecureStore(m_previousSecure);
        }
    }

    static SocketService& service() { return SocketService::instance(); }

    void signIn(const QString& token = QStringLiteral("tok-1"))
    {
        runTask(TokenStorage::instance().save(token));
    }
    bool waitConnected(bool value = true, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return service().connected.value() == value; }, ms);
    }
    void connectNow()
    {
        signIn();
        runTask(service().connect());
        ASSERT_TRUE(waitConnected());
    }
    json::object whoami()
    {
        const auto answer = runTask(service().emitAck(QStringLiteral("whoami"), {}), 5000);
        EXPECT_TRUE(answer);
        return answer ? *answer : json::object{};
    }
    // A request the server never answers, with `silentMs` of silence before it is sent.
    std::optional<json::object> unansweredAfter(qint64 silentMs)
    {
        time.advanceMs(silentMs);
        auto task = service().emitAck(QStringLiteral("never-ack"), {});
        QTest::qWait(20);
        time.advanceMs(SocketService::ackLimit.count());
        return runTask(std::move(task), 2000);
    }

    platform::time::FakeTime time;
    SocketIoTestServer server;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    std::shared_ptr<platform::storage::FakeSecureStore> secure =
        std::make_shared<platform::storage::FakeSecureStore>();
    std::vector<bool> transitions;

private:
    platform::state::Subscription m_transitions;
    std::shared_ptr<platform::storage::Preferences> m_previousPrefs;
    std::shared_ptr<platform::storage::SecureStore> m_previousSecure;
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
    auto subAll = service().listen([&](const SocketEvent& e) { all.push_back(e); });
    auto subA = service().on("chat:message", [&](const SocketEvent& e) { chatA.push_back(e); });
    auto subB = service().on("chat:message", [&](const SocketEvent& e) { chatB.push_back(e); });
    for (const char* order :
         {R"({"name":"not:listed","payload":{"a":1}})",
          R"({"name":"chat:message","payload":{"text":"hi"}})",
          R"({"name":"room:mute","payload":"text"})", R"({"name":"tour:patch","payload":[1]})"})
        service().emit(QStringLiteral("emit-me"), obj(order));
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
    service().emit(QStringLiteral("emit-me"), obj(R"({"name":"chat:message","payload":{}})"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatB.size() == 2; }, 5000));
    EXPECT_EQ(chatA.size(), 1u);
}

TEST_F(SocketServiceTest, AcknowledgementsPassObjectsOnly)
{
    EXPECT_EQ(runTask(service().emitAck(QStringLiteral("whoami"), {}), 100), std::nullopt);
    connectNow();
    EXPECT_EQ(runTask(service().emitAck(QStringLiteral("answer-with"),
                                        obj(R"({"answer":{"ok":false,"code":"MUTED"}})"))),
              obj(R"({"ok":false,"code":"MUTED"})"));
    EXPECT_EQ(runTask(service().emitAck(QStringLiteral("answer-with"), obj(R"({"answer":5})"))),
              std::nullopt);

    server.kill();
    ASSERT_TRUE(waitConnected(false));
    // Not connected: none at once, nothing sent.
    auto task = service().emitAck(QStringLiteral("whoami"), {});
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
    service().duelActive = [&] { return duel; };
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
    EXPECT_TRUE(service().connected.value());
    EXPECT_EQ(json::serialize(whoami().at("presence")),
              R"([{"screen":{"type":"activity","id":"a1"}},{"screen":null},)"
              R"({"screen":{"type":"activity","id":"a1"}}])");

    // During a duel the timer does not even start.
    service().raceActive = [] { return true; };
    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(11000);
    EXPECT_TRUE(service().connected.value());
    Lifecycle::instance().setState(LifecycleState::Resumed);
    service().raceActive = nullptr;

    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(10000);
    EXPECT_FALSE(service().connected.value());
    EXPECT_TRUE(service().hasSocket());
    // A dropped connection waits for the app to come back.
    time.advanceMs(60000);
    QTest::qWait(100);
    EXPECT_FALSE(service().connected.value());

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
    runTask(AppLocale::instance().set(QStringLiteral("en")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return transitions.size() >= 2 && service().connected.value(); }, 5000));
    const json::object me = whoami();
    EXPECT_EQ(me.at("auth").at("locale"), "en");

    service().raceActive = [] { return true; };
    runTask(AppLocale::instance().set(QStringLiteral("ru")));
    QTest::qWait(100);
    const json::object after = whoami();
    EXPECT_EQ(after.at("auth").at("locale"), "en");
    EXPECT_EQ(after.at("sid"), me.at("sid"));
}

TEST_F(SocketServiceTest, DeviceMismatchEndsTheSession)
{
    signIn(QStringLiteral("refuse:DEVICE_MISMATCH"));
    runTask(TokenStorage::instance().saveUser(QStringLiteral(R"({"_id":"u1"})")));
    runTask(service().connect());
    ASSERT_TRUE(service().hasSocket());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return SessionEvents::instance().forcedLogouts.value() == 1; }, 5000));
    EXPECT_EQ(SessionEvents::instance().lastReason, ForcedLogoutReason::deviceMismatch);
    EXPECT_FALSE(service().hasSocket());
    EXPECT_FALSE(service().connected.value());
    // Only the device id stays in the store.
    ASSERT_TRUE(QTest::qWaitFor([&] { return secure->values().size() == 1; }, 2000));
    EXPECT_EQ(runTask(TokenStorage::instance().read()), std::nullopt);
    EXPECT_EQ(runTask(TokenStorage::instance().readUser()), std::nullopt);
}

TEST_F(SocketServiceTest, OtherRefusalsKeepTheSession)
{
    signIn(QStringLiteral("refuse:NOT_ALLOWED"));
    runTask(service().connect());
    QTest::qWait(300);
    EXPECT_TRUE(service().hasSocket());
    EXPECT_EQ(SessionEvents::instance().forcedLogouts.value(), 0);
    EXPECT_EQ(runTask(TokenStorage::instance().read()), "refuse:NOT_ALLOWED");
}

TEST_F(SocketServiceTest, EnsureConnected)
{
    // No token: false at once, and no socket.
    EXPECT_FALSE(runTask(service().ensureConnected(), 1000));
    EXPECT_FALSE(service().hasSocket());

    signIn();
    EXPECT_TRUE(runTask(service().ensureConnected(), 5000));

    // Dropped in the background: brought back.
    Lifecycle::instance().setState(LifecycleState::Paused);
    time.advanceMs(10000);
    ASSERT_FALSE(service().connected.value());
    EXPECT_TRUE(runTask(service().ensureConnected(), 5000));

    // An unreachable server: false when the 6 s are up.
    server.kill();
    ASSERT_TRUE(waitConnected(false));
    auto task = service().ensureConnected();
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
    service().disconnect();
    EXPECT_FALSE(service().hasSocket());
    EXPECT_FALSE(service().connected.value());
    service().emit(QStringLiteral("echo"), {});  // nothing to hand it to
    Presence::set(QStringLiteral("s1"), QStringLiteral("simulator"), QStringLiteral("Gas"));
    EXPECT_EQ(json::serialize(*Presence::current()),
              R"({"type":"simulator","id":"s1","title":"Gas"})");
    Presence::clear();
    EXPECT_EQ(Presence::current(), obj(R"({"type":"home"})"));
    runTask(service().connect());
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(json::serialize(whoami().at("presence")), R"([{"screen":{"type":"home"}}])");
}

}  // namespace
}  // namespace zirvel
