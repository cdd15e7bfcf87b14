#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::neuron;

const QString kId = QStringLiteral("bio-sim-uildliin-potentsial-shahuurga");
const QString kScreen = QStringLiteral("bio-neuron");

// Drags the strength slider's thumb by the mouse to `fraction` of its track and lets go.
void dragStrength(JourneyApp& app, double fraction)
{
    const QRectF track = app.rectInView(QStringLiteral("ne-strength"));
    QWidget* viewport = app.view()->viewport();
    const QPoint from(int(track.center().x()), int(track.center().y()));
    const QPoint to(int(track.left() + track.width() * fraction), int(track.center().y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 8);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    app.run(50);
}

class NeuronJourney : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the pump lesson from the biology list, gives a weak stimulus that dies away and
// a strong one that fires, stops the pump and fires twice, starts it again and waits for the ions
// to come back, and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(NeuronJourney, AWeakAndAStrongStimulusThenThePumpTask)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<BioNeuronSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const NeController& c = screen->controller();
    const NeLab& lab = c.lab();
    EXPECT_EQ(c.tasks().current(), int(NeTask::pump));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("opened at the pump task")));

    dragStrength(app, -0.2);
    ASSERT_TRUE(app.runUntil([&] { return lab.strength == 5; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("ne-stim")));
    ASSERT_TRUE(app.runUntil([&] { return lab.trials.size() == 1; }, 15000));
    EXPECT_EQ(lab.trials.back().spikes, 0);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a weak stimulus")));

    dragStrength(app, 1.2);
    ASSERT_TRUE(app.runUntil([&] { return lab.strength == 40; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("ne-dur-long")));
    ASSERT_TRUE(app.click(QStringLiteral("ne-stim")));
    ASSERT_TRUE(app.runUntil([&] { return lab.sweep && lab.sweep->spikes.size() >= 2; }, 10000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a strong long stimulus")));
    ASSERT_TRUE(app.runUntil([&] { return lab.trials.size() == 2; }, 15000));
    EXPECT_GE(lab.trials.back().spikes, 2);

    ASSERT_TRUE(app.click(QStringLiteral("ne-dur-short")));
    ASSERT_TRUE(app.click(QStringLiteral("ne-pump-off")));
    ASSERT_TRUE(app.runUntil([&] { return !lab.pumpCycle; }, 10000));
    for (int spike = 0; spike < 2; ++spike) {
        ASSERT_TRUE(app.click(QStringLiteral("ne-stim")));
        ASSERT_TRUE(app.runUntil([&] { return !lab.sweepRunning(); }, 15000));
    }
    EXPECT_GE(lab.spikesWhilePumpOff, 2);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two spikes with the pump stopped")));
    ASSERT_TRUE(app.click(QStringLiteral("ne-pump-on")));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().taskDone(); }, 15000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ne-task-next"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the pump task met")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, NeuronJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
