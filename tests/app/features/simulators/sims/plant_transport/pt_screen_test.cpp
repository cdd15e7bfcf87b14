#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/app/random.h"
#include "platform/ui/paint/cache_registry.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::plant;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct PtScreen : SimScreenOf<BioPlantTransportSimulator> {
    PtController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    void open(const char* slug, QSizeF size = {1280, 720})
    {
        openSlug(slug, size);
        // Every reading at its mean.
        c().setRandom(std::make_unique<platform::app::ScriptedRandom>(std::vector<double>{1.0, 0.0}));
    }
    void measure()
    {
        tap(QStringLiteral("pt-run"));
        for (int i = 0; i < 100 && c().busy(); ++i)
            frames(500);
    }
};

// The last is 854×480 zoomed in twice (Ctrl+=), the smallest the screen is laid out at.
const QSizeF kSizes[] = {{1280, 720}, {854, 480}, {791, 480}, {667, 375}};

}  // namespace

TEST(PtScreenTest, TheButtonsRunTheBubbleAndTheTableFills)
{
    PtScreen x;
    x.open("bio-urgamal");
    EXPECT_EQ(x.text("pt-status"), s("Бөмбөлөг 0 мм-т"));
    EXPECT_EQ(x.text("pt-constants"), s("Нөхцлөө сонгоод «5 минут хэмжих» дар."));
    EXPECT_FALSE(x.shows("pt-row-0"));

    x.tap(QStringLiteral("pt-run"));
    EXPECT_EQ(x.text("pt-status"), s("Ургамал дасаж байна"));
    EXPECT_TRUE(x.shows("pt-sub"));
    const int builds = x.screen->buildCount();
    x.frames(1000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the clock and the stage move in place";
    EXPECT_EQ(x.text("pt-time"), s("2:00"));
    x.tap(QStringLiteral("pt-fan-on"));
    EXPECT_FALSE(x.c().cond().fan) << "no change while the run is on";
    for (int i = 0; i < 100 && x.c().busy(); ++i)
        x.frames(500);
    EXPECT_EQ(x.text("pt-status"), s("12 мм · 9,4 мм³ ус"));
    EXPECT_EQ(x.text("pt-time"), s("5:00"));
    ASSERT_TRUE(x.shows("pt-row-0"));
    EXPECT_EQ(x.text("pt-mean-0"), s("12"));
    EXPECT_EQ(x.text("pt-notice"), s("12 мм · 1-р хэмжилт"));

    // A second condition: the fair-test verdict and the bar chart's second row.
    x.tap(QStringLiteral("pt-fan-on"));
    EXPECT_TRUE(x.c().cond().fan);
    x.measure();
    ASSERT_TRUE(x.shows("pt-row-1"));
    EXPECT_EQ(x.text("pt-mean-1"), s("27"));
    EXPECT_TRUE(x.shows("pt-fair"));

    x.tap(QStringLiteral("pt-reset"));
    EXPECT_EQ(x.text("pt-status"), s("Цоргыг нээж бөмбөлгийг буцааж байна"));
    x.frames(1000);
    EXPECT_EQ(x.c().bubble(), 0);
    x.tap(QStringLiteral("pt-clear"));
    EXPECT_FALSE(x.shows("pt-row-0"));
}

TEST(PtScreenTest, TheModesOpenTheirLabs)
{
    PtScreen x;
    x.open("bio-urgamal");
    x.tap(QStringLiteral("pt-mode-1"));
    EXPECT_EQ(x.c().mode(), PtMode::leaf);
    EXPECT_TRUE(x.shows("pt-cobalt-stage"));
    x.tap(QStringLiteral("pt-mode-2"));
    EXPECT_TRUE(x.shows("pt-dye-stage"));
    EXPECT_FALSE(x.shows("pt-cobalt-stage"));
    x.tap(QStringLiteral("pt-mode-0"));
    EXPECT_TRUE(x.shows("pt-help"));

    x.tap(QStringLiteral("pt-task"));
    EXPECT_TRUE(x.c().tasks().tasksOn());
    EXPECT_EQ(x.c().currentTask(), PtTask::wind);
    EXPECT_TRUE(x.shows("pt-stage-column"));
}

// One case per language, so no case runs long.
namespace {

class PtEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(PtEveryLanguage, ReadsWholeAtEverySize)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : kSizes) {
        const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
        SCOPED_TRACE(at);
        PtScreen x;
        x.open("bio-urgamal-potometr", size);
        EXPECT_EQ(x.cut(), "") << "empty table";
        // Two rows and a verdict, then a run under way with its notice.
        x.measure();
        x.tap(QStringLiteral("pt-light-bright"));
        x.tap(QStringLiteral("pt-air-bag"));
        x.measure();
        // A new condition: the plant adjusts first.
        x.tap(QStringLiteral("pt-fan-on"));
        x.tap(QStringLiteral("pt-run"));
        x.frames(200);
        ASSERT_EQ(x.c().phase(), PtPhase::adjusting);
        EXPECT_EQ(x.cut(), "") << "two rows, adjusting";
        EXPECT_EQ(x.strayItems().join(u' ').toStdString(), "");
    }
}


// The catalogue's record opens the potometer on the wind task, through the dispatcher.
TEST(PtScreenTest, TheCatalogueRecordOpensThePotometerOnItsTask)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_plant_transport");
    ASSERT_EQ(records.size(), 1u);
    PtScreen x;
    x.openRecord(records[0]);
    ASSERT_TRUE(x.screen);
    EXPECT_EQ(x.c().mode(), PtMode::potometer);
    EXPECT_EQ(x.c().currentTask(), PtTask::wind);
    EXPECT_TRUE(x.shows("pt-stage-view"));
}


// On the smallest window, on 854×480 (as the app shows it) and zoomed in twice, the potometer keeps its
// texts whole, apart and inside the window, none shortened to its first words and no word
// broken: untouched, while the plant adjusts to a new condition and after two changes at once,
// with the tasks off and on (the task strip's task and its hint read whole where the learner
// works).
TEST_P(PtEveryLanguage, ThePotometerLaysOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    // The app shows 854×480 at about ×1.07 of its own.
    for (const Window window : {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.0},
                                Window{{854, 480}, 1.07}, Window{{854, 480}, 1.28}}) {
        for (const bool tasks : {false, true}) {
            SCOPED_TRACE(std::to_string(window.size.width()) + "×" + std::to_string(window.zoom)
                         + (tasks ? " with the tasks" : ""));
            PtScreen x;
            x.open("bio-urgamal", QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            if (tasks)
                x.tap(QStringLiteral("pt-task"));
            x.frames(100);
            ASSERT_EQ(x.shows("pt-task-text"), tasks);
            const auto check = [&](const char* when, bool scroll) {
                const QStringList faults = x.layoutFaults(scroll, true);
                EXPECT_TRUE(faults.isEmpty()) << when << "\n" << faults.join(u'\n').toStdString();
                EXPECT_EQ(x.cut(), "") << when;
            };
            check("untouched", true);
            x.tap(QStringLiteral("pt-fan-on"));
            x.tap(QStringLiteral("pt-run"));
            x.frames(300);
            ASSERT_EQ(x.c().phase(), PtPhase::adjusting);
            check("adjusting", false);
            // The room against light and wind changed together: the verdict, and with the
            // tasks the hint that asks for one change at a time.
            for (int i = 0; i < 100 && x.c().busy(); ++i)
                x.frames(500);
            x.tap(QStringLiteral("pt-clear"));
            x.tap(QStringLiteral("pt-fan-off"));
            x.measure();
            x.tap(QStringLiteral("pt-fan-on"));
            x.tap(QStringLiteral("pt-light-bright"));
            x.measure();
            ASSERT_EQ(x.c().table().rows().size(), 2u);
            ASSERT_TRUE(x.shows("pt-fair"));
            check("two changes at once", false);
        }
    }
}

// The dye and ring labs read whole on the same windows, with the tasks on and off, before and
// after a cut and a week.
TEST_P(PtEveryLanguage, ThePathLabsLayOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    for (const auto& [window, zoom] : {std::pair{QSize(667, 375), 1.0}, std::pair{QSize(854, 480), 1.0},
                                       std::pair{QSize(854, 480), 1.28}}) {
        // The dye lab opens on its task; the ring lab has none (turning the tasks on there
        // leads to the first task's lab).
        for (const auto& [slug, tasks] : {std::pair{"bio-urgamal-budag", true}, std::pair{"bio-urgamal-budag", false},
                                          std::pair{"bio-urgamal-bugj", false}}) {
            {
                SCOPED_TRACE(std::string(slug) + " " + std::to_string(window.width()) + "×"
                             + std::to_string(zoom) + (tasks ? " with the tasks" : ""));
                PtScreen x;
                x.open(slug, QSizeF(window) / zoom);
                x.zoom(x.screen, window, zoom);
                if (x.c().tasks().tasksOn() != tasks)
                    x.tap(QStringLiteral("pt-task"));
                x.frames(100);
                ASSERT_EQ(x.c().tasks().tasksOn(), tasks);
                for (int step = 0; step < 2; ++step) {
                    const QStringList faults = x.layoutFaults(step == 0, true);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
                    EXPECT_EQ(x.cut(), "");
                    x.tap(QString::fromLatin1(x.c().pathLab() == PtPathLab::dye ? "pt-wait" : "pt-week"));
                    x.frames(1300);
                    if (x.c().pathLab() == PtPathLab::dye)
                        x.tap(QStringLiteral("pt-cut-btn"));
                }
            }
        }
    }
}

// The results table holds a row of each kind of condition (the room, one change, two changes,
// three) and reads whole on every window: a condition whose word does not fit its cell shrinks
// or takes the cell's width, never breaks.
TEST_P(PtEveryLanguage, TheResultsTableKeepsItsWordsWhole)
{
    ShippedLanguage language(GetParam());
    // The app's own zoom at 854×480 is about ×1.07; Ctrl+= twice makes it ×1.28.
    for (const double zoom : {1.0, 1.07, 1.28}) {
        for (const QSize window : {QSize(854, 480), QSize(667, 375)}) {
            if (zoom > 1 && window.width() < 854)
                continue;
            SCOPED_TRACE(std::to_string(window.width()) + "×" + std::to_string(zoom));
            PtScreen x;
            x.open("bio-urgamal", QSizeF(window) / zoom);
            x.zoom(x.screen, window, zoom);
            x.measure();
            const std::vector<std::vector<const char*>> changes{{"pt-fan-on"},
                                                                {"pt-fan-off", "pt-light-dark"},
                                                                {"pt-light-bright", "pt-air-bag"},
                                                                {"pt-light-dark", "pt-fan-on"}};
            for (const std::vector<const char*>& taps : changes) {
                for (const char* key : taps)
                    x.tap(QString::fromLatin1(key));
                x.measure();
            }
            ASSERT_EQ(x.c().table().rows().size(), 5u);
            x.frames(100);
            EXPECT_EQ(x.brokenWords().join(QStringLiteral(" | ")).toStdString(), "");
            EXPECT_EQ(x.cut(), "");
            const QStringList faults = x.layoutFaults(true, true);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PtScreenTest, PtEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });


// The bark's chips say what the bark is, in every language: whole or ringed, never a word that
// means a full amount elsewhere in the app.
TEST(PtScreenTest, TheBarkChipsSayWholeOrRinged)
{
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Intact bark"}, {"ru", "Кора цела"}, {"de", "Rinde ganz"}, {"fr", "Écorce intacte"}};
    for (const auto& [code, whole] : cases) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        PtScreen x;
        x.open("bio-urgamal-bugj");
        x.frames(10);
        EXPECT_EQ(x.text("pt-ring-off"), s(whole));
        EXPECT_EQ(x.text("pt-ring-chip"), s(whole));
        x.tap(QStringLiteral("pt-ring-on"));
        x.frames(10);
        EXPECT_EQ(x.text("pt-ring-chip"), x.text("pt-ring-on"));
    }
}

// The path labs: the dye lab waits hour by hour and cuts, the ring lab counts its weeks; the
// page follows each step.
TEST(PtScreenTest, ThePathLabsWaitCutAndCountWeeks)
{
    PtScreen x;
    x.open("bio-urgamal-budag");
    ASSERT_EQ(x.c().mode(), PtMode::path);
    EXPECT_EQ(x.text("pt-dye-chip"), s("Будаг 0 см өгсөв"));
    EXPECT_EQ(x.text("pt-section-label"), s("Огтлоогүй"));
    for (int hour = 0; hour < 2; ++hour) {
        x.tap(QStringLiteral("pt-wait"));
        EXPECT_EQ(x.text("pt-status"), s("Будаг өгсөж байна"));
        x.frames(1300);
    }
    EXPECT_EQ(x.text("pt-time"), s("2 цаг"));
    EXPECT_EQ(x.text("pt-dye-chip"), s("Будаг 6 см өгсөв"));
    x.tap(QStringLiteral("pt-cut-btn"));
    EXPECT_EQ(x.text("pt-status"), s("Зөвхөн ксилем улаан"));
    EXPECT_EQ(x.text("pt-section-label"), s("Огтлол · 6 см"));
    EXPECT_TRUE(x.shows("pt-stalk-row-0"));
    x.tap(QStringLiteral("pt-d-bare"));
    EXPECT_TRUE(x.shows("pt-stalk-row-1"));
    EXPECT_EQ(x.text("pt-section-label"), s("Огтлоогүй"));

    x.tap(QStringLiteral("pt-path-ring"));
    EXPECT_EQ(x.c().pathLab(), PtPathLab::ring);
    x.tap(QStringLiteral("pt-ring-on"));
    x.tap(QStringLiteral("pt-week"));
    x.frames(1300);
    x.tap(QStringLiteral("pt-week"));
    x.frames(1300);
    EXPECT_EQ(x.c().ring().weeks, 2);
    EXPECT_EQ(x.text("pt-status"), s("Дээд ирмэг хавдлаа"));
    EXPECT_TRUE(x.shows("pt-obs-0"));
    EXPECT_EQ(x.strayItems().join(u' ').toStdString(), "");
}

// A ring week's start and end close and open the buttons, change the week button's words and
// show the week's note, and the dye's chip follows the dye up through its hour: none of it asks
// the page for a new layout, and the window the frames leave is the one a fresh paint draws.
TEST(PtScreenTest, RingWeeksAndTheRisingDyeLayNothingOut)
{
    PtScreen x;
    x.open("bio-urgamal-bugj");
    x.tap(QStringLiteral("pt-ring-on"));
    x.frames(100);
    ASSERT_TRUE(x.c().ring().ringed);
    const auto week = [&x] { return x.find<BioButton>(QStringLiteral("pt-week")); };
    const auto tappable = [&x](const char* key) {
        auto* b = x.find<BioButton>(QString::fromLatin1(key));
        return b && b->isEnabled();
    };
    test_support::LayoutSpy layouts;
    test_support::watchPageOf(x.find(QStringLiteral("pt-stage")), layouts);
    for (int w = 1; w <= kPtRingWeeks; ++w) {
        SCOPED_TRACE("week " + std::to_string(w));
        x.tap(QStringLiteral("pt-week"));
        x.frames(600);
        ASSERT_TRUE(x.c().ringWait());
        EXPECT_EQ(week()->label(), s("Хүлээж байна…"));
        EXPECT_FALSE(tappable("pt-week"));
        EXPECT_FALSE(tappable("pt-ring-new"));
        EXPECT_FALSE(tappable("pt-ring-off")) << "the bark is held while a week passes";
        x.frames(700);
        ASSERT_FALSE(x.c().ringWait());
        EXPECT_EQ(x.c().ring().weeks, w);
        EXPECT_TRUE(tappable("pt-ring-new"));
        EXPECT_TRUE(tappable("pt-ring-off"));
        EXPECT_EQ(x.text("pt-time"), bioTextCount(QStringLiteral("{0} долоо хоног"), w, {QString::number(w)}));
        // The branch's notes: the bark taken off, then one more each week up to the fifth.
        for (int n = 0; n <= kPtRingWeeks; ++n)
            EXPECT_EQ(x.shows(("pt-obs-" + std::to_string(n)).c_str()), n <= std::min(w, 5)) << "note " << n;
    }
    EXPECT_EQ(week()->label(), s("6 долоо хоног болсон"));
    EXPECT_FALSE(tappable("pt-week")) << "six weeks is the end";
    EXPECT_EQ(x.text("pt-status"), s("Дээд ирмэг хавдлаа"));
    EXPECT_EQ(layouts.requests, 0) << "laid out again at a week's start or end";
    EXPECT_LE(x.levelsFromRepaint(), 1);

    // A new branch starts again at week 0 with its first note alone; the week opens again.
    x.tap(QStringLiteral("pt-ring-new"));
    x.frames(100);
    EXPECT_EQ(x.c().ring().weeks, 0);
    EXPECT_TRUE(x.shows("pt-obs-0"));
    EXPECT_FALSE(x.shows("pt-obs-1"));
    EXPECT_EQ(week()->label(), s("1 долоо хоног"));
    EXPECT_TRUE(tappable("pt-week"));

    // The dye's chip rises with the dye through the hour, in place.
    x.tap(QStringLiteral("pt-path-dye"));
    x.frames(100);
    x.tap(QStringLiteral("pt-wait"));
    x.frames(100);
    EXPECT_EQ(x.text("pt-wait"), s("Хүлээж байна…"));
    test_support::LayoutSpy dyeLayouts;
    test_support::watchPageOf(x.find(QStringLiteral("pt-stage")), dyeLayouts);
    QStringList chips{x.text("pt-dye-chip")};
    for (int i = 0; i < 4; ++i) {
        x.frames(200);
        chips << x.text("pt-dye-chip");
    }
    ASSERT_TRUE(x.c().dyeWait());
    const std::string seen = chips.join(u',').toStdString();
    EXPECT_NE(chips.front(), s("Будаг 0 см өгсөв")) << seen;
    EXPECT_EQ(chips.removeDuplicates(), 0) << "the chip renews as the dye rises: " << seen;
    EXPECT_EQ(dyeLayouts.requests, 0) << "laid out again as the dye rose";
    EXPECT_LE(x.levelsFromRepaint(), 1);
    x.frames(400);
    EXPECT_FALSE(x.c().dyeWait());
    EXPECT_EQ(x.text("pt-dye-chip"), s("Будаг 3 см өгсөв"));
}

// On the window, where the stage is recorded step by step and its still steps kept, the ringed
// branch with its kept parts looks as when drawn in full, on the large and the small window.
TEST(PtScreenTest, TheKeptTreeLooksOnTheWindowAsDrawnInFull)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        PtScreen x;
        x.open("bio-urgamal-bugj", size);
        x.tap(QStringLiteral("pt-ring-on"));
        x.tap(QStringLiteral("pt-week"));
        x.frames(1300);
        const auto painted = [&x](bool keep) {
            platform::ui::CacheRegistry::clearAll();
            ptKeepStillParts(keep);
            x.view.viewport()->repaint();
            x.view.viewport()->repaint();
            const QImage window = x.windowPixels();
            ptKeepStillParts(true);
            return window;
        };
        const QImage drawn = painted(false);
        EXPECT_LE(PtScreen::largestDifference(painted(true), drawn), 3);
    }
}

// The potometer in the entry sweep's languages, German and Mongolian, at the small window and
// zoomed in twice: the light chips, the table's clear button, the scale's numbers and the chips
// over the stage («Spaltöffnungen offen» on a row of its own where it has no room beside its
// neighbour) keep 9 px, and nothing else the sweep reads is cut or covered.
TEST(PtScreenTest, ThePotometerReadsWholeAtTheSweptWindows)
{
    const QStringList faults =
        entryFaultsOfKind<BioPlantTransportSimulator>("bio_plant_transport", {"en", "ru", "ky", "de", "mn"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
