#include "app/features/simulators/sims/heart_circulation/view/hc_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::heartcirc;

const QString kId = QStringLiteral("bio-sim-zurh-ajil");
const QString kScreen = QStringLiteral("bio-heart-circulation");

class HeartCirculationJourney : public BiologyLabJourney<BioHeartCirculationSimulator> {};

// A biology learner opens the heart lab from the list, solves the first task with a leaking
// aortic valve, follows the drop round the loop, counts the pulse once, and leaves by the back
// button and by Escape. Every text is whole and in reach.
TEST_P(HeartCirculationJourney, SolvesTheValveTaskWatchesTheLoopAndCountsThePulse)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const HcController& c = screen->controller();
    EXPECT_EQ(c.mode(), HcMode::heart);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("heart")));

    ASSERT_TRUE(app.click(QStringLiteral("hc-task")));
    ASSERT_TRUE(app.runUntil([&] { return c.tasksOn(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hc-valve-3")));
    ASSERT_TRUE(app.runUntil([&] { return c.taskSolved(); }, 5000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("hc-task-next"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("first task solved")));
    ASSERT_TRUE(app.click(QStringLiteral("hc-task")));
    ASSERT_TRUE(app.runUntil([&] { return !c.tasksOn(); }, 2000));

    ASSERT_TRUE(app.click(QStringLiteral("hc-mode-1")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == HcMode::loop && c.loop().pos() > 1.5; }, 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("loop")));

    ASSERT_TRUE(app.click(QStringLiteral("hc-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("hc-count"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hc-count")));
    ASSERT_TRUE(app.runUntil([&] { return c.pulse().counting(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hc-beat")));
    ASSERT_TRUE(app.runUntil([&] { return !c.pulse().counting(); }, 20000));
    ASSERT_TRUE(c.pulse().last());
    EXPECT_EQ(c.pulse().last()->tapped, 1);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("one count")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, HeartCirculationJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
