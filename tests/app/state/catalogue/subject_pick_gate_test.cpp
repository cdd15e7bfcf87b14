#include "app/state/catalogue/subject_pick_gate.h"

#include "../../shell/frame_fixture.h"
#include "app/core/services/remote_config.h"
#include "app/data/models/user_progress.h"
#include "app/state/repository_providers.h"
#include "platform/state/shared_future.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

class PickGate : public test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        service(remoteConfigProvider).subjects.setValue({"chem", "bio"});
    }
    bool ask() { return runTask(SubjectPickGate::shouldAsk(c())); }
};

TEST_F(PickGate, NewGuestIsAskedOnce)
{
    runTask(SubjectPickGate::initAtLaunch());
    EXPECT_TRUE(SubjectPickGate::firstRun());
    signIn(std::nullopt);
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask());
}

TEST_F(PickGate, SeenOnboardingStoredSubjectOrOneSubjectMeanNoQuestion)
{
    runTask(prefs->setBool("onboarding_seen_v1", true));
    runTask(prefs->setString("subject_v1", "bio"));
    runTask(SubjectPickGate::initAtLaunch());
    EXPECT_FALSE(SubjectPickGate::firstRun());
    EXPECT_EQ(SubjectPickGate::rememberedSubjectId(), QString("bio"));
    signIn(std::nullopt);
    EXPECT_FALSE(ask());

    env->services().invalidate(subjectPickStateProvider);  // the next launch
    runTask(prefs->setBool("onboarding_seen_v1", false));
    runTask(SubjectPickGate::initAtLaunch());
    EXPECT_FALSE(ask());  // the stored subject is read at the question
    runTask(prefs->remove("subject_v1"));
    service(remoteConfigProvider).subjects.setValue({"chem"});
    EXPECT_FALSE(ask());
    EXPECT_FALSE(SubjectPickGate::asked());
}

TEST_F(PickGate, SignedInUserWithProgressIsNotAsked)
{
    UserProgress starred;
    starred.starsTotal = 1;
    overrides.push_back(userProgressProvider.overrideWithValue(starred));
    runTask(SubjectPickGate::initAtLaunch());
    signIn(QString("u1"));
    EXPECT_FALSE(ask());
    EXPECT_FALSE(SubjectPickGate::asked());
}

TEST_F(PickGate, SlowProgressMeansNoQuestionThisTime)
{
    platform::time::FakeTime time;
    auto gate = std::make_shared<platform::state::SharedFuture<UserProgress>>();
    overrides.push_back(userProgressProvider.overrideWith(
        [gate](platform::state::Ref&) -> QCoro::Task<UserProgress> {
            const UserProgress p = co_await gate->wait();
            co_return p;
        }));
    runTask(SubjectPickGate::initAtLaunch());
    signIn(QString("u1"));
    std::optional<bool> answer;
    auto run = [&]() -> QCoro::Task<void> {
        const bool a = co_await SubjectPickGate::shouldAsk(c());
        answer = a;
    };
    auto task = run();
    time.advanceMs(4001);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    gate->complete(UserProgress{});
    EXPECT_TRUE(ask());  // a later call in the same run may ask
}

}  // namespace
