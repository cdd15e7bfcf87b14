#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/population/model/pop_panel.h"
#include "app/features/simulators/sims/population/model/pop_texts.h"
#include "app/features/simulators/sims/population/view/pop_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/paint/cache_registry.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::population;

namespace {

struct PopScreen : SimScreenOf<BioPopulationSimulator> {
    PopController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    std::string stray() const { return strayItems().join(QStringLiteral(", ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    void press(const char* key) { tap(QString::fromLatin1(key)); }
};

const char* const kSlugs[] = {"bio-populyats", "bio-populyats-mahchin", "bio-populyats-gauze",
                              "bio-populyats-kvot", "bio-populyats-tahi"};

}  // namespace

// The pills switch the mode and its panel; the panel's buttons reach the run.
TEST(PopScreenTest, ThePillsAndThePanelDriveTheRuns)
{
    PopScreen x;
    x.openSlug("bio-populyats");
    for (const char* key : {"pop-births", "pop-k-0", "pop-guess-k500", "pop-action", "pop-scene", "pop-chart",
                            "pop-scene-a", "pop-scene-b", "pop-step", "pop-note"})
        EXPECT_TRUE(x.shows(key)) << key;
    x.press("pop-k-0");
    EXPECT_FALSE(x.c().growth().capacity);
    EXPECT_EQ(x.text("pop-scene-a"), popSceneChips(x.c())[0].second);
    x.press("pop-mode-1");
    EXPECT_EQ(x.c().mode(), PopMode::predator);
    x.press("pop-action");
    x.frames(1500);
    x.press("pop-remove");
    EXPECT_TRUE(x.c().pred().noBuzzards());
    EXPECT_FALSE(x.shows("pop-remove"));
    x.press("pop-return");
    EXPECT_EQ(x.c().pred().buzzards, 16);
    x.press("pop-mode-3");
    x.press("pop-takhi");
    EXPECT_TRUE(x.c().harvest().takhi);
    x.press("pop-dzud");
    EXPECT_EQ(x.c().harvest().now(), 9);
    EXPECT_EQ(x.text("pop-values-0"), QStringLiteral("9"));
    EXPECT_EQ(x.stray(), "");
}

// A running predator run moves its scene, chart, step pill and values frame after frame without a
// new layout.
TEST(PopScreenTest, ARunRenewsInPlace)
{
    PopScreen x;
    x.openSlug("bio-populyats-mahchin");
    x.press("pop-action");
    x.frames(200);
    const int builds = x.screen->buildCount();
    const QString step = x.text("pop-step");
    const QString voles = x.text("pop-values-0");
    x.frames(3000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the run moves in place";
    EXPECT_NE(x.text("pop-step"), step);
    EXPECT_NE(x.text("pop-values-0"), voles);
    EXPECT_EQ(x.text("pop-step"), x.c().stepLabel());
    EXPECT_EQ(x.stray(), "");
}

// The catalogue's record opens the lab on its growth run from the dispatcher, and the list's
// picture is registered for its kind.
TEST(PopScreenTest, TheCatalogueRecordOpensTheLab)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_population");
    ASSERT_EQ(records.size(), 1u);
    PopScreen x;
    x.openRecord(records[0]);
    ASSERT_TRUE(x.screen);
    EXPECT_EQ(x.c().mode(), PopMode::growth);
    x.press("pop-action");
    x.frames(2000);
    EXPECT_GT(x.c().years().size(), 1u);
    EXPECT_EQ(x.stray(), "");
}

// While a predator run steps, each frame repaints only what changed: the line's kept runs, the
// counts renewed in their own room (nothing laid out again), and the window then holds what a
// fresh paint of the whole screen with nothing kept draws, at the wide window and at the
// smallest one, where the view's scale is not whole.
TEST(PopScreenTest, ARunningChartShowsWhatAFreshPaintDraws)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        PopScreen x;
        x.openSlug("bio-populyats-mahchin", size);
        x.press("pop-action");
        x.frames(500);
        test_support::LayoutSpy layouts;
        test_support::watchPageOf(x.find(QStringLiteral("pop-stage")), layouts);
        const QString voles = x.text("pop-values-0");
        const QString step = x.text("pop-step");
        // Past several of the line's kept runs (each a few dozen points), checked at points
        // inside and at the end of one.
        for (int check = 0; check < 4; ++check) {
            x.frames(check == 0 ? 2500 : 700);
            const QImage window = x.windowPixels();
            ASSERT_FALSE(window.isNull());
            platform::ui::CacheRegistry::clearAll();
            x.view.viewport()->repaint();
            EXPECT_LE(x.largestDifference(window, x.windowPixels()), 1)
                << "after " << x.c().pred().points().size() << " points";
        }
        EXPECT_NE(x.text("pop-values-0"), voles);
        EXPECT_NE(x.text("pop-step"), step);
        EXPECT_EQ(layouts.requests, 0) << "the step pill, captions and counts renew in place";
    }
}

// A count that outgrows the room kept for it (the paramecia from 2 to about 200 in one run) is
// laid out again at its full size, not squeezed into the room of its first figures.
TEST(PopScreenTest, ACountThatGrowsPastItsRoomKeepsItsSize)
{
    PopScreen x;
    x.openSlug("bio-populyats-gauze");
    const auto sizeOf = [&](const char* key) {
        const auto* text = x.find<FitText>(QString::fromLatin1(key));
        return text ? text->fittedSize() : 0.0;
    };
    const double first = sizeOf("pop-values-0");
    EXPECT_EQ(x.text("pop-values-0").size(), 1);
    x.press("pop-action");
    x.frames(8000);
    ASSERT_TRUE(x.c().finished());
    EXPECT_GE(x.text("pop-values-0").size(), 3) << x.text("pop-values-0").toStdString();
    EXPECT_GT(first, 0);
    EXPECT_DOUBLE_EQ(sizeOf("pop-values-0"), first);
    EXPECT_EQ(x.cut(), "");
}

// The panel's rows are taller when the panel itself has more than 290 of height, whatever the
// window's: around that height the window leaves the panel on either side of it.
TEST(PopScreenTest, ThePanelIsTallByItsOwnHeight)
{
    bool seen[2] = {false, false};
    for (const double height : {360.0, 390.0, 400.0, 405.0, 410.0, 415.0, 420.0, 440.0, 720.0}) {
        SCOPED_TRACE(height);
        PopScreen x;
        x.openSlug("bio-populyats", QSizeF(1280, height));
        const QGraphicsWidget* card = x.find(QStringLiteral("pop-controls"));
        const QGraphicsWidget* births = x.find(QStringLiteral("pop-births"));
        ASSERT_TRUE(card && births);
        const bool tall = card->size().height() - 14 > 290;
        seen[tall] = true;
        EXPECT_DOUBLE_EQ(births->size().height(), tall ? 32 : 28) << "panel " << card->size().height() - 14;
        EXPECT_EQ(x.cut(), "");
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both sides of the rule are tried";
}

// Every mode, with the tasks off and on, reads whole with no word broken in every shipped
// language at the wide window, the smallest one and the smallest one zoomed in twice.
// One case per language, so no case runs long.
class PopEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(PopEveryLanguage, EveryModeReadsWhole)
{
    const double zoomed = desktopZoomFor(QSizeF(854, 480), 120);
    const QSizeF sizes[] = {{1280, 720}, {854, 480}, QSizeF(854, 480) / zoomed};
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : sizes) {
        const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
        for (const char* slug : kSlugs) {
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(slug) + (tasks ? " tasks " : " ") + at);
                PopScreen x;
                x.openSlug(slug, size);
                if (tasks)
                    x.press("pop-task");
                x.press("pop-action");
                x.frames(1000);
                EXPECT_EQ(x.cut(), "");
                EXPECT_EQ(x.stray(), "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PopScreenTest, PopEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(PopScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioPopulationSimulator>("bio_population");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The same in the other languages: the guesses' «Азаяды» keeps its word beside «Өсе береді», and
// the capacity's head stays at 9 px («POJEMNOŚĆ PASTWISKA»).
TEST(PopScreenTest, EveryEntryReadsWholeInTheOtherLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioPopulationSimulator>("bio_population", {"kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// With the tasks closed the bar tells how the run goes: the blue info mark while it runs, the
// green tick once it has ended, and a tap opens the same words under the heading of the run's
// course.
TEST(PopScreenTest, TheInfoBarMarksAnEndedRunAndOpensItsPage)
{
    PopScreen x;
    x.openSlug("bio-populyats");
    const auto mark = [&] {
        const auto* icon = x.find<KitIconView>(QStringLiteral("pop-info-mark"));
        return icon ? std::pair{icon->icon(), icon->color()} : std::pair{KitIcon::close, 0u};
    };
    EXPECT_EQ(mark(), (std::pair{KitIcon::infoOutline, 0xFF3D84C6u}));
    auto* tap = x.find<SimReadableTap>(QStringLiteral("pop-info-open"));
    ASSERT_TRUE(tap);
    SimReadableContent page = tap->content();
    EXPECT_EQ(page.heading.value_or(QString()), QStringLiteral("ЯВЦ"));
    EXPECT_EQ(page.paragraphs, QStringList{x.c().infoText()});

    x.press("pop-action");
    for (int i = 0; i < 60 && !x.c().finished(); ++i)
        x.frames(1000);
    ASSERT_TRUE(x.c().finished());
    EXPECT_EQ(mark(), (std::pair{KitIcon::checkCircle, 0xFF1A936Fu}));
    tap = x.find<SimReadableTap>(QStringLiteral("pop-info-open"));
    ASSERT_TRUE(tap);
    page = tap->content();
    EXPECT_EQ(page.heading.value_or(QString()), QStringLiteral("ЯВЦ"));
    EXPECT_EQ(page.paragraphs, QStringList{x.c().infoText()});
}
