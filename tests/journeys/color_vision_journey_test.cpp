#include "app/features/simulators/sims/color_vision/view/cv_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::colorvision;

const QString kId = QStringLiteral("bio-sim-ungu-yalgah");
const QString kScreen = QStringLiteral("bio-color-vision");

// Drags until the slider's value reads `target`, correcting the aim after each drag.
bool setSlider(JourneyApp& app, const QString& key, int target, const std::function<int()>& value)
{
    double fraction = target / 100.0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        dragSliderTo(app, key, fraction);
        if (!app.runUntil([&] { return app.shown(key); }, 2000))
            return false;
        if (value() == target)
            return true;
        fraction += (target - value()) / 100.0 * 0.9;
    }
    return false;
}

class ColorVisionJourney : public BiologyLabJourney<BioColorVisionSimulator> {};

// A learner opens the colour vision lab from the biology list, mixes yellow from the red and the
// green torch, lets only blue through the blue filter, matches red and green for a red-blind eye,
// and leaves by the back button and by Escape. Every text is whole and in reach.
TEST_P(ColorVisionJourney, MixesYellowFiltersBlueAndMatchesRedAndGreenForARedBlindEye)
{
    ASSERT_TRUE(openLab(kId, kScreen));
    const CvController& c = screen->controller();
    EXPECT_EQ(c.state().mode, CvMode::mix);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("red torch")));

    dragSliderTo(app, QStringLiteral("cv-g"), 1.1);
    ASSERT_TRUE(app.runUntil([&] { return c.state().g == 100; }, 3000));
    const CvSeen yellow = cvSeen(c.state().light(), c.state().eye);
    EXPECT_EQ(cvColorCategory(yellow), CvColorCategory::yellow);
    ASSERT_TRUE(app.waitFor(QStringLiteral("cv-name"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("yellow from red and green")));

    ASSERT_TRUE(app.click(QStringLiteral("cv-mode-1")));
    ASSERT_TRUE(app.runUntil([&] { return c.state().mode == CvMode::filter; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("cv-filter-blue"), 3000));
    ASSERT_TRUE(app.click(QStringLiteral("cv-filter-blue")));
    ASSERT_TRUE(app.runUntil([&] { return c.state().filter == CvFilter::blue; }, 2000));
    EXPECT_EQ(c.state().reading().response(CvCell::red), 0);
    EXPECT_EQ(c.state().reading().response(CvCell::blue), 1);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("blue filter")));

    ASSERT_TRUE(app.click(QStringLiteral("cv-mode-2")));
    ASSERT_TRUE(app.runUntil([&] { return c.state().mode == CvMode::compare; }, 2000));
    ASSERT_TRUE(app.waitFor(QStringLiteral("cv-eye-noRed"), 3000));
    ASSERT_TRUE(app.click(QStringLiteral("cv-eye-noRed")));
    ASSERT_TRUE(app.runUntil([&] { return c.state().eye == CvEye::noRed; }, 2000));
    EXPECT_FALSE(c.state().abSame());
    ASSERT_TRUE(setSlider(app, QStringLiteral("cv-pct-b"), 30, [&] { return c.state().pctB; }));
    EXPECT_TRUE(c.state().abSame());
    ASSERT_TRUE(app.waitFor(QStringLiteral("cv-verdict"), 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("red-blind match")));

    EXPECT_TRUE(leaveBiologySimulatorBothWays(app, kId, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Visits, ColorVisionJourney,
                         ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                           SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}},
                                           SimVisit{"de", {854, 480}}, SimVisit{"ky", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
