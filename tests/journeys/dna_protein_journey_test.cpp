#include "app/features/simulators/sims/dna_protein/model/dp_code.h"
#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-dnh-uurag");
const QString kScreen = QStringLiteral("bio-dna-protein");

class DnaProteinJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the DNA-to-protein simulator from the list, separates the strands and
// builds both new ones, spins the third generation in the Meselson–Stahl view, looks at a mode
// that comes later, and leaves by the back button and by Escape; every text is whole and in
// reach at each step.
TEST_P(DnaProteinJourney, BuildsTheForkSpinsTheTubesAndLeaves)
{
    const SimVisit& visit = GetParam();
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    if (inEnglish(visit))
        ASSERT_TRUE(app.useLanguage(QStringLiteral("en")));
    app.resizeView(visit.size);
    app.run(200);
    ASSERT_TRUE(app.openSimulator(kId, kScreen))
        << app.shown(QStringLiteral("home-tile/simulators")) << app.shown(kId) << " "
        << app.visibleTexts().join(" | ").toStdString();
    auto* screen = qobject_cast<dp::BioDnaProteinSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const DpController& c = screen->controller();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("closed fork")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-open")));
    ASSERT_TRUE(app.runUntil([&] { return c.openT() >= 1; }, 3000));
    for (int i = 0; i < 16; ++i) {
        const QString key = QStringLiteral("dp-base-") + dpBaseKey(c.rep().wantedBase());
        ASSERT_TRUE(app.waitFor(key, 2000)) << i;
        ASSERT_TRUE(app.click(key)) << i;
        app.run(50);
        if (i == 7)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("first new strand built")));
    }
    ASSERT_TRUE(c.rep().complete());
    // The notice of the two molecules covers the band under the fork until it goes.
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-mol-2"), 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two molecules")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-rep-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-gen-3"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("dp-gen-3")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-band-mid")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-band-light")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-spin")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-tube-semi-fits"), 2000));
    EXPECT_TRUE(c.guessRight());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("Meselson–Stahl, third generation")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-not-yet"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a mode that comes later")));

    ASSERT_TRUE(app.click(QStringLiteral("bio-back")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
    ASSERT_TRUE(app.escapeToHome());
    ASSERT_TRUE(app.openSimulator(kId, kScreen));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
    EXPECT_TRUE(app.escapeToHome());
}

INSTANTIATE_TEST_SUITE_P(Visits, DnaProteinJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
