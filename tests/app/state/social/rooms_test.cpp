// The chat rooms list: loading per signed-in user, unread counts from room messages, mutes, the
// derived badges, and online counts asked over the real socket.
#include "social_fixture.h"

#include "app/core/services/app_config.h"
#include "app/state/social/rooms_controller.h"
#include "support/outside_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <QTest>

namespace zirvel::test {
namespace {

using platform::state::AsyncValue;

const char* kRooms = R"({"isTeacher":false,"rooms":[
  {"room":"c1","kind":"class","name":"7a","unread":2},
  {"room":"t1","kind":"teachers","name":"Staff","unread":1},
  {"room":"g","kind":"global","name":"All","unread":0},
  {"room":"l","kind":"local","name":"City","unread":0,"restricted":true}]})";

class RoomsTest : public SocialStateTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/rooms")
            return roomsReply;
        return ApiReply{404, "{}"};
    }
    void TearDown() override
    {
        SocialStateTest::TearDown();
        AppConfig::reset();
    }

    void signedIn()
    {
        SocialStateTest::signedIn();
        ASSERT_TRUE(waitUntil([&] { return rooms().kind() == platform::state::AsyncKind::Data; }));
    }
    AsyncValue<RoomsSnapshot> rooms() { return c().read(roomsProvider); }
    std::shared_ptr<RoomsController> ctl() { return c().notifier(roomsProvider); }
    RoomInfo room(const QString& id)
    {
        const AsyncValue<RoomsSnapshot> now = rooms();
        for (const RoomInfo& r : now.requireValue().rooms)
            if (r.room == id)
                return r;
        ADD_FAILURE() << "no room " << id.toStdString();
        return {};
    }

    ApiReply roomsReply{200, kRooms};
};

TEST_F(RoomsTest, SignedOutShowsEmptyListWithoutRequest)
{
    signedIn();
    EXPECT_EQ(rooms().requireValue().rooms.size(), 4u);
    EXPECT_EQ(calls("/api/me/rooms"), 1);

    runTask(controller()->logout());
    EXPECT_TRUE(rooms().requireValue().rooms.empty());
    EXPECT_EQ(calls("/api/me/rooms"), 1);
    EXPECT_EQ(c().read(classRoomsUnreadProvider), 0);
}

TEST_F(RoomsTest, RoomMessagesCountOnlyForOthersInListedInactiveRooms)
{
    signedIn();
    EXPECT_EQ(room("g").unread, 0);
    EXPECT_EQ(c().read(classRoomsUnreadProvider), 3);
    EXPECT_FALSE(c().read(publicRoomsUnreadProvider));

    ctl()->setActive(QStringLiteral("c1"));
    EXPECT_EQ(room("c1").unread, 0);
    event("room:message", R"({"room":"c1","fromUserId":"x"})");  // active room
    event("room:message", R"({"room":"g","fromUserId":"u1"})");  // own message
    event("room:message", R"({"room":"nope","fromUserId":"x"})");
    event("room:message", R"({"fromUserId":"x"})");
    EXPECT_EQ(room("c1").unread, 0);
    EXPECT_EQ(room("g").unread, 0);
    EXPECT_FALSE(c().read(publicRoomsUnreadProvider));

    // A restricted public room does not light the public badge; an open one does.
    event("room:message", R"({"room":"l","fromUserId":"x"})");
    EXPECT_EQ(room("l").unread, 1);
    EXPECT_FALSE(c().read(publicRoomsUnreadProvider));
    event("room:message", R"({"room":"g","fromUserId":"x"})");
    event("room:message", R"({"room":"g","fromUserId":"x"})");
    EXPECT_EQ(room("g").unread, 2);
    EXPECT_TRUE(c().read(publicRoomsUnreadProvider));

    ctl()->setActive(std::nullopt);
    event("room:message", R"({"room":"c1","fromUserId":"x"})");
    EXPECT_EQ(c().read(classRoomsUnreadProvider), 2);
    ctl()->clearUnread(QStringLiteral("g"));
    EXPECT_EQ(room("g").unread, 0);
}

TEST_F(RoomsTest, MuteNeedsAUsableTime)
{
    signedIn();
    EXPECT_FALSE(rooms().requireValue().mute);
    event("room:mute", R"({"until":"2030-01-02T03:04:05Z","by":"admin"})");
    ASSERT_TRUE(rooms().requireValue().mute);
    EXPECT_TRUE(rooms().requireValue().mute->byAdmin);
    event("room:mute", R"({"reason":"PROFANITY"})");
    ASSERT_TRUE(rooms().requireValue().mute);
    EXPECT_EQ(rooms().requireValue().mute->until.toUTC().date(), QDate(2030, 1, 2));
    event("room:mute", R"({"muteUntil":1893456000000})");
    EXPECT_FALSE(rooms().requireValue().mute->byAdmin);
}

TEST_F(RoomsTest, FirstFailureShowsAndFailedReloadKeepsList)
{
    roomsReply = ApiReply{500, "{}"};
    storeToken();
    storeCachedUser();
    restored();
    ASSERT_TRUE(waitUntil([&] { return rooms().hasError(); }));
    // Without a list, messages count nowhere.
    event("room:message", R"({"room":"g","fromUserId":"x"})");

    roomsReply = ApiReply{200, kRooms};
    runTask(ctl()->load());
    EXPECT_EQ(rooms().kind(), platform::state::AsyncKind::Data);
    EXPECT_EQ(room("g").unread, 0);
    roomsReply = ApiReply{500, "{}"};
    runTask(ctl()->load());
    EXPECT_EQ(rooms().kind(), platform::state::AsyncKind::Data);
    EXPECT_EQ(rooms().requireValue().rooms.size(), 4u);
}

TEST_F(RoomsTest, ReplyForPreviousUserIsDropped)
{
    signedIn();
    bool first = true;
    api.handler = [&](const ApiCall& call) {
        if (call.path == "/api/me/rooms" && first) {
            first = false;
            settle(200);  // lands after the switch
            return ApiReply{200, R"({"rooms":[{"room":"old"}]})"};
        }
        return ApiReply{200, R"({"rooms":[{"room":"new"}]})"};
    };
    ctl()->load();
    controller()->publish(
        AuthState{AppUser::fromJson(json::parse(R"({"_id":"u2","email":"c@d.mn"})").as_object()),
                  false, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/rooms") >= 3; }));
    settle(400);
    EXPECT_EQ(rooms().requireValue().rooms.at(0).room, "new");
}

TEST_F(RoomsTest, OnlineCountComesFromAcknowledgement)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer server;
    ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
    AppConfig::setBackendBaseUrl(server.url().toString());
    signedIn();

    // Not connected: nothing is asked and nothing changes.
    runTask(ctl()->refreshOnline(QStringLiteral("g")), 100);
    EXPECT_FALSE(room("g").online);

    auto& socket = service(socketServiceProvider);
    runTask(socket.connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.connected.value(); }, 5000));
    runTask(
        socket.emitAck(QStringLiteral("script"), json::parse(R"({"event":"room:online","answers":[
          {"ok":true,"data":{"online":7.9}},{"ok":false,"data":{"online":1}},
          {"ok":true,"data":{"online":"3"}},"__no_ack__"]})")
                                                     .as_object()));

    runTask(ctl()->refreshOnline(QStringLiteral("g")), 3000);
    EXPECT_EQ(room("g").online, 7);
    runTask(ctl()->refreshOnline(QStringLiteral("g")), 3000);
    runTask(ctl()->refreshOnline(QStringLiteral("g")), 3000);
    EXPECT_EQ(room("g").online, 7);

    auto silent = ctl()->refreshOnline(QStringLiteral("g"));
    QTest::qWait(50);
    time.advanceMs(SocketService::ackLimit.count());
    runTask(std::move(silent), 2000);
    EXPECT_EQ(room("g").online, 7);
}

}  // namespace
}  // namespace zirvel::test
