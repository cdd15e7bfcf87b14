#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-enzim-lab");
const QString kScreen = QStringLiteral("bio-enzyme-lab");

class EnzymeLabJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the enzyme lab from the list, runs amylase at 20, 37 and 60 °C at ×4
// (the temperature set as its slider sets it), looks at the progress and the results graph, walks
// the five tasks to their end and leaves by the back button and by Escape. Every text is whole
// and in reach at each step.
TEST_P(EnzymeLabJourney, RunsThreeTemperaturesAndWalksTheTasks)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioEnzymeLabSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    ElScreenModel& m = screen->model();
    ASSERT_TRUE(app.waitFor(QStringLiteral("el-stage"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("fresh lab")));
    // The stage's key stands inside the stage, in its lower half.
    const auto keyInStage = [&] {
        const QGraphicsObject* key = app.find(QStringLiteral("el-legend"));
        const QGraphicsObject* stage = app.find(QStringLiteral("el-stage"));
        if (!key || !stage)
            return false;
        const QRectF k = key->sceneBoundingRect(), st = stage->sceneBoundingRect();
        return !k.isEmpty() && st.contains(k.adjusted(0.5, 0.5, -0.5, -0.5))
               && k.top() + 0.5 >= st.center().y();
    };
    EXPECT_TRUE(keyInStage()) << "fresh lab";

    ASSERT_TRUE(app.click(QStringLiteral("el-fast")));
    ASSERT_TRUE(app.runUntil([&] { return m.fast(); }, 2000));
    int results = 0;
    for (const double temp : {20.0, 37.0, 60.0}) {
        m.setCond(elSliderSet(m.cond(), ElVar::temp, temp));
        ASSERT_TRUE(app.click(QStringLiteral("el-start"))) << temp;
        ASSERT_TRUE(app.runUntil([&] { return m.running(); }, 2000)) << temp;
        if (temp == 37.0) {
            ASSERT_TRUE(app.click(QStringLiteral("el-view-0")));
            ASSERT_TRUE(app.runUntil([&] { return m.view() == 0 && m.lab().run()->elapsed > 40; }, 10000));
            EXPECT_TRUE(expectReadable(app, QStringLiteral("mid-run, progress")));
            EXPECT_TRUE(keyInStage()) << "mid-run";
        }
        ASSERT_TRUE(app.runUntil([&] { return int(m.lab().results().size()) == results + 1; }, 20000)) << temp;
        ++results;
        ASSERT_TRUE(app.runUntil([&] { return m.finished(); }, 40000)) << temp;
    }
    ASSERT_TRUE(app.click(QStringLiteral("el-view-1")));
    ASSERT_TRUE(app.runUntil([&] { return m.view() == 1; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("three results on the graph")));

    ASSERT_TRUE(app.click(QStringLiteral("el-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("el-task-text"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("first task")));
    for (int task = 0; task < ElScreenModel::kTasks && !m.tasksDone(); ++task) {
        const int at = m.taskIndex();
        ASSERT_TRUE(app.click(QStringLiteral("el-task-skip"))) << task;
        ASSERT_TRUE(app.runUntil([&] { return m.tasksDone() || m.taskIndex() != at; }, 2000)) << task;
    }
    ASSERT_TRUE(app.runUntil([&] { return m.tasksDone(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("every task done")));
    ASSERT_TRUE(app.click(QStringLiteral("el-mode-0")));
    ASSERT_TRUE(app.runUntil([&] { return !m.tasksOn(); }, 2000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, EnzymeLabJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
