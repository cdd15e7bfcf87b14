#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::plant;

const QString kId = QStringLiteral("bio-sim-zoovorlolt");
const QString kScreen = QStringLiteral("bio-plant-transport");

class PlantTransportJourney : public BiologyLabJourney<BioPlantTransportSimulator> {
protected:
    bool tap(const char* key)
    {
        const QString k = QString::fromLatin1(key);
        return app.waitFor(k, 3000) && app.click(k);
    }
    // The readings the table holds for the condition set now.
    int readingsHere() const
    {
        const PtRow* row = screen->controller().table().rowFor(screen->controller().cond());
        return row ? int(row->readings.size()) : 0;
    }
    // The run button, then the whole run (adjusting, if the plant must, and five minutes of
    // bubble) until the table holds one more reading.
    ::testing::AssertionResult measure()
    {
        const int before = readingsHere();
        if (!tap("pt-run"))
            return ::testing::AssertionFailure() << "no run button";
        if (!app.runUntil([&] { return !screen->controller().busy() && readingsHere() == before + 1; },
                          20000))
            return ::testing::AssertionFailure() << "the run did not end in a reading";
        return ::testing::AssertionSuccess();
    }
};

// A learner opens the potometer from the biology list, measures one condition three times, is
// told that a fourth start is not taken, reads the mean in the table, turns the fan on and
// measures again, looks into the leaf lab that is still to come, and leaves by the back button
// and by Escape. Every text is whole and in reach.
TEST_P(PlantTransportJourney, MeasuresIsRefusedAFourthTimeChangesTheWindAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    if (QLatin1String(GetParam().language) != QLatin1String("mn")) {
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(GetParam().language)));
        ASSERT_TRUE(app.waitFor(kScreen, 3000));
        screen = qobject_cast<BioPlantTransportSimulator*>(app.find(kScreen));
        ASSERT_NE(screen, nullptr);
    }
    PtController& c = screen->controller();
    EXPECT_EQ(c.mode(), PtMode::potometer);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("potometer")));

    ASSERT_TRUE(measure());
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-notice"), 3000));
    EXPECT_FALSE(c.noticeWarn()) << "a reading's notice is good news";
    ASSERT_TRUE(measure());
    ASSERT_TRUE(measure());
    saveVisitShot(app, GetParam(), "three-readings");

    // A fourth start of the same condition is turned down with its own notice, and nothing runs.
    const QString thirdReading = c.notice();
    ASSERT_TRUE(tap("pt-run"));
    app.run(100);
    EXPECT_FALSE(c.busy());
    EXPECT_NE(c.notice(), thirdReading);
    EXPECT_TRUE(app.visibleTexts().contains(c.notice())) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_EQ(readingsHere(), 3);
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-notice"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("refused")));

    // The table's row holds the three readings' mean.
    const PtRow* row = c.table().rowFor(c.cond());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->mean().has_value());
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-mean-0"), 3000));
    const QStringList texts = app.visibleTexts();
    EXPECT_TRUE(texts.contains(QString::number(*row->mean()))) << texts.join(" | ").toStdString();

    // Wind: the plant adjusts first, then a second row comes in.
    ASSERT_TRUE(tap("pt-fan-on"));
    ASSERT_TRUE(app.runUntil([&] { return c.cond().fan; }, 2000));
    ASSERT_TRUE(measure());
    EXPECT_EQ(c.table().rows().size(), 2u);
    ASSERT_TRUE(app.waitFor(QStringLiteral("pt-row-1"), 3000));
    saveVisitShot(app, GetParam(), "fan");
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two conditions")));

    // The leaf lab is not open yet: it says so, and the potometer's table is kept.
    ASSERT_TRUE(tap("pt-mode-1"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == PtMode::leaf; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("bio-not-yet"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("leaf lab")));
    ASSERT_TRUE(tap("pt-mode-0"));
    ASSERT_TRUE(app.runUntil([&] { return c.mode() == PtMode::potometer; }, 2000));
    EXPECT_EQ(c.table().rows().size(), 2u);

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, PlantTransportJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
