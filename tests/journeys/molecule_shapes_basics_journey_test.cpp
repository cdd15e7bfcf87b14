#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the basic shapes from the list, steps to a bent molecule, tries water, puts the
// tetrahedron back with reset and leaves both ways; in both window sizes, every text readable.
void basicShapesJourney(const QString& language)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2×%3")
                         .arg(language)
                         .arg(size.width())
                         .arg(size.height())
                         .toStdString());
        app.resizeView(size);
        app.run(200);
        ASSERT_TRUE(
            app.openSimulator("sim-molecule-shapes-basics", "molecule-shapes-basics", "atom"));
        app.run(300);
        EXPECT_EQ(shownText(app, "msb-angle"), QStringLiteral("109.5°"));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("the tetrahedron")));

        ASSERT_TRUE(app.click("msb-bonds-minus"));
        ASSERT_TRUE(app.click("msb-bonds-minus"));
        ASSERT_TRUE(app.click("msb-lones-plus"));
        ASSERT_TRUE(app.runUntil(
            [&] { return shownText(app, "msb-angle") == QStringLiteral("≈118°"); }, 3000));
        ASSERT_TRUE(app.click("msb-example-H₂O"));
        ASSERT_TRUE(app.runUntil(
            [&] { return shownText(app, "msb-angle") == QStringLiteral("≈104.5°"); }, 3000));
        EXPECT_TRUE(expectReadable(app, QStringLiteral("water")));
        ASSERT_TRUE(app.click("sim-reset"));
        ASSERT_TRUE(app.runUntil(
            [&] { return shownText(app, "msb-angle") == QStringLiteral("109.5°"); }, 3000));

        ASSERT_TRUE(app.leavesSimulatorBothWays("sim-molecule-shapes-basics",
                                                "molecule-shapes-basics", "atom"));
    }
}

TEST(JourneyMoleculeShapesBasics, MongolianLearnerStepsThroughTheShapes)
{
    basicShapesJourney(QStringLiteral("mn"));
}

TEST(JourneyMoleculeShapesBasics, EnglishLearnerStepsThroughTheShapes)
{
    basicShapesJourney(QStringLiteral("en"));
}

}  // namespace
}  // namespace zirvel::journey
