#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/infection_spread/model/inf_texts.h"
#include "app/features/simulators/sims/infection_spread/view/inf_preview.h"
#include "app/features/simulators/sims/infection_spread/view/inf_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "platform/time/fake_time.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::infection;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct InfScreen : SimScreenOf<BioInfectionSimulator> {
    InfController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const
    {
        QGraphicsWidget* w = find(QString::fromLatin1(key));
        return w && w->isVisible();
    }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    // Frames until the outbreak on the stage has ended.
    void untilFinished()
    {
        for (int i = 0; i < 400 && c().running(); ++i)
            frames(500);
    }
};

// The last is 854×480 zoomed in twice (Ctrl+=), the smallest the screen is laid out at.
const QSizeF kSizes[] = {{1280, 720}, {854, 480}, {791, 480}, {667, 375}};

}  // namespace

// A fresh class: day 0, nothing run yet, the button starts; the herd slug opens the herd with its
// R₀ segments and threshold; the pills switch the controls.
TEST(InfScreenTest, EachSlugOpensItsModeAndThePillsSwitchTheControls)
{
    InfScreen x;
    x.openSlug("");
    EXPECT_EQ(x.c().lab().mode(), InfMode::classroom);
    EXPECT_EQ(x.text("inf-day"), s("0-р өдөр"));
    EXPECT_EQ(x.text("inf-action"), s("Эхлүүлэх"));
    EXPECT_EQ(x.text("inf-mean"), s("–"));
    for (const char* key : {"inf-vaccine", "inf-hand", "inf-air", "inf-mask", "inf-home", "inf-map", "inf-chart",
                            "inf-ill", "inf-total", "inf-legend", "inf-repeat"})
        EXPECT_TRUE(x.shows(key)) << key;
    EXPECT_FALSE(x.shows("inf-r0-4"));
    EXPECT_FALSE(x.shows("inf-babies"));

    InfScreen herd;
    herd.openSlug("darhlaa");
    EXPECT_EQ(herd.c().lab().mode(), InfMode::herd);
    EXPECT_TRUE(herd.shows("inf-r0-4"));
    EXPECT_TRUE(herd.shows("inf-babies"));
    EXPECT_EQ(herd.text("inf-threshold"), s("Босго: 1 − 1/4 = 75%"));
    herd.tap(QStringLiteral("inf-r0-10"));
    EXPECT_EQ(herd.c().lab().config().r0, 10);
    EXPECT_EQ(herd.text("inf-threshold"), s("Босго: 1 − 1/10 = 90%"));
    herd.tap(QStringLiteral("inf-mode-0"));
    EXPECT_EQ(herd.c().lab().mode(), InfMode::classroom);
    EXPECT_TRUE(herd.shows("inf-hand"));

    for (const auto& [width, compact] : {std::pair{791.0, true}, std::pair{792.0, false}}) {
        InfScreen y;
        y.openSlug("", QSizeF(width, 600));
        EXPECT_EQ(y.screen->compact(), compact) << width;
    }
}

// A running outbreak renews the map, the chart, the day and the counts in place; its end shows
// the run's results, and the table lists the condition.
TEST(InfScreenTest, ARunRenewsInPlaceAndItsResultsReachTheTable)
{
    InfScreen x;
    x.openSlug("");
    x.tap(QStringLiteral("inf-hand"));
    EXPECT_TRUE(x.c().lab().config().hand);
    EXPECT_EQ(x.text("inf-hand"), x.text("inf-hand").section(QChar(' '), 0, -2) + s(" ✓"));
    x.tap(QStringLiteral("inf-action"));
    ASSERT_TRUE(x.c().running());
    EXPECT_EQ(x.text("inf-action"), s("Түр зогсоох"));
    const int builds = x.screen->buildCount();
    x.frames(2000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the days go by in place";
    EXPECT_EQ(x.text("inf-day"), x.c().dayText());
    EXPECT_EQ(x.text("inf-ill"), bioSayArgs("Өвчтэй {0}", {QString::number(x.c().lab().outbreak().illNow())}));
    x.untilFinished();
    ASSERT_TRUE(x.c().lab().outbreak().finished());
    EXPECT_EQ(x.text("inf-action"), s("Дахин"));
    EXPECT_EQ(x.text("inf-mean"), infNum(x.c().lab().currentRecord()->meanTotal()));

    x.tap(QStringLiteral("inf-view-table-btn"));
    ASSERT_TRUE(x.c().showTable());
    EXPECT_FALSE(x.shows("inf-map"));
    EXPECT_EQ(x.text("inf-row-0"), infLabel(x.c().lab().config()));
    EXPECT_EQ(x.text("inf-row-n-0"), s("1"));
    x.tap(QStringLiteral("inf-repeat"));
    EXPECT_EQ(x.text("inf-row-n-0"), s("6"));
    x.tap(QStringLiteral("inf-view-pic-btn"));
    EXPECT_TRUE(x.shows("inf-map"));

    // The other mode's table is empty until a run of its own ends.
    x.tap(QStringLiteral("inf-mode-1"));
    x.tap(QStringLiteral("inf-view-table-btn"));
    EXPECT_TRUE(x.shows("inf-table-empty"));
}

// Beside the map a repeat, the first one too, renews in place what it changes (the day, the map,
// the chart and its counts, the condition's title and results, the hint and the main button):
// nothing is laid out again, the window repaints only those parts and is as a fresh repaint
// paints it, and the numbers are the new runs'.
TEST(InfScreenTest, ARepeatBesideTheMapRenewsTheResultsInPlace)
{
    for (const auto& [slug, size] : {std::pair{"", QSizeF(1280, 720)}, std::pair{"darhlaa", QSizeF(1280, 720)},
                                     std::pair{"darhlaa", QSizeF(667, 375)}}) {
        SCOPED_TRACE(std::string(slug) + " at " + std::to_string(int(size.width())));
        InfScreen x;
        x.openSlug(slug, size);
        const bool herd = x.c().lab().mode() == InfMode::herd;
        if (herd) {
            // The largest outbreaks: three-digit totals where the first runs may have had one.
            x.tap(QStringLiteral("inf-r0-10"));
            InfConfig peak = x.c().lab().config();
            peak.vaccinePct = 0;
            x.c().setConfig(peak);
        }
        // What opening the screen left to do, done.
        x.frames(50);
        // The compact herd screen, freshly laid out, is already a few levels from a repaint: a
        // renewal in place may not add to that.
        const int before = std::max(2, x.levelsFromRepaint());
        // What that whole repaint asked for, done before the watch starts.
        x.frames(50);
        const int builds = x.screen->buildCount();
        test_support::LayoutSpy layouts;
        test_support::watchPageOf(x.find(QStringLiteral("inf-results")), layouts);
        // The parts a repeat changes, where they stand before and after it.
        const auto changing = [&x] {
            QRegion parts;
            for (const char* key : {"inf-map", "inf-chart", "inf-ill", "inf-total", "inf-babies", "inf-results-title",
                                    "inf-results", "inf-action", "inf-repeat"}) {
                if (QGraphicsWidget* part = x.find(QString::fromLatin1(key)))
                    parts += x.windowRectOf(part, 3);
            }
            // The day chip in its box, and the hint with its mark.
            for (const char* key : {"inf-day", "inf-hint"}) {
                if (QGraphicsWidget* part = x.find(QString::fromLatin1(key)); part && part->parentItem())
                    parts += x.windowRectOf(part->parentItem(), 3);
            }
            return parts;
        };
        for (const int runs : {5, 10, 15}) {
            QRegion was = changing();
            // The first ends an outbreak on day 0: the day chip takes its finished width from
            // the title beside it.
            if (runs == 5)
                was += x.windowRectOf(x.find(QStringLiteral("inf-day"))->parentItem()->parentItem(), 3);
            const QRegion painted = x.repaintedBy([&] { x.tap(QStringLiteral("inf-repeat")); });
            EXPECT_EQ(layouts.requests, 0) << "laid out again for a repeat to " << runs;
            const InfRecord* record = x.c().lab().currentRecord();
            ASSERT_TRUE(record);
            ASSERT_EQ(int(record->runs.size()), runs);
            EXPECT_TRUE(x.c().lab().outbreak().finished());
            EXPECT_EQ(x.text("inf-results-title"), bioSayArgs("ЭНЭ НӨХЦӨЛ · {0} УДАА", {QString::number(runs)}));
            EXPECT_EQ(x.text("inf-mean"), infNum(herd ? record->meanBabies() : record->meanTotal()));
            EXPECT_EQ(x.text("inf-day"), x.c().dayText());
            EXPECT_EQ(x.text("inf-action"), s("Дахин"));
            const QRegion stray = painted - was - changing();
            long strayPixels = 0;
            for (const QRect& r : stray)
                strayPixels += long(r.width()) * r.height();
            const QRect b = stray.boundingRect();
            EXPECT_EQ(strayPixels, 0) << "repainted outside what a repeat changes, within " << b.x() << "," << b.y()
                                      << " " << b.width() << "×" << b.height();
            EXPECT_LE(x.levelsFromRepaint(), before);
        }
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_EQ(x.cut(), "");
    }
}

// Starting, pausing, going on and the end of an outbreak renew the main button and the day chip
// in place: the page is not laid out again, and the window is as a fresh repaint paints it.
TEST(InfScreenTest, AnOutbreakStartsPausesAndEndsWithoutALayout)
{
    for (const auto& [slug, size] : {std::pair{"", QSizeF(1280, 720)}, std::pair{"darhlaa", QSizeF(854, 480)},
                                     std::pair{"darhlaa", QSizeF(667, 375)}}) {
        SCOPED_TRACE(std::string(slug) + " at " + std::to_string(int(size.width())));
        InfScreen x;
        x.openSlug(slug, size);
        x.frames(50);
        const int builds = x.screen->buildCount();
        const int before = std::max(1, x.levelsFromRepaint());
        EXPECT_EQ(x.text("inf-action"), s("Эхлүүлэх"));
        x.tap(QStringLiteral("inf-action"));
        EXPECT_EQ(x.text("inf-action"), s("Түр зогсоох"));
        x.frames(1000);
        ASSERT_TRUE(x.c().running());
        // Within a day the chart stays as it is: its frames repaint the map's fading links only.
        for (int i = 0; i < 60 && x.c().dayClock() > 0.05; ++i)
            x.frames(10);
        const int day = x.c().lab().outbreak().day();
        const QRegion withinDay = x.repaintedBy([&] { x.frames(150); });
        ASSERT_EQ(x.c().lab().outbreak().day(), day);
        EXPECT_FALSE(withinDay.isEmpty());
        EXPECT_TRUE(withinDay.intersected(x.windowRectOf(x.find(QStringLiteral("inf-chart")))).isEmpty());
        x.tap(QStringLiteral("inf-action"));
        ASSERT_FALSE(x.c().running());
        EXPECT_EQ(x.text("inf-action"), s("Үргэлжлүүлэх"));
        EXPECT_LE(x.levelsFromRepaint(), before) << "paused";
        x.tap(QStringLiteral("inf-action"));
        x.untilFinished();
        ASSERT_TRUE(x.c().lab().outbreak().finished());
        EXPECT_EQ(x.text("inf-action"), s("Дахин"));
        EXPECT_EQ(x.text("inf-day"), x.c().dayText());
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again as the outbreak went";
        EXPECT_LE(x.levelsFromRepaint(), before) << "finished";
        EXPECT_EQ(x.cut(), "");
        // Again: a new outbreak on day 0 that runs at once, with the day chip back at its running
        // width.
        x.tap(QStringLiteral("inf-action"));
        EXPECT_TRUE(x.c().running());
        EXPECT_EQ(x.text("inf-action"), s("Түр зогсоох"));
        x.frames(1000);
        EXPECT_EQ(x.text("inf-day"), x.c().dayText());
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_LE(x.levelsFromRepaint(), before) << "again";
        EXPECT_EQ(x.cut(), "");
    }
}

// Every mode, with the table and with the tasks, reads whole with no word broken in every
// shipped language at the wide, the small, the compact and the zoomed-in small window.
// One case per language, so no case runs long.
class InfEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(InfEveryLanguage, EveryModeReadsWhole)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : kSizes) {
        const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
        for (const char* slug : {"", "darhlaa"}) {
            for (const int look : {0, 1, 2}) {
                SCOPED_TRACE(std::string(slug) + " look " + std::to_string(look) + " " + at);
                InfScreen x;
                x.openSlug(slug, size);
                if (look == 1) {
                    x.tap(QStringLiteral("inf-repeat"));
                    x.tap(QStringLiteral("inf-view-table-btn"));
                } else if (look == 2) {
                    x.tap(QStringLiteral("inf-task"));
                    x.tap(QStringLiteral("inf-action"));
                    x.frames(1500);
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(x.cut(), "");
                // Parts scrolled out of the compact controls stand outside the screen, clipped by
                // their scroll area; none may be left loose in the scene.
                EXPECT_EQ(x.strayItems().filter(QStringLiteral("loose:")).join(QStringLiteral(", ")).toStdString(),
                          "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InfScreenTest, InfEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// The catalogue's two records open through the dispatcher: the class, and the herd for
// "darhlaa". The slug words are matched with their letter case, so a capitalised "Darhlaa" and an
// empty slug open the class.
TEST(InfScreenTest, TheCatalogueRecordsOpenTheirModes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_infection_spread");
    ASSERT_EQ(records.size(), 2u);
    std::vector<Simulator> all = records;
    for (const char* slug : {"bio-halduur-Darhlaa", ""}) {
        Simulator r = records[0];
        r.slug = QString::fromUtf8(slug);
        all.push_back(r);
    }
    const InfMode modes[] = {InfMode::classroom, InfMode::herd, InfMode::classroom, InfMode::classroom};
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].slug.toStdString());
        InfScreen x;
        x.openRecord(all[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().lab().mode(), modes[i]);
    }
    // The preview: the built-in class condition from seed 11, nine days on at most.
    const InfOutbreak& preview = infPreviewOutbreak();
    EXPECT_EQ(preview.config(), InfConfig::classDefault());
    EXPECT_EQ(preview.seed(), 11u);
    EXPECT_LE(preview.day(), 9);
    EXPECT_TRUE(preview.day() == 9 || preview.finished());
}

// The names of the results ("This run", "Mean") stand beside their values where they fit on one
// line there, else above them: never shrunk into broken words or below a readable size, in every
// language and window, the zoomed-in ones too.
TEST(InfScreenTest, TheResultNamesReadWholeBesideOrAboveTheirValues)
{
    struct Window {
        QSizeF size;
        double factor;
    };
    std::vector<Window> windows;
    for (const QSizeF size : kSizes)
        windows.push_back({size, 1.0});
    // A window of 854×480 showing the wide layout shrunk, as the app's zoom does, and the widths
    // just above the compact layout, where the results card is narrowest ("Орточо" in Kyrgyz,
    // "Орташа" in Kazakh were shrunk into broken words there).
    windows.push_back({QSizeF(854, 480), 854.0 / 1280});
    for (const double w : {800.0, 820.0})
        windows.push_back({QSizeF(w, 480), 1.0});
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(window.size.width())) + " ×"
                         + std::to_string(window.factor));
            InfScreen x;
            x.openSlug("darhlaa", window.size);
            if (window.factor != 1.0)
                x.zoom(x.screen, window.size.toSize(), window.factor);
            QCoreApplication::processEvents();
            for (const char* key : {"inf-result-name-1", "inf-result-name-2"}) {
                auto* name = x.find<FitText>(QString::fromLatin1(key));
                ASSERT_TRUE(name) << key;
                EXPECT_FALSE(name->wordBroken()) << key << ": " << name->text().toStdString();
                EXPECT_FALSE(name->paragraphExceeded()) << key;
            }
            const QStringList small = x.smallTexts().filter(QStringLiteral("inf-result-name"));
            EXPECT_EQ(small.join(QStringLiteral(", ")).toStdString(), "");
        }
    }
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(InfScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioInfectionSimulator>("bio_infection_spread");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in Swedish at the small window and zoomed in twice: the stay-home toggle shows all its lines.
TEST(InfScreenTest, TheLessonsReadWholeInSwedish)
{
    const QStringList faults = entryFaultsOfKind<BioInfectionSimulator>("bio_infection_spread", {"sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
