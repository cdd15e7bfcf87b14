#include "app/features/frame/startup.h"

#include "../../shell/frame_fixture.h"
#include "app/core/services/remote_config.h"
#include "app/data/models/user_progress.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/repository_providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace std::chrono_literals;
using zirvel::test::runTask;

namespace {

QCoro::Task<void> sleepThen(std::chrono::milliseconds ms, std::function<void()> then)
{
    co_await platform::time::sleepFor(ms);
    then();
}

QCoro::Task<void> failNow()
{
    throw std::runtime_error("broken");
    co_return;
}

TEST(Startup, StepsRunInOrderWithTheirLimits)
{
    const auto steps = startupSteps({});
    QStringList names;
    qint64 limitSum = 0;
    for (const auto& step : steps) {
        names << step.name;
        limitSum += step.limit.count();
    }
    EXPECT_EQ(names, QStringList({"errorReporter",
                                  "trustedRoots",
                                  "pendingUpdate",
                                  "updatePath",
                                  "contentStore",
                                  "sealContentStore",
                                  "builtInFonts",
                                  "orientation",
                                  "geoCountry",
                                  "appLocale",
                                  "catalogueFollowsLanguage",
                                  "remoteConfig",
                                  "subjectPickGate",
                                  "winterTheme",
                                  "desktopZoom",
                                  "iconAssets",
                                  "analytics",
                                  "push",
                                  "inviteLinks",
                                  "clickSoundAndFirstSeen",
                                  "root",
                                  "updateChecks"}));
    // Every guarded step overrunning: the root view comes after about 46 s.
    EXPECT_EQ(limitSum, 46000);
    const auto limitOf = [&](const char* name) {
        for (const auto& step : steps)
            if (step.name == QLatin1String(name))
                return step.limit;
        return -1ms;
    };
    EXPECT_EQ(limitOf("pendingUpdate"), 10s);
    EXPECT_EQ(limitOf("contentStore"), 3s);
    EXPECT_EQ(limitOf("remoteConfig"), 4s);
    EXPECT_EQ(limitOf("iconAssets"), 5s);
    EXPECT_EQ(limitOf("sealContentStore"), 0ms);
}

TEST(Startup, OverrunningAndFailingStepsDoNotStopIt)
{
    platform::time::FakeTime time;
    QStringList log;
    const auto mark = [&](const QString& what) {
        log << what + "@" + QString::number(platform::time::nowMs() - 0);
    };
    const qint64 t0 = platform::time::nowMs();
    std::vector<StartupStep> steps = {
        {"broken", 2s, [] { return failNow(); }},
        {"throwsAtCall", 2s, []() -> QCoro::Task<void> { throw std::runtime_error("x"); }},
        // The content store's init overruns: the seal runs at its limit, the init finishes later.
        {"contentStore", 3s, [&] { return sleepThen(5s, [&] { mark("init"); }); }},
        {"seal", 0ms, [&] { return sleepThen(0ms, [&] { mark("seal"); }); }},
        {"quick", 4s, [&] { return sleepThen(1s, [&] { mark("quick"); }); }},
        {"root", 0ms, [&] { return sleepThen(0ms, [&] { mark("root"); }); }},
    };
    bool done = false;
    auto run = [&]() -> QCoro::Task<void> {
        co_await runStartup(steps);
        done = true;
    };
    auto task = run();
    time.advanceMs(3000);
    time.advanceMs(1000);
    EXPECT_TRUE(done);
    time.advanceMs(2000);
    QStringList relative;
    for (const QString& entry : log) {
        const auto parts = entry.split('@');
        relative << parts[0] + "@" + QString::number(parts[1].toLongLong() - t0);
    }
    EXPECT_EQ(relative, QStringList({"seal@3000", "quick@4000", "root@4000", "init@5000"}));
}

class PickGate : public test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        service(remoteConfigProvider).subjects.setValue({"chem", "bio"});
    }
    void TearDown() override
    {
        service(remoteConfigProvider).subjects.setValue({"chem"});
        FrameTest::TearDown();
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
