#include "app/features/simulators/sims/membrane/view/bm_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::membrane;

const QString kId = QStringLiteral("bio-sim-membran");
const QString kScreen = QStringLiteral("bio-membrane");

class MembraneJourney : public BiologyLabJourney<BioMembraneSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    // A drag across the item keyed `key`, between the shares `from` and `to` of its width.
    bool dragAcross(const char* key, double from, double to)
    {
        const QString k = QString::fromLatin1(key);
        if (!app.waitFor(k, 3000))
            return false;
        const QGraphicsObject* item = app.find(k);
        const QRectF r = item->boundingRect();
        app.dragInItem(item, QPointF(r.left() + r.width() * from, r.center().y()),
                       QPointF(r.left() + r.width() * to, r.center().y()));
        return true;
    }
};

// A learner opens the membrane lab from the biology list, sets up the diffusion box with the
// sliders, turns to osmosis and puts both cells into pure water, weighs the potato cylinders,
// drags the marker and checks, and leaves by the back button and by Escape. Every text is whole
// and in reach.
TEST_P(MembraneJourney, SetsUpTheBoxPutsTheCellsInWaterWeighsThePotatoAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    BmController& c = screen->controller();
    EXPECT_EQ(c.tab(), BmTab::diffusion);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("diffusion")));

    ASSERT_TRUE(dragAcross("bm-right", 0.05, 0.6));
    ASSERT_TRUE(app.runUntil([&] { return c.diffusion().right > 10; }, 2000));
    ASSERT_TRUE(dragAcross("bm-temp", 0.3, 0.95));
    ASSERT_TRUE(app.runUntil([&] { return c.diffusion().tempC > 40; }, 2000));
    ASSERT_TRUE(tap("bm-kind-both"));
    ASSERT_TRUE(app.runUntil([&] { return c.diffusion().kinds == BmKinds::both && c.diffusion().time > 1; }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("both kinds, warm")));

    ASSERT_TRUE(tap("bm-tab-1"));
    ASSERT_TRUE(app.runUntil([&] { return c.tab() == BmTab::osmosis; }, 2000));
    ASSERT_TRUE(tap("bm-preset-0.0"));
    ASSERT_TRUE(app.runUntil([&] { return c.redCell().burst; }, 10000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bm-new-rbc"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("pure water")));
    ASSERT_TRUE(tap("bm-new-rbc"));
    ASSERT_TRUE(app.runUntil([&] { return !c.redCell().burst; }, 2000));

    ASSERT_TRUE(tap("bm-tab-2"));
    ASSERT_TRUE(app.runUntil([&] { return c.tab() == BmTab::potato; }, 2000));
    ASSERT_TRUE(tap("bm-potato-step"));
    ASSERT_TRUE(app.runUntil([&] { return c.stage() == 1; }, 2000));
    ASSERT_TRUE(tap("bm-potato-step"));
    ASSERT_TRUE(app.runUntil([&] { return c.weighed(); }, 4000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bm-marker"), 3000));
    ASSERT_TRUE(dragAcross("bm-graph", 0.75, 0.45));
    ASSERT_TRUE(app.runUntil([&] { return c.guess() < 0.4; }, 2000));
    ASSERT_TRUE(tap("bm-potato-check"));
    ASSERT_TRUE(app.runUntil([&] { return c.result().has_value(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bm-potato-result"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("potato checked")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, MembraneJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
