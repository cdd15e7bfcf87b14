#include "app/features/simulators/sims/genetic_cross/view/gc_screen.h"
#include "platform/time/animation_controller.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-erliizjuuleg");
const QString kScreen = QStringLiteral("bio-genetic-cross");

class GeneticCrossLabJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the cross-breeding lab from the list, breeds a thousand peas, runs a
// test cross on the polled bull until it is judged, then works through the five tasks and
// leaves by the back button and by Escape. Every text is whole and in reach at each step.
TEST_P(GeneticCrossLabJourney, BreedsTestsAndFinishesTheTasks)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioGeneticCrossSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const GcController& c = screen->controller();
    // The newest offspring glyph grows in over 260 ms; each layout check reads the settled screen.
    const auto readable = [&](const char* step) {
        return app.runUntil([&] { return !screen->growClock().isAnimating(); }, 3000)
               && expectReadable(app, QString::fromUtf8(step));
    };
    EXPECT_TRUE(readable("pea Yy × Yy"));

    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("gc-add100"))) << i;
    ASSERT_TRUE(app.runUntil([&] { return c.brood().total == 1000; }, 3000));
    EXPECT_TRUE(readable("a thousand peas"));

    ASSERT_TRUE(app.click(QStringLiteral("gc-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gc-options"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("gc-sub-cattle")));
    for (int i = 0; i < 20 && !c.test().result; ++i) {
        ASSERT_TRUE(app.click(QStringLiteral("gc-add10"))) << i;
        ASSERT_TRUE(app.runUntil([&] { return c.test().total() == 10 * (i + 1); }, 2000));
        if (c.test().recessive > 0)
            ASSERT_TRUE(app.click(QStringLiteral("gc-guess-het")));
        else
            ASSERT_TRUE(app.click(QStringLiteral("gc-guess-hom")));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.test().locked(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gc-verdict"), 2000));
    EXPECT_TRUE(readable("test cross judged"));

    // The five tasks, each solved the way the learner would.
    ASSERT_TRUE(app.click(QStringLiteral("gc-task")));
    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == GcTask::sample; }, 2000));
    EXPECT_TRUE(readable("task 1"));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(app.click(QStringLiteral("gc-add100"))) << i;
    ASSERT_TRUE(app.runUntil([&] { return c.taskSolved(); }, 3000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("gc-task-success"), 2000));
    EXPECT_TRUE(readable("task 1 solved"));
    ASSERT_TRUE(app.click(QStringLiteral("gc-task-next")));

    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == GcTask::testCross; }, 2000));
    while (!c.test().locked()) {
        const int before = c.test().total();
        ASSERT_TRUE(app.click(QStringLiteral("gc-add1")));
        ASSERT_TRUE(app.runUntil([&] { return c.test().total() == before + 1; }, 2000));
        if (c.test().recessive > 0)
            ASSERT_TRUE(app.click(QStringLiteral("gc-guess-het")));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.taskSolved(); }, 2000));
    EXPECT_TRUE(readable("task 2 solved"));
    ASSERT_TRUE(app.click(QStringLiteral("gc-task-next")));

    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == GcTask::xFather; }, 2000));
    EXPECT_TRUE(readable("task 3"));
    while (!c.taskSolved()) {
        const int before = c.brood().total;
        ASSERT_TRUE(app.click(QStringLiteral("gc-add10")));
        ASSERT_TRUE(app.runUntil([&] { return c.brood().total == before + 10; }, 2000));
    }
    ASSERT_TRUE(app.click(QStringLiteral("gc-task-next")));

    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == GcTask::abo; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("gc-mom-IAi")));
    ASSERT_TRUE(app.click(QStringLiteral("gc-dad-IBi")));
    ASSERT_TRUE(app.runUntil([&] { return c.dad().notation(c.gene()) == u"IBi"; }, 2000));
    while (!c.taskSolved()) {
        const int before = c.brood().total;
        ASSERT_TRUE(app.click(QStringLiteral("gc-add1")));
        ASSERT_TRUE(app.runUntil([&] { return c.brood().total == before + 1; }, 2000));
    }
    EXPECT_TRUE(readable("task 4 solved"));
    ASSERT_TRUE(app.click(QStringLiteral("gc-task-next")));

    ASSERT_TRUE(app.runUntil([&] { return c.currentTask() == GcTask::pink; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("gc-add100")));
    ASSERT_TRUE(app.runUntil([&] { return c.taskSolved(); }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("gc-task-next")));
    ASSERT_TRUE(app.runUntil([&] { return c.tasksDone(); }, 2000));
    EXPECT_TRUE(readable("all tasks done"));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, GeneticCrossLabJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
