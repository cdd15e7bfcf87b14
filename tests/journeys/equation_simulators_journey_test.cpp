#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

bool inside(const JourneyApp& app, const QString& key)
{
    return QRectF(app.view()->viewport()->rect()).contains(app.rectInView(key));
}

// From a simulator's page back through its detail page and the list.
void escapeToHome(JourneyApp& app)
{
    for (int i = 0; i < 4 && !app.shown("home"); ++i) {
        app.pressKey(Qt::Key_Escape);
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("home", 3000));
}

void leaveToHome(JourneyApp& app, const QString& screenKey)
{
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(screenKey); }, 3000));
    escapeToHome(app);
}

// A learner balances ammonia with the arrows, starts again and leaves; in the smallest window
// the arrows and the back button are still on screen.
TEST(JourneyEquationSimulators, FreeBalancingOpensBalancesAndLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.openSimulator("sim-balancing-equations", "balancing-equations", "reaction"));
    app.run(200);
    for (const char* key : {"bce-r1-up", "bce-r1-up", "bce-p0-up"}) {
        ASSERT_TRUE(app.click(QString::fromUtf8(key)));
        app.run(50);
    }
    ASSERT_TRUE(app.click("sim-reset"));
    app.run(100);
    ASSERT_TRUE(app.click("sim-back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("balancing-equations"); }, 3000));
    escapeToHome(app);

    app.resizeView({854, 480});
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-balancing-equations", "balancing-equations", "reaction"));
    app.run(200);
    for (const char* key : {"sim-back", "sim-reset", "bce-r0-up", "bce-p0-down"})
        EXPECT_TRUE(inside(app, QString::fromUtf8(key))) << key;
    leaveToHome(app, "balancing-equations");
}

// The practice lists and the formula builder open from the list and leave by Escape.
TEST(JourneyEquationSimulators, PracticeAndFormulaBuilderOpenAndLeave)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    const struct {
        const char* id;
        const char* screen;
        const char* control;
    } rows[] = {
        {"sim-balance-practice", "balance-practice", "bp-coef-0-up"},
        {"sim-redox-balance", "balance-practice", "bp-answer"},
        {"sim-formula-builder", "formula-builder", "fb-anion-1"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(
            app.openSimulator(QString::fromUtf8(row.id), QString::fromUtf8(row.screen), "reaction"))
            << row.id;
        app.run(200);
        EXPECT_TRUE(app.click(QString::fromUtf8(row.control))) << row.id;
        app.run(100);
        leaveToHome(app, QString::fromUtf8(row.screen));
    }
}

}  // namespace
}  // namespace zirvel::journey
