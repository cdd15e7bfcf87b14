#include "app/features/simulators/sims/eco_common/model/eco_item.h"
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
