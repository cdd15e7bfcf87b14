// The app-wide friends list and unread counts: loading per signed-in user, presence merges from
// the socket and counting of incoming direct messages.
#include "social_fixture.h"

#include "app/state/repository_providers.h"
#include "app/state/social/friends_controller.h"

namespace zirvel::test {
namespace {

using platform::state::AsyncValue;

const char* kFriends = R"({"friendCode":"K7","friends":[
  {"id":"f1","name":"Anu","online":true,"screen":{"type":"activity","title":"Atom"},"unread":2},
  {"id":"f2","name":"Bold","online":false,"unread":0}],
  "pendingIncoming":[],"pendingOutgoing":[]})";

class FriendsControllerTest : public SocialStateTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/friends")
            return friendsReply;
        return ApiReply{404, "{}"};
    }

    AsyncValue<FriendsSnapshot> friends() { return c().read(friendsControllerProvider); }
    UnreadCounts unread() { return c().read(unreadProvider); }
    bool loaded()
    {
        return waitUntil([&] { return friends().hasValue() && !friends().isLoading(); });
    }
    Friend friendAt(int i) { return friends().requireValue().friends.at(i); }

    ApiReply friendsReply{200, kFriends};
};

TEST_F(FriendsControllerTest, GuestGetsEmptySnapshotWithoutRequest)
{
    restored();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(friends().requireValue().friends.empty());
    EXPECT_EQ(calls("/api/me/friends"), 0);
}

TEST_F(FriendsControllerTest, LoadSeedsUnreadAndSignOutClearsEverything)
{
    signedIn();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(friends().requireValue().friendCode, "K7");
    EXPECT_EQ(unread().value("f1"), 2);
    EXPECT_EQ(c().read(totalUnreadProvider), 2);

    runTask(controller()->logout());
    ASSERT_TRUE(waitUntil(
        [&] { return friends().hasValue() && friends().requireValue().friends.empty(); }));
    EXPECT_FALSE(friends().hasError());
    EXPECT_EQ(c().read(totalUnreadProvider), 0);
}

TEST_F(FriendsControllerTest, PresenceMergesOnlyListedFriends)
{
    signedIn();
    ASSERT_TRUE(loaded());
    event("presence:snapshot",
          R"({"friends":[{"userId":"f2","online":true,"screen":{"type":"simulator"}},7]})");
    EXPECT_TRUE(friendAt(1).online);
    EXPECT_EQ(friendAt(1).screen->type, "simulator");
    // Absent from the snapshot: f1 keeps its presence.
    EXPECT_TRUE(friendAt(0).online);
    EXPECT_EQ(friendAt(0).screen->title, QStringLiteral("Atom"));

    // A screen without a text type empties the friend's screen; a missing flag means offline.
    event("presence:friend", R"({"userId":"f1","screen":{"type":3}})");
    EXPECT_FALSE(friendAt(0).online);
    EXPECT_FALSE(friendAt(0).screen);

    // An unreadable entry drops the whole message.
    event("presence:snapshot", R"({"friends":[{"userId":"f2","online":false},{"userId":5}]})");
    EXPECT_TRUE(friendAt(1).online);
    EXPECT_EQ(friends().requireValue().friendCode, "K7");
}

// A friend's app sends the simulator's title in its own language beside the record's id: the
// learner reads the record's title from their own catalogue, in their own language, never the
// title sent; an unknown id shows the kind alone.
TEST_F(FriendsControllerTest, AFriendsSimulatorIsNamedFromTheOwnCatalogueNotByTheTitleSent)
{
    // This learner's catalogue, in this learner's language.
    Simulator lab;
    lab.id = "sim-virtual-lab";
    lab.title = QString::fromUtf8("Виртуал лаборатори");
    overrides.push_back(simulatorByIdProvider(QStringLiteral("sim-virtual-lab")).overrideWithValue(lab));
    overrides.push_back(simulatorByIdProvider(QStringLiteral("sim-nowhere")).overrideWithValue(std::nullopt));
    signedIn();
    ASSERT_TRUE(loaded());
    event("presence:friend",
          R"({"userId":"f2","online":true,"screen":{"type":"simulator","id":"sim-virtual-lab","title":"Виртуальная лаборатория"}})");
    ASSERT_TRUE(friendAt(1).screen);
    EXPECT_NE(friendAt(1).screen->title, QString::fromUtf8("Виртуальная лаборатория"));
    ASSERT_TRUE(waitUntil([&] { return friendAt(1).screen && friendAt(1).screen->title; }));
    EXPECT_EQ(friendAt(1).screen->title, QString::fromUtf8("Виртуал лаборатори"));
    EXPECT_EQ(friendAt(1).statusLabel(), QString::fromUtf8("«Виртуал лаборатори» тоглож байна"));

    event("presence:friend", R"({"userId":"f2","online":true,"screen":{"type":"simulator","id":"sim-nowhere","title":"Somewhere"}})");
    EXPECT_FALSE(friendAt(1).screen->title);
    EXPECT_EQ(friendAt(1).statusLabel(), QString::fromUtf8("Симулятор тоглож байна"));
}

TEST_F(FriendsControllerTest, FailedReloadKeepsListButFirstFailureShows)
{
    signedIn();
    ASSERT_TRUE(loaded());
    friendsReply = ApiReply{500, "{}"};
    event("friend:accepted", "{}");
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/friends") == 2; }));
    settle();
    EXPECT_EQ(friends().requireValue().friends.size(), 2u);
    EXPECT_FALSE(friends().hasError());

    // A new user: loading, then the failure shows.
    controller()->publish(
        AuthState{AppUser::fromJson(json::parse(R"({"_id":"u2","email":"c@d.mn"})").as_object()),
                  false, std::nullopt});
    EXPECT_TRUE(friends().isLoading());
    ASSERT_TRUE(waitUntil([&] { return friends().hasError(); }));
}

TEST_F(FriendsControllerTest, LoadForPreviousUserIsDropped)
{
    signedIn();
    ASSERT_TRUE(loaded());
    bool first = true;
    api.handler = [&](const ApiCall& call) {
        if (call.path == "/api/me/friends" && first) {
            first = false;
            settle(200);  // the reply for the first user lands after the switch
            return ApiReply{200, R"({"friendCode":"OLD","friends":[]})"};
        }
        return ApiReply{200, R"({"friendCode":"NEW","friends":[]})"};
    };
    c().notifier(friendsControllerProvider)->load();
    controller()->publish(
        AuthState{AppUser::fromJson(json::parse(R"({"_id":"u2","email":"c@d.mn"})").as_object()),
                  false, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/friends") >= 3; }));
    settle(400);
    EXPECT_EQ(friends().requireValue().friendCode, "NEW");
}

TEST_F(FriendsControllerTest, UnreadCountsSkipActivePartnerAndAnonymousMessages)
{
    signedIn();
    ASSERT_TRUE(loaded());
    auto counts = c().notifier(unreadProvider);
    counts->setActive(QStringLiteral("f1"));
    EXPECT_EQ(unread().value("f1"), 0);
    event("chat:message", R"({"fromUserId":"f1","text":"hi"})");
    event("chat:message", R"({"text":"no sender"})");
    event("chat:message", R"({"fromUserId":"u1"})");  // the user's own, from another device
    event("chat:message", R"({"fromUserId":"f2"})");
    event("chat:message", R"({"fromUserId":"f2"})");
    EXPECT_EQ(unread().value("f1"), 0);
    EXPECT_EQ(unread().value("u1"), 0);
    EXPECT_EQ(unread().value("f2"), 2);
    EXPECT_EQ(c().read(totalUnreadProvider), 2);
    counts->clear(QStringLiteral("f2"));
    EXPECT_EQ(c().read(totalUnreadProvider), 0);
}

}  // namespace
}  // namespace zirvel::test
