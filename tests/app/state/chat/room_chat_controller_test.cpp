// Room chats: room kinds, mutes handed down on a refused send, challenge cards and their
// updates, reactions from the user's other devices, and which room counts as open.
#include "chat_fixture.h"

#include "app/state/chat/room_chat_controller.h"
#include "app/state/social/rooms_controller.h"

namespace zirvel::test {
namespace {

const char* kFarFuture = "4102444800000";  // a mute end in 2100

TEST(RoomKinds, FollowTheRoomId)
{
    const std::pair<const char*, const char*> cases[] = {
        {"class:7b", "class"}, {"class:", "class"},      {"local:ub", "local"},
        {"tour:t1", "tour"},   {"teachers", "teachers"}, {"teachers:x", "global"},
        {"global", "global"},  {"mn", "global"},         {"Class:1", "global"},
    };
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(roomKind(QString::fromUtf8(id)), QString::fromUtf8(kind)) << id;
}

TEST(RoomKinds, UnreadFiguresOfTheRoomList)
{
    const auto snapshot = [](const char* rooms) {
        return RoomsSnapshot::fromJson(parseJson(rooms).as_object());
    };
    EXPECT_FALSE(publicRoomsUnread(nullptr));
    EXPECT_EQ(classRoomsUnread(nullptr), 0);
    const RoomsSnapshot quiet = snapshot(R"({"rooms":[
        {"room":"global","kind":"global","unread":4,"restricted":true},
        {"room":"class:a","kind":"class","unread":2},
        {"room":"teachers","kind":"teachers","unread":3},
        {"room":"local:x","kind":"local","unread":0}]})");
    EXPECT_FALSE(publicRoomsUnread(&quiet));
    EXPECT_EQ(classRoomsUnread(&quiet), 5);
    const RoomsSnapshot busy =
        snapshot(R"({"rooms":[{"room":"local:x","kind":"local","unread":1}]})");
    EXPECT_TRUE(publicRoomsUnread(&busy));
    EXPECT_EQ(classRoomsUnread(&busy), 0);
}

class RoomChatTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            if (call.method == "GET" && call.path.endsWith("/messages"))
                return history;
            return ApiReply{200, "{}"};
        };
    }

    platform::state::Subscription open(const char* room)
    {
        return c().listen(roomChatProvider(QString::fromUtf8(room)), [](const RoomChatState&) {});
    }
    std::shared_ptr<RoomChatController> room(const char* id)
    {
        return c().notifier(roomChatProvider(QString::fromUtf8(id)));
    }
    // Opens the room and waits for its first page.
    platform::state::Subscription opened(const char* id)
    {
        auto sub = open(id);
        EXPECT_TRUE(waitUntil([&] { return !room(id)->state().loading; }));
        return sub;
    }
    RoomMessage message(const char* roomId, const char* id)
    {
        for (const auto& m : room(roomId)->state().messages)
            if (m.id == QString::fromUtf8(id))
                return m;
        ADD_FAILURE() << "no message " << id;
        return {};
    }
    std::vector<QString> reasonsLogged() const
    {
        std::vector<QString> out;
        for (const auto& props : logged("room_blocked")) {
            EXPECT_EQ(props.at("room_kind"), "global");
            out.push_back(qs(props.at("reason").as_string()));
        }
        return out;
    }

    ApiReply history{200, R"({"items":[]})"};
};

TEST_F(RoomChatTest, RefusalsForProfanityOrMuteStoreTheMuteWithTheReason)
{
    connect();
    history = {200, R"({"items":[{"id":"g1","room":"global","fromUserId":"u7","text":"hi"}]})"};
    auto sub = opened("global");
    const std::string mute = std::string(R"({"until":)") + kFarFuture + "}";
    script("room:send", R"([{"ok":false,"code":"MUTED","data":)" + mute + R"(},
        {"ok":false,"code":"PROFANITY","message":"Bad word","data":)"
                            + mute + R"(},
        {"ok":false,"code":"PROFANITY","data":{}}])");
    script("room:react", R"([{"ok":false,"code":"MUTED","data":)" + mute + "}]");
    auto ctl = room("global");

    EXPECT_EQ(runTask(ctl->send(QStringLiteral(" a "))),
              (AckResult{false, QStringLiteral("MUTED"), {}}));
    EXPECT_EQ(runTask(ctl->send(QStringLiteral("b"))),
              (AckResult{false, QStringLiteral("PROFANITY"), QStringLiteral("Bad word")}));
    // Without an end time there is no mute to store; the refusal is still logged.
    EXPECT_FALSE(runTask(ctl->sendReward(ChatReward{"badge", "b1"}, QStringLiteral("🏅"))).ok);
    EXPECT_EQ(mutes.size(), 2u);
    EXPECT_EQ(mutes[0].until.toMSecsSinceEpoch(), 4102444800000);
    EXPECT_EQ(reasonsLogged(),
              (std::vector<QString>{QStringLiteral("muted"), QStringLiteral("profanity"),
                                    QStringLiteral("profanity")}));
    EXPECT_FALSE(ctl->state().error);
    EXPECT_FALSE(ctl->state().sending);

    // A muted reaction stores the mute too, is rolled back and is not logged as blocked.
    EXPECT_EQ(runTask(ctl->react(QStringLiteral("g1"), QStringLiteral("sad"))).code,
              QStringLiteral("MUTED"));
    EXPECT_EQ(mutes.size(), 3u);
    EXPECT_TRUE(message("global", "g1").reactions.empty());
    EXPECT_FALSE(message("global", "g1").myReaction);
    EXPECT_EQ(reasonsLogged().size(), 3u);

    const auto sends = sent("room:send");
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_EQ(sends[0].at("room"), "global");
    EXPECT_EQ(sends[0].at("text"), "a");
    EXPECT_EQ(sends[2].at("reward"), parseJson(R"({"kind":"badge","slug":"b1"})"));
    EXPECT_EQ(sent("room:react")[0],
              parseJson(R"({"room":"global","messageId":"g1","kind":"sad"})"));
}

TEST_F(RoomChatTest, ChallengeCardsFromPostToExpiry)
{
    connect();
    history = {200, R"({"items":[
        {"id":"k2","room":"class:c1","fromUserId":"u7",
         "challenge":{"mode":"quiz_blitz","subject":"bio","status":"open","expiresAt":"2100-01-01T00:00:00Z"}},
        {"id":"k1","room":"class:c1","fromUserId":"u1",
         "challenge":{"mode":"puzzle","subject":"bio","status":"open"}},
        {"id":"k0","room":"class:c1","fromUserId":"u1",
         "challenge":{"mode":"puzzle","status":"open"}}]})"};
    auto sub = opened("class:c1");
    // The user's newest open card is handed to the duel controller.
    EXPECT_EQ(std::count(hookCalls.begin(), hookCalls.end(), QStringLiteral("open k1")), 1);
    EXPECT_EQ(std::count(hookCalls.begin(), hookCalls.end(), QStringLiteral("open k0")), 0);
    auto ctl = room("class:c1");

    puzzlePicturesMissing = true;
    EXPECT_EQ(runTask(ctl->postChallenge(DuelMode::puzzle, QStringLiteral("bio"))).code,
              QStringLiteral("ASSETS_MISSING"));
    EXPECT_EQ(hookCalls.back(), QStringLiteral("fetch bio"));
    EXPECT_FALSE(ctl->state().sending);

    script("room:challenge", R"([{"ok":true,"data":{"message":{"id":"k3","room":"class:c1",
        "fromUserId":"u1","challenge":{"mode":"puzzle","status":"open"}}}},
        {"ok":false,"code":"MUTED","data":{"until":4102444800000}}])");
    EXPECT_TRUE(runTask(ctl->postChallenge(DuelMode::puzzle, QStringLiteral("chem"))).ok);
    EXPECT_EQ(ctl->state().messages.front().id, QStringLiteral("k3"));
    EXPECT_EQ(hookCalls.back(), QStringLiteral("open k3"));
    EXPECT_EQ(runTask(ctl->postChallenge(DuelMode::quizBlitz, QStringLiteral("bio"))).code,
              QStringLiteral("MUTED"));
    EXPECT_EQ(mutes.size(), 1u);
    const auto posts = sent("room:challenge");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0], parseJson(R"({"room":"class:c1","mode":"puzzle"})"));
    EXPECT_EQ(posts[1], parseJson(R"({"room":"class:c1","mode":"quiz_blitz","subject":"bio"})"));

    // Updates: a closed card is forgotten by the duel controller, an open one is not; other
    // rooms' updates do nothing.
    hookCalls.clear();
    push("room:challenge_update",
         R"({"room":"class:c9","messageId":"k1","challenge":{"mode":"puzzle","status":"taken"}})");
    push("room:challenge_update",
         R"({"room":"class:c1","messageId":"k3","challenge":{"mode":"puzzle","status":"open"}})");
    push("room:challenge_update", R"({"room":"class:c1","messageId":"k1",
        "challenge":{"mode":"puzzle","subject":"bio","status":"taken","takenByName":"Anu"}})");
    push("room:riddle_answer", R"({"room":"class:c1","messageId":"k0"})");
    ASSERT_TRUE(waitUntil([&] { return message("class:c1", "k0").riddle.has_value(); }));
    EXPECT_EQ(hookCalls, std::vector<QString>{QStringLiteral("closed k1")});
    EXPECT_EQ(message("class:c1", "k1").challenge->status, QStringLiteral("taken"));
    EXPECT_TRUE(message("class:c1", "k0").riddle->isAnswer());
    EXPECT_FALSE(message("class:c1", "k0").riddle->question);

    // Taking a card that closed meanwhile: it turns expired and stays a biology card.
    acceptAnswer = {false, QStringLiteral("CHALLENGE_CLOSED"), QStringLiteral("Closed")};
    EXPECT_EQ(runTask(ctl->acceptChallenge(message("class:c1", "k2"), DuelMode::quizBlitz)),
              acceptAnswer);
    EXPECT_EQ(hookCalls.back(), QStringLiteral("accept k2 quiz_blitz bio"));
    const RoomChallenge expired = *message("class:c1", "k2").challenge;
    EXPECT_EQ(expired.status, QStringLiteral("expired"));
    EXPECT_EQ(expired.subject, QStringLiteral("bio"));
    EXPECT_EQ(expired.mode, QStringLiteral("quiz_blitz"));
    EXPECT_TRUE(expired.expiresAt);

    EXPECT_EQ(mutes.size(), 1u) << "a closed card brings no mute";

    // Refused as muted: the mute it came with goes to the rooms list, as a refused post's does.
    const ChatMute mute{QDateTime::fromMSecsSinceEpoch(1'900'000'600'000), false};
    acceptAnswer = {false, QStringLiteral("MUTED"), QStringLiteral("Muted"), mute};
    EXPECT_EQ(runTask(ctl->acceptChallenge(message("class:c1", "k2"), DuelMode::quizBlitz)).code,
              QStringLiteral("MUTED"));
    ASSERT_EQ(mutes.size(), 2u);
    EXPECT_EQ(mutes.back(), mute);

    acceptAnswer = {true, {}, {}};
    EXPECT_TRUE(runTask(ctl->acceptChallenge(message("class:c1", "k2"), DuelMode::quizBlitz)).ok);
    EXPECT_EQ(logged("duel_challenge_accept").at(0).at("room_kind"), "class");
}

TEST_F(RoomChatTest, ReactionEventsSetTheOwnKindOnlyForTheUser)
{
    connect();
    history = {200, R"({"items":[{"id":"g1","room":"global","fromUserId":"u7"}]})"};
    auto sub = opened("global");
    push(
        "room:reaction",
        R"({"room":"global","messageId":"g1","userId":"u1","reactions":{"like":1},"kind":"like"})");
    push("room:reaction", R"({"room":"global","messageId":"g1","userId":"u7",
        "reactions":{"sad":1,"like":1},"kind":"sad"})");
    ASSERT_TRUE(waitUntil([&] { return message("global", "g1").reactions.size() == 2; }));
    EXPECT_EQ(message("global", "g1").reactions, (ReactionCounts{{"like", 1}, {"sad", 1}}));
    EXPECT_EQ(message("global", "g1").myReaction, QStringLiteral("like"));

    push("room:reaction", R"({"room":"global","messageId":"g1","userId":"u1",
        "reactions":{"sad":1},"kind":"meh"})");
    ASSERT_TRUE(waitUntil([&] { return message("global", "g1").reactions.size() == 1; }));
    EXPECT_FALSE(message("global", "g1").myReaction);
}

TEST_F(RoomChatTest, OwnMessageEchoAppearsOnceAndTheOpenRoomIsReleasedOnlyByItsOwner)
{
    connect();
    auto first = opened("global");
    settle();
    EXPECT_EQ(activeRoom, QStringLiteral("global"));
    EXPECT_NE(std::find(hookCalls.begin(), hookCalls.end(), QStringLiteral("clear global")),
              hookCalls.end());

    script("room:send", R"([{"ok":true,"data":{"message":{"id":"g5","room":"global",
        "fromUserId":"u1","text":"hey"}}}])");
    EXPECT_TRUE(runTask(room("global")->send(QStringLiteral("hey"))).ok);
    push("room:message", R"({"id":"g5","room":"global","fromUserId":"u1","text":"hey"})");
    push("room:message", R"({"id":"g6","room":"global","fromUserId":"u7","text":"ho"})");
    ASSERT_TRUE(waitUntil([&] { return room("global")->state().messages.size() >= 2; }));
    settle(100);
    ASSERT_EQ(room("global")->state().messages.size(), 2u);
    EXPECT_EQ(room("global")->state().messages[0].id, QStringLiteral("g6"));
    EXPECT_EQ(logged("room_send").at(0).at("room_kind"), "global");

    auto second = opened("tour:t1");
    settle();
    first.close();
    settle();
    EXPECT_EQ(activeRoom, QStringLiteral("tour:t1"));
    second.close();
    settle();
    EXPECT_FALSE(activeRoom);
}

}  // namespace
}  // namespace zirvel::test
