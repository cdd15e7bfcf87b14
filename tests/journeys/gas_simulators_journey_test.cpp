#include "journeys/journey_app.h"

#include <QCoreApplication>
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

// A learner drops a plastic cube into the tank, tries their own material, and in the smallest window
// keeps the chips and sliders on screen.
TEST(JourneyGasSimulators, DensityTankOpensFromTheListAndSinksPlastic)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-density", "density", "matter"));
    app.run(200);
    EXPECT_TRUE(app.shown("dn-badge-floats"));
    ASSERT_TRUE(app.click("dn-material-3"));
    app.run(100);
    EXPECT_TRUE(app.shown("dn-badge-sinks"));
    ASSERT_TRUE(app.click("dn-material-0"));
    app.run(100);
    for (const char* key : {"sim-back", "sim-reset", "dn-stage", "dn-volume-slider",
                            "dn-mass-slider", "dn-badge-floats"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "density");
}

// The equilibrium box runs from opening; its condition slider and lone back button stay on screen.
TEST(JourneyGasSimulators, EquilibriumOpensFromTheListAndRuns)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-equilibrium-mini", "equilibrium-mini", "reaction"));
    app.run(300);
    for (const char* key : {"sim-back", "eq-stage", "eq-counts", "eq-condition-slider"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "equilibrium-mini");
}

// A learner tests soap and then water on the pH scale, and leaves by the lone back button.
TEST(JourneyGasSimulators, AcidBaseQuickTestOpensFromTheListAndPicks)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-acid-base-test", "acid-base-test", "solution"));
    app.run(200);
    ASSERT_TRUE(app.click("abt-substance-5"));
    app.run(200);
    ASSERT_TRUE(app.click("abt-substance-3"));
    app.run(200);
    for (const char* key : {"sim-back", "abt-heading", "abt-scale", "abt-substance-6"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "acid-base-test");
}

// A learner drops phenolphthalein into a base; in the smallest window the rows stay on screen.
TEST(JourneyGasSimulators, IndicatorColourOpensFromTheListAndPicks)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-indicator-color", "indicator-color", "solution"));
    app.run(200);
    ASSERT_TRUE(app.click("ic-indicator-2"));
    ASSERT_TRUE(app.click("ic-medium-2"));
    app.run(400);
    for (const char* key : {"sim-back", "ic-heading", "ic-vessel", "ic-medium-0", "ic-indicator-1"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    backToHome(app, "indicator-color");
}

}  // namespace
}  // namespace zirvel::journey
