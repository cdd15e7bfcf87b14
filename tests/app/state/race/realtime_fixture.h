#pragma once
// The scripted API and provider container of the state tests plus the npm Socket.IO server on
// loopback, with the app's realtime service connected to it as the signed-in user "u1".
#include "../state_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "support/socketio/socketio_test_server.h"

#include <QTest>

namespace zirvel::test {

class RealtimeTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        api.handler = [this](const ApiCall& call) { return reply(call); };
    }
    void TearDown() override
    {
        container.reset();
        AppConfig::reset();
        StateTest::TearDown();
    }

    // Answers every REST call; /api/me gives the signed-in user.
    virtual ApiReply reply(const ApiCall& call)
    {
        if (call.path == "/api/me")
            return ApiReply{200, userReply()};
        return ApiReply{404, "{}"};
    }

    void signIn()
    {
        storeToken();
        storeCachedUser();
        restored();
    }
    // Starts the server and connects the realtime service; false (test skipped) without node.
    bool connectLive()
    {
        if (!test_support::SocketIoTestServer::nodeAvailable())
            return false;
        EXPECT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        AppConfig::setBackendBaseUrl(server.url().toString());
        runTask(socket().connect());
        return QTest::qWaitFor([] { return socket().connected.value(); }, 5000);
    }
    // Drops the connection and opens a new one.
    void reconnect()
    {
        socket().disconnect();
        runTask(socket().connect());
        ASSERT_TRUE(QTest::qWaitFor([] { return socket().connected.value(); }, 5000));
    }

    static SocketService& socket() { return service(socketServiceProvider); }

    // The server acknowledges `event` with the answers in turn (the last repeats).
    void script(const char* event, const char* answers)
    {
        json::object order{{"event", event}, {"answers", parseJson(answers)}};
        // Acknowledged with `true`, which the service does not pass on.
        runTask(socket().emitAck(QStringLiteral("script"), order));
    }
    // The server sends the event to this client; it has arrived when this returns.
    void push(const char* name, const std::string& payload)
    {
        socket().emit(QStringLiteral("emit-me"),
                      json::object{{"name", name}, {"payload", parseJson(payload)}});
        roundTrip();
    }
    // Waits for an answer of the server: everything it sent before has arrived.
    void roundTrip() { ASSERT_TRUE(runTask(socket().emitAck(QStringLiteral("whoami"), {}))); }
    // The client's events the server received, as {event, args}, optionally of one name.
    std::vector<json::value> received(const char* name = nullptr)
    {
        auto task = socket().socketForTest()->emitArgsWithAck(QStringLiteral("received"), {},
                                                              std::chrono::milliseconds(4000));
        const auto answer = runTask(std::move(task));
        std::vector<json::value> out;
        if (!answer || answer->empty() || !answer->front().is_array())
            return out;
        for (const json::value& item : answer->front().as_array()) {
            const auto& o = item.as_object();
            if (!name || o.at("event").as_string() == name)
                out.push_back(o.at("args").as_array().empty() ? json::value()
                                                              : o.at("args").as_array().front());
        }
        return out;
    }
    // Hands an event to the listeners without a server.
    static void deliver(const char* name, const std::string& data)
    {
        socket().deliverForTest(SocketEvent{QString::fromUtf8(name), parseJson(data).as_object()});
    }
    // Runs the event loop so that requests sent with the fake clock standing can finish.
    void advance(qint64 ms)
    {
        time.advanceMs(ms);
        settle(30);
    }

    test_support::SocketIoTestServer server;
};

}  // namespace zirvel::test
