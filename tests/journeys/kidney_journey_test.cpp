#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/kidney/view/kd_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::kidney;

const QString kId = QStringLiteral("bio-sim-nefron");
const QString kScreen = QStringLiteral("bio-kidney");

class KidneyJourney : public BiologyLabJourney<BioKidneySimulator> {
protected:
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    QString textOf(const QString& key) const
    {
        const auto* text = qobject_cast<FitText*>(app.find(key));
        return text ? text->text() : QStringLiteral("<none>");
    }
    bool toMode(KdMode mode)
    {
        return tap(QStringLiteral("kd-mode-%1").arg(int(mode)))
               && app.runUntil([&] { return screen->controller().mode() == mode; }, 2000);
    }
};

// A learner opens the kidney lab from the biology list, follows a glucose particle through the
// nephron until its row of the table fills in, plays a hot day with little water, raises the
// blood glucose past the renal threshold and sees it in the urine, runs a dialysis to its end,
// and leaves by the back button and by Escape. Every text is whole and in reach in each mode.
TEST_P(KidneyJourney, FollowsGlucosePlaysAHotDayTestsTheUrineRunsDialysisAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    KdController& c = screen->controller();
    EXPECT_EQ(c.mode(), KdMode::nephron);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("nephron at rest")));

    ASSERT_TRUE(tap("kd-follow-glucose"));
    ASSERT_TRUE(app.runUntil([&] { return c.followed().has_value(); }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("kd-part-title"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("following glucose")));
    ASSERT_TRUE(app.runUntil([&] { return c.doneKinds().count(KdKind::glucose) > 0; }, 30000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("kd-cell-glucose-2"), 3000));
    EXPECT_NE(textOf(QStringLiteral("kd-cell-glucose-2")), QStringLiteral("?"));
    EXPECT_EQ(textOf(QStringLiteral("kd-cell-urea-2")), QStringLiteral("?"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("glucose followed")));

    ASSERT_TRUE(toMode(KdMode::water));
    ASSERT_TRUE(tap("kd-drink-little"));
    ASSERT_TRUE(tap("kd-hot"));
    ASSERT_TRUE(app.runUntil([&] { return c.hot() && c.drink() == KdDrink::little; }, 2000));
    ASSERT_TRUE(tap("kd-day"));
    ASSERT_TRUE(app.runUntil([&] { return c.day().hour() >= 24 - 1e-9 && !c.dayRunning(); }, 20000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("kd-result-2"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("hot day played")));

    ASSERT_TRUE(toMode(KdMode::analysis));
    EXPECT_FALSE(app.shown(QStringLiteral("kd-strip-volume")));
    dragSliderTo(app, QStringLiteral("kd-glucose"), 0.8);
    ASSERT_TRUE(app.runUntil([&] { return c.analysis().glucose > 10; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("kd-strip-volume"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("glucose past the threshold")));

    ASSERT_TRUE(toMode(KdMode::dialysis));
    ASSERT_TRUE(tap("kd-dial-run"));
    ASSERT_TRUE(app.runUntil([&] { return c.dialysisRunning(); }, 2000));
    ASSERT_TRUE(app.runUntil([&] { return c.dialysis().hours() >= KdDialysis::kMaxHours - 1e-9 && !c.dialysisRunning(); },
                             20000));
    EXPECT_LT(c.dialysis().bloodLeft(KdKind::urea), 0.4);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("dialysis run")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, KidneyJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
