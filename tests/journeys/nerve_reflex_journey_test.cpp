#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"
#include "app/core/theme/app_theme.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QWindow>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::nerve_reflex;

const QString kId = QStringLiteral("bio-sim-impuls-refleks");
const QString kScreen = QStringLiteral("bio-nerve-reflex");

class NerveReflexJourney : public BiologyLabJourney<BioNerveReflexSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    bool runEnds()
    {
        NrController& c = screen->controller();
        return app.runUntil([&] { return c.arcRun() && !c.arcRunning(); }, 15000);
    }
};

// A learner opens the reflex lab from the biology list, taps the knee and watches the shin kick,
// cuts the motor nerve of the hand and predicts the lost movement, assembles the knee arc from its
// parts in the tasks, passes a signal across the synapse step by step and tries to send it back,
// races a myelinated axon against a bare one of the same thickness, and leaves by the back button
// and by Escape. Every text is whole and in reach.
TEST_P(NerveReflexJourney, RunsTheArcSynapseAndRaceAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    NrController& c = screen->controller();
    EXPECT_EQ(c.mode(), NrMode::arc);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("arc at rest")));

    ASSERT_TRUE(tap("nr-stim-knee"));
    ASSERT_TRUE(app.runUntil([&] { return c.stim() == NrStimulus::knee; }, 2000));
    ASSERT_TRUE(tap("nr-action"));
    ASSERT_TRUE(runEnds());
    EXPECT_TRUE(c.arcRun()->outcome().movement);
    ASSERT_TRUE(app.waitFor(QStringLiteral("nr-res-move"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("knee run")));

    ASSERT_TRUE(tap("nr-stim-hot"));
    ASSERT_TRUE(tap("nr-cut-motor"));
    ASSERT_TRUE(tap("nr-loss-movement"));
    ASSERT_TRUE(app.runUntil([&] { return c.lossGuess() == NrLoss::movement; }, 2000));
    ASSERT_TRUE(tap("nr-action"));
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(c.cut(), NrPart::motor);
    EXPECT_FALSE(c.tasks().notice().isEmpty());
    EXPECT_TRUE(c.tasks().noticeGood());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("motor cut")));

    ASSERT_TRUE(tap("nr-task"));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().tasksOn(); }, 2000));
    for (int i = 0; i < 4 && c.tasks().current() != int(NrTask::assemble); ++i) {
        ASSERT_TRUE(tap("nr-task-skip"));
        app.run(100);
    }
    ASSERT_TRUE(app.runUntil([&] { return c.assembling(); }, 2000));
    for (const char* part : {"nr-bank-receptor", "nr-bank-sensory", "nr-bank-motor", "nr-bank-effector"}) {
        const size_t before = c.chain().size();
        ASSERT_TRUE(tap(part));
        ASSERT_TRUE(app.runUntil([&] { return c.chain().size() == before + 1; }, 2000)) << part;
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("chain assembled")));
    ASSERT_TRUE(tap("nr-check"));
    ASSERT_TRUE(app.runUntil([&] { return c.chainCheck() == NrChainCheck::ok; }, 2000));
    EXPECT_EQ(c.stim(), NrStimulus::knee);
    ASSERT_TRUE(runEnds());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("assembled arc run")));

    // The synapse task: the seven steps in the order of transmission (the buttons stand in
    // another), then a send-back.
    ASSERT_TRUE(tap("nr-task-next"));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().current() == int(NrTask::synapse); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == NrMode::synapse; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("nr-syn-stage"), 3000));
    EXPECT_FALSE(app.shown(QStringLiteral("nr-mode-soon")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("synapse untouched")));
    const char* order[] = {"arrive", "calcium", "release", "diffuse", "bind", "newImpulse", "clear"};
    for (const char* step : order) {
        const size_t before = c.synapse().completed.size();
        ASSERT_TRUE(tap((std::string("nr-syn-") + step).c_str()));
        ASSERT_TRUE(app.runUntil([&] { return c.synapse().completed.size() == before + 1; }, 2000)) << step;
    }
    EXPECT_TRUE(c.synapse().complete());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("synapse passed")));
    ASSERT_TRUE(tap("nr-back"));
    ASSERT_TRUE(app.runUntil([&] { return c.tasks().taskDone(); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return c.backAnim() && *c.backAnim() >= 1; }, 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("sent back")));

    // The race task: thick myelinated against thick bare.
    ASSERT_TRUE(tap("nr-task-next"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == NrMode::speed; }, 2000));
    EXPECT_FALSE(app.shown(QStringLiteral("nr-mode-soon")));
    for (const char* choice : {"nr-l0-thick", "nr-l0-myelin", "nr-l1-thick", "nr-l1-bare"})
        ASSERT_TRUE(tap(choice)) << choice;
    ASSERT_TRUE(app.runUntil([&] { return c.race().onlyMyelinDiffers(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("race ready")));
    ASSERT_TRUE(tap("nr-race"));
    ASSERT_TRUE(app.runUntil([&] { return c.race().running; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("racing")));
    ASSERT_TRUE(app.runUntil([&] { return c.race().done; }, 15000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("nr-lane-1-time"), 3000));
    EXPECT_TRUE(c.tasks().taskDone());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("race won")));
    ASSERT_TRUE(tap("nr-task"));
    ASSERT_TRUE(app.runUntil([&] { return !c.tasks().tasksOn(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("nr-hint"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("race verdict")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The window's pixels inside `box` (view coordinates) as the backing store holds them.
QImage shownPixels(JourneyApp& app, const QRect& box)
{
    QCoreApplication::processEvents();
    QBackingStore* store = app.view()->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage& window = *static_cast<QImage*>(device);
    const QPoint at = app.view()->viewport()->mapTo(app.view()->window(), box.topLeft());
    const double ratio = window.devicePixelRatio();
    return window.copy(QRect(at * ratio, box.size() * ratio));
}

// The hint's reading card dims the lab behind it: the two pictures stay whole there, each pixel
// beside the card the one it was, under the backdrop's tint.
TEST_P(NerveReflexJourney, ThePicturesStayWholeBesideTheHintsReadingCard)
{
    app.setDrawn(true);
    ASSERT_TRUE(openLab(kId, kScreen));
    ASSERT_TRUE(tap("nr-stim-hot"));
    app.run(300);
    const QColor ink = AppColors::color(AppColors::ink);
    for (const char* key : {"nr-body-picture", "nr-scheme-picture"}) {
        SCOPED_TRACE(key);
        if (app.find(QStringLiteral("bio-readable")))
            app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.runUntil([&] { return !app.find(QStringLiteral("bio-readable")); }, 2000));
        app.run(300);
        const QRect box = app.rectInView(QString::fromLatin1(key)).toAlignedRect();
        const QImage before = shownPixels(app, box);
        ASSERT_FALSE(before.isNull());
        ASSERT_TRUE(tap("nr-hint"));
        ASSERT_TRUE(app.waitFor(QStringLiteral("bio-readable"), 3000));
        app.run(600);
        const QImage under = shownPixels(app, box);
        // The card and its shadow, a little larger.
        const QRect card = app.rectInView(QStringLiteral("bio-readable")).toAlignedRect().adjusted(-12, -12, 12, 12);
        int compared = 0, figure = 0, worst = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                if (card.contains(box.topLeft() + QPoint(x, y)))
                    continue;
                const QColor was = before.pixelColor(x, y), now = under.pixelColor(x, y);
                const auto tinted = [](int c, int i) { return c * 0.55 + i * 0.45; };
                worst = std::max({worst, int(std::abs(tinted(was.red(), ink.red()) - now.red())),
                                  int(std::abs(tinted(was.green(), ink.green()) - now.green())),
                                  int(std::abs(tinted(was.blue(), ink.blue()) - now.blue()))});
                ++compared;
                figure += was.red() + was.green() + was.blue() < 300;
            }
        EXPECT_GT(figure, 20) << "the card leaves none of the figure to compare";
        EXPECT_LE(worst, 4) << compared << " pixels compared";
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, NerveReflexJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
