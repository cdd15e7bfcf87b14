// The assistant's summary outside its screen: loads per user, realtime updates and the open
// screen that reads every reply.
#include "social_fixture.h"

#include "app/state/social/assistant_summary_controller.h"

namespace zirvel::test {
namespace {

class AssistantSummaryTest : public SocialStateTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/assistant/summary")
            return summaryReply;
        return ApiReply{404, "{}"};
    }

    void signedIn()
    {
        SocialStateTest::signedIn();
        summary();
        ASSERT_TRUE(waitUntil([&] { return summary().enabled; }));
    }
    AssistantSummary summary() { return c().read(assistantSummaryProvider); }
    std::shared_ptr<AssistantSummaryController> ctl()
    {
        return c().notifier(assistantSummaryProvider);
    }
    static void update(const char* data) { event("assistant:update", data); }

    ApiReply summaryReply{200, R"({"enabled":true,"unread":3.7})"};
};

TEST_F(AssistantSummaryTest, UpdatesCountUntilTheScreenOpens)
{
    signedIn();
    EXPECT_EQ(summary().unread, 3);

    update(R"({"messages":[],"state":{"unread":5,"mode":"human"}})");
    EXPECT_EQ(summary().unread, 5);
    // No state map: the default status, 0 unread, and the assistant counts as offered.
    summaryReply = ApiReply{200, R"({"enabled":"yes","unread":2})"};
    runTask(ctl()->load());
    EXPECT_FALSE(summary().enabled);
    update(R"({"messages":[]})");
    EXPECT_TRUE(summary().enabled);
    EXPECT_EQ(summary().unread, 0);

    update(R"({"state":{"unread":4}})");
    ctl()->setScreenOpen(true);
    EXPECT_EQ(summary().unread, 0);
    update(R"({"state":{"unread":9}})");
    EXPECT_EQ(summary().unread, 0);
    runTask(ctl()->load());
    EXPECT_EQ(summary().unread, 0);

    ctl()->setScreenOpen(false);
    update(R"({"state":{"unread":1}})");
    EXPECT_EQ(summary().unread, 1);
}

TEST_F(AssistantSummaryTest, SignOutResetsWithoutRequestAndFailuresKeepTheSummary)
{
    signedIn();
    summaryReply = ApiReply{500, "{}"};
    runTask(ctl()->load());
    EXPECT_TRUE(summary().enabled);
    EXPECT_EQ(summary().unread, 3);

    const int before = calls("/api/me/assistant/summary");
    runTask(controller()->logout());
    EXPECT_FALSE(summary().enabled);
    EXPECT_EQ(summary().unread, 0);
    settle();
    EXPECT_EQ(calls("/api/me/assistant/summary"), before);
}

TEST_F(AssistantSummaryTest, SummaryOfThePreviousUserIsDropped)
{
    signedIn();
    bool first = true;
    api.handler = [&](const ApiCall& call) {
        if (call.path == "/api/me/assistant/summary" && first) {
            first = false;
            settle(200);  // lands after the switch
            return ApiReply{200, R"({"enabled":true,"unread":8})"};
        }
        return ApiReply{200, R"({"enabled":false,"unread":1})"};
    };
    ctl()->load();
    switchUser("u2");
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/assistant/summary") >= 3; }));
    settle(400);
    EXPECT_FALSE(summary().enabled);
    EXPECT_EQ(summary().unread, 1);
}

}  // namespace
}  // namespace zirvel::test
