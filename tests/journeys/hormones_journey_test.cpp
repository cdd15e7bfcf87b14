#include "app/features/simulators/sims/hormones/view/hm_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::hormones;

const QString kId = QStringLiteral("bio-sim-daavar-zohitsuulga");
const QString kScreen = QStringLiteral("bio-hormones");

class HormonesJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the hormones lab from the list, releases TSH from the pituitary with
// the thyroid guessed, runs the thyroid loop with too little iodine, sends a message by nerve and
// hormone, and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(HormonesJourney, ReleasesTshRunsTheLoopAndSendsBothSignals)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioHormonesSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const HmController& c = screen->controller();
    EXPECT_EQ(c.mode(), HmMode::targets);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("targets")));

    ASSERT_TRUE(app.click(QStringLiteral("hm-gland-1")));
    ASSERT_TRUE(app.click(QStringLiteral("hm-hormone-%1").arg(int(HmHormone::tsh))));
    ASSERT_TRUE(app.click(QStringLiteral("hm-organ-%1").arg(int(HmOrgan::thyroid))));
    ASSERT_TRUE(app.click(QStringLiteral("hm-release")));
    ASSERT_TRUE(app.runUntil([&] { return c.release() && !c.spreading(); }, 15000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("hm-tag-%1").arg(int(HmOrgan::thyroid)), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("released")));

    ASSERT_TRUE(app.click(QStringLiteral("hm-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("hm-iodine-off"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hm-iodine-off")));
    ASSERT_TRUE(app.click(QStringLiteral("hm-tsh-%1").arg(int(HmDir::up))));
    ASSERT_TRUE(app.click(QStringLiteral("hm-loop-run")));
    ASSERT_TRUE(app.runUntil([&] { return c.loopRun() && c.loopRun()->finished(); }, 15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("loop run")));

    ASSERT_TRUE(app.click(QStringLiteral("hm-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("hm-first-0"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("hm-first-0")));
    ASSERT_TRUE(app.click(QStringLiteral("hm-send")));
    ASSERT_TRUE(app.runUntil([&] { return c.signalRun() && c.signalRun()->finished(); }, 15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("signal run")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, HormonesJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
