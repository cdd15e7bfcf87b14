#pragma once
// Moves several journeys make: a mouse drag between two keyed items, the way home by Escape,
// and leaving a simulator by its back button and, opened again, by Escape.
#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {

// A mouse drag from the centre of one keyed item to the centre of another.
inline bool drag(JourneyApp& app, const QString& from, const QString& to)
{
    const QRectF a = app.rectInView(from), b = app.rectInView(to);
    if (a.isEmpty() || b.isEmpty()) {
        ADD_FAILURE() << "nothing to drag from " << from.toStdString() << " to " << to.toStdString();
        return false;
    }
    QWidget* viewport = app.view()->viewport();
    const QPoint p = a.center().toPoint(), q = b.center().toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, p);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, p + (q - p) * i / 8);
    app.run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, q);
    app.run(300);
    return true;
}

inline bool toHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    return app.waitFor("home", 3000);
}

// Leaves by the back button, opens again from its category, leaves by Escape.
inline void leaveBothWays(JourneyApp& app, const char* id, const char* screen,
                          const char* category = "reaction")
{
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screen); }, 3000));
    ASSERT_TRUE(toHome(app));
    ASSERT_TRUE(app.openSimulator(id, screen, category));
    app.run(200);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screen); }, 3000));
    ASSERT_TRUE(toHome(app));
}

}  // namespace zirvel::journey
