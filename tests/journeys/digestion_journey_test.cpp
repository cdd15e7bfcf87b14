#include "app/features/simulators/sims/digestion/view/dg_paint.h"
#include "app/features/simulators/sims/digestion/view/dg_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-hool-aylal");
const QString kScreen = QStringLiteral("bio-digestion");

class DigestionJourney : public BiologyLabJourney<BioDigestionSimulator> {};

// A biology learner opens the digestion journey from the list, takes tsuivan through the tract
// to the end, switches bile off and runs the what-if experiment with the right guess, then lies
// the person down and pushes the bolus to the stomach ring by ring, and leaves by the back
// button and by Escape. Every text is whole and in reach at each step.
TEST_P(DigestionJourney, TsuivanToTheEndBileOffAndTheBolusPushedLyingDown)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const DgController& c = screen->controller();
    ASSERT_TRUE(app.waitFor(QStringLiteral("dg-stage"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the bread at the mouth")));

    ASSERT_TRUE(app.click(QStringLiteral("dg-meal-tsuivan")));
    ASSERT_TRUE(app.runUntil([&] { return c.meal() == DgMeal::tsuivan; }, 2000));
    for (int stop = 1; stop < kDgStationCount; ++stop) {
        ASSERT_TRUE(app.click(QStringLiteral("dg-next"))) << stop;
        ASSERT_TRUE(app.runUntil([&] { return c.station() == stop; }, 2000)) << stop;
        if (stop == 3)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("tsuivan in the small intestine")));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.hintGood(); }, 4000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the table filled at the end")));

    ASSERT_TRUE(app.click(QStringLiteral("dg-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dg-off-bile"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("dg-off-bile")));
    ASSERT_TRUE(app.click(QStringLiteral("dg-guess-fat")));
    ASSERT_TRUE(app.runUntil([&] { return c.canRun(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("dg-run")));
    ASSERT_TRUE(app.runUntil([&] { return c.ran(); }, 10000));
    ASSERT_TRUE(app.runUntil([&] { return c.hintGood(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("bile off, the guess right")));

    ASSERT_TRUE(app.click(QStringLiteral("dg-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dg-pose-lying"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("dg-pose-lying")));
    ASSERT_TRUE(app.runUntil([&] { return c.peri().pose == DgPose::lying; }, 2000));
    for (int ring = 0; ring < 6; ++ring) {
        auto* tube = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("dg-stage")));
        ASSERT_TRUE(tube) << ring;
        const QSizeF size = tube->size();
        const QRectF t = dgTube(size);
        const double x = t.left() + t.width() * (ring + 0.5) / kDgPeriSegments;
        // The frame may scale the stage: the point in the view is found by its share of the tube.
        const QRectF drawn = app.rectInView(tube);
        app.clickAt(QPointF(drawn.left() + drawn.width() * x / size.width(),
                            drawn.top() + drawn.height() * t.center().y() / size.height())
                        .toPoint());
        ASSERT_TRUE(app.runUntil([&] { return c.peri().bolus == ring + 2; }, 2000)) << ring;
    }
    EXPECT_TRUE(c.peri().arrived());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the bolus in the stomach, lying down")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, DigestionJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
