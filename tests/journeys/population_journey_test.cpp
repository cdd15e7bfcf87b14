#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/population/view/pop_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::population;

const QString kId = QStringLiteral("bio-sim-populyats");
const QString kScreen = QStringLiteral("bio-population");

class PopulationJourney : public BiologyLabJourney<BioPopulationSimulator> {
protected:
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    PopController& c() { return screen->controller(); }
    bool toMode(PopMode mode)
    {
        return tap(QStringLiteral("pop-mode-%1").arg(int(mode)))
               && app.runUntil([&] { return c().mode() == mode; }, 2000);
    }
    // The current task met, as the strip shows it, and the strip on to the next.
    ::testing::AssertionResult metAndNext(int task, int limitMs)
    {
        BioTaskCycle& tasks = c().tasks();
        if (tasks.current() != task)
            return ::testing::AssertionFailure() << "task " << task << " is not the current one";
        if (!app.runUntil([&] { return tasks.taskDone(); }, limitMs))
            return ::testing::AssertionFailure() << "task " << task << " not met: "
                                                 << tasks.stripText().toStdString();
        if (!tap("pop-task-next"))
            return ::testing::AssertionFailure() << "no next button after task " << task;
        return ::testing::AssertionSuccess();
    }
    // Starts the mode's run and waits for its end.
    bool runToEnd(int limitMs)
    {
        return tap("pop-action") && app.runUntil([&] { return c().finished() && !c().running(); }, limitMs);
    }
};

// A learner opens the population lab from the biology list and works through its five tasks:
// guesses where the pikas level off under a middle pasture and sees it; lets them grow without
// limit to a thousand in eight years; guesses the voles' boom and bust, removes the buzzards and
// sees it; finds that one paramecium wins on the same food and both live on split food; and
// finds the largest lasting quota by fishing at 100 t and then at 160 t. Back by the button and
// by Escape. Every text is whole and in reach in each mode.
TEST_P(PopulationJourney, WorksThroughTheFiveTasksAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().mode(), PopMode::growth);
    EXPECT_FALSE(app.shown(QStringLiteral("bio-not-yet"))) << "the lab is there, not coming soon";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("growth at rest")));

    ASSERT_TRUE(tap("pop-task"));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().tasksOn(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("tasks open")));

    // 1: level off. The guess first, then twenty years.
    ASSERT_TRUE(tap("pop-k-1000"));
    ASSERT_TRUE(tap("pop-guess-k1000"));
    ASSERT_TRUE(runToEnd(30000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("levelled off")));
    ASSERT_TRUE(metAndNext(0, 2000));

    // 2: the J curve.
    ASSERT_TRUE(tap("pop-k-0"));
    ASSERT_TRUE(app.runUntil([&] { return !c().growth().capacity; }, 2000));
    ASSERT_TRUE(tap("pop-action"));
    ASSERT_TRUE(metAndNext(1, 20000));

    // 3: the buzzards removed after three years.
    ASSERT_TRUE(toMode(PopMode::predator));
    ASSERT_TRUE(tap("pop-pguess-boomBust"));
    ASSERT_TRUE(tap("pop-action"));
    ASSERT_TRUE(app.runUntil([&] { return c().pred().now() >= 3; }, 20000));
    ASSERT_TRUE(tap("pop-remove"));
    ASSERT_TRUE(app.runUntil([&] { return c().pred().noBuzzards(); }, 2000));
    EXPECT_TRUE(app.waitFor(QStringLiteral("pop-return"), 2000)) << "remove turns into bring back";
    ASSERT_TRUE(metAndNext(2, 40000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("voles boomed and crashed")));

    // 4: Gause's paramecia, on the same food and then on split food.
    ASSERT_TRUE(toMode(PopMode::compete));
    ASSERT_TRUE(tap("pop-together"));
    ASSERT_TRUE(tap("pop-same"));
    ASSERT_TRUE(tap("pop-cguess-aurelia"));
    ASSERT_TRUE(runToEnd(30000));
    EXPECT_TRUE(c().exclusionSeen());
    ASSERT_TRUE(tap("pop-split"));
    ASSERT_TRUE(tap("pop-cguess-both"));
    ASSERT_TRUE(runToEnd(30000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("both species kept")));
    ASSERT_TRUE(metAndNext(3, 2000));

    // 5: the lake at 100 t holds, at 160 t it collapses. The quota is dragged on its slider.
    ASSERT_TRUE(toMode(PopMode::harvest));
    ASSERT_TRUE(tap("pop-qguess-100"));
    dragSliderTo(app, QStringLiteral("pop-quota"), 0.5);
    ASSERT_TRUE(app.runUntil([&] { return c().harvest().quota == 100; }, 2000)) << c().harvest().quota;
    ASSERT_TRUE(runToEnd(30000));
    EXPECT_EQ(c().heldQuotas().count(100), 1u);
    dragSliderTo(app, QStringLiteral("pop-quota"), 0.8);
    ASSERT_TRUE(app.runUntil([&] { return c().harvest().quota == 160; }, 2000)) << c().harvest().quota;
    ASSERT_TRUE(runToEnd(30000));
    EXPECT_EQ(c().collapsedQuotas().count(160), 1u);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("lake fished out")));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().taskDone(); }, 2000)) << c().tasks().stripText().toStdString();
    ASSERT_TRUE(tap("pop-task-next"));
    EXPECT_TRUE(app.runUntil([&] { return c().tasks().allDone(); }, 2000));

    // The takhi herd, without the tasks.
    ASSERT_TRUE(tap("pop-task"));
    ASSERT_TRUE(tap("pop-takhi"));
    ASSERT_TRUE(app.runUntil([&] { return c().harvest().takhi; }, 2000));
    ASSERT_TRUE(tap("pop-action"));
    ASSERT_TRUE(app.runUntil([&] { return c().harvest().year() >= 3; }, 10000));
    ASSERT_TRUE(tap("pop-dzud"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("takhi after a dzud")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, PopulationJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
