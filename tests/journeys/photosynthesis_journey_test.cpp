#include "app/features/simulators/sims/photosynthesis/view/ps_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::photosynthesis;

const QString kId = QStringLiteral("bio-sim-fotosintez");
const QString kIndicatorId = QStringLiteral("bio-sim-fotosintez-indikator");
const QString kScreen = QStringLiteral("bio-photosynthesis");

class PhotosynthesisJourney : public BiologyLabJourney<BioPhotosynthesisSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    PsController& c() { return screen->controller(); }
    void shot(const char* name) { saveVisitShot(app, GetParam(), name); }
};

// A learner opens the photosynthesis lab from the biology list on its light task, counts the
// bubbles for a minute until the row lands in the table, moves to the indicator lab and keeps a
// tube for two hours, opens the help card and closes it, and leaves by the back button and by
// Escape; the indicator record opens straight on the indicator lab. Every text is whole and in
// reach.
TEST_P(PhotosynthesisJourney, CountsBubblesRunsATubeReadsTheHelpAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().lab(), PsLab::bubbles);
    EXPECT_EQ(c().currentTask(), PsTask::light);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("bubble lab")));

    ASSERT_TRUE(tap("ps-count"));
    ASSERT_TRUE(app.runUntil([&] { return c().counting(); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return !c().counting(); }, 30000)) << "the count never ended";
    ASSERT_EQ(c().table().rows().size(), 1u);
    ASSERT_TRUE(app.waitFor(QStringLiteral("ps-mean-0"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("one count in the table")));
    shot("counted");

    ASSERT_TRUE(tap("ps-lab-1"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab() == PsLab::indicator; }, 2000));
    ASSERT_TRUE(tap("ps-run"));
    ASSERT_TRUE(app.runUntil([&] { return c().runs().size() == 1 && !c().busy(); }, 30000))
        << "the tube never finished";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("one tube kept")));
    shot("indicator");

    ASSERT_TRUE(tap("ps-help"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ps-help-card"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("help card")));
    shot("help");
    ASSERT_TRUE(tap("ps-help-close"));
    ASSERT_TRUE(app.runUntil([&] { return !c().helpOpen() && !app.shown(QStringLiteral("ps-help-card")); }, 3000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));

    ASSERT_TRUE(app.openSimulator(kIndicatorId, kScreen));
    screen = qobject_cast<BioPhotosynthesisSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    EXPECT_EQ(c().lab(), PsLab::indicator);
    EXPECT_EQ(c().currentTask(), PsTask::compensation);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("indicator record")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Visits, PhotosynthesisJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
