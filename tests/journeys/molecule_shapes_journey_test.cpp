#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <QGraphicsObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

class JourneyMoleculeShapes : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the molecule shapes from the list, takes a bond away and adds a lone pair,
// draws the bonds double with the angle shown, puts the tetrahedron back with reset and leaves
// both ways; every text readable after each step.
TEST_P(JourneyMoleculeShapes, StepsToAPyramidAndBack)
{
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, GetParam(), QStringLiteral("sim-molecule-shapes"),
                                QStringLiteral("molecule-shapes")));
    EXPECT_TRUE(shownText(app, "ms-bonds-count").endsWith(QStringLiteral(": 4")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the tetrahedron")));

    const QString tetrahedron = shownText(app, "ms-shape");
    ASSERT_TRUE(app.click("ms-bonds-minus"));
    ASSERT_TRUE(app.click("ms-lones-plus"));
    ASSERT_TRUE(app.runUntil(
        [&] { return shownText(app, "ms-lones-count").endsWith(QStringLiteral(": 1")); }, 3000));
    EXPECT_NE(shownText(app, "ms-shape"), tetrahedron);
    app.run(1000);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the pyramid")));

    ASSERT_TRUE(app.click("ms-order-2"));
    ASSERT_TRUE(app.click("ms-show-angle"));
    app.run(200);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("double bonds with the angle")));

    ASSERT_TRUE(app.click("sim-reset"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ms-shape") == tetrahedron; }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("after reset")));

    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-molecule-shapes", "molecule-shapes", "atom"));
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyMoleculeShapes,
    ::testing::Values(SimVisit{"mn", QSize(1280, 720)}, SimVisit{"mn", QSize(854, 480)},
                      SimVisit{"mn", QSize(640, 400)}, SimVisit{"en", QSize(1280, 720)},
                      SimVisit{"en", QSize(854, 480)}, SimVisit{"en", QSize(640, 400)}),
    simVisitName);

}  // namespace
}  // namespace zirvel::journey
