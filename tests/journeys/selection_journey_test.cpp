#include "app/features/simulators/sims/selection/view/sl_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::selection;

const QString kId = QStringLiteral("bio-sim-shalgaral");
const QString kScreen = QStringLiteral("bio-selection");

class SelectionJourney : public BiologyLabJourney<BioSelectionSimulator> {
protected:
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    bool toMode(SlMode mode)
    {
        return tap(QStringLiteral("sl-mode-%1").arg(int(mode)))
               && app.runUntil([&] { return screen->controller().mode() == mode; }, 2000);
    }
};

// A learner opens the selection lab from the biology list, on the moths. A hunt started and
// ended by its button breeds one generation; the birds then hunt five more. The dish runs its
// fourteen days and shows its verdict; the herd is picked and bred once. The five tasks are
// opened, each in its own mode: the first four skipped, the last met by breeding, its success
// shown on the herd's stage and gone on from there. Back by the button and by
// Escape. Every text is whole and in reach in each mode.
TEST_P(SelectionJourney, HuntsRunsTheDishBreedsWalksTheTasksAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    SlController& c = screen->controller();
    EXPECT_EQ(c.mode(), SlMode::moth);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("moths at rest"), true));

    ASSERT_TRUE(tap("sl-hunt"));
    ASSERT_TRUE(app.runUntil([&] { return c.hunting(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sl-hunt-status"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hunting"), true));
    ASSERT_TRUE(tap("sl-hunt"));
    ASSERT_TRUE(app.runUntil([&] { return !c.hunting() && c.pop().generation() == 1; }, 2000));

    ASSERT_TRUE(tap("sl-hunter-bird"));
    ASSERT_TRUE(tap("sl-gen5"));
    ASSERT_TRUE(app.runUntil([&] { return c.pop().generation() == 6 || c.pop().extinct(); }, 6000));

    ASSERT_TRUE(toMode(SlMode::antibiotic));
    ASSERT_TRUE(tap("sl-day14"));
    ASSERT_TRUE(app.runUntil([&] { return c.dish().day == 14 && !c.tickerRunning(); }, 10000));
    EXPECT_TRUE(app.waitFor(QStringLiteral("sl-verdict"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("course over"), true));

    ASSERT_TRUE(toMode(SlMode::breeding));
    ASSERT_TRUE(tap("sl-pick-best"));
    ASSERT_TRUE(app.runUntil([&] { return c.canBreed(); }, 2000));
    ASSERT_TRUE(tap("sl-breed"));
    ASSERT_TRUE(app.runUntil([&] { return c.herd().generation() == 1; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("herd bred"), true));

    ASSERT_TRUE(tap("sl-task"));
    const SlMode modes[] = {SlMode::moth, SlMode::moth, SlMode::moth, SlMode::antibiotic,
                            SlMode::breeding};
    for (int task = 0; task < 5; ++task) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(app.runUntil([&] { return c.tasks().current() == task; }, 2000));
        EXPECT_EQ(c.mode(), modes[task]);
        if (task == 0)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("first task"), true));
        if (task < 4) {
            ASSERT_TRUE(tap(c.tasks().taskDone() ? "sl-task-next" : "sl-task-skip"));
            continue;
        }
        // The last is met by breeding from the best: its success stands on the herd's stage,
        // leaves it for the moths' bar and comes back with the herd.
        for (int g = 0; g < 30 && !c.tasks().taskDone(); ++g) {
            const int before = c.herd().generation();
            ASSERT_TRUE(tap("sl-pick-best"));
            ASSERT_TRUE(app.runUntil([&] { return c.canBreed(); }, 2000));
            ASSERT_TRUE(tap("sl-breed"));
            ASSERT_TRUE(app.runUntil([&] { return c.herd().generation() == before + 1; }, 2000));
        }
        ASSERT_TRUE(c.tasks().taskDone());
        ASSERT_TRUE(app.waitFor(QStringLiteral("sl-task-success"), 2000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("task met"), true));
        ASSERT_TRUE(toMode(SlMode::moth));
        EXPECT_TRUE(app.waitFor(QStringLiteral("sl-task-success"), 2000));  // in the bar
        ASSERT_TRUE(toMode(SlMode::breeding));
        ASSERT_TRUE(app.waitFor(QStringLiteral("sl-task-next"), 2000));
        ASSERT_TRUE(tap("sl-task-next"));  // "Дуусгах"
    }
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().allDone(); }, 2000));
    EXPECT_TRUE(app.waitFor(QStringLiteral("sl-task-restart"), 2000));
    EXPECT_TRUE(app.waitFor(QStringLiteral("sl-all-done"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("all done"), true));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, SelectionJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
