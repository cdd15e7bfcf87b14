#include "app/features/simulators/sims/homeostasis/view/hs_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::homeostasis;

const QString kId = QStringLiteral("bio-sim-gomeostaz");
const QString kScreen = QStringLiteral("bio-homeostasis");

class HomeostasisJourney : public BiologyLabJourney<BioHomeostasisSimulator> {};

// A learner opens the homeostasis lab from the biology list, solves the cold-day task in winter
// clothes, eats a meal in each body type, fasts for a day, gives the loop a cold wind with
// positive feedback, and leaves by the back button and by Escape. Every text is whole and in
// reach.
TEST_P(HomeostasisJourney, SolvesTheColdDayEatsInEachBodyFastsAndRunsTheLoopAway)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const HsController& c = screen->controller();
    EXPECT_EQ(c.mode(), HsMode::thermo);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("body temperature")));

    // The cold day: winter clothes, air below −10 °C, twenty model minutes (fast).
    ASSERT_TRUE(app.click(QStringLiteral("hs-task")));
    ASSERT_TRUE(app.runUntil([&] { return c.tasksOn() && c.currentTask() == HsTask::coldDay; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hs-clothes-2")));
    ASSERT_TRUE(app.runUntil([&] { return c.thermo().clothes == HsClothes::winter; }, 2000));
    dragSliderTo(app, QStringLiteral("hs-env"), 0.15);
    ASSERT_TRUE(app.runUntil([&] { return c.thermo().envC <= -10; }, 2000)) << c.thermo().envC;
    ASSERT_TRUE(app.click(QStringLiteral("hs-fast")));
    ASSERT_TRUE(app.runUntil([&] { return c.taskDone(); }, 15000)) << c.thermo().coldMin;
    ASSERT_TRUE(app.waitFor(QStringLiteral("hs-task-success"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cold day solved")));
    ASSERT_TRUE(app.click(QStringLiteral("hs-task-next")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == HsMode::glucose && c.currentTask() == HsTask::meal; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hs-task")));
    ASSERT_TRUE(app.runUntil([&] { return !c.tasksOn(); }, 2000));

    // A meal in each body; the graph's note counts the time since it.
    for (int body = 0; body < 3; ++body) {
        SCOPED_TRACE(body);
        ASSERT_TRUE(app.click(QStringLiteral("hs-body-%1").arg(body)));
        ASSERT_TRUE(app.runUntil([&] { return int(c.glucose().body) == body && c.glucose().timeMin < 5; }, 2000));
        EXPECT_EQ(c.glucoseRef().has_value(), body != 0);
        ASSERT_TRUE(app.click(QStringLiteral("hs-meal")));
        ASSERT_TRUE(app.runUntil([&] { return c.glucose().mealAtMin && c.glucose().timeMin > *c.glucose().mealAtMin + 30; },
                                 15000));
        EXPECT_GT(c.glucose().bloodGlucose, body == 0 ? 5.0 : 8.0);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("after a meal")));
    }

    // A fasting day runs at its own speed to its end; the fast button waits meanwhile.
    ASSERT_TRUE(app.click(QStringLiteral("hs-body-0")));
    ASSERT_TRUE(app.click(QStringLiteral("hs-fastday")));
    ASSERT_TRUE(app.runUntil([&] { return c.fasting(); }, 2000));
    EXPECT_FALSE(c.fastEnabled());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("fasting")));
    ASSERT_TRUE(app.runUntil([&] { return !c.fasting(); }, 20000));
    EXPECT_LT(c.glucose().liverGlycogen, 0.5);

    // The loop: positive feedback and a cold wind run the core down to its lower limit.
    ASSERT_TRUE(app.click(QStringLiteral("hs-mode-2")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == HsMode::loop; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hs-sign-1")));
    ASSERT_TRUE(app.click(QStringLiteral("hs-stim-cold")));
    ASSERT_TRUE(app.runUntil([&] { return c.loopLab().stimulus.has_value(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cold wind in the loop")));
    ASSERT_TRUE(app.runUntil([&] { return c.loopLab().coreC <= 35.000001; }, 15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the loop ran away")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, HomeostasisJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
