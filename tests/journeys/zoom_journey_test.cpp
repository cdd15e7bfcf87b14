#include "journeys/journey_app.h"

#include "app/core/services/desktop_zoom.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// How many scene units one view pixel is, read from what is drawn: the home page's width.
double shownZoom(const JourneyApp& app)
{
    const QRectF home = app.rectInView(app.find("home"));
    auto* item = app.find("home");
    return item ? home.width() / item->boundingRect().width() : 0;
}

QSizeF canvasOf(const JourneyApp& app)
{
    auto* item = app.find("home");
    return item ? item->boundingRect().size() : QSizeF();
}

TEST(JourneyZoom, FollowsEveryWindowSizeFromTheFirstFrame)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    struct Case {
        QSize window;
        double factor;
    };
    for (const Case& c :
         {Case{{1280, 720}, 1.6}, Case{{1281, 720}, 1.6}, Case{{1281, 721}, 721 / 450.0},
          Case{{1600, 900}, 2.0}, Case{{1000, 700}, 1000 / 667.0}, Case{{1920, 1040}, 1040 / 450.0},
          Case{{1280, 720}, 1.6}}) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        app.resizeView(c.window);
        app.run(100);
        ASSERT_EQ(app.view()->viewport()->size(), c.window);
        EXPECT_NEAR(shownZoom(app), c.factor, 1e-6);
        const QSizeF canvas = canvasOf(app);
        EXPECT_NEAR(canvas.width(), c.window.width() / c.factor, 0.01);
        EXPECT_GE(canvas.width(), 666.9);
        EXPECT_GE(canvas.height(), 359.9);
        EXPECT_EQ(app.keyedItemsOutsideView(), QStringList());
    }
}

// The stored level applies at launch; Ctrl+=, Ctrl+- and Ctrl+0 step from the window's real
// size, and the indicator shows the applied factor at the top centre.
TEST(JourneyZoom, StoredLevelAndKeysAtStartAndAfterAResize)
{
    JourneyOptions options;
    options.seed = [] {
        zirvel::test::runTask(platform::storage::preferences().setInt(DesktopZoom::prefsKey, 80));
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    EXPECT_NEAR(shownZoom(app), 1.28, 1e-6);
    const auto pill = [&] { return app.rectInView("desktop-zoom-flash"); };

    app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    app.run(100);
    EXPECT_NEAR(shownZoom(app), 1.44, 1e-6);
    EXPECT_NEAR(pill().center().x(), 640, 1.0);
    app.pressKey(Qt::Key_0, Qt::ControlModifier);
    app.run(100);
    EXPECT_NEAR(shownZoom(app), 1.6, 1e-6);
    app.resizeView({1600, 900});
    app.run(100);
    EXPECT_NEAR(shownZoom(app), 2.0, 1e-6);
    app.pressKey(Qt::Key_Minus, Qt::ControlModifier);
    app.run(100);
    EXPECT_NEAR(shownZoom(app), 1.8, 1e-6);
    EXPECT_NEAR(pill().center().x(), 800, 1.0);
    app.pressKey(Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier);
    app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    app.run(100);
    EXPECT_NEAR(shownZoom(app), 2.2, 1e-6);
}

}  // namespace
}  // namespace zirvel::journey
