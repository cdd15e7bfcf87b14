#include "app/features/simulators/sims/dna_protein/model/dp_code.h"
#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"
#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

const QString kId = QStringLiteral("bio-sim-dnh-uurag");
const QString kScreen = QStringLiteral("bio-dna-protein");

class DnaProteinJourney : public ::testing::TestWithParam<SimVisit> {};

// A biology learner opens the DNA-to-protein simulator from the list, separates the strands and
// builds both new ones, spins the third generation in the Meselson–Stahl view, passes through
// every mode, and leaves by the back button and by Escape; every text is whole and in reach at
// each step.
TEST_P(DnaProteinJourney, BuildsTheForkSpinsTheTubesAndLeaves)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<dp::BioDnaProteinSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const DpController& c = screen->controller();
    EXPECT_TRUE(expectReadable(app, QStringLiteral("closed fork")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-open")));
    ASSERT_TRUE(app.runUntil([&] { return c.openT() >= 1; }, 3000));
    for (int i = 0; i < 16; ++i) {
        const QString key = QStringLiteral("dp-base-") + dpBaseKey(c.rep().wantedBase());
        ASSERT_TRUE(app.waitFor(key, 2000)) << i;
        ASSERT_TRUE(app.click(key)) << i;
        app.run(50);
        if (i == 7)
            EXPECT_TRUE(expectReadable(app, QStringLiteral("first new strand built")));
    }
    ASSERT_TRUE(c.rep().complete());
    // The notice of the two molecules covers the band under the fork until it goes.
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-mol-2"), 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two molecules")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-rep-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-gen-3"), 2000));
    ASSERT_TRUE(app.click(QStringLiteral("dp-gen-3")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-band-mid")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-band-light")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-spin")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-tube-semi-fits"), 2000));
    EXPECT_TRUE(c.guessRight());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("Meselson–Stahl, third generation")));

    // Every mode has its own stage.
    // The replication pill comes back to the Meselson–Stahl view the learner left.
    const char* stages[] = {"dp-tube-result", "dp-transcription", "dp-translation", "dp-codon-0"};
    for (int mode = 3; mode >= 0; --mode) {
        ASSERT_TRUE(app.click(QStringLiteral("dp-mode-%1").arg(mode)));
        ASSERT_TRUE(app.waitFor(QString::fromUtf8(stages[mode]), 2000)) << mode;
        EXPECT_FALSE(app.shown(QStringLiteral("bio-not-yet"))) << mode;
    }

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The same learner writes the example gene's mRNA, sends it out of the nucleus, translates it to
// the stop codon, reads the codon table, changes codon 6 of haemoglobin with a prediction and
// reads the sickle-cell explanation, then runs the task series to its end and starts it again.
TEST_P(DnaProteinJourney, ExpressesTheGeneMutatesItAndRunsTheTasks)
{
    const SimVisit& visit = GetParam();
    JourneyApp app(biologyJourneyOptions());
    ASSERT_TRUE(openBiologySimulatorAt(app, visit, kId, kScreen));
    auto* screen = qobject_cast<dp::BioDnaProteinSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    const DpController& c = screen->controller();

    ASSERT_TRUE(app.click(QStringLiteral("dp-mode-1")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-transcription"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("transcription, empty mRNA")));
    for (int i = 0; i < 15; ++i) {
        const QString key =
            QStringLiteral("dp-base-") + dpBaseKey(dpRnaPartnerOfDna(c.transcription().nextTemplateBase()));
        ASSERT_TRUE(app.waitFor(key, 2000)) << i;
        ASSERT_TRUE(app.click(key)) << i;
        app.run(30);
    }
    ASSERT_TRUE(c.transcription().complete());
    ASSERT_TRUE(app.click(QStringLiteral("dp-export")));
    ASSERT_TRUE(app.runUntil([&] { return c.exported(); }, 4000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-to-transl"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("mRNA in the cytoplasm")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-to-transl")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-translation"), 2000));
    while (!c.run().codon().isEmpty() && !dpIsStop(c.run().codon())) {
        const QString codon = c.run().codon();
        const int right = int(dpAnticodonOptions(codon, dpOptionSeed(c.run().step(), c.tlGene()))
                                  .indexOf(dpAnticodon(codon)));
        ASSERT_GE(right, 0);
        ASSERT_TRUE(app.runUntil([&] { return c.picksEnabled(); }, 2000));
        ASSERT_TRUE(app.click(QStringLiteral("dp-opt-%1").arg(right)));
    }
    ASSERT_TRUE(app.runUntil([&] { return c.picksEnabled(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("ribosome on the stop codon")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-stop")));
    ASSERT_TRUE(app.runUntil([&] { return c.releaseT() >= 1; }, 3000));
    EXPECT_EQ(c.run().aminos().size(), 4u);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("chain released")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-table")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-codon-table"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("codon table")));
    ASSERT_TRUE(app.click(QStringLiteral("bio-readable-close")));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(QStringLiteral("dp-codon-table")); }, 3000));

    // The pills take taps again once the sheet has gone.
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-mode-3"), 3000));
    ASSERT_TRUE(app.click(QStringLiteral("dp-mode-3")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-codon-0"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("mutation, haemoglobin")));
    for (const char* key : {"dp-codon-3", "dp-mbase-1", "dp-mnew-t", "dp-apply"}) {
        ASSERT_TRUE(app.waitFor(QString::fromUtf8(key), 2000)) << key;
        ASSERT_TRUE(app.click(QString::fromUtf8(key))) << key;
    }
    ASSERT_TRUE(c.muResult() && c.muResult()->isSickle());
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-pred-missense"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("change applied, prediction open")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-pred-missense")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-row-after"), 2000));
    EXPECT_EQ(c.hint().text, c.muResult()->explanation());
    EXPECT_TRUE(c.hint().good);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("sickle explanation")));

    ASSERT_TRUE(app.click(QStringLiteral("dp-task")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-task-box"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("first task")));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app.waitFor(QStringLiteral("dp-task-skip"), 2000)) << i;
        ASSERT_TRUE(app.click(QStringLiteral("dp-task-skip"))) << i;
    }
    ASSERT_TRUE(c.tasksDone());
    ASSERT_TRUE(app.waitFor(QStringLiteral("dp-task-restart"), 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("all tasks done")));
    ASSERT_TRUE(app.click(QStringLiteral("dp-task-restart")));
    ASSERT_TRUE(app.runUntil([&] { return !c.tasksDone() && c.taskIndex() == 0; }, 2000));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, DnaProteinJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
