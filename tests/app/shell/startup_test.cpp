#include "app/shell/startup.h"

#include "app/core/services/built_pages.h"
#include "platform/state/services.h"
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
    EXPECT_EQ(names, QStringList({"rasterThreads",
                                  "errorReporter",
                                  "storageHealth",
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
                                  "bioFigures",
                                  "builtPages",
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

// A step without a limit that fails (a folder that cannot be read, a service that throws) is
// logged and listed, and the root view still comes: a start never ends in a blank window.
TEST(Startup, AFailingStepWithoutALimitIsListedAndTheRootStillComes)
{
    bool root = false;
    std::vector<StartupStep> steps = {
        {"fine", 0ms, [] { return sleepThen(0ms, [] {}); }},
        {"profile", 0ms, [] { return failNow(); }},
        {"root", 0ms, [&] { return sleepThen(0ms, [&] { root = true; }); }},
    };
    runTask(runStartup(steps));
    EXPECT_TRUE(root);
    ASSERT_EQ(lastStartupFailures().size(), 1u);
    EXPECT_EQ(lastStartupFailures()[0].name, "profile");
    EXPECT_EQ(lastStartupFailures()[0].what, "broken");
    EXPECT_EQ(lastStartupTimes().size(), 3u);
}

}  // namespace

// What a start installs belongs to its services: the next app started in a new service container
// in the same process (a journey after another) does not meet the last one's answers, and a
// container with no start at all (a test of one screen) counts every page.
TEST(Startup, TheBuiltPagesOfAStartStayWithItsServices)
{
    const QString noPage = QStringLiteral("/no-such-page");
    {
        const platform::state::ServiceScope firstStart;
        for (const StartupStep& step : startupSteps({}))
            if (step.name == QLatin1String("builtPages"))
                runTask(step.run());
        EXPECT_FALSE(leadsToBuiltPage(noPage));
        EXPECT_TRUE(leadsToBuiltPage(QStringLiteral("/")));
    }
    const platform::state::ServiceScope nextTest;
    EXPECT_TRUE(leadsToBuiltPage(noPage));
}
