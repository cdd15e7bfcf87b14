#include "app/features/simulators/sims/carbon_cycle/view/cc_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-nuurstorogchiin-ergelt");
const QString kScreen = QStringLiteral("bio-carbon");

class CarbonCycleJourney : public BiologyLabJourney<BioCarbonSimulator> {};

// A biology learner opens the carbon cycle from the list, walks the atom from the air through the
// plants and the sheep back to the air, burns fuel for fifty years in the balance, warms the two
// jars once, and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(CarbonCycleJourney, WalksTheAtomBurnsFuelAndWarmsTheJars)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const CcController& c = screen->controller();
    EXPECT_EQ(c.mode(), CcMode::cycle);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cycle")));

    for (const char* flow : {"photosynthesis", "feeding", "animalResp"}) {
        const QString key = QStringLiteral("cc-flow-") + QString::fromLatin1(flow);
        ASSERT_TRUE(app.waitFor(key, 3000)) << flow;
        ASSERT_TRUE(app.click(key)) << flow;
        ASSERT_TRUE(app.runUntil([&] { return c.moveT() >= 1; }, 3000)) << flow;
    }
    EXPECT_TRUE(c.atom().didPlantAnimalLoop());
    EXPECT_EQ(c.atom().store(), CcStore::air);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("atom back in the air")));

    ASSERT_TRUE(app.click(QStringLiteral("cc-mode-1")));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == CcMode::balance; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("cc-burn-10")));
    ASSERT_TRUE(app.click(QStringLiteral("cc-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.balanceBox().year() >= 50; }, 15000));
    ASSERT_TRUE(app.click(QStringLiteral("cc-action")));  // pause
    ASSERT_TRUE(app.runUntil([&] { return !c.running(); }, 2000));
    EXPECT_GT(c.balanceBox().ppm(), 390);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("fifty years of burning")));

    ASSERT_TRUE(app.click(QStringLiteral("cc-mode-2")));
    ASSERT_TRUE(app.click(QStringLiteral("cc-view-jars")));
    ASSERT_TRUE(app.runUntil([&] { return c.view() == CcGhView::jars; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("cc-jguess-co2")));
    ASSERT_TRUE(app.click(QStringLiteral("cc-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.finished(); }, 20000));
    EXPECT_EQ(c.guessedJarRuns(), 1);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("one jar trial")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, CarbonCycleJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
