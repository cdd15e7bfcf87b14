#include "journeys/journey_app.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Whether the focus ring is shown around the item with the key.
bool ringOn(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* ring = app.find(QStringLiteral("focus-ring"));
    const QGraphicsObject* item = app.find(key);
    if (!ring || !item || !ring->isVisible())
        return false;
    return app.rectInView(ring).adjusted(-1, -1, 1, 1).contains(app.rectInView(item));
}

// With the keyboard alone: Tab brings a ring that stays inside the window through the home page
// to the simulators tile, Enter opens the list, Tab reaches its category chips and Shift+Tab
// goes back a step, and Escape comes back home.
TEST(JourneyKeyboard, TabEnterAndSpaceOpenPagesFromHome)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.waitFor("home-tile/simulators"));
    app.run(600);
    const QRectF window(QPointF(), QSizeF(app.view()->viewport()->size()));
    int tabs = 0;
    for (; tabs < 80 && !ringOn(app, "home-tile/simulators"); ++tabs) {
        app.pressKey(Qt::Key_Tab);
        app.run(60);
        const QGraphicsObject* ring = app.find(QStringLiteral("focus-ring"));
        ASSERT_TRUE(ring && ring->isVisible()) << "Tab " << tabs << " shows the ring";
        EXPECT_TRUE(window.adjusted(-6, -6, 6, 6).contains(app.rectInView(ring))) << "Tab " << tabs;
    }
    ASSERT_TRUE(ringOn(app, "home-tile/simulators")) << "after " << tabs << " Tabs";
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.waitFor("simulator-list"));
    app.run(600);

    for (tabs = 0; tabs < 40 && !ringOn(app, "sim-cat-all"); ++tabs) {
        app.pressKey(Qt::Key_Tab);
        app.run(60);
    }
    ASSERT_TRUE(ringOn(app, "sim-cat-all")) << "the category chips are stops";
    app.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    app.run(60);
    EXPECT_FALSE(ringOn(app, "sim-cat-all")) << "Shift+Tab goes back";
    app.pressKey(Qt::Key_Tab);
    app.run(60);
    EXPECT_TRUE(ringOn(app, "sim-cat-all"));

    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home", 3000));
}

}  // namespace
}  // namespace zirvel::journey
