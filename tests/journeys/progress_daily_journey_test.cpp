#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

struct Page {
    const char* name;
    const char* tile;
    const char* screen;
    QStringList shows;  // keys a new learner sees on it
};

void PrintTo(const Page& page, std::ostream* out)
{
    *out << page.name;
}

class JourneyHomePages : public ::testing::TestWithParam<Page> {};

// A new learner opens the page from its home tile in the large and the smallest window, sees
// it whole across, and leaves by Escape and by the page's back button.
TEST_P(JourneyHomePages, OpensFromItsTileAtBothSizesAndLeadsBack)
{
    const Page page = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(size.width());
        app.resizeView(size);
        ASSERT_TRUE(app.waitFor(page.tile));
        app.click(page.tile);
        ASSERT_TRUE(app.waitFor(page.screen));
        app.run(800);
        for (const QString& key : page.shows)
            EXPECT_TRUE(app.shown(key))
                << key.toStdString() << ": " << app.visibleTexts().join(" | ").toStdString();
        const QRectF view = app.view()->viewport()->rect();
        for (const QString& key : app.keyedItemsOutsideView()) {
            const QRectF r = app.rectInView(key);
            EXPECT_TRUE(r.left() >= -1 && r.right() <= view.width() + 1) << key.toStdString();
        }
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("home", 3000));
    }
    app.click(page.tile);
    ASSERT_TRUE(app.waitFor("page-back"));
    app.click("page-back");
    ASSERT_TRUE(app.waitFor("home", 3000));
}

INSTANTIATE_TEST_SUITE_P(, JourneyHomePages,
                         ::testing::Values(Page{"Progress",
                                                "home-tile/progress",
                                                "progress-screen",
                                                {"progress-title", "progress-badge-count"}},
                                           Page{"Daily",
                                                "home-tile/daily",
                                                "daily-screen",
                                                {"daily-hero", "daily-streak-days"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::journey
