#include "app/core/services/desktop_zoom.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::microbe;

const QString kId = QStringLiteral("bio-sim-bichil-biet");
const QString kScreen = QStringLiteral("bio-microbe-culture");

class MicrobeCultureJourney : public BiologyLabJourney<BioMicrobeCultureSimulator> {
protected:
    bool tap(const QString& key) { return app.waitFor(key, 3000) && app.click(key); }
    bool tap(const char* key) { return tap(QString::fromLatin1(key)); }
    QString textOf(const QString& key) const
    {
        const auto* text = qobject_cast<FitText*>(app.find(key));
        return text ? text->text() : QStringLiteral("<none>");
    }
    bool toMode(McMode mode)
    {
        return tap(QStringLiteral("mc-mode-%1").arg(int(mode)))
               && app.runUntil([&] { return screen->controller().mode() == mode; }, 2000);
    }
    // The curve run at `food` to its end, fast, from the food's button and the action; its peak.
    double runCurve(const char* foodKey, McFood food)
    {
        McController& c = screen->controller();
        if (!tap(foodKey) || !app.runUntil([&] { return c.curve().params.food == food; }, 2000))
            return -1;
        if (!tap("mc-action") || !app.runUntil([&] { return c.curve().running; }, 2000))
            return -1;
        if (!app.runUntil([&] { return c.curve().run && c.curve().run->finished() && !c.curve().running; },
                          20000))
            return -1;
        return c.curve().run->peak();
    }
    // Zooms the app in twice (Ctrl+=) and waits for the zoom to settle.
    bool zoomInTwice()
    {
        for (int i = 0; i < 2; ++i)
            app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
        const bool zoomed = app.runUntil(
            [] {
                return DesktopZoom::level().value() > 100
                       && DesktopZoom::current().value()
                              == desktopZoomFor(DesktopZoom::windowSize(), DesktopZoom::level().value());
            },
            3000);
        app.runUntil([&] { return !app.shown(QStringLiteral("desktop-zoom-flash")); }, 3000);
        return zoomed;
    }
};

// A learner opens the microbe culture lab from the biology list. On the dishes a sealed dish no
// longer takes a new agar; the four dishes incubate fast for 48 hours and read 0, 26, 16 and 3
// colonies (untouched, unwashed, rinsed, soap). The growth curve runs with little food and then
// with much, the second peak about four times the first. On the disc plate the action waits for a
// disc; five discs are placed, incubated and each zone measured by a tap. Back by the button and
// by Escape. Every text is whole and in reach in each mode.
TEST_P(MicrobeCultureJourney, SealsIncubatesRunsTheCurvePlacesDiscsAndLeaves)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    McController& c = screen->controller();
    EXPECT_EQ(c.mode(), McMode::culture);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("dishes at rest"), true));

    ASSERT_TRUE(tap("mc-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.culture().stage == McStage::sealed; }, 2000));
    const bool moist = c.plate().moist;
    ASSERT_TRUE(tap(moist ? "mc-dry" : "mc-moist"));
    app.run(100);
    EXPECT_EQ(c.plate().moist, moist) << "a sealed dish keeps its agar";
    ASSERT_TRUE(tap("mc-fast"));
    ASSERT_TRUE(tap("mc-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.culture().stage == McStage::done; }, 20000));
    const int counts[] = {0, 26, 16, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.culture().count(i), counts[i]) << "dish " << i;
        EXPECT_TRUE(app.runUntil(
            [&] { return shownText(app, QStringLiteral("mc-count-%1").arg(i)).contains(QString::number(counts[i])); },
            2000))
            << shownText(app, QStringLiteral("mc-count-%1").arg(i)).toStdString();
    }
    EXPECT_TRUE(expectReadable(app, QStringLiteral("dishes grown"), true));

    ASSERT_TRUE(toMode(McMode::curve));
    ASSERT_TRUE(tap("mc-fast"));
    const double low = runCurve("mc-food-low", McFood::low);
    EXPECT_NEAR(low, 200.0, 0.5);
    const double high = runCurve("mc-food-high", McFood::high);
    EXPECT_NEAR(high, 801.6, 0.5);
    EXPECT_TRUE(c.curve().prev.has_value()) << "the low-food run stays beside it";
    EXPECT_TRUE(expectReadable(app, QStringLiteral("two curves run"), true));

    ASSERT_TRUE(toMode(McMode::discs));
    EXPECT_FALSE(c.discActionEnabled());
    ASSERT_TRUE(tap("mc-action"));
    app.run(100);
    EXPECT_EQ(c.discs().stage, McDiscStage::placing) << "nothing to incubate yet";
    for (int d = 0; d < kMcDiscCount; ++d)
        ASSERT_TRUE(tap(QStringLiteral("mc-disc-%1").arg(d)));
    ASSERT_TRUE(app.runUntil([&] { return c.discs().placedCount() == kMcDiscCount; }, 2000));
    ASSERT_TRUE(tap("mc-fast"));
    ASSERT_TRUE(tap("mc-action"));
    ASSERT_TRUE(app.runUntil([&] { return c.discs().stage == McDiscStage::done; }, 20000));
    for (int s = 0; s < kMcDiscCount; ++s)
        ASSERT_TRUE(tap(QStringLiteral("mc-slot-%1").arg(s)));
    ASSERT_TRUE(app.runUntil([&] { return c.discs().allMeasured(); }, 2000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("five zones measured"), true));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, MicrobeCultureJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}}),
                         simVisitName);

class MicrobeCultureShortWindow : public MicrobeCultureJourney {};

// On the smallest window, and on 854×480 zoomed in twice, each of the three labs keeps its texts
// apart and inside their cards: the control card scrolls to its last control rather than press
// its notes over the next title. (The screen test reads every language this way.)
TEST_P(MicrobeCultureShortWindow, EachLabReadsWhole)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    if (GetParam().size.width() >= 854)
        ASSERT_TRUE(zoomInTwice());
    for (const char* id : {"bio-sim-bichil-biet", "bio-sim-bichil-biet-muruj", "bio-sim-bichil-biet-antibiotik"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(app.escapeToHome());
        ASSERT_TRUE(app.openSimulator(QString::fromLatin1(id), kScreen));
        ASSERT_TRUE(app.waitFor(QStringLiteral("mc-controls-scroll"), 3000));
        EXPECT_TRUE(expectReadable(app, QString::fromLatin1(id), true));
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, MicrobeCultureShortWindow,
                         ::testing::Values(SimVisit{"mn", {667, 375}}, SimVisit{"de", {854, 480}},
                                           SimVisit{"ky", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
