#include "app/core/l10n/app_locale.h"
#include "app/shell/live_wiring.h"
#include "app/shell/routes.h"
#include "app/shell/splash_screen.h"
#include "frame_fixture.h"
#include "platform/router/router.h"
#include "platform/time/fake_time.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QGraphicsWidget>
#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

class Splash : public test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        PendingNav::target().reset();
        runTask(service(appLocaleProvider).set("mn"));
        for (const char* route : {"/language", "/onboarding"})
            registerScreen(route, [](const ScreenArgs&) { return new QGraphicsWidget; });
    }
    void TearDown() override
    {
        router.reset();
        unregisterScreen("/language");
        unregisterScreen("/onboarding");
        PendingNav::target().reset();
        FrameTest::TearDown();
    }
    void start()
    {
        router = std::make_unique<platform::router::Router>(
            buildRouterConfig(c(), [this] { return router.get(); }));
        router->start();
    }
    // Advances in steps of 100 ms until the splash leaves; the time it left at.
    int leaveTime(int limitMs = 12000)
    {
        for (int t = 0; t <= limitMs; t += 100) {
            if (router->currentPath() != QLatin1String("/splash"))
                return t;
            time.advanceMs(100);
            QCoreApplication::processEvents();  // deferred reactions to the sign-in state
        }
        return -1;
    }

    platform::time::FakeTime time;
    std::unique_ptr<platform::router::Router> router;
};

TEST_F(Splash, LeavesAfterTheMinimumWhenSettled)
{
    signIn(std::nullopt);
    runTask(prefs->setBool("onboarding_seen_v1", true));
    start();
    EXPECT_EQ(leaveTime(), 2200);
    EXPECT_EQ(router->currentPath(), "/");
}

TEST_F(Splash, WaitsForTheSignInStateButNotForever)
{
    start();
    time.advanceMs(5000);
    EXPECT_EQ(router->currentPath(), "/splash");
    signIn(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(router->currentPath(), "/onboarding");  // intro not seen

    router.reset();
    container.reset();
    start();
    EXPECT_EQ(leaveTime(), 9000);  // never settles: leaves as a guest
    EXPECT_EQ(router->currentPath(), "/onboarding");
}

TEST_F(Splash, HeldTargetOpensOnHomeForASignedInUserOnly)
{
    PendingNav::target() = "/assistant";
    signIn(QString("u1"));
    start();
    leaveTime();
    ASSERT_EQ(router->pages().size(), 2u);
    EXPECT_EQ(router->pages()[0].location().path(), "/");
    EXPECT_EQ(router->currentPath(), "/assistant");
    EXPECT_FALSE(PendingNav::target());

    router.reset();
    container.reset();
    PendingNav::target() = "/assistant";
    signIn(std::nullopt);
    start();
    leaveTime();
    EXPECT_EQ(router->pages().size(), 1u);
    EXPECT_FALSE(PendingNav::target());
}

TEST_F(Splash, FirstLaunchAsksForTheLanguage)
{
    env->services().invalidate(appLocaleProvider);  // no language chosen yet
    signIn(QString("u1"));
    start();
    EXPECT_EQ(leaveTime(), 2200);
    EXPECT_EQ(router->currentPath(), "/language");
}

TEST(SplashLook, TaglineAndDots)
{
    EXPECT_EQ(SplashScreen::taglineFor(true),
              QString::fromUtf8("Тоглонгоо хими, биологи сурцгаая"));
    EXPECT_EQ(SplashScreen::dotScale(0, 0), 0.95);
    EXPECT_NEAR(SplashScreen::dotScale(0, 0.25), 1.2, 1e-9);
    EXPECT_NEAR(SplashScreen::dotScale(1, 0.05), 1.2, 1e-9);
}

}  // namespace
