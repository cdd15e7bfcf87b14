#pragma once
// The duel controller against the npm Socket.IO server on loopback, through the real socket
// service, with time on the fake clock. The server answers the app's requests as each test
// scripts them and records what it received.
#include "app/core/content/content_analytics.h"
#include "app/core/content/content_store.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/app_config.h"
#include "app/core/services/device_id.h"
#include "app/core/services/presence.h"
#include "app/core/services/session_events.h"
#include "app/core/services/socket_service.h"
#include "app/core/services/token_storage.h"
#include "app/state/duel/duel_providers.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/socketio/socketio_test_server.h"
#include "support/test_env.h"

#include <QTest>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {

namespace json = boost::json;

inline json::object obj(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size())).as_object();
}

// The signed-in user as the duel providers see it.
inline const platform::state::StateProvider<std::optional<QString>> testUserProvider(
    "testUser", [](platform::state::Ref&) { return std::optional<QString>(QStringLiteral("u1")); });

// Pack downloads started (each ends at once: the test store is closed).
inline int g_packFetches = 0;

class DuelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        env.emplace();
        prefs = env->prefs;
        secure = env->secure;
        AppConfig::setBackendBaseUrl(server.url().toString());
        runTask(service(tokenStorageProvider).save(QStringLiteral("tok-1")));
        g_packFetches = 0;
        packs.language = [] { return QStringLiteral("mn"); };
        setContentEventHook([](const QString& name, const json::object& params) {
            if (name == QLatin1String("subject_download") && params.at("subject") == "bio")
                ++g_packFetches;
        });
        duel();  // as at the app's start: the controller hears every duel message
    }

    void TearDown() override
    {
        container.reset();
        setContentEventHook(nullptr);
        env.reset();
        AppConfig::reset();
    }

    static SocketService& socket() { return service(socketServiceProvider); }

    void connectNow()
    {
        runTask(socket().connect());
        ASSERT_TRUE(QTest::qWaitFor([] { return socket().connected.value(); }, 5000));
    }

    platform::state::ProviderContainer& c()
    {
        if (!container) {
            container = std::make_unique<platform::state::ProviderContainer>(
                std::vector<platform::state::Override>{
                    duelUserIdProvider.overrideWith(
                        [](platform::state::Ref& ref) { return ref.watch(testUserProvider); }),
                    contentStoreProvider.overrideWithValue(&store),
                    subjectPackServiceProvider.overrideWithValue(&packs),
                });
        }
        return *container;
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    const DuelState& state() { return duel()->state(); }
    void signInAs(std::optional<QString> id) { c().setState(testUserProvider, std::move(id)); }

    // A round trip: everything sent before it has reached the server, and everything the
    // server sent before its answer has been handled here.
    void sync()
    {
        const auto answer = runTask(socket().emitAck(QStringLiteral("whoami"), {}), 5000);
        ASSERT_TRUE(answer.has_value());
    }
    // The server sends the event to this client.
    void say(std::string_view name, const json::object& payload)
    {
        json::object order{{"name", name}, {"payload", payload}};
        socket().emit(QStringLiteral("emit-me"), std::move(order));
        sync();
    }
    void say(std::string_view name, std::string_view payload) { say(name, obj(payload)); }
    // The next requests of `name` are answered with these acknowledgements in turn.
    void answerWith(std::string_view name, std::string_view answers)
    {
        json::object rules;
        rules[name] = json::parse(json::string_view(answers.data(), answers.size()));
        ASSERT_TRUE(runTask(socket().emitAck(QStringLiteral("script:acks"), std::move(rules))));
    }
    void releaseHeld()
    {
        ASSERT_TRUE(runTask(socket().emitAck(QStringLiteral("script:release"), {})));
    }
    // The payloads of `name` the server has received so far.
    std::vector<json::value> sent(std::string_view name)
    {
        sync();
        const auto answer = runTask(socket().emitAck(QStringLiteral("script:log"), {}), 5000);
        if (answer)
            for (const auto& e : answer->at("events").as_array())
                m_log.push_back(e.as_object());
        std::vector<json::value> out;
        for (const auto& e : m_log)
            if (e.at("name").as_string() == name)
                out.push_back(e.at("payload"));
        return out;
    }

    // A start message: mode, duel id and the play time relative to serverNow.
    static json::object startMessage(std::string_view mode, std::string_view duelId,
                                     qint64 startInMs, qint64 lengthMs = 60'000,
                                     std::string_view extra = "{}")
    {
        constexpr qint64 serverNow = 1'900'000'000'000;
        json::object m = obj(extra);
        m["mode"] = mode;
        m["duelId"] = duelId;
        m["serverNow"] = serverNow;
        m["startAt"] = serverNow + startInMs;
        m["endsAt"] = serverNow + startInMs + lengthMs;
        return m;
    }
    // A running quiz duel with two questions.
    void startQuiz(std::string_view duelId = "d1")
    {
        say("duel:start",
            startMessage(
                "quiz_blitz", duelId, -1000, 60'000,
                R"({"rounds":[{"q":"a","options":["x","y"]},{"q":"b","options":["x","y"]}]})"));
    }

    // Fresh services and stores for each test.
    std::optional<test_support::TestEnv> env;
    platform::time::FakeTime time;
    test_support::SocketIoTestServer server;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs;
    std::shared_ptr<platform::storage::FakeSecureStore> secure;
    ContentStore store{ContentStoreOptions{}};
    SubjectPackService packs{&store};
    std::unique_ptr<platform::state::ProviderContainer> container;

private:
    std::vector<json::object> m_log;
};

}  // namespace zirvel::test
