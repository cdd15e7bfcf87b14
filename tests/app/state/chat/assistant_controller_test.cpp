// The assistant conversation: merging by id and time, the pending answer and its reload while
// the realtime channel is down, questions, mode changes and older pages.
#include "chat_fixture.h"

#include "app/state/chat/assistant_controller.h"

namespace zirvel::test {
namespace {

std::vector<AssistantMessage> messages(std::string_view list)
{
    std::vector<AssistantMessage> out;
    const json::value parsed = parseJson(list);
    for (const auto& item : parsed.as_array())
        out.push_back(AssistantMessage::fromJson(item.as_object()));
    return out;
}

std::vector<QString> idsOf(const std::vector<AssistantMessage>& list)
{
    std::vector<QString> out;
    for (const auto& m : list)
        out.push_back(m.id);
    return out;
}

std::vector<QString> qsl(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

TEST(AssistantMerge, DropsEmptyAndKnownIdsAndSortsByTimeThenId)
{
    const auto held = messages(R"([{"id":"a1","at":1000},{"id":"a3","at":3000}])");
    const auto merged = mergeAssistantMessages(
        held, messages(R"([{"id":"a2","at":2000},{"id":"","at":1500},{"id":"a1","at":9999},
                          {"id":"b0","at":3000},{"id":"a0","at":3000},{"id":"b0","at":100}])"));
    EXPECT_EQ(idsOf(merged), qsl({"a1", "a2", "a0", "a3", "b0"}));
    EXPECT_EQ(merged[0].at.toMSecsSinceEpoch(), 1000);

    // Nothing new: the held list as it was, even out of order.
    const auto unsorted = messages(R"([{"id":"x","at":5000},{"id":"y","at":1000}])");
    EXPECT_EQ(idsOf(mergeAssistantMessages(unsorted, messages(R"([{"id":"y"},{"id":""}])"))),
              qsl({"x", "y"}));
}

class AssistantTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me/assistant")
                return conversation;
            if (call.path == "/api/me/assistant/messages")
                return call.method == "GET" ? older : sendReply;
            if (call.path == "/api/me/assistant/mode")
                return modeReply;
            return ApiReply{200, "{}"};
        };
    }
    platform::state::Subscription opened()
    {
        auto sub = c().listen(assistantControllerProvider, [](const AssistantChatState&) {});
        EXPECT_TRUE(waitUntil([&] { return !state().loading; }));
        return sub;
    }
    std::shared_ptr<AssistantController> ctl() { return c().notifier(assistantControllerProvider); }
    AssistantChatState state() { return ctl()->state(); }
    int loads() const { return calls("/api/me/assistant"); }
    int calls(const char* path) const
    {
        int n = 0;
        for (const auto& call : api.calls)
            n += call.path == QString::fromUtf8(path);
        return n;
    }
    // Lets the reload timer fire and its request land.
    void advance(int ms)
    {
        time.advanceMs(ms);
        settle(150);
    }

    ApiReply conversation{200, R"({"enabled":true,"hasMore":false,"messages":[
        {"id":"a1","role":"user","text":"Why?","at":1000}],"mode":"ai","pending":true,"unread":2})"};
    ApiReply older{200, R"({"messages":[],"hasMore":false})"};
    ApiReply sendReply{200, "{}"};
    ApiReply modeReply{200, "{}"};
};

TEST_F(AssistantTest, UpdatesMergeAndAnAnswerEndsThePendingState)
{
    connect();
    auto sub = opened();
    settle();
    EXPECT_EQ(assistantOpen, true);
    EXPECT_EQ(state().status.unread, 0);
    EXPECT_EQ(calls("/api/me/assistant/read"), 1);
    EXPECT_TRUE(state().status.pending);
    EXPECT_TRUE(ctl()->pollTimerActive());

    // Only known or empty messages: the status still applies, and the question is still open.
    push(
        "assistant:update",
        R"({"messages":[{"id":"a1","role":"user"},{"id":""},5],"state":{"pending":true,"usedToday":3}})");
    ASSERT_TRUE(waitUntil([&] { return state().status.usedToday == 3; }));
    EXPECT_EQ(idsOf(state().messages), qsl({"a1"}));
    EXPECT_TRUE(state().status.pending);

    push("assistant:update", R"({"messages":[{"id":"a2","role":"ai","text":"Because","at":2000}],
        "state":{"pending":true,"unread":1}})");
    ASSERT_TRUE(waitUntil([&] { return state().messages.size() == 2; }));
    EXPECT_FALSE(state().status.pending);
    EXPECT_FALSE(ctl()->pollTimerActive());
    EXPECT_EQ(state().status.unread, 0);
    EXPECT_TRUE(waitUntil([&] { return calls("/api/me/assistant/read") == 2; }));

    sub.close();
    settle();
    EXPECT_EQ(assistantOpen, false);
}

TEST_F(AssistantTest, ReloadsEvery4sOnlyWhilePendingAndTheSocketIsDown)
{
    auto sub = opened();
    EXPECT_EQ(loads(), 1);
    advance(3900);
    EXPECT_EQ(loads(), 1);
    advance(100);
    EXPECT_EQ(loads(), 2);

    conversation = {200, R"({"enabled":true,"messages":[{"id":"a1","role":"user","at":1000},
        {"id":"a2","role":"ai","at":2000}],"pending":true})"};
    advance(4000);
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(idsOf(state().messages), qsl({"a1", "a2"}));
    EXPECT_FALSE(state().status.pending);
    advance(8000);
    EXPECT_EQ(loads(), 3);

    // Pending again, but the socket is up: the answer will come as an event.
    connect();
    conversation = {200, R"({"enabled":true,"messages":[{"id":"a3","role":"user","at":3000}],
        "pending":true})"};
    runTask(ctl()->refresh());
    EXPECT_TRUE(state().status.pending);
    EXPECT_TRUE(ctl()->pollTimerActive());
    advance(8000);
    EXPECT_EQ(loads(), 4);
}

TEST_F(AssistantTest, QuestionsReturnTheServerCodeOrNetworkAndTakeTheStatus)
{
    auto sub = opened();
    EXPECT_EQ(runTask(ctl()->send(QStringLiteral("   "))), QStringLiteral("INVALID"));
    EXPECT_EQ(calls("/api/me/assistant/messages"), 0);

    sendReply = {429, R"({"code":"DAILY_LIMIT","state":{"mode":"ai","limit":15,"usedToday":15}})"};
    EXPECT_EQ(runTask(ctl()->send(QStringLiteral("q"))), QStringLiteral("DAILY_LIMIT"));
    EXPECT_EQ(state().status.usedToday, 15);
    EXPECT_FALSE(state().status.pending);
    EXPECT_FALSE(state().sending);

    sendReply = {503, "{}"};
    EXPECT_EQ(runTask(ctl()->send(QStringLiteral("q"))), QStringLiteral("network"));
    sendReply = {200, R"({"state":{"pending":true}})"};
    EXPECT_EQ(runTask(ctl()->send(QStringLiteral("q"))), QStringLiteral("network"));
    EXPECT_FALSE(state().sending);

    sendReply = {200, R"({"message":{"id":"a9","role":"user","text":"q","at":5000},
        "state":{"mode":"human","pending":true}})"};
    auto asked = ctl()->send(QStringLiteral(" q "));
    EXPECT_EQ(runTask(ctl()->send(QStringLiteral("again"))), QStringLiteral("INVALID"));
    EXPECT_EQ(runTask(std::move(asked)), std::nullopt);
    EXPECT_EQ(api.callsTo("/api/me/assistant/messages").back().body, parseJson(R"({"text":"q"})"));
    EXPECT_EQ(idsOf(state().messages), qsl({"a1", "a9"}));
    EXPECT_TRUE(state().status.pending);
    EXPECT_EQ(logged("assistant_send").at(0).at("mode"), "human");

    modeReply = {200, R"({"message":{"id":"s1","role":"system","kind":"mode","at":6000},
        "state":{"mode":"ai"}})"};
    EXPECT_TRUE(runTask(ctl()->setMode(QStringLiteral("ai"))));
    EXPECT_EQ(idsOf(state().messages), qsl({"a1", "a9", "s1"}));
    EXPECT_EQ(state().status.mode, QStringLiteral("ai"));
    EXPECT_FALSE(ctl()->pollTimerActive());
    modeReply = {500, "{}"};
    EXPECT_FALSE(runTask(ctl()->setMode(QStringLiteral("human"))));
    EXPECT_EQ(logged("assistant_ai").size(), 1u);
    EXPECT_TRUE(logged("assistant_human").empty());
}

TEST_F(AssistantTest, OlderPagesAndAFailedFirstLoad)
{
    conversation = {500, "{}"};
    auto sub = opened();
    EXPECT_EQ(state().error, QStringLiteral("load"));
    EXPECT_TRUE(state().messages.empty());

    conversation = {200, R"({"enabled":true,"hasMore":true,"messages":[
        {"id":"a1","role":"user","at":1000}]})"};
    runTask(ctl()->refresh());
    EXPECT_FALSE(state().error);
    // A refresh leaves hasMore alone.
    EXPECT_FALSE(state().hasMore);

    sub.close();
    settle();
    auto again = opened();
    EXPECT_TRUE(state().hasMore);
    older = {200,
             R"({"messages":[{"id":"a0","role":"ai","at":500},{"id":"a1","role":"user","at":1000}],
        "hasMore":false})"};
    auto first = ctl()->loadMore();
    EXPECT_TRUE(ctl()->loadMore().isReady());
    runTask(std::move(first));
    EXPECT_EQ(idsOf(state().messages), qsl({"a0", "a1"}));
    EXPECT_FALSE(state().hasMore);
    runTask(ctl()->loadMore());
    EXPECT_EQ(calls("/api/me/assistant/messages"), 1);
}

}  // namespace
}  // namespace zirvel::test
