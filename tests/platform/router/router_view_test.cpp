#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/router/system_back.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "qt_printers.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::router;
using platform::ui::ScreenHost;

namespace {

QGraphicsWidget* page(const RouteMatch& match)
{
    auto* item = new QGraphicsWidget;
    item->setObjectName(match.isError() ? QStringLiteral("dialog") : match.location.path());
    item->setPreferredSize(200, 100);
    return item;
}

QCoro::Task<> awaitDialog(Router& router, bool dismissible, std::optional<QVariant>& out)
{
    out = co_await router.showDialog(page, dismissible);
}

RouterConfig routes()
{
    RouterConfig c;
    for (const char* path : {"/", "/a", "/b"})
        c.routes << RouteDef{
            {}, QString::fromLatin1(path), page, {TransitionKind::SlideFromRight, 300}, {}};
    return c;
}

class RouterViewTest : public ::testing::Test {
protected:
    RouterViewTest()
    {
        overlays = new platform::ui::OverlayHost;
        screens = new ScreenHost;
        overlays->setContent(screens);
        engine.setRoot(overlays);
        engine.view()->resize(800, 600);
        engine.view()->show();
        (void)QTest::qWaitForWindowExposed(engine.view());
        new SystemBack(&router, engine.view());
        router.start();
        view = std::make_unique<RouterView>(&router, screens, overlays);
    }
    void settle()
    {
        time.advanceMs(1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList shown() const
    {
        QStringList out;
        for (QGraphicsWidget* screen : screens->screens())
            out << screen->objectName();
        return out;
    }

    platform::time::FakeTime time;
    platform::ui::Engine engine;
    platform::ui::OverlayHost* overlays = nullptr;
    ScreenHost* screens = nullptr;
    Router router{routes()};
    std::unique_ptr<RouterView> view;
};

TEST_F(RouterViewTest, TheScreenHostFollowsTheStackKeepingTheScreensBelow)
{
    EXPECT_EQ(shown(), QStringList({"/"}));
    QGraphicsWidget* home = screens->top();
    router.push("/a");
    router.push("/b");
    EXPECT_EQ(shown(), QStringList({"/", "/a", "/b"}));
    EXPECT_EQ(screens->screens().first(), home);
    EXPECT_TRUE(screens->isTransitioning());
    settle();

    QPointer<QGraphicsWidget> popped = screens->top();
    router.pop();
    EXPECT_EQ(shown(), QStringList({"/", "/a"}));
    settle();
    EXPECT_TRUE(popped.isNull());

    router.go("/b");
    settle();
    EXPECT_EQ(shown(), QStringList({"/b"}));
    EXPECT_EQ(router.pageItems(), screens->screens());
}

TEST_F(RouterViewTest, DialogPagesOpenAsOverlaysAndEscapeClosesTheTopOne)
{
    router.push("/a");
    settle();
    std::optional<QVariant> first, second;
    awaitDialog(router, true, first);
    awaitDialog(router, false, second);
    settle();
    EXPECT_EQ(overlays->overlays().size(), 2);
    EXPECT_EQ(shown(), QStringList({"/", "/a"}));

    // The non-dismissible dialog swallows Escape and the back button; nothing below pops.
    QTest::keyClick(engine.view(), Qt::Key_Escape);
    QTest::mouseClick(engine.view()->viewport(), Qt::BackButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(second.has_value());
    EXPECT_EQ(router.pages().size(), 4u);

    router.pop(QStringLiteral("yes"));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, QVariant(QStringLiteral("yes")));
    settle();
    EXPECT_EQ(overlays->overlays().size(), 1);

    // The dismissible one closes like a barrier tap, which pops its page.
    QTest::mouseClick(engine.view()->viewport(), Qt::BackButton, {}, QPoint(5, 5));
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->isValid());
    settle();
    EXPECT_TRUE(overlays->overlays().isEmpty());
    EXPECT_TRUE(router.isOnTop("/a"));

    // With no dialog left, Escape is a back request to the router.
    QTest::keyClick(engine.view(), Qt::Key_Escape);
    EXPECT_EQ(router.pages().size(), 1u);
}

TEST_F(RouterViewTest, ClosingDialogsFromTheRouterClosesTheirOverlays)
{
    std::optional<QVariant> first, second;
    awaitDialog(router, false, first);
    awaitDialog(router, false, second);
    router.closeDialogs();
    ASSERT_TRUE(first && second);
    settle();
    EXPECT_TRUE(overlays->overlays().isEmpty());
    EXPECT_EQ(shown(), QStringList({"/"}));
}

} // namespace
