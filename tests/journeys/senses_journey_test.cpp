#include "app/features/simulators/sims/senses/view/sn_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::senses;

const QString kId = QStringLiteral("bio-sim-nud");
const QString kScreen = QStringLiteral("bio-senses");

class SensesJourney : public BiologyLabJourney<BioSensesSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
};

// A learner opens the senses lab from the biology list, brings the tree near and focuses it,
// shines the torch into eye 2 in a dim room, tries the fingertip with the two-point tool, sends a
// sound through the ear, and leaves by the back button and by Escape. Every text is whole and in
// reach.
TEST_P(SensesJourney, FocusesShinesTouchesListensAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    SnController& c = screen->controller();
    EXPECT_EQ(c.mode(), SnMode::eye);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("eye at 5 m")));

    // The tree brought to 25 cm by the slider, the muscle then set to what the eye needs.
    dragSliderTo(app, QStringLiteral("sn-distance"), 4.0 / 14.0);
    ASSERT_TRUE(app.runUntil([&] { return c.lab().eye.distance < 0.35; }, 2000));
    EXPECT_FALSE(c.lab().eye.sharp());
    c.setAcc(c.lab().eye.neededAcc());
    ASSERT_TRUE(app.runUntil([&] { return c.lab().eye.sharp(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("eye focused near")));

    ASSERT_TRUE(tap("sn-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == SnMode::pupil; }, 2000));
    dragSliderTo(app, QStringLiteral("sn-light"), 0.2);
    ASSERT_TRUE(app.runUntil([&] { return c.lab().pupil.room < 0.4; }, 2000));
    ASSERT_TRUE(tap("sn-torch"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().pupil.torch && c.lab().pupil.left < 3.5; }, 5000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("pupils after the torch")));

    ASSERT_TRUE(tap("sn-mode-2"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == SnMode::skin; }, 2000));
    ASSERT_TRUE(tap("sn-touch"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("sn-skin-result"), 2000));
    ASSERT_TRUE(tap("sn-part-lip"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().part == SnSkin::lip; }, 2000));
    ASSERT_TRUE(tap("sn-touch"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().log.of(SnSkin::lip).size() == 1; }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("skin tries")));

    ASSERT_TRUE(tap("sn-mode-3"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == SnMode::ear; }, 2000));
    ASSERT_TRUE(tap("sn-ear-play"));
    ASSERT_TRUE(app.runUntil([&] { return c.lab().ear.finished(); }, 15000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the sound heard")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, SensesJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
