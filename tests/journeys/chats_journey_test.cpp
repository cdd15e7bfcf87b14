// A signed-in learner opens the chats from home against the room relay: the class room with its
// cards, the room menu to the public room, a message that comes back from the server, and the
// way back home by Escape and by the back button, at the small and the wide window.
#include "journeys/journey_app.h"

#include "platform/storage/secure_store.h"
#include "support/run_task.h"
#include "support/socketio/socketio_test_server.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

TEST(JourneyChats, ClassRoomCardsRoomMenuAndBackHome)
{
    test_support::SocketIoTestServer relay;
    if (!test_support::SocketIoTestServer::nodeAvailable())
        GTEST_SKIP() << "node is missing";
    relay.setScript(QStringLiteral("room_relay.js"));
    ASSERT_TRUE(relay.start(0, {QStringLiteral("--sign-in")})) << relay.errorText().toStdString();
    JourneyOptions options;
    options.backend = relay.url().toString();
    options.seed = [] {
        zirvel::test::runTask(platform::storage::secureStore().write("auth_token", "bat"), 2000);
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    // Signed in, the app asks once where the learner heard of it.
    if (app.runUntil([&] { return app.reachable("heard-from-skip"); }, 3000))
        app.click("heard-from-skip");
    ASSERT_TRUE(app.waitFor("home-tile/chats"));
    app.click("home-tile/chats");
    ASSERT_TRUE(app.waitFor("chats")) << app.visibleTexts().join(" | ").toStdString();
    // The class room is the first pick; its seeded cards are there.
    ASSERT_TRUE(app.runUntil([&] { return app.reachable("members-toggle"); }))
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

    // The room menu leads to the public room.
    app.click("room-menu");
    ASSERT_TRUE(app.waitFor("room-item-global"));
    app.click("room-item-global");
    EXPECT_TRUE(app.runUntil([&] { return !app.reachable("members-toggle"); }));

    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(app.waitFor("home"));
    app.click("home-tile/chats");
    ASSERT_TRUE(app.waitFor("chats-back"));
    app.click("chats-back");
    EXPECT_TRUE(app.waitFor("home"));
}

}  // namespace
}  // namespace zirvel::journey
