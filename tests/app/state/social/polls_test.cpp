// The pending poll and the moderation notices behind the overlay gates: fetching per user,
// answers and their refusals, returns to the app, realtime notices and acknowledgements.
#include "social_fixture.h"

#include "app/state/social/poll_controller.h"
#include "platform/app/lifecycle.h"

namespace zirvel::test {
namespace {

using platform::app::Lifecycle;
using platform::app::LifecycleState;

const char* kPoll = R"({"poll":{"id":"p1","question":" Like it? ","options":["Yes","No "]}})";
const char* kNotices = R"({"notices":[{"id":"n1","kind":"ban","text":"Stop","days":3},
  {"id":"n2","kind":"other","text":"Careful"},{"id":"n3","text":""}]})";

class PollsTest : public SocialStateTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/polls/pending")
            return pollReply;
        if (call.path.endsWith("/answer")) {
            if (stallAnswers)  // the client's limits run out before this reply
                time.advanceMs(5000);
            return answerReply;
        }
        if (call.path == "/api/me/notices")
            return noticesReply;
        return ApiReply{200, "{}"};
    }
    void TearDown() override
    {
        SocialStateTest::TearDown();
        Lifecycle::instance().setState(LifecycleState::Resumed);
    }

    void signedIn()
    {
        SocialStateTest::signedIn();
        c().read(pollProvider);
        c().read(modNoticesProvider);
        // Both fetches asked, then their replies handled: on a busy machine a fixed pause ran out
        // before the notices' reply landed.
        ASSERT_TRUE(waitUntil([&] {
            return calls("/api/me/polls/pending") >= 1 && calls("/api/me/notices") >= 1;
        }));
        settle();
    }
    std::shared_ptr<PollController> polls() { return c().notifier(pollProvider); }
    std::shared_ptr<ModNoticesController> notices() { return c().notifier(modNoticesProvider); }
    QStringList shownNotices()
    {
        QStringList ids;
        for (const PendingModNotice& n : notices()->notices().value())
            ids << n.id;
        return ids;
    }
    static void noticeEvent(const char* data) { event("moderation:notice", data); }
    void returnAfter(qint64 ms)
    {
        Lifecycle::instance().setState(LifecycleState::Paused);
        time.advanceMs(ms);
        Lifecycle::instance().setState(LifecycleState::Resumed);
    }

    ApiReply pollReply{200, kPoll};
    ApiReply answerReply{200, "{}"};
    bool stallAnswers = false;
    ApiReply noticesReply{200, kNotices};
};

TEST_F(PollsTest, OnlyReadablePollsAreShown)
{
    signedIn();
    const auto& shown = polls()->pending().value();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->question, "Like it?");
    EXPECT_EQ(shown->options, QStringList({"Yes", "No"}));

    for (const char* reply : {
             R"({"poll":{"id":"p2","question":"Q","options":["Only"]}})",
             R"({"poll":{"id":"p2","question":"Q","options":["A","  "]}})",
             R"({"poll":{"id":"p2","question":" ","options":["A","B"]}})",
             R"({"poll":{"id":"","question":"Q","options":["A","B"]}})",
             R"([1])",
         }) {
        SCOPED_TRACE(reply);
        pollReply = ApiReply{200, reply};
        runTask(polls()->load());
        EXPECT_FALSE(polls()->state());
        EXPECT_FALSE(polls()->pending().value());
    }
}

TEST_F(PollsTest, AnswersCountUnlessRefusedOrLost)
{
    signedIn();
    struct Case {
        const char* name;
        int status;  // 0: no response; -1: the reply comes too late
        bool accepted;
    };
    for (const Case& k : {Case{"server error", 500, false}, Case{"no response", 0, false},
                          Case{"timeout", -1, false}, Case{"refused", 400, false},
                          Case{"already answered", 409, true}, Case{"taken", 200, true}}) {
        SCOPED_TRACE(k.name);
        if (k.status == 200)  // the first poll is answered by now
            pollReply = ApiReply{200, R"({"poll":{"id":"p2","question":"Q","options":["A","B"]}})"};
        runTask(polls()->load());
        ASSERT_TRUE(polls()->state());
        answerReply = ApiReply{k.status > 0 ? k.status : 200, "{}"};
        const auto options = http().options();
        if (!k.status)
            offline();
        if (k.status < 0) {
            auto limited = options;
            limited.connectLimit = limited.sendLimit = limited.receiveLimit =
                std::chrono::milliseconds(1000);
            http().setOptions(limited);
            stallAnswers = true;
        }
        EXPECT_EQ(runTask(polls()->answer(1)), k.accepted);
        http().setOptions(options);
        stallAnswers = false;
        online();
        // The poll stays for the thank-you card or for another try.
        EXPECT_TRUE(polls()->state());
        EXPECT_EQ(polls()->handledKeys().contains("u1:" + polls()->state()->id), k.accepted);
    }
    EXPECT_EQ(api.callsTo("/api/me/polls/p2/answer").back().body, parseJson(R"({"choice":1})"));

    // Answered: dismissed, and hidden when the server offers it again.
    polls()->dismiss();
    EXPECT_FALSE(polls()->pending().value());
    runTask(polls()->load());
    EXPECT_FALSE(polls()->state());
}

TEST_F(PollsTest, LaterHidesAndTellsTheServer)
{
    signedIn();
    polls()->later();
    EXPECT_FALSE(polls()->state());
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/polls/p1/later") == 1; }));
    runTask(polls()->load());
    EXPECT_FALSE(polls()->state());
    EXPECT_TRUE(runTask(polls()->answer(0)));  // nothing shown
}

// The state built again on a language change keeps what was handled in this run: a poll put off
// or closed and an acknowledged notice do not come back.
TEST_F(PollsTest, HandledPromptsStayAwayThroughALanguageChange)
{
    const auto rebuilt = [&] {
        container.reset();
        signedIn();
    };
    signedIn();
    ASSERT_TRUE(polls()->state());
    ASSERT_EQ(shownNotices(), (QStringList{"n1", "n2"}));
    polls()->later();
    notices()->acknowledge(QStringLiteral("n1"));
    rebuilt();
    EXPECT_FALSE(polls()->state());
    EXPECT_EQ(shownNotices(), (QStringList{"n2"}));
    pollReply = ApiReply{200, R"({"poll":{"id":"p2","question":"Q","options":["A","B"]}})"};
    rebuilt();
    ASSERT_TRUE(polls()->state());
    polls()->dismiss();
    rebuilt();
    EXPECT_FALSE(polls()->state());
}

TEST_F(PollsTest, ReturningFetchesOnlyAfterThreeHoursWithoutAPoll)
{
    signedIn();
    EXPECT_EQ(calls("/api/me/polls/pending"), 1);
    returnAfter(PollController::kReloadAfterMs);  // a poll is shown
    settle(50);
    EXPECT_EQ(calls("/api/me/polls/pending"), 1);

    polls()->dismiss();
    runTask(polls()->load());
    EXPECT_FALSE(polls()->state());
    returnAfter(2 * 60 * 60 * 1000);
    settle(50);
    EXPECT_EQ(calls("/api/me/polls/pending"), 2);
    returnAfter(60 * 60 * 1000);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/polls/pending") == 3; }));
}

// The card confirms the notice it shows by that notice's own id, which the new list replaces.
TEST_F(PollsTest, ANoticeConfirmedByTheShownListsOwnIdIsMarkedSeen)
{
    signedIn();
    ASSERT_TRUE(waitUntil([&] { return shownNotices() == QStringList({"n1", "n2"}); }));
    notices()->acknowledge(notices()->notices().value().front().id);
    EXPECT_EQ(shownNotices(), QStringList({"n2"}));
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/notices/n1/seen") == 1; }));
}

TEST_F(PollsTest, NoticesFollowFetchesEventsAndAcknowledgements)
{
    signedIn();
    ASSERT_TRUE(waitUntil([&] { return shownNotices() == QStringList({"n1", "n2"}); }))
        << shownNotices().join(QLatin1Char(' ')).toStdString();
    const PendingModNotice first = notices()->notices().value().front();
    EXPECT_TRUE(first.ban);
    EXPECT_EQ(first.days, 3);
    EXPECT_FALSE(notices()->notices().value().back().ban);

    notices()->acknowledge(QStringLiteral("n1"));
    EXPECT_EQ(shownNotices(), QStringList({"n2"}));
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/notices/n1/seen") == 1; }));

    // An event replaces the list; the acknowledged notice never returns.
    noticeEvent(R"({"notices":[{"id":"n1","text":"Stop"},{"id":"n4","text":"New"}]})");
    EXPECT_EQ(shownNotices(), QStringList({"n4"}));
    noticeEvent(R"({"notices":[]})");
    EXPECT_TRUE(shownNotices().isEmpty());

    // Reconnecting fetches again.
    auto& connected = service(socketServiceProvider).connected;
    connected.setValue(true);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/notices") == 2; }));
    settle(50);
    EXPECT_EQ(shownNotices(), QStringList({"n2"}));
    connected.setValue(false);
}

TEST_F(PollsTest, SignOutClearsAndAnotherUserFetchesForThemselves)
{
    signedIn();
    ASSERT_TRUE(polls()->state());
    runTask(controller()->logout());
    EXPECT_FALSE(polls()->pending().value());
    EXPECT_TRUE(shownNotices().isEmpty());

    storeToken();
    switchUser("u2");
    ASSERT_TRUE(waitUntil([&] {
        return polls()->pending().value() && shownNotices() == QStringList({"n1", "n2"});
    }));
    EXPECT_EQ(api.callsTo("/api/me/polls/pending").back().user, "u2");
}

}  // namespace
}  // namespace zirvel::test
