// The feedback page, the notice gate and the poll overlay read the local server through the app's
// own repositories: a new learner gets answers each reader takes (no threads, no notices, no
// poll) rather than a failure, and feedback sent is read back as the thread the server stored.
#include "../local_server_fixture.h"

#include "app/data/repositories/feedback_repository.h"
#include "app/data/repositories/moderation_repository.h"

namespace zirvel::test {
namespace {

class FeedbackNoticesServerTest : public LocalServerDataTest {
protected:
    void SetUp() override
    {
        LocalServerDataTest::SetUp();
        if (ready())
            signIn(QStringLiteral("Сараа"));
    }
};

TEST_F(FeedbackNoticesServerTest, ANewLearnerReadsNothingPendingAndFeedbackSentComesBack)
{
    FeedbackRepository feedback(http());
    EXPECT_TRUE(runTask(feedback.list()).empty());
    EXPECT_TRUE(runTask(ModNoticeRepository(http()).pending()).empty());
    EXPECT_FALSE(runTask(PollRepository(http()).pending()));

    const FeedbackThread sent = runTask(feedback.send(QStringLiteral("Видео нэмээрэй")));
    EXPECT_FALSE(sent.id.isEmpty());
    EXPECT_FALSE(sent.answered());
    ASSERT_TRUE(sent.userMessage());
    EXPECT_EQ(sent.userMessage()->text, QStringLiteral("Видео нэмээрэй"));
    EXPECT_TRUE(sent.lastMessageAt);
    const std::vector<FeedbackThread> listed = runTask(feedback.list());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], sent);
}

}  // namespace
}  // namespace zirvel::test
