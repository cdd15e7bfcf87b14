// A signed-in learner opens the chats from home against the room relay: the class room with its
// cards at the small and the wide window, duel challenges taken either way with a second member,
// the room menu to the public room, the way back home by Escape and by the back button, a
// stranger's duel invitation reported from its card, and the direct chat with a friend.
#include "journeys/journey_app.h"

#include "platform/socketio/socket_io_client.h"
#include "support/socketio/socketio_test_server.h"

#include "platform/ui/motion/guarded_task.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Sends a duel invitation; `answer` becomes 1 when the relay takes it and -1 when it refuses.
QCoro::Task<void> ask(platform::socketio::SocketIoClient* peer, boost::json::object invitation,
                      std::shared_ptr<int> answer)
{
    const auto ack = co_await peer->emitWithAck(QStringLiteral("duel:invite"), invitation,
                                                std::chrono::seconds(5));
    *answer = ack && ack->is_object() && ack->as_object().at("ok").as_bool() ? 1 : -1;
}

TEST(JourneyChats, ClassRoomCardsChallengesBothWaysRoomMenuBackHomeAndAReportedInvitation)
{
    test_support::SocketIoTestServer relay;
    if (!test_support::SocketIoTestServer::nodeAvailable())
        GTEST_SKIP() << "node is missing";
    relay.setScript(QStringLiteral("room_relay.js"));
    ASSERT_TRUE(relay.start(0, {QStringLiteral("--sign-in")})) << relay.errorText().toStdString();
    JourneyApp app(tokenSignedInOptions(relay.url().toString(), QStringLiteral("bat")));
    // The relay answers in real time: the app's clock runs along the wall clock, so that the
    // sockets' own timers do not run out ahead of the relay on a loaded machine.
    WallClock clock(app);
    ASSERT_TRUE(app.firstRunToHome());
    // Signed in, the app asks once where the learner heard of it.
    if (clock.until([&] { return app.reachable("heard-from-skip"); }, 3000))
        app.click("heard-from-skip");
    ASSERT_TRUE(app.waitFor("home-tile/chats"));
    app.click("home-tile/chats");
    ASSERT_TRUE(app.waitFor("chats")) << app.visibleTexts().join(" | ").toStdString();
    // The class room is the first pick; its seeded cards are there.
    ASSERT_TRUE(clock.until([&] { return app.reachable("members-toggle"); }))
        << app.visibleTexts().join(" | ").toStdString();
    // The newest message, where the list starts, is Сараа's open challenge.
    EXPECT_TRUE(app.reachable("challenge-play-m5"));
    EXPECT_TRUE(app.reachable("room-composer"));
    EXPECT_TRUE(app.reachable("challenge-button"));

    for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
        app.resizeView(size);
        app.run(400);
        EXPECT_TRUE(app.shown("room-menu")) << size.width();
        EXPECT_TRUE(app.shown("chats-back")) << size.width();
    }

    // A challenge goes both ways with a second member of the class room: the app takes a card
    // of the other member and lands in the duel; the app throws one, the other member takes it,
    // and the root view opens the duel for its author.
    platform::socketio::SocketIoOptions peerOptions;
    peerOptions.url = relay.url();
    platform::socketio::SocketIoClient sara(peerOptions);
    sara.setAuth(boost::json::object{{"token", "sara"}});
    std::vector<std::pair<QString, boost::json::value>> heard;
    auto listening = sara.subscribe([&](const platform::socketio::SocketEvent& e) {
        heard.emplace_back(e.name, e.data());
    });
    sara.connect();
    ASSERT_TRUE(clock.until([&] { return sara.isConnected(); }));

    // Сараа's card, taken here.
    ASSERT_TRUE(app.waitFor("challenge-play-m5"));
    app.click("challenge-play-m5");
    ASSERT_TRUE(app.waitFor("duel-play")) << app.visibleTexts().join(" | ").toStdString();
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("duel-leave-confirm"));
    app.click("duel-leave-confirm");
    // The leaver reads the lost duel's result, then goes back to the room.
    ASSERT_TRUE(app.waitFor("duel-result-exit")) << app.visibleTexts().join(" | ").toStdString();
    app.click("duel-result-exit");
    ASSERT_TRUE(app.waitFor("chats"));
    EXPECT_TRUE(app.waitFor("challenge-taken-m5"));

    // The app's own card, taken by Сараа.
    ASSERT_TRUE(app.waitFor("challenge-button"));
    app.click("challenge-button");
    ASSERT_TRUE(app.waitFor("challenge-mode-quiz_blitz"));
    app.click("challenge-mode-quiz_blitz");
    QString card;
    ASSERT_TRUE(clock.until([&] {
        for (const auto& [name, data] : heard)
            if (name == QLatin1String("room:message") && data.as_object().contains("challenge"))
                card = QString::fromUtf8(data.at("id").as_string().c_str());
        return !card.isEmpty();
    })) << "the other member hears of the card";
    EXPECT_TRUE(app.waitFor(QStringLiteral("challenge-cancel-") + card));
    auto accepted = std::make_shared<bool>(false);
    boost::json::object payload;
    payload["messageId"] = card.toStdString();
    auto* peer = &sara;
    platform::ui::launch([peer, payload, accepted]() -> QCoro::Task<void> {
        const auto ack = co_await peer->emitWithAck(QStringLiteral("room:challenge_accept"), payload,
                                                    std::chrono::seconds(5));
        *accepted = ack && ack->is_object() && ack->as_object().at("ok").as_bool();
    });
    ASSERT_TRUE(clock.until([&] { return *accepted; }));
    ASSERT_TRUE(app.waitFor("duel-play")) << "the author is taken to the duel: "
                                          << app.visibleTexts().join(" | ").toStdString();
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("duel-leave-confirm"));
    app.click("duel-leave-confirm");
    ASSERT_TRUE(app.waitFor("duel-result-exit")) << app.visibleTexts().join(" | ").toStdString();
    app.click("duel-result-exit");
    ASSERT_TRUE(app.waitFor("chats"));

    // The room menu leads to the public room.
    app.click("room-menu");
    ASSERT_TRUE(app.waitFor("room-item-global"));
    app.click("room-item-global");
    EXPECT_TRUE(clock.until([&] { return !app.reachable("members-toggle"); }));

    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(app.waitFor("home"));
    app.click("home-tile/chats");
    ASSERT_TRUE(app.waitFor("chats-back"));
    app.click("chats-back");
    EXPECT_TRUE(app.waitFor("home"));

    // Sara, a stranger to the learner, sends a duel invitation; reporting from its card
    // declines it, which she hears, and opens the actions for her, whose report reaches the
    // server.
    const auto heardOf = [&](const char* name) {
        return std::count_if(heard.begin(), heard.end(),
                             [&](const auto& e) { return e.first == QString::fromUtf8(name); });
    };

    // The invitation is refused as OFFLINE until the app's own socket is up: ask again until
    // the relay takes it.
    auto invited = std::make_shared<int>(0);  // 0 waiting, 1 taken, -1 refused
    boost::json::object invitation;
    invitation["toUserId"] = "bat";
    invitation["mode"] = "quiz_blitz";
    const auto invite = [peer, invitation, invited] {
        *invited = 0;
        platform::ui::launch([peer, invitation, invited] { return ask(peer, invitation, invited); });
    };
    invite();
    ASSERT_TRUE(clock.until([&] {
        if (*invited < 0)
            invite();
        return *invited > 0;
    })) << "the learner is online at the relay";
    ASSERT_TRUE(app.waitFor("duel-invite")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("duel-invite-report")) << "a stranger's card offers the report";
    app.click("duel-invite-report");

    ASSERT_TRUE(app.waitFor("moderation-sheet")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.shown("duel-invite"));
    EXPECT_TRUE(clock.until([&] { return heardOf("duel:invite_result") == 1; }))
        << "the inviter hears the decline";
    EXPECT_TRUE(app.reachable("moderation-report"));
    EXPECT_TRUE(app.reachable("moderation-block"));
    EXPECT_FALSE(app.shown("moderation-remove")) << "the inviter is no friend";
    // The relay names its users after their tokens.
    EXPECT_TRUE(app.visibleTexts().join(" ").contains(QStringLiteral("Sara")))
        << app.visibleTexts().join(" | ").toStdString();

    app.click("moderation-report");
    ASSERT_TRUE(app.waitFor("report-send"));
    app.click("report-send");
    ASSERT_TRUE(clock.until([&] { return heardOf("relay:moderation") == 1; }));
    const auto report = std::find_if(heard.begin(), heard.end(), [](const auto& e) {
        return e.first == QLatin1String("relay:moderation");
    });
    EXPECT_EQ(report->second.at("path"), "/api/me/report");
    EXPECT_EQ(report->second.at("by"), "bat");
    EXPECT_EQ(report->second.at("body").at("userId"), "sara");
    EXPECT_EQ(report->second.at("body").at("reason"), "spam");
    EXPECT_FALSE(report->second.at("body").as_object().contains("messageId"));
    EXPECT_TRUE(clock.until([&] { return !app.shown("report-form"); }));
    // The report dialog fades out for a moment, taking presses meanwhile.
    EXPECT_TRUE(app.waitFor("home-tile/chats")) << "the learner stays where the card found them";

    // The direct chat with a friend, from the friends page: her messages, a text sent.
    ASSERT_TRUE(app.waitFor("home-tile/friends"));
    app.click("home-tile/friends");
    ASSERT_TRUE(app.waitFor("friend-chat-nara")) << app.visibleTexts().join(" | ").toStdString();
    app.click("friend-chat-nara");
    ASSERT_TRUE(app.waitFor("direct-chat"));
    EXPECT_TRUE(clock.until([&] {
        return app.visibleTexts().join(" ").contains(QString::fromUtf8("Маргааш хамт давтах уу?"));
    })) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.reachable("chat-challenge"));
    EXPECT_TRUE(app.reachable("chat-menu"));
    EXPECT_FALSE(app.shown("chat-reconnect-strip"));
    // The report's thank-you bar may still lie over the composer for a moment.
    ASSERT_TRUE(clock.until([&] { return app.reachable("chat-input"); }));
    ASSERT_TRUE(app.click("chat-input"));
    app.typeText(QStringLiteral("ok"));
    app.pressKey(Qt::Key_Return);
    EXPECT_TRUE(clock.until([&] { return app.visibleTexts().contains(QStringLiteral("ok")); }))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("chat-back");
    EXPECT_TRUE(app.waitFor("friends"));
}

}  // namespace
}  // namespace zirvel::journey
