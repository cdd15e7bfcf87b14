#include "app/features/activities/topic_test_card.h"
#include "app/features/activities/topic_test_prompts.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

// A page whose place in a fake router the test moves by hand.
struct FakePage {
    bool onTop = true;
    bool hasRoute = true;
    QSet<QString> skips;
    bool latestHasPost = false;
    QStringList pushes;

    TopicTestPrompts make()
    {
        TopicTestPrompts::Hooks hooks;
        hooks.onTop = [this] { return onTop; };
        hooks.hasRoute = [this] { return hasRoute; };
        hooks.skips = [this] { return skips; };
        hooks.hasPost = [this](const QString&) { return latestHasPost; };
        hooks.push = [this](const QString& location) { pushes << location; };
        return TopicTestPrompts(QStringLiteral("atoms"), std::move(hooks));
    }
};

TopicTestResult withAttempts(std::optional<int> preScore, std::optional<int> postScore)
{
    TopicTestResult r;
    r.total = 10;
    if (preScore)
        r.pre = TopicTestAttempt{*preScore, 10};
    if (postScore)
        r.post = TopicTestAttempt{*postScore, 10};
    return r;
}

const QString kPre = QStringLiteral("/topic/atoms/test?phase=pre");
const QString kPost = QStringLiteral("/topic/atoms/test?phase=post");

class TopicTestPromptsTest : public ::testing::Test {
protected:
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    FakePage page;
};

TEST_F(TopicTestPromptsTest, FirstTestOnceForAFreshTopicAndNeverAfterASkip)
{
    TopicTestPrompts prompts = page.make();
    prompts.check(3, 0, std::nullopt, QStringLiteral("t1"));
    prompts.check(3, 0, std::nullopt, QStringLiteral("t1"));
    EXPECT_EQ(page.pushes, QStringList{kPre});

    struct Case {
        const char* name;
        QSet<QString> skips;
        std::optional<TopicTestResult> result;
        int done;
        bool onTop;
    };
    const std::vector<Case> quiet = {
        {"skipped", {QStringLiteral("atoms")}, std::nullopt, 0, true},
        {"pre already taken", {}, withAttempts(4, std::nullopt), 0, true},
        {"one activity done", {}, std::nullopt, 1, true},
        {"covered by another page", {}, std::nullopt, 0, false},
    };
    for (const Case& c : quiet) {
        FakePage other;
        other.skips = c.skips;
        other.onTop = c.onTop;
        TopicTestPrompts p = other.make();
        p.check(3, c.done, c.result, QStringLiteral("t1"));
        EXPECT_TRUE(other.pushes.isEmpty()) << c.name;
    }
}

TEST_F(TopicTestPromptsTest, FinishingWhileCoveredOpensTheFinalTestOnceBackOnTop)
{
    page.skips = {QStringLiteral("atoms")};
    TopicTestPrompts prompts = page.make();
    prompts.check(2, 1, std::nullopt, QStringLiteral("t1"));
    page.onTop = false;
    prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
    EXPECT_TRUE(prompts.postPending());
    time.advanceMs(3 * 350);
    EXPECT_TRUE(page.pushes.isEmpty());
    page.onTop = true;
    time.advanceMs(350);
    EXPECT_EQ(page.pushes, QStringList{kPost});
    EXPECT_FALSE(prompts.postPending());
    // Later checks and timers never open it again.
    prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
    time.advanceMs(10 * 350);
    EXPECT_EQ(page.pushes.size(), 1);
}

TEST_F(TopicTestPromptsTest, AFinalTestOwedPastTheRetriesComesAtTheNextCheckOnTop)
{
    page.skips = {QStringLiteral("atoms")};
    TopicTestPrompts prompts = page.make();
    prompts.check(2, 1, std::nullopt, QStringLiteral("t1"));
    page.onTop = false;
    prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
    time.advanceMs(20 * 350);
    EXPECT_TRUE(page.pushes.isEmpty());
    EXPECT_TRUE(prompts.postPending());
    page.onTop = true;
    prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
    EXPECT_EQ(page.pushes, QStringList{kPost});
}

TEST_F(TopicTestPromptsTest, NoFinalPromptForACompleteTopicOrOneWithAPostOrASkip)
{
    {
        // Complete on entry: only the card offers it.
        TopicTestPrompts prompts = page.make();
        prompts.check(2, 2, withAttempts(3, std::nullopt), QStringLiteral("t1"));
        prompts.check(2, 2, withAttempts(3, std::nullopt), QStringLiteral("t1"));
        EXPECT_TRUE(page.pushes.isEmpty());
    }
    struct Case {
        const char* name;
        QSet<QString> skips;
        std::optional<TopicTestResult> result;
        bool latestHasPost;
    };
    const std::vector<Case> cases = {
        {"post result", {QStringLiteral("atoms")}, withAttempts(3, 8), true},
        {"final skipped",
         {QStringLiteral("atoms"), QStringLiteral("post:atoms")},
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        FakePage other;
        other.skips = c.skips;
        other.latestHasPost = c.latestHasPost;
        TopicTestPrompts prompts = other.make();
        prompts.check(2, 1, std::nullopt, QStringLiteral("t1"));
        prompts.check(2, 2, c.result, QStringLiteral("t1"));
        EXPECT_TRUE(other.pushes.isEmpty()) << c.name;
        EXPECT_FALSE(prompts.postPending()) << c.name;
    }
    {
        // A post that lands while the retries wait cancels the prompt.
        FakePage other;
        other.skips = {QStringLiteral("atoms")};
        TopicTestPrompts prompts = other.make();
        prompts.check(2, 1, std::nullopt, QStringLiteral("t1"));
        other.onTop = false;
        prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
        other.latestHasPost = true;
        other.onTop = true;
        time.advanceMs(350);
        EXPECT_TRUE(other.pushes.isEmpty());
    }
}

TEST_F(TopicTestPromptsTest, APageThatGoesAwayStopsItsRetries)
{
    page.skips = {QStringLiteral("atoms")};
    {
        TopicTestPrompts prompts = page.make();
        prompts.check(2, 1, std::nullopt, QStringLiteral("t1"));
        page.onTop = false;
        prompts.check(2, 2, std::nullopt, QStringLiteral("t1"));
    }
    page.onTop = true;
    time.advanceMs(5000);
    EXPECT_TRUE(page.pushes.isEmpty());
}

TEST(TopicTestCard, StatesInOrder)
{
    using State = TopicTestCardLook::State;
    struct Case {
        const char* name;
        int questions;
        std::optional<TopicTestResult> result;
        int done;
        bool allDone;
        State state;
        const char* title;
        const char* line;
        const char* phase;
        std::optional<int> delta;
    };
    const std::vector<Case> cases = {
        {"no questions", 0, std::nullopt, 0, false, State::hidden, "", "", "", {}},
        {"all done, no pre",
         7,
         std::nullopt,
         3,
         true,
         State::finalDue,
         "ЭЦСИЙН СОРИЛ",
         "7 асуулт · дүнгээ үзье",
         "post",
         {}},
        {"all done, pre",
         7,
         withAttempts(4, std::nullopt),
         3,
         true,
         State::finalDue,
         "ЭЦСИЙН СОРИЛ",
         "Эхнийх 4/10 · одоо дахин өгье!",
         "post",
         {}},
        {"one done, no pre",
         7,
         std::nullopt,
         1,
         false,
         State::finishFirst,
         "ЭЦСИЙН СОРИЛ",
         "Сэдвээ дуусгаад өгнө",
         "",
         {}},
        {"pre, none done",
         7,
         withAttempts(4, std::nullopt),
         0,
         false,
         State::finishFirst,
         "ЭХНИЙ СОРИЛ",
         "4/10 зөв · дуусгаад дахин өгнө",
         "",
         {}},
        {"fresh",
         7,
         std::nullopt,
         0,
         false,
         State::firstDue,
         "ЭХНИЙ СОРИЛ",
         "7 асуулт · эхлээд шалгая",
         "pre",
         {}},
        {"post only",
         7,
         withAttempts(std::nullopt, 9),
         3,
         true,
         State::done,
         "ЭЦСИЙН СОРИЛ",
         "9/10 зөв",
         "post",
         {}},
        {"pre then post", 7, withAttempts(4, 9), 3, true, State::done, "СОРИЛЫН АХИЦ", "4 → 9 / 10",
         "post", 50},
    };
    for (const Case& c : cases) {
        const TopicTestCardLook look = topicTestCardLook(c.questions, c.result, c.done, c.allDone);
        EXPECT_EQ(look.state, c.state) << c.name;
        EXPECT_EQ(look.title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(look.line, QString::fromUtf8(c.line)) << c.name;
        EXPECT_EQ(look.phase, QString::fromUtf8(c.phase)) << c.name;
        EXPECT_EQ(look.delta, c.delta) << c.name;
    }
}

}  // namespace
