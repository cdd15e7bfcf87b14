#include "app/features/simulators/sims/eco_common/model/eco_item.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_screen.h"
#include "app/features/simulators/sims/purity_curve/view/purity_curve_screen.h"
#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"
#include "journeys/journey_app.h"
#include "journeys/journey_moves.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the material tester, looks at rubber and leaves it both ways; then clears the
// lake by dragging every bit of trash to its bin (one wrong bin first), starts again with the
// reset button, and leaves both ways; in both window sizes, with every text readable.
void purityLabsJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);

        ASSERT_TRUE(app.openSimulator("sim-property-tester", "property-tester", "matter"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the tester on iron")));
        ASSERT_TRUE(app.click("pt-mat-4"));
        app.run(200);
        EXPECT_TRUE(app.reachable("pt-bar-conductivity"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the tester on rubber")));
        leaveBothWays(app, "sim-property-tester", "property-tester", "matter");

        ASSERT_TRUE(app.openSimulator("sim-water-cleanup", "water-cleanup", "reaction"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the polluted lake")));
        ASSERT_TRUE(drag(app, "wc-item-g1", "wc-bin-plastic"));
        EXPECT_TRUE(app.shown("wc-item-g1")) << "a wrong bin keeps the bottle in the lake";
        for (const eco::EcoItem& item : wc::wcItems()) {
            ASSERT_TRUE(drag(app, QStringLiteral("wc-item-") + item.id, QStringLiteral("wc-bin-") + *item.target));
            if (item.id == QLatin1String("p2"))
                EXPECT_TRUE(expectReadable(app, QStringLiteral("the lake half cleared")));
        }
        ASSERT_TRUE(app.runUntil([&] { return !app.shown("wc-item-o3"); }, 3000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the clean lake")));
        ASSERT_TRUE(app.click("wc-reset"));
        ASSERT_TRUE(app.waitFor("wc-item-o3"));
        leaveBothWays(app, "sim-water-cleanup", "water-cleanup");
    }
}

const pl::PrecipLab* precipLab(JourneyApp& app)
{
    auto* screen = dynamic_cast<pl::PrecipLabSimulator*>(app.find(QStringLiteral("precip-lab")));
    return screen ? &screen->lab() : nullptr;
}

// Waits for the lab to come to rest in `phase`.
bool restsIn(JourneyApp& app, pl::PlPhase phase)
{
    return app.runUntil([&] {
        const pl::PrecipLab* lab = precipLab(app);
        return lab && lab->phase() == phase;
    }, 6000);
}

// A learner mixes copper(II) nitrate with sodium iodide, filters the precipitate off and dries it,
// then tries a pair that stays clear, and leaves both ways; then heats pure water to the end,
// compares it with salt water and leaves both ways; in both window sizes, with every text
// readable at each step.
void precipAndCurvesJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3").arg(language).arg(size.width()).arg(size.height()).toStdString());
        app.resizeView(size);
        app.run(200);

        ASSERT_TRUE(app.openSimulator("sim-precip-lab", "precip-lab", "reaction"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the precipitation lab at rest")));
        ASSERT_TRUE(app.click("pl-cat-4"));
        ASSERT_TRUE(app.click("pl-an-1"));
        ASSERT_TRUE(app.click("pl-mix"));
        ASSERT_TRUE(restsIn(app, pl::PlPhase::settled));
        EXPECT_TRUE(app.shown("pl-new"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("copper(I) iodide settled")));
        ASSERT_TRUE(app.click("pl-filter"));
        ASSERT_TRUE(restsIn(app, pl::PlPhase::filtered));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the precipitate filtered off")));
        ASSERT_TRUE(app.click("pl-dry"));
        ASSERT_TRUE(restsIn(app, pl::PlPhase::dried));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the precipitate dried")));
        ASSERT_TRUE(app.click("pl-cat-7"));
        ASSERT_TRUE(app.click("pl-an-6"));
        ASSERT_TRUE(app.click("pl-mix"));
        ASSERT_TRUE(restsIn(app, pl::PlPhase::dissolved));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("a pair that stays clear")));
        leaveBothWays(app, "sim-precip-lab", "precip-lab");

        ASSERT_TRUE(app.openSimulator("sim-purity-curve", "purity-curve", "matter"));
        app.run(300);
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the heating curves before a run")));
        ASSERT_TRUE(app.click("pc-heat"));
        auto curves = [&] { return dynamic_cast<pc::PurityCurveSimulator*>(app.find(QStringLiteral("purity-curve"))); };
        ASSERT_TRUE(app.runUntil([&] { return curves() && curves()->state().started() && !curves()->heating(); }, 8000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("pure water heated")));
        ASSERT_TRUE(app.click("pc-compare"));
        ASSERT_TRUE(app.waitFor("pc-strip-saltwater"));
        ASSERT_TRUE(app.click("pc-heat"));
        ASSERT_TRUE(app.runUntil([&] { return curves() && curves()->state().started() && !curves()->heating(); }, 8000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("pure and salt water side by side")));
        leaveBothWays(app, "sim-purity-curve", "purity-curve", "matter");
    }
}

TEST(JourneyPurityLabs, MongolianLearnerDriesAPrecipitateAndComparesHeatingCurves)
{
    precipAndCurvesJourney(QStringLiteral("mn"));
}

TEST(JourneyPurityLabs, EnglishLearnerDriesAPrecipitateAndComparesHeatingCurves)
{
    precipAndCurvesJourney(QStringLiteral("en"));
}

TEST(JourneyPurityLabs, MongolianLearnerTestsMaterialsAndCleansTheLake)
{
    purityLabsJourney(QStringLiteral("mn"));
}

TEST(JourneyPurityLabs, EnglishLearnerTestsMaterialsAndCleansTheLake)
{
    purityLabsJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
