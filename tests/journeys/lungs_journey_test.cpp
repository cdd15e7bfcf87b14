#include "app/features/simulators/sims/lungs/view/ln_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::lungs;

const QString kId = QStringLiteral("bio-sim-uushgi");
const QString kScreen = QStringLiteral("bio-lungs");

class LungsJourney : public BiologyLabJourney<BioLungsSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
};

// A learner opens the lungs lab from the biology list, pulls the jar's sheet and watches the
// balloons fill, turns to the chest, records quiet breaths and a deepest breath on the
// spirometer, adds dust to the airways, and leaves by the back button and by Escape. Every text
// is whole and in reach.
TEST_P(LungsJourney, PullsTheSheetBreathesOnTheSpirometerAddsDustAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    LnController& c = screen->controller();
    EXPECT_EQ(c.mode(), LnMode::model);
    EXPECT_EQ(c.scene(), LnScene::jar);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("jar at rest")));

    ASSERT_TRUE(tap("ln-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.jar().sheet > 0.99 && c.chainLit(3); }, 5000));
    EXPECT_GT(c.jar().balloonVolume, 0.3);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("sheet pulled")));

    ASSERT_TRUE(tap("ln-scene-chest"));
    ASSERT_TRUE(app.runUntil([&] { return c.scene() == LnScene::chest; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ln-diaph"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("chest")));

    ASSERT_TRUE(tap("ln-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == LnMode::spiro; }, 2000));
    ASSERT_TRUE(tap("ln-deep"));
    ASSERT_TRUE(app.runUntil([&] { return c.spiro().minutes.count(LnScenario::rest) > 0 && !c.spiro().deepPending; },
                             20000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("ln-minute-3"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("spirometer")));

    ASSERT_TRUE(tap("ln-mode-2"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == LnMode::smoke && c.smoke(); }, 2000));
    ASSERT_TRUE(tap("ln-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.smoke()->added > 0; }, 2000));
    ASSERT_TRUE(tap("ln-view-alveoli"));
    ASSERT_TRUE(app.runUntil([&] { return c.smoke()->view == LnSmokeView::alveoli; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("alveoli")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

// The chest, the spirometer and smoking each have a card of their own in the list, opening the
// lab on that view; Escape leaves each.
TEST_P(LungsJourney, EachCardOpensTheLabOnItsView)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    ASSERT_TRUE(app.escapeToHome());
    struct Card {
        const char* id;
        LnMode mode;
        LnScene scene;
    };
    for (const Card& card : {Card{"bio-sim-uushgi-tseej", LnMode::model, LnScene::chest},
                             Card{"bio-sim-uushgi-spirometr", LnMode::spiro, LnScene::jar},
                             Card{"bio-sim-uushgi-tamhi", LnMode::smoke, LnScene::jar}}) {
        SCOPED_TRACE(card.id);
        ASSERT_TRUE(app.openSimulator(QString::fromLatin1(card.id), kScreen));
        auto* lab = qobject_cast<BioLungsSimulator*>(app.find(kScreen));
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->controller().mode(), card.mode);
        EXPECT_EQ(lab->controller().scene(), card.scene);
        EXPECT_TRUE(expectReadable(app, QString::fromLatin1(card.id)));
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
        ASSERT_TRUE(app.escapeToHome());
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, LungsJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
