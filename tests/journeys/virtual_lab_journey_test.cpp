#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    const QRectF shown = app.view()->viewport()->rect();
    return shown.contains(app.rectInView(key));
}

// Opens the virtual lab from the simulator list at the window size given.
bool openLab(JourneyApp& app)
{
    if (!app.waitFor("home-tile/simulators"))
        return false;
    app.click("home-tile/simulators");
    if (!app.waitFor("sim-virtual-lab"))
        return false;
    app.click("sim-virtual-lab");
    if (!app.waitFor("sim-play"))
        return false;
    app.click("sim-play");
    return app.waitFor("virtual-lab");
}

// A learner opens the lab from the list, pours water, drops sodium in, moves to the burner
// and leaves by the back button; then opens it again in the smallest window and leaves by
// Escape.
TEST(JourneyVirtualLab, OpensFromTheListAndReacts)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(openLab(app));
    app.run(300);

    ASSERT_TRUE(app.click("vl-row-H2O"));
    ASSERT_TRUE(app.waitFor("vl-content-H2O"));
    ASSERT_TRUE(app.click(QStringLiteral("vl-group-Металл")));
    ASSERT_TRUE(app.waitFor("vl-row-Na"));
    ASSERT_TRUE(app.click("vl-row-Na"));
    EXPECT_TRUE(app.waitFor("lab-sign-gas"));
    EXPECT_TRUE(app.waitFor("lab-sign-alkali"));
    app.run(1000);

    ASSERT_TRUE(app.click("vl-bench-burner"));
    ASSERT_TRUE(app.waitFor("vl-dish"));
    ASSERT_TRUE(app.click("vl-row-K"));
    ASSERT_TRUE(app.click("vl-flame"));
    EXPECT_TRUE(app.waitFor("vl-strip-K"));
    EXPECT_TRUE(app.waitFor("lab-sign-flame"));
    app.run(500);

    ASSERT_TRUE(app.click("vl-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("virtual-lab"); }, 3000));

    app.pressKey(Qt::Key_Escape);
    app.run(300);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(openLab(app));
    app.run(300);
    for (const char* key : {"vl-back", "vl-bench-beaker", "vl-bench-burner", "vl-empty",
                            "vl-amount-plus", "vl-temp-plus", "vl-tab-1", "vl-row-H2O"}) {
        ASSERT_TRUE(app.shown(key)) << key;
        EXPECT_TRUE(inside(app, key)) << key;
    }
    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("virtual-lab"); }, 3000));
}

}  // namespace
}  // namespace zirvel::journey
