#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

// A learner removes the wall, lets the gases mix, divides the box again and leaves; in the
// smallest window the controls stay on screen.
TEST(JourneyDiffusionSimulators, TwoGasBoxOpensFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-diffusion", "diffusion", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("df-wall"));
    app.run(500);
    ASSERT_TRUE(app.click("df-wall"));
    app.run(100);
    for (const char* key : {"sim-back", "sim-reset", "df-wall", "df-blue-slider", "df-red-slider",
                            "df-temp-slider", "df-left-blue", "df-right-red"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion"); }, 3000));
}

// The two record-less demonstrations: a learner adds a drop and clears the box, drops the ink
// again, and leaves each by its lone back button.
TEST(JourneyDiffusionSimulators, DyeDropAndHotVersusColdOpenFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-diffusion-mini", "diffusion-mini", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("dm-drop"));
    ASSERT_TRUE(app.click("dm-clear"));
    EXPECT_TRUE(inside(app, "dm-stage"));
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion-mini"); }, 3000));
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-diffusion-rate", "diffusion-rate", "matter"));
    app.run(300);
    ASSERT_TRUE(app.click("dr-drop"));
    for (const char* key : {"sim-back", "dr-stage", "dr-drop"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion-rate"); }, 3000));
}

}  // namespace
}  // namespace zirvel::journey
