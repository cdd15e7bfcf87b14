#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-hromosom-lab");
const QString kScreen = QStringLiteral("bio-chromosome-lab");

class ChromosomeLabJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the chromosome lab from the list, drags every chromosome onto the
// equator, pulls a chromatid to its pole and steps on to the two daughter cells; then runs
// meiosis with a crossover and a turned pair, compares the two divisions and leaves by the back
// button and by Escape. Every text is whole and in reach at each step.
TEST_P(ChromosomeLabJourney, DividesTheCellBothWaysAndCompares)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioChromosomeLabSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->compact(), compactVisit(visit));
    const ClController& c = screen->controller();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("G1")));

    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("cl-next")));
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 2; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("cl-hint-chip"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("prophase")));
    for (const char* id : {"p0P", "p0M", "p1P", "p1M"}) {
        auto* area = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("cl-stage-area")));
        ASSERT_TRUE(area) << id;
        const QSizeF size = area->size();
        const auto scene = c.mainScene(size);
        QPointF grip;
        double mean = 0;
        for (const ClBody& b : scene->bodies)
            if (b.chromosomeId == QLatin1String(id)) {
                mean += b.centromere.x() / 2;
                grip = b.pointAt(0.2);
            }
        app.dragInItem(area, grip, grip + QPointF(clEquatorX(size) - mean, 0));
        app.run(100);
    }
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 3; }, 2000));
    EXPECT_TRUE(c.userAligned());
    ASSERT_TRUE(app.runUntil([&] { return !c.morphing(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("metaphase after the drags")));
    {
        auto* area = qobject_cast<QGraphicsWidget*>(app.find(QStringLiteral("cl-stage-area")));
        ASSERT_TRUE(area);
        const auto scene = c.mainScene(area->size());
        const QPointF at = scene->body(QStringLiteral("p0P1"))->pointAt(0.2);
        app.dragInItem(area, at, at + QPointF(30, 0));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 4; }, 2000));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("cl-next")));
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 6 && !c.morphing(); }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("cytokinesis")));

    ASSERT_TRUE(app.click(QStringLiteral("cl-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("cl-cross-0"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("cl-cross-0")));
    ASSERT_TRUE(app.click(QStringLiteral("cl-flip-1")));
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("cl-next"))) << i;
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 9 && !c.morphing(); }, 3000));
    EXPECT_EQ(c.combos().size(), 2);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("telophase II with a crossover")));

    ASSERT_TRUE(app.click(QStringLiteral("cl-mode-2")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("cl-cmp-table"), 2000));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("cl-next")));
    ASSERT_TRUE(app.runUntil([&] { return c.compareStage() == 2 && !c.morphing(); }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("compare, last step")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, ChromosomeLabJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"mn", {620, 340}}, SimVisit{"en", {1280, 720}},
                                           SimVisit{"en", {854, 480}}, SimVisit{"en", {620, 340}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
