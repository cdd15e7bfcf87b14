#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

void backToHome(JourneyApp& app, const QString& screenKey)
{
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screenKey); }, 3000));
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));
}

// A learner pumps gas into the box and resets it, then holds the temperature in the gas laws
// screen; in the smallest window the controls stay on screen.
TEST(JourneyGasSimulators, GasPropertiesAndGasLawsOpenFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-gas-properties", "gas-properties", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("gp-pump"));
    app.run(100);
    EXPECT_TRUE(app.shown("gas-gauge"));
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    backToHome(app, "gas-properties");

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-gases-intro", "gases-intro", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("gi-hold-1"));
    app.run(100);
    for (const char* key : {"sim-back", "sim-reset", "gi-pump-heavy", "gi-pump-light", "gi-hold-2",
                            "gi-volume-slider"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "gases-intro");
}

// The bare Boyle's-law screen leaves by its lone back button; the energy-forms screen is driven
// by its chips, reset, and in the smallest window keeps its controls on screen.
TEST(JourneyGasSimulators, GasPressureAndEnergyFormsOpenFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-gas-pressure-mini", "gas-pressure", "matter"));
    app.run(200);
    EXPECT_TRUE(inside(app, "gpr-stage"));
    backToHome(app, "gas-pressure");

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-energy-forms", "energy-forms", "reaction"));
    app.run(200);
    ASSERT_TRUE(app.click("ef-material-1"));
    ASSERT_TRUE(app.click("ef-contact"));
    app.run(300);
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    for (const char* key : {"sim-back", "sim-reset", "ef-material-2", "ef-burner-b", "ef-contact",
                            "ef-burner-slider"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "energy-forms");
}

// A learner picks carbon dioxide and then oxygen, and leaves by the back button.
TEST(JourneyGasSimulators, GasCollectionPicksAGasAndLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-gas-collect", "gas-collect", "matter"));
    app.run(200);
    ASSERT_TRUE(app.click("gc-gas-2"));
    app.run(300);
    ASSERT_TRUE(app.click("gc-gas-5"));
    app.run(300);
    for (const char* key : {"sim-back", "gc-apparatus", "gc-method", "gc-gas-0"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "gas-collect");
}

}  // namespace
}  // namespace zirvel::journey
