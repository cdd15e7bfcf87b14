#include "state_fixture.h"

#include "app/state/run_memory.h"
#include "app/state/topic_providers.h"

#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

class RunMemoryTest : public StateTest {
protected:
    void signedIn()
    {
        storeToken();
        storeCachedUser();
        restored();
    }
    // A language change: the state is built again, the services stay.
    void rebuilt()
    {
        container.reset();
        signedIn();
    }
    QSet<QString> skips() { return c().read(topicTestSkipsProvider); }
};

// A skipped first or final test stays skipped through a language change, for its user only.
TEST_F(RunMemoryTest, SkippedTopicTestsOutliveALanguageChangeAndBelongToTheirUser)
{
    signedIn();
    skipTopicTest(c(), QStringLiteral("atoms"));
    skipTopicTest(c(), QStringLiteral("post:cells"));
    EXPECT_EQ(skips(), (QSet<QString>{"atoms", "post:cells"}));
    rebuilt();
    EXPECT_EQ(skips(), (QSet<QString>{"atoms", "post:cells"}));
    rebuilt();
    EXPECT_EQ(skips(), (QSet<QString>{"atoms", "post:cells"}));

    runTask(controller()->logout());
    settle(50);
    EXPECT_EQ(skips(), QSet<QString>{}) << "a guest has skipped nothing";
    skipTopicTest(c(), QStringLiteral("bonds"));
    EXPECT_EQ(skips(), QSet<QString>{"bonds"});
    rebuilt();  // signed in again
    EXPECT_EQ(skips(), (QSet<QString>{"atoms", "post:cells"}));
}

}  // namespace
}  // namespace zirvel::test
