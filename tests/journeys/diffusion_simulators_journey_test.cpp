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

// The lab in both kinds: the basic record opens in the basic mode, a learner picks the air and
// perfume, uncaps it and waits for the result; the rate record opens with its sliders and gauge;
// in the smallest window the controls stay on screen; Escape and the back button leave.
TEST(JourneyDiffusionSimulators, TheLabOpensInEachKindsMode)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-diffusion-lab", "diffusion-lab", "matter"));
    app.run(200);
    EXPECT_TRUE(app.shown("dl-results")) << "the basic mode";
    EXPECT_FALSE(app.shown("dl-slider-t-slider"));
    ASSERT_TRUE(app.click("dl-medium-air"));
    ASSERT_TRUE(app.click("dl-sub-perfume"));
    ASSERT_TRUE(app.click("dl-start"));
    ASSERT_TRUE(app.waitFor("dl-even", 60000)) << "the perfume spreads evenly";
    EXPECT_TRUE(app.shown("dl-result"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion-lab"); }, 3000));
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));

    app.resizeView({560, 340});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-diffusion-lab-rate", "diffusion-lab"));
    app.run(300);
    for (const char* key : {"sim-back", "dl-stage", "dl-start", "dl-reset", "dl-mode-basic",
                            "dl-slider-t-slider", "dl-slider-v-slider", "dl-gauge-time"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    EXPECT_FALSE(app.shown("dl-results")) << "the rate mode";
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion-lab"); }, 3000));
}

}  // namespace
}  // namespace zirvel::journey
