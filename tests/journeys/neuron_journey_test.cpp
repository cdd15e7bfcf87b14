#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::neuron;

const QString kId = QStringLiteral("bio-sim-uildliin-potentsial-shahuurga");
const QString kScreen = QStringLiteral("bio-neuron");

class NeuronJourney : public BiologyLabJourney<BioNeuronSimulator> {};

// A learner opens the pump lesson from the biology list, gives a weak stimulus that dies away and
// a strong one that fires, stops the pump and fires twice, starts it again and waits for the ions
// to come back, and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(NeuronJourney, AWeakAndAStrongStimulusThenThePumpTask)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const NeController& c = screen->controller();
    const NeLab& lab = c.lab();
    EXPECT_EQ(c.tasks().current(), int(NeTask::pump));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("opened at the pump task")));

    dragSliderTo(app, QStringLiteral("ne-strength"), -0.2);
    ASSERT_TRUE(app.runUntil([&] { return lab.strength == 5; }, 2000));
    ASSERT_TRUE(app.click(QStringLiteral("ne-stim")));
    ASSERT_TRUE(app.runUntil([&] { return lab.trials.size() == 1; }, 15000));
    EXPECT_EQ(lab.trials.back().spikes, 0);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("a weak stimulus")));

    dragSliderTo(app, QStringLiteral("ne-strength"), 1.2);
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
