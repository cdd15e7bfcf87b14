#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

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

    // One caught try of the quick set: the learner starts, waits for the drop and taps the ruler
    // once it has fallen at least `cm`. A try the ruler falls through (a slow tap on a busy
    // machine) is started again, so the set grows by exactly one.
    ::testing::AssertionResult catchAfter(double cm, const char* shotName = nullptr)
    {
        RtController& c = screen->controller();
        const std::size_t before = c.quickTrials().size();
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!tap("rt-start"))
                return ::testing::AssertionFailure() << "no start button after " << before << " tries";
            if (!app.runUntil([&] { return c.phase() == RtPhase::falling && c.stamped() && c.fallCm() >= cm; },
                              8000))
                return ::testing::AssertionFailure() << "the ruler did not fall " << cm << " cm";
            if (shotName)
                saveVisitShot(app, GetParam(), shotName);
            if (!app.click(QStringLiteral("rt-stage-picture")))
                return ::testing::AssertionFailure() << "the ruler could not be tapped";
            if (!app.runUntil([&] { return c.phase() == RtPhase::shown; }, 3000))
                return ::testing::AssertionFailure() << "the try did not end";
            if (c.quickTrials().size() == before + 1)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the ruler was never caught after " << cm << " cm";
    }
};

// A learner opens the reaction-time lab from the biology list and catches the falling ruler five
// times, the last one far too late, so it stands out. After the first catch they watch the signal
// path and close it. With the set full, they strike the value that stands out, step the mean of
// the rest in on the stepper and check it, read the help card and close it, start a fair test by
// picking a factor and going back, and leave by the back button and by Escape. Every text is
// whole and in reach at each step.
TEST_P(ReactionTimeJourney, CatchesFiveTimesStrikesTheOddOneChecksTheMeanAndPlansAFairTest)
{
    const SimVisit& visit = GetParam();
    // The lab times a catch from the frame in which the ruler was first drawn falling.
    app.setDrawn(true);
    ASSERT_TRUE(openLab(kId, kScreen));
    RtController& c = screen->controller();
    EXPECT_EQ(c.mode(), kRtQuickMode);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("at rest")));

    ASSERT_TRUE(catchAfter(20, "fall"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-reading"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("caught")));

    ASSERT_TRUE(tap("rt-path-open"));
    ASSERT_TRUE(app.runUntil([&] { return c.pathOpen(); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return !c.pathAnimating(); }, 20000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("signal path")));
    saveVisitShot(app, visit, "path");
    ASSERT_TRUE(tap("rt-path-close"));
    ASSERT_TRUE(app.runUntil([&] { return !c.pathOpen(); }, 2000));

    for (int i = 1; i < kRtTriesPerSet - 1; ++i) {
        ASSERT_TRUE(catchAfter(20)) << "try " << i + 1;
        EXPECT_TRUE(expectReadable(app, QStringLiteral("caught %1").arg(i + 1)));
    }
    // The last try is caught near the ruler's end: far past the others on any machine.
    ASSERT_TRUE(catchAfter(70)) << "the late try";
    ASSERT_EQ(c.quickTrials().size(), std::size_t(kRtTriesPerSet));
    ASSERT_TRUE(app.runUntil([&] { return c.quickAnalysis(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-analysis"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("set full"), true));

    const std::vector<double> cm = rtDistances(c.quickTrials());
    const std::set<int> odd = rtAnomalies(cm);
    ASSERT_TRUE(odd.count(kRtTriesPerSet - 1)) << "the late try does not stand out";
    ASSERT_LT(odd.size(), cm.size());
    for (int i : odd) {
        const QString row = QStringLiteral("rt-row-%1").arg(i);
        ASSERT_TRUE(app.waitFor(row, 3000) && app.click(row));
        ASSERT_TRUE(app.runUntil([&] { return c.strikes(RtMeanOf::quick).size() > 0 &&
                                              std::count(c.strikes(RtMeanOf::quick).begin(),
                                                         c.strikes(RtMeanOf::quick).end(), i) == 1; },
                                 2000))
            << "row " << i << " is not struck";
        EXPECT_TRUE(expectReadable(app, QStringLiteral("struck %1").arg(i + 1), true));
    }

    // The stepper starts far from the mean; each tap moves it half a centimetre.
    const double mean = rtMeanExcluding(cm, odd);
    for (int taps = 0; std::abs(c.mean(RtMeanOf::quick) - mean) > 0.25 && taps < 250; ++taps) {
        const char* key = c.mean(RtMeanOf::quick) > mean ? "rt-mean-q-minus" : "rt-mean-q-plus";
        const double was = c.mean(RtMeanOf::quick);
        ASSERT_TRUE(tap(key));
        ASSERT_TRUE(app.runUntil([&] { return c.mean(RtMeanOf::quick) != was; }, 2000)) << key;
    }
    ASSERT_LE(std::abs(c.mean(RtMeanOf::quick) - mean), 0.25);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("mean entered"), true));
    ASSERT_TRUE(tap("rt-check"));
    ASSERT_TRUE(app.runUntil([&] { return c.check(RtMeanOf::quick).has_value(); }, 2000));
    EXPECT_EQ(c.check(RtMeanOf::quick)->kind, RtCheckKind::ok);
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-result"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("mean checked"), true));
    saveVisitShot(app, visit, "analysis");

    ASSERT_TRUE(tap("rt-help"));
    ASSERT_TRUE(app.runUntil([&] { return c.helpOpen(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("rt-help-card"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("help")));
    saveVisitShot(app, visit, "help");
    ASSERT_TRUE(tap("rt-help-close"));
    ASSERT_TRUE(app.runUntil([&] { return !c.helpOpen(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("help closed"), true));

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
