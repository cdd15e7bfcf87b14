#include "app/features/simulators/sims/infection_spread/view/inf_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::infection;

const QString kId = QStringLiteral("bio-sim-halduur-tarhalt");
const QString kHerdId = QStringLiteral("bio-sim-halduur-darhlaa");
const QString kScreen = QStringLiteral("bio-infection-spread");

class InfectionJourney : public BiologyLabJourney<BioInfectionSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    InfController& c() { return screen->controller(); }
    void shot(const char* name) { saveVisitShot(app, GetParam(), name); }
};

// A learner opens the class outbreak from the biology list, starts it and watches it to its
// end, repeats it five times and reads the table, switches to herd immunity, chooses R₀ 10 and
// 95 % vaccinated and repeats, and leaves by the back button and by Escape; the herd-immunity
// card opens on the neighbourhood. Every text is whole and in reach.
TEST_P(InfectionJourney, RunsAClassOutbreakRepeatsItAndStopsSpreadInTheHerd)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    EXPECT_EQ(c().lab().mode(), InfMode::classroom);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("fresh class")));

    ASSERT_TRUE(tap("inf-action"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().outbreak().day() >= 3; }, 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("running")));
    shot("class-running");
    ASSERT_TRUE(app.runUntil([&] { return c().lab().outbreak().finished(); }, 60000));
    ASSERT_TRUE(tap("inf-repeat"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().runCount() == 6; }, 2000));
    ASSERT_TRUE(tap("inf-view-table-btn"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("inf-row-0"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("class table")));
    shot("class-table");
    ASSERT_TRUE(tap("inf-view-pic-btn"));

    ASSERT_TRUE(tap("inf-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().mode() == InfMode::herd; }, 2000));
    ASSERT_TRUE(tap("inf-r0-10"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().config().r0 == 10; }, 2000));
    // A drag along the vaccinated share's slider to its right end: 95 %.
    {
        auto* slider = app.find(QStringLiteral("inf-vaccine"));
        ASSERT_TRUE(slider);
        const QRectF sr = slider->boundingRect();
        app.dragInItem(slider, QPointF(sr.left() + 1, sr.center().y()),
                       QPointF(sr.right() + 40, sr.center().y()));
        ASSERT_TRUE(app.runUntil([&] { return c().lab().config().vaccinePct == 95; }, 2000));
    }
    ASSERT_TRUE(tap("inf-repeat"));
    ASSERT_TRUE(app.runUntil([&] { return c().lab().currentRecord() != nullptr; }, 2000));
    EXPECT_EQ(c().lab().config().vaccinePct, 95);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("herd repeated")));
    shot("herd");

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));

    ASSERT_TRUE(app.openSimulator(kHerdId, kScreen));
    screen = qobject_cast<BioInfectionSimulator*>(app.find(kScreen));
    ASSERT_TRUE(screen);
    EXPECT_EQ(c().lab().mode(), InfMode::herd);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown(kScreen); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Visits, InfectionJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
