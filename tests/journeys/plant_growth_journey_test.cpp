#include "app/features/simulators/sims/plant_growth/view/pg_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::plant_growth;

const QString kId = QStringLiteral("bio-sim-hulemj");
const QString kScreen = QStringLiteral("bio-plant-growth");

class PlantGrowthJourney : public BiologyLabJourney<BioPlantGrowthSimulator> {
protected:
    PgController& c() { return screen->controller(); }
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    // The shown lab's run from its start to its last day.
    ::testing::AssertionResult runToTheEnd()
    {
        if (!tap("pg-action") || !app.runUntil([&] { return c().running(); }, 2000))
            return ::testing::AssertionFailure() << "the run did not start";
        if (!app.runUntil([&] { return !c().running(); }, 20000))
            return ::testing::AssertionFailure() << "the run did not end";
        return ::testing::AssertionSuccess();
    }
    // "Шинэ туршилт": the finished lab is set up again from day 0.
    ::testing::AssertionResult setUpAgain()
    {
        if (c().editable())
            return ::testing::AssertionSuccess();
        if (!tap("pg-action") || !app.runUntil([&] { return c().editable(); }, 2000))
            return ::testing::AssertionFailure() << "the lab was not set up again";
        return ::testing::AssertionSuccess();
    }
    bool taskMet() { return app.runUntil([&] { return c().tasks().taskDone(); }, 20000); }
    bool nextTask(int index)
    {
        return tap("pg-task-next") && app.runUntil([&] { return c().tasks().taskIndex() == index; }, 2000);
    }
};

// A learner opens the greenhouse from the biology list (not "coming soon"), runs the germination
// cups for a week and reads the counts in the table, runs the jars for four weeks, then solves the
// five tasks: the start set-up's four cups; a lit and a dark cup three times; the nitrogen and the
// magnesium pairs, which the grown jars already answer; and a jar set up again with too much
// fertiliser. Back by the button and by Escape. Every text is whole and in reach.
TEST_P(PlantGrowthJourney, RunsBothLabsSolvesTheFiveTasksAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().mode(), PgMode::germ);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cups at rest"), true));

    ASSERT_TRUE(tap("pg-fast"));
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(c().day(), kPgGermDays);
    EXPECT_TRUE(app.runUntil([&] { return shownText(app, QStringLiteral("pg-count-0")) == pgCountLine(c().germ(), 0); },
                             2000))
        << shownText(app, QStringLiteral("pg-count-0")).toStdString();
    EXPECT_EQ(c().germ().count(1, 0), 0) << "the dry cup";
    saveVisitShot(app, GetParam(), "cups-week");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cups after a week"), true));
    ASSERT_TRUE(tap("pg-view-btn"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pg-table"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("germination table"), true));
    ASSERT_TRUE(tap("pg-view-btn"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("pg-cup-0"), 3000));

    ASSERT_TRUE(tap("pg-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c().mode() == PgMode::minerals; }, 2000));
    ASSERT_TRUE(tap("pg-fast"));
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(c().day(), kPgMineralDays);
    EXPECT_GT(c().mineral().stemMean(0), c().mineral().stemMean(1)) << "full above no nitrogen";
    saveVisitShot(app, GetParam(), "jars-four-weeks");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("jars after four weeks"), true));

    // The tasks open on the first: the germination lab's start set-up, run again to day 4.
    ASSERT_TRUE(tap("pg-task"));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().tasksOn() && c().mode() == PgMode::germ; }, 2000));
    ASSERT_EQ(c().tasks().taskIndex(), 0);
    if (!c().tasks().taskDone()) {
        ASSERT_TRUE(setUpAgain());
        ASSERT_TRUE(tap("pg-action"));
        ASSERT_TRUE(taskMet());
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("first task met"), true));

    // Light: the second cup moist and lit beside the first, moist and dark, three times each.
    ASSERT_TRUE(nextTask(1));
    ASSERT_TRUE(setUpAgain());
    ASSERT_TRUE(tap("pg-cup-1"));
    ASSERT_TRUE(tap("pg-water-1"));
    ASSERT_TRUE(tap("pg-light-1"));
    ASSERT_TRUE(tap("pg-rep-3"));
    ASSERT_TRUE(app.runUntil([&] { return c().germ().repeats == 3 && c().germ().cups[1].light; }, 2000));
    ASSERT_TRUE(tap("pg-action"));
    ASSERT_TRUE(taskMet());
    saveVisitShot(app, GetParam(), "light-task");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("light task met"), true));

    // Nitrogen: the four weeks grown already compare the full jar with the one without nitrogen.
    ASSERT_TRUE(nextTask(2));
    ASSERT_TRUE(app.runUntil([&] { return c().mode() == PgMode::minerals; }, 2000));
    ASSERT_TRUE(taskMet());

    // Magnesium: the pair is changed to the full and the no-magnesium jar.
    ASSERT_TRUE(nextTask(3));
    ASSERT_TRUE(tap("pg-pair-1"));
    ASSERT_TRUE(tap("pg-pair-2"));
    ASSERT_TRUE(app.runUntil([&] { return c().pair() == std::vector<int>{0, 2}; }, 2000));
    ASSERT_TRUE(taskMet());

    // Too much fertiliser: the fifth jar set up again with it and compared with the full one.
    ASSERT_TRUE(nextTask(4));
    ASSERT_TRUE(setUpAgain());
    ASSERT_TRUE(tap("pg-jar-4"));
    ASSERT_TRUE(tap("pg-sol-excess"));
    ASSERT_TRUE(app.runUntil([&] { return c().mineral().jars[4] == PgSolution::excess; }, 2000));
    ASSERT_TRUE(tap("pg-pair-2"));
    ASSERT_TRUE(tap("pg-pair-4"));
    ASSERT_TRUE(app.runUntil([&] { return c().pair() == std::vector<int>{0, 4}; }, 2000));
    ASSERT_TRUE(tap("pg-action"));
    ASSERT_TRUE(taskMet());
    EXPECT_GE(c().day(), 21.0);
    ASSERT_TRUE(tap("pg-task-next"));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().allDone(); }, 2000));
    saveVisitShot(app, GetParam(), "all-tasks");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("five tasks met"), true));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, PlantGrowthJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
