#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::reaction_time;

const QString kId = QStringLiteral("bio-sim-urval");
const QString kScreen = QStringLiteral("bio-reaction-time");

class ReactionTimeJourney : public BiologyLabJourney<BioReactionTimeSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
};

// A learner opens the reaction-time lab from the biology list, catches the falling ruler once,
// watches the signal path and closes it, starts a fair test by picking a factor and going back,
// and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(ReactionTimeJourney, CatchesTheRulerWatchesTheSignalPathAndPlansAFairTest)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    RtController& c = screen->controller();
    EXPECT_EQ(c.mode(), kRtQuickMode);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("at rest")));

    ASSERT_TRUE(tap("rt-start"));
    ASSERT_TRUE(app.runUntil([&] { return c.phase() == RtPhase::falling && c.stamped(); }, 6000));
    ASSERT_TRUE(app.click(QStringLiteral("rt-stage-picture")));
    ASSERT_TRUE(app.runUntil([&] { return c.quickTrials().size() == 1; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-reading"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("caught")));

    ASSERT_TRUE(tap("rt-path-open"));
    ASSERT_TRUE(app.runUntil([&] { return c.pathOpen(); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return !c.pathAnimating(); }, 20000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("signal path")));
    ASSERT_TRUE(tap("rt-path-close"));
    ASSERT_TRUE(app.runUntil([&] { return !c.pathOpen(); }, 2000));

    ASSERT_TRUE(tap("rt-mode-1"));
    ASSERT_TRUE(tap("rt-factor-distraction"));
    ASSERT_TRUE(app.runUntil([&] { return c.fairStep() == 1; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-var-0-keep"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("variables")));
    ASSERT_TRUE(tap("rt-vars-back"));
    ASSERT_TRUE(app.runUntil([&] { return c.fairStep() == 0; }, 2000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, ReactionTimeJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
