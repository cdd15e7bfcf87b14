// The feedback page, the notice gate and the poll overlay read the local server through the app's
// own repositories: a new learner gets answers each reader takes (no threads, no notices, no
// poll) rather than a failure, and feedback sent is read back as the thread the server stored.
#include "../data_fixture.h"

#include "app/core/services/token_storage.h"
#include "app/data/repositories/feedback_repository.h"
#include "app/data/repositories/moderation_repository.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

namespace zirvel::test {
namespace {

using test_support::LocalServer;

class FeedbackNoticesServerTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (scripts/setup.sh)");
        ASSERT_TRUE(local.start()) << local.errorText().toStdString();
        auto options = http().options();
        options.baseUrl = local.url().toString();
        http().setOptions(options);
        const LocalServer::Learner learner = local.registerLearner(QStringLiteral("Сараа"));
        ASSERT_FALSE(learner.id.isEmpty());
        runTask(service(tokenStorageProvider).save(learner.token));
        AuthSession::set(learner.id);
    }
    void TearDown() override
    {
        AuthSession::set(std::nullopt);
        DataTest::TearDown();
    }
    LocalServer local;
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
