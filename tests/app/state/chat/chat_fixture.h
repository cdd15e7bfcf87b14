#pragma once
// The chat controllers against the npm Socket.IO server on loopback and the scripted API, with
// a signed-in user "u1", recording hooks in place of the rooms, duel and assistant-summary
// controllers, and analytics that keep what they log.
#include "../state_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/analytics.h"
#include "app/core/services/app_config.h"
#include "app/core/services/device_id.h"
#include "app/core/services/presence.h"
#include "app/core/services/session_events.h"
#include "app/core/services/socket_service.h"
#include "app/state/chat/chat_hooks.h"
#include "platform/socketio/socket_io_client.h"
#include "support/outside_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <QTest>
#include <boost/json/array.hpp>

namespace zirvel::test {

class ChatTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        AppConfig::setBackendBaseUrl(server.url().toString());
        AuthSession::set(QStringLiteral("u1"));
        runTask(service(analyticsProvider).init({}));
        installHooks();
        overrides.push_back(chatHooksProvider.overrideWithValue(hooks));
    }
    void TearDown() override
    {
        StateTest::TearDown();
        AppConfig::reset();
    }

    static SocketService& socket() { return service(socketServiceProvider); }

    void connect()
    {
        storeToken();
        runTask(socket().connect());
        ASSERT_TRUE(waitUntil([] { return socket().connected.value(); }, 5000));
    }

    // Each `event` the client sends takes the next of `answers` (the last repeats).
    void script(const char* event, std::string_view answers, int delayMs = 0)
    {
        json::object order;
        order["event"] = event;
        order["answers"] = parseJson(answers);
        order["delayMs"] = delayMs;
        runTask(socket().emitAck(QStringLiteral("script"), std::move(order)), 5000);
    }
    // Has the server send an event to this client.
    void push(const char* name, std::string_view payload)
    {
        json::object order;
        order["name"] = name;
        order["payload"] = parseJson(payload);
        socket().emit(QStringLiteral("emit-me"), std::move(order));
    }
    // The first argument of every `event` the server received, in order.
    std::vector<json::value> sent(std::string_view event)
    {
        const auto log = runTask(socket().socketForTest()->emitArgsWithAck(
                                     QStringLiteral("received"), {}, std::chrono::seconds(5)),
                                 5000);
        std::vector<json::value> out;
        if (log && !log->empty())
            for (const json::value& entry : log->at(0).as_array())
                if (entry.at("event").as_string() == event) {
                    const json::array& args = entry.at("args").as_array();
                    out.push_back(args.empty() ? json::value() : args.at(0));
                }
        return out;
    }

    // The properties of every logged analytics event with that name.
    std::vector<json::object> logged(std::string_view name) const
    {
        std::vector<json::object> out;
        for (const auto& record : service(analyticsProvider).queuedRecords())
            if (record.at("event").as_string() == name) {
                const auto* props = record.if_contains("props");
                out.push_back(props ? props->as_object() : json::object());
            }
        return out;
    }

    void installHooks()
    {
        hooks.setActiveRoom = [this](std::optional<QString> room) {
            activeRoom = room;
            hookCalls.push_back(QStringLiteral("active ") + room.value_or(QStringLiteral("-")));
        };
        hooks.activeRoom = [this] { return activeRoom; };
        hooks.clearRoomUnread = [this](const QString& room) {
            hookCalls.push_back(QStringLiteral("clear ") + room);
        };
        hooks.setRoomMute = [this](const ChatMute& mute) { mutes.push_back(mute); };
        hooks.setOpenChallenge = [this](const QString& id) {
            hookCalls.push_back(QStringLiteral("open ") + id);
        };
        hooks.challengeClosed = [this](const QString& id) {
            hookCalls.push_back(QStringLiteral("closed ") + id);
        };
        hooks.duelAssetsReady = [this](DuelMode mode, const QString& subject) {
            return !(mode == DuelMode::puzzle && subject != QLatin1String("chem")
                     && puzzlePicturesMissing);
        };
        hooks.fetchDuelAssets = [this](const QString& subject) {
            hookCalls.push_back(QStringLiteral("fetch ") + subject);
        };
        hooks.acceptChallenge = [this](QString id, DuelMode mode, QString subject) {
            hookCalls.push_back(QStringLiteral("accept ") + id + u' ' + mode.wire() + u' '
                                + subject);
            return answerWith(acceptAnswer);
        };
        hooks.assistantScreenOpen = [this](bool open) { assistantOpen = open; };
    }

    static QCoro::Task<AckResult> answerWith(AckResult answer) { co_return answer; }

    test_support::SocketIoTestServer server;
    ChatHooks hooks;
    std::optional<QString> activeRoom;
    std::vector<QString> hookCalls;
    std::vector<ChatMute> mutes;
    bool puzzlePicturesMissing = false;
    AckResult acceptAnswer;
    std::optional<bool> assistantOpen;
};

}  // namespace zirvel::test
