#include "app/features/simulators/sims/membrane_transport/view/mt_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::membrane_transport;

const QString kId = QStringLiteral("bio-sim-membran-zoovorlolt");
const QString kDiffusionId = QStringLiteral("bio-sim-membran-zoovorlolt-diffuz");
const QString kScreen = QStringLiteral("bio-membrane-transport");

class MembraneTransportJourney : public BiologyLabJourney<BioMembraneTransportSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    MtController& c() { return screen->controller(); }
    void shot(const char* name) { saveVisitShot(app, GetParam(), name); }
};

// A learner opens the membrane transport lab from the biology list, puts sodium inside, switches
// the pump on and watches it split ATP, switches the energy off and sees the pump stuck, looks
// at the root, gut and kidney cells, and leaves by the back button and by Escape; then opens the
// diffusion task's card, adds oxygen outside until it levels out and the task is met, and finds
// the lab again through the search. Every text is whole and in reach.
TEST_P(MembraneTransportJourney, RunsThePumpCutsItsEnergyVisitsTheCellsAndMeetsTheDiffusionTask)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().mode(), MtMode::lab);
    EXPECT_FALSE(c().currentTask());
    EXPECT_TRUE(expectReadable(app, QStringLiteral("empty lab")));

    ASSERT_TRUE(tap("mt-kind-pump"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().hasKind(MtKind::pump); }, 2000));
    ASSERT_TRUE(tap("mt-pick-na"));
    ASSERT_TRUE(tap("mt-add-in"));
    ASSERT_TRUE(tap("mt-add-in"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().atpUsed > 0; }, 15000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("mt-atp-chip"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("pump at work")));
    shot("pump");
    ASSERT_TRUE(tap("mt-energy-off"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("mt-stuck-chip"), 3000));
    EXPECT_FALSE(app.shown(QStringLiteral("mt-atp-chip")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("energy off")));

    ASSERT_TRUE(tap("mt-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c().mode() == MtMode::cases; }, 2000));
    for (const auto& visit : {std::pair{"mt-case-root", MtCase::root},
                              std::pair{"mt-case-gut", MtCase::gut},
                              std::pair{"mt-case-kidney", MtCase::kidney}}) {
        const char* key = visit.first;
        const MtCase cell = visit.second;
        SCOPED_TRACE(key);
        ASSERT_TRUE(tap(key));
        ASSERT_TRUE(app.runUntil([&] { return c().caseKind() == cell; }, 2000));
        ASSERT_TRUE(app.waitFor(QStringLiteral("mt-restart"), 3000));
        EXPECT_TRUE(expectReadable(app, QString::fromLatin1(key)));
        shot(key);
    }

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));

    // The diffusion task's own card opens the lab on that task; oxygen added outside levels out
    // and the task is met.
    ASSERT_TRUE(app.openSimulator(kDiffusionId, kScreen));
    screen = qobject_cast<BioMembraneTransportSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    EXPECT_EQ(c().currentTask(), MtTask::diffuse);
    ASSERT_TRUE(tap("mt-pick-o2"));
    ASSERT_TRUE(tap("mt-add-out"));
    ASSERT_TRUE(tap("mt-add-out"));
    ASSERT_TRUE(app.runUntil([&] { return c().tasks().taskDone(); }, 90000))
        << "O₂ " << c().lab().count(MtSpecies::o2, 0) << " outside, "
        << c().lab().count(MtSpecies::o2, 1) << " inside";
    EXPECT_TRUE(c().lab().equalized(MtSpecies::o2));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("diffusion task met")));
    shot("diffusion-met");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
    ASSERT_TRUE(app.escapeToHome());

    // The search finds the lab by a word of its title, and its page starts it.
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-pill")));
    app.click(QStringLiteral("search-pill"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("search-field")));
    app.typeText(std::string_view(GetParam().language) == "en" ? QStringLiteral("membrane transport")
                                             : QString::fromUtf8("зөөвөрлөлт"));
    const QString hit = QStringLiteral("search-hit-simulator-") + kId;
    ASSERT_TRUE(app.waitFor(hit, 3000)) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.click(hit);
    ASSERT_TRUE(app.waitFor(QStringLiteral("sim-play"), 3000)) << "the hit opens the lab's page";
    app.click(QStringLiteral("sim-play"));
    ASSERT_TRUE(app.waitFor(kScreen, 3000));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Visits, MembraneTransportJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
