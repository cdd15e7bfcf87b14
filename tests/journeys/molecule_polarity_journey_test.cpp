#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <QGraphicsObject>
#include <QGraphicsWidget>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

class JourneyMoleculePolarity : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the bond polarity from the list, drags the molecule round, pulls atom A's
// slider to the top, shows the charges and the surface, switches the field on and leaves both
// ways; every text readable after each step.
TEST_P(JourneyMoleculePolarity, DragsSlidesAndSwitchesTheFieldOn)
{
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, GetParam(), QStringLiteral("sim-molecule-polarity"),
                                QStringLiteral("molecule-polarity")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("opened")));

    const auto* stage = qobject_cast<const QGraphicsWidget*>(app.find("mp-stage"));
    ASSERT_TRUE(stage);
    const QSizeF s = stage->size();
    app.dragInItem(stage, QPointF(0.6 * s.width(), 0.42 * s.height()),
                   QPointF(0.5 * s.width(), 0.9 * s.height()));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("turned by a drag")));

    const auto* slider = qobject_cast<const QGraphicsWidget*>(app.find("mp-en-a-slider"));
    ASSERT_TRUE(slider);
    const QRectF r = slider->rect();
    app.dragInItem(slider, QPointF(9, r.center().y()), QPointF(r.width() + 30, r.center().y()));
    ASSERT_TRUE(app.click("mp-charges"));
    ASSERT_TRUE(app.click("mp-surface"));
    app.run(200);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("charges and surface")));

    ASSERT_TRUE(app.click("mp-field"));
    app.run(2000);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("in the field")));

    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-molecule-polarity", "molecule-polarity", "atom"));
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyMoleculePolarity,
    ::testing::Values(SimVisit{"mn", QSize(1280, 720)}, SimVisit{"mn", QSize(854, 480)},
                      SimVisit{"mn", QSize(640, 400)}, SimVisit{"en", QSize(1280, 720)},
                      SimVisit{"en", QSize(854, 480)}, SimVisit{"en", QSize(640, 400)}),
    simVisitName);

}  // namespace
}  // namespace zirvel::journey
