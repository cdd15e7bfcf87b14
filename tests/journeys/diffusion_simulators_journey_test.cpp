#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

bool openFromList(JourneyApp& app, const QString& id, const QString& screenKey)
{
    if (!app.waitFor("home-tile/simulators"))
        return false;
    app.click("home-tile/simulators");
    if (!app.waitFor("sim-cat-matter"))
        return false;
    app.click("sim-cat-matter");
    app.run(200);
    // Later cards lie further down the list: the wheel brings them up.
    QWidget* viewport = app.view()->viewport();
    const QPoint middle = viewport->rect().center();
    for (int i = 0; i < 40 && !app.reachable(id); ++i) {
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        app.run(60);
    }
    if (!app.waitFor(id)) {
        ADD_FAILURE() << "no card " << id.toStdString();
        return false;
    }
    app.click(id);
    if (!app.waitFor("sim-play")) {
        ADD_FAILURE() << "no play button";
        return false;
    }
    app.click("sim-play");
    return app.waitFor(screenKey);
}

// A learner removes the wall, lets the gases mix, divides the box again and leaves; in the
// smallest window the controls stay on screen.
TEST(JourneyDiffusionSimulators, TwoGasBoxOpensFromTheList)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(openFromList(app, "sim-diffusion", "diffusion"));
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
    ASSERT_TRUE(openFromList(app, "sim-diffusion-mini", "diffusion-mini"));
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
    ASSERT_TRUE(openFromList(app, "sim-diffusion-rate", "diffusion-rate"));
    app.run(300);
    ASSERT_TRUE(app.click("dr-drop"));
    for (const char* key : {"sim-back", "dr-stage", "dr-drop"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("diffusion-rate"); }, 3000));
}

}  // namespace
}  // namespace zirvel::journey
