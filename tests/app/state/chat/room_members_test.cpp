// A room's member list: the server's order until presence arrives, then teachers, online, name.
#include "chat_fixture.h"

#include "app/state/chat/room_members_controller.h"

namespace zirvel::test {
namespace {

using platform::state::AsyncValue;

class RoomMembersTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            return call.path.endsWith("/members") ? members : ApiReply{404, "{}"};
        };
    }
    AsyncValue<RoomMembers> state(const char* room)
    {
        return c().read(roomMembersProvider(QString::fromUtf8(room)));
    }
    std::vector<QString> names(const char* room)
    {
        std::vector<QString> out;
        const auto current = state(room);
        for (const auto& m : current.requireValue())
            out.push_back(m.name);
        return out;
    }
    platform::state::Subscription loaded(const char* room)
    {
        auto sub = c().listen(roomMembersProvider(QString::fromUtf8(room)),
                              [](const AsyncValue<RoomMembers>&) {});
        EXPECT_TRUE(waitUntil([&] { return !state(room).isLoading(); }));
        return sub;
    }

    ApiReply members{200, R"({"members":[
        {"id":"s2","name":"Bat","role":"student","online":false},
        {"id":"t1","name":"Zaya","role":"teacher","online":false},
        {"id":"s3","name":"Cece","role":"student","online":true},
        {"id":"s1","name":"Anu","role":"student","online":true,"screen":{"type":"simulator"}}]})"};
};

std::vector<QString> qsl(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

TEST_F(RoomMembersTest, PresenceResortsTeachersThenOnlineThenName)
{
    connect();
    auto sub = loaded("class:c1");
    EXPECT_EQ(names("class:c1"), qsl({"Bat", "Zaya", "Cece", "Anu"}));

    push("presence:member", R"({"classId":"c2","userId":"s2","online":true})");
    push("presence:member", R"({"classId":"c1","online":true})");
    push("presence:member",
         R"({"classId":"c1","userId":"s2","online":true,"lastSeenAt":1700000000000})");
    ASSERT_TRUE(waitUntil([&] { return names("class:c1").front() == "Zaya"; }));
    EXPECT_EQ(names("class:c1"), qsl({"Zaya", "Anu", "Bat", "Cece"}));
    EXPECT_EQ(state("class:c1").requireValue()[2].lastSeenAt->toMSecsSinceEpoch(), 1700000000000);

    // Absent flag and screen: offline with no screen; the last-seen time is kept.
    push("presence:member", R"({"classId":"c1","userId":"s1"})");
    ASSERT_TRUE(waitUntil([&] { return names("class:c1").back() == "Anu"; }));
    EXPECT_FALSE(state("class:c1").requireValue().back().screen);
    EXPECT_EQ(names("class:c1"), qsl({"Zaya", "Bat", "Cece", "Anu"}));
}

TEST_F(RoomMembersTest, OtherRoomsHearOnlyPresenceWithoutAClassAndKeepTheirListOnFailure)
{
    connect();
    auto sub = loaded("global");
    push("presence:member", R"({"classId":"c1","userId":"s2","online":true})");
    push("presence:member", R"({"classId":"","userId":"t1","online":true})");
    ASSERT_TRUE(waitUntil([&] { return names("global").front() == "Zaya"; }));
    EXPECT_TRUE(state("global").requireValue().front().online);
    EXPECT_EQ(names("global"), qsl({"Zaya", "Anu", "Cece", "Bat"}));

    members = {500, "{}"};
    runTask(c().notifier(roomMembersProvider(QStringLiteral("global")))->load());
    EXPECT_EQ(state("global").requireValue().size(), 4u);

    // A first load that fails shows the failure.
    auto failed = loaded("class:c9");
    EXPECT_TRUE(state("class:c9").hasError());
}

}  // namespace
}  // namespace zirvel::test
