#include "app/core/services/desktop_zoom.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"
#include "journeys/biology_visit.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "app/features/simulators/sims/shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using namespace zirvel::microbe;

const QString kScreen = QStringLiteral("bio-microbe-culture");

class MicrobeCultureJourney : public BiologyLabJourney<BioMicrobeCultureSimulator> {};

// On the smallest window, and on 854×480 zoomed in twice, each of the three labs keeps its texts
// apart and inside their cards in every language: the control card scrolls to its last control
// rather than press its notes over the next title.
TEST_P(MicrobeCultureJourney, EachLabReadsWholeOnAShortWindowInEveryLanguage)
{
    ASSERT_TRUE(openLab(QStringLiteral("bio-sim-bichil-biet"), kScreen));
    if (GetParam().size.width() >= 854) {
        for (int i = 0; i < 2; ++i)
            app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
        ASSERT_TRUE(app.runUntil(
            [] {
                return DesktopZoom::level().value() > 100
                       && DesktopZoom::current().value()
                              == desktopZoomFor(DesktopZoom::windowSize(),
                                                DesktopZoom::level().value());
            },
            3000));
        app.runUntil([&] { return !app.shown(QStringLiteral("desktop-zoom-flash")); }, 3000);
    }
    for (const char* code : kShippedLanguageCodes) {
        ASSERT_TRUE(app.escapeToHome());
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(code)));
        for (const char* id :
             {"bio-sim-bichil-biet", "bio-sim-bichil-biet-muruj", "bio-sim-bichil-biet-antibiotik"}) {
            SCOPED_TRACE(std::string(code) + " " + id);
            ASSERT_TRUE(app.openSimulator(QString::fromLatin1(id), kScreen));
            ASSERT_TRUE(app.waitFor(QStringLiteral("mc-controls"), 3000));
            EXPECT_TRUE(expectReadable(app, QString::fromLatin1(id), true));
            ASSERT_TRUE(app.escapeToHome());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, MicrobeCultureJourney,
                         ::testing::Values(SimVisit{"mn", {667, 375}}, SimVisit{"mn", {854, 480}}),
                         simVisitName);

}  // namespace
}  // namespace zirvel::journey
