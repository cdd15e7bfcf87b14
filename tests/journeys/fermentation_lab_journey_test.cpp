#include "app/features/simulators/sims/fermentation/view/fm_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-isgelt");
const QString kScreen = QStringLiteral("bio-fermentation");

class FermentationLabJourney : public BiologyLabJourney<BioFermentationSimulator> {};

// A biology learner opens the fermentation lab from the list, runs the yeast flasks, tests the
// first flask's gas with lime water, reads the graph and the table, looks at the thermos lab and
// leaves by the back button and by Escape. Every text is whole and in reach at each step.
TEST_P(FermentationLabJourney, RunsTheYeastLabAndReadsItsResults)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const fm::FmController& c = screen->controller();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("yeast lab at the start")));

    ASSERT_TRUE(app.click(QStringLiteral("fm-action")));
    ASSERT_TRUE(app.runUntil([&] { return c.yeast().time >= 6; }, 15000));
    ASSERT_TRUE(app.click(QStringLiteral("fm-lime")));
    ASSERT_TRUE(app.runUntil([&] { return c.yeast().limeTests.count(0) == 1; }, 2000));
    EXPECT_TRUE(c.yeast().limeTests.at(0).cloudy());
    ASSERT_TRUE(app.click(QStringLiteral("fm-action")));  // pause, so the checks read a still screen
    ASSERT_TRUE(app.runUntil([&] { return !c.yeast().running; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("yeast lab paused after the lime test")));
    // A setting of a started lab says why it stays: the notice must leave every text readable.
    ASSERT_TRUE(app.click(QStringLiteral("fm-sugar-0")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fm-notice"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the notice of a locked setting")));

    ASSERT_TRUE(app.click(QStringLiteral("fm-view")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fm-graph"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("yeast graph")));
    ASSERT_TRUE(app.click(QStringLiteral("fm-view")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fm-table-value-1"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("yeast table")));

    ASSERT_TRUE(app.click(QStringLiteral("fm-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("fm-jar-glass"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("thermos lab")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, FermentationLabJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
