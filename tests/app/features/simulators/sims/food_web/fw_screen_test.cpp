#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/food_web/model/fw_texts.h"
#include "app/features/simulators/sims/food_web/view/fw_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/cache_registry.h"

#include <QBackingStore>

using namespace zirvel;
using namespace zirvel::foodweb;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct FwScreen : SimScreenOf<BioFoodWebSimulator> {
    // Painted as the app's window paints: its kept parts come back as images only there.
    FwScreen()
    {
        view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
    FwController& c() { return screen->controller(); }
};

// How many pixels differ by more than one level.
int pixelsApart(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            if (std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)), std::abs(qBlue(u) - qBlue(v))}) > 1)
                ++count;
        }
    return count;
}

// Every shipped lesson opens in the mode its slug names, with that mode's stage and the species
// its slug picks.
TEST(FwScreenTest, EachLessonOpensInItsModeWithItsStage)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_food_web");
    ASSERT_EQ(records.size(), 5u);
    QSet<FwMode> modes;
    bool decomposers = false;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        FwScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        const FwMode mode = fwModeForSlug(record.slug);
        modes.insert(mode);
        EXPECT_EQ(x.c().mode(), mode);
        const char* stage = mode == FwMode::pyramid ? "fw-bar-1" : mode == FwMode::energy ? "fw-energy" : "fw-web";
        EXPECT_TRUE(x.shown(QString::fromLatin1(stage)));
        if (record.slug.contains(QLatin1String("zadlagch"))) {
            decomposers = true;
            EXPECT_EQ(x.c().selected(), QStringLiteral("decomposers"));
        }
    }
    EXPECT_EQ(modes.size(), 4);
    EXPECT_TRUE(decomposers);
}

// The zoomed small window (its canvas 667×375) in every language: the selected species' chart
// keeps a height to read its lines in, and the bar's hint shows all its words in each mode.
TEST(FwScreenTest, TheZoomedSmallLayoutKeepsTheChartAndTheWholeHint)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const char* slug : {"", "hurimtlal", "suvarga", "energi"}) {
            SCOPED_TRACE(std::string(code) + " " + slug);
            FwScreen x;
            x.openSlug(slug, {667, 375});
            ASSERT_TRUE(x.screen->compact());
            QCoreApplication::processEvents();
            if (x.c().mode() == FwMode::web) {
                auto* chart = x.find(QStringLiteral("fw-graph-chart"));
                ASSERT_TRUE(chart);
                EXPECT_GE(chart->size().height(), 40);
            }
            auto* hint = x.find<SimFittedText>(QStringLiteral("fw-hint"));
            ASSERT_TRUE(hint);
            EXPECT_FALSE(hint->isCut()) << hint->fullText().toStdString() << " shows "
                                        << hint->shownText().value_or(QString()).toStdString();
        }
    }
}

// There the web panel scrolls above its reset button; removing the species at the foot of the
// scrolled panel lays the screen out again without throwing the learner back to the top.
TEST(FwScreenTest, TheScrolledWebPanelKeepsItsPlaceAcrossALayout)
{
    FwScreen x;
    x.openSlug("", {667, 375});
    const auto panel = [&] { return x.find<platform::ui::ScrollView>(QStringLiteral("fw-panel-scroll")); };
    ASSERT_TRUE(panel());
    ASSERT_GT(panel()->maxOffset(), 0) << "the panel is taller than its card";
    panel()->setOffset(panel()->maxOffset());
    const qreal end = panel()->offset();
    const int builds = x.screen->buildCount();
    x.tap(QStringLiteral("fw-remove"));
    ASSERT_TRUE(x.c().sim().isAbsent(x.c().selected()));
    ASSERT_GT(x.screen->buildCount(), builds);
    ASSERT_TRUE(panel());
    EXPECT_NEAR(panel()->offset(), end, 0.5);
    // Another mode's panel starts at the top, and so does the web panel on the way back.
    x.tap(QStringLiteral("fw-mode-1"));
    x.tap(QStringLiteral("fw-mode-0"));
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->offset(), 0);
}

// Selecting, removing and bringing back a species through the screen: the panel names the
// species and its state, the halve and double buttons are off while it is gone.
TEST(FwScreenTest, TheWebPanelFollowsTheSelectedSpecies)
{
    FwScreen x;
    x.openSlug("bio-tal-heeriin-suljee");
    EXPECT_EQ(x.textOf(QStringLiteral("fw-sel-name")), fwName(QStringLiteral("gazelle")));
    x.tap(QStringLiteral("fw-node-wolf"));
    ASSERT_EQ(x.c().selected(), QStringLiteral("wolf"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-sel-name")), fwName(QStringLiteral("wolf")));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-remove")), s("Хасах"));
    x.tap(QStringLiteral("fw-remove"));
    ASSERT_TRUE(x.c().sim().isAbsent(QStringLiteral("wolf")));
    // Outside the no-wolf task the wolf stays selected.
    EXPECT_EQ(x.c().selected(), QStringLiteral("wolf"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-remove")), s("Нэмэх"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-sel-count")), s("Хасагдсан"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-sel-rel")), QStringLiteral("0%"));
    auto* half = x.find<BioButton>(QStringLiteral("fw-half"));
    ASSERT_TRUE(half);
    EXPECT_FALSE(half->isEnabled());
    x.tap(QStringLiteral("fw-remove"));
    EXPECT_FALSE(x.c().sim().isAbsent(QStringLiteral("wolf")));
}

// While the years run, the screen is not laid out again: the pictures are renewed every frame and
// the figures in place, and the window the frames left is the window painted anew, in each mode
// that runs and at both window sizes.
TEST(FwScreenTest, ARunRenewsTheScreenInPlaceAndLooksAsTheWindowPaintedAnew)
{
    struct Case {
        const char* slug;
        const char* mode;   // the mode pill the run is watched in
        const char* shows;  // a figure that moves during the run
    };
    const Case cases[] = {
        {"bio-tal-heeriin-suljee", "fw-mode-0", "fw-year"},
        {"bio-tal-heer-hor-hurimtlal", "fw-mode-3", "fw-tox-level-3"},
        {"bio-tal-heeriin-suljee", "fw-mode-1", "fw-level-2"},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.slug) + " at " + std::to_string(int(size.width())));
            // The comparison needs the parts the window shows to stay kept through the run. Kept
            // images that earlier drawing left (another lab's, another test's) can fill the
            // budget mid-run; every part is then made anew, and a name's text made anew may
            // differ from the one still in the window by a few levels at its edges.
            platform::ui::CacheRegistry::clearAll();
            FwScreen x;
            x.openSlug(k.slug, size);
            if (x.c().mode() == FwMode::toxin) {
                x.tap(QStringLiteral("fw-tox-on"));
            } else {
                x.tap(QStringLiteral("fw-node-wolf"));
                x.tap(QStringLiteral("fw-remove"));
            }
            x.tap(QString::fromLatin1(k.mode));
            x.tap(QStringLiteral("fw-run"));
            x.frames(300);
            const int builds = x.screen->buildCount();
            const QString before = x.textOf(QString::fromLatin1(k.shows));
            x.frames(2500);
            ASSERT_TRUE(x.c().running());
            EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the run";
            EXPECT_GT(x.screen->refreshCount(), 5);
            EXPECT_NE(x.textOf(QString::fromLatin1(k.shows)), before);
            // The last frame's paint is handled before the window is read.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QImage during = x.windowPixels();
            ASSERT_FALSE(during.isNull());
            x.view.viewport()->repaint();
            const QImage full = x.windowPixels();
            // Repainted in part (the arrows, bars and nodes that moved) or anew, the window
            // differs by rounding only, at both sizes.
            EXPECT_LE(SimScreenHost::largestDifference(during, full), 2);
            EXPECT_LE(pixelsApart(during, full), 4);
        }
    }
}

// The pyramid task's question: a wrong answer stays red and leaves the task open, the right one
// meets it, and the transfers take the question's place.
TEST(FwScreenTest, ThePyramidQuestionTakesAWrongAndThenTheRightAnswer)
{
    FwScreen x;
    x.openSlug("bio-tal-heer-suvarga");
    x.tap(QStringLiteral("fw-task"));
    for (int i = 0; i < 3; ++i)
        x.tap(QStringLiteral("fw-task-skip"));
    ASSERT_EQ(x.c().currentTask(), FwTask::pyramid);
    EXPECT_FALSE(x.shown(QStringLiteral("fw-answer-0")));
    x.tap(QStringLiteral("fw-kind-2"));
    ASSERT_TRUE(x.shown(QStringLiteral("fw-answer-0")));
    EXPECT_FALSE(x.shown(QStringLiteral("fw-transfer-0")));
    x.tap(QStringLiteral("fw-answer-2"));
    EXPECT_FALSE(x.c().taskDone());
    x.tap(QStringLiteral("fw-answer-1"));
    EXPECT_TRUE(x.c().taskDone());
    EXPECT_FALSE(x.shown(QStringLiteral("fw-answer-1")));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-transfer-0")), fwPercent(x.c().sim().pyramid(FwPyramidKind::energy).transfers()[0]));
    EXPECT_TRUE(x.shown(QStringLiteral("fw-task-success")));
}

// The energy chain: revealed level by level, the top only once the last is shown; without
// producers there is no chain and nothing to step through.
TEST(FwScreenTest, TheEnergyChainRevealsItsTopLastAndEmptiesWithoutProducers)
{
    FwScreen x;
    x.openSlug("bio-tal-heer-energi");
    const int n = int(x.c().chainNow().size());
    ASSERT_GE(n, 3);
    EXPECT_EQ(x.textOf(QStringLiteral("fw-top")), QStringLiteral("?"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-energy-1")), QStringLiteral("?"));
    for (int i = 1; i < n; ++i)
        x.tap(QStringLiteral("fw-next"));
    EXPECT_NE(x.textOf(QStringLiteral("fw-top")), QStringLiteral("?"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-energy-1")), fwAmount(x.c().chainEnergy()[1]));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-next")), s("Эхнээс нь"));
    x.tap(QStringLiteral("fw-next"));
    EXPECT_EQ(x.c().shownLevels(), 1);

    for (const char* producer : {"grass", "wormwood"}) {
        x.c().select(QString::fromLatin1(producer));
        x.c().removeOrAdd();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(x.shown(QStringLiteral("fw-energy-empty")));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-chain-index")), QStringLiteral("0"));
    EXPECT_EQ(x.textOf(QStringLiteral("fw-chain-text")), QStringLiteral("—"));
    for (const char* key : {"fw-next", "fw-chain-prev", "fw-chain-next"}) {
        auto* button = x.find<BioButton>(QString::fromLatin1(key));
        ASSERT_TRUE(button) << key;
        EXPECT_FALSE(button->isEnabled()) << key;
    }
}

}  // namespace

// In every language, at the small window and zoomed in twice, the picked species' halve and double
// buttons show both lines of a name that takes two ("Эки эсе азайтуу").
TEST(FwScreenTest, TheScaleButtonsShowAllTheirLinesOnTheSmallWindows)
{
    expectEveryLineShown<FwScreen>({"bio-tal-heer", "bio-tal-heer-zadlagch"});
}

// Every lesson at the small window and zoomed in twice, in English, Russian and Kyrgyz: the
// chart's head («ЧИСЛЕННОСТЬ ОТ ИСХОДНОЙ (ПО ГОДАМ)») takes two lines instead of shrinking
// under 9 px, and no other text is drawn under that size.
TEST(FwScreenTest, EveryLessonReadsAtAReadableSizeAtTheSmallWindows)
{
    const QStringList faults =
        entryFaultsOfKind<BioFoodWebSimulator>("bio_food_web").filter(QStringLiteral("too small to read"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson at the small window and zoomed in twice, in English, Russian, Kyrgyz, German and
// Mongolian: the pyramid's counts («5 million») and the trophic levels' names («консумент второго
// порядка», «Primärkonsument») stand whole, the side panel's notes keep inside it, and no line of
// the hint ends at the hyphen of «1 км²-т».
TEST(FwScreenTest, EveryLessonReadsWholeAtTheSmallWindows)
{
    const QStringList faults =
        entryFaultsOfKind<BioFoodWebSimulator>("bio_food_web", {"en", "ru", "ky", "de", "mn"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The same in the languages whose words run longest at the zoomed text: the stage's legend
// («→ del que es comido / al que come») and the picked species' name, role and count keep all
// their lines, the halve button's «kamaytirish» stands whole on a row of its own, the pyramid's
// «35 millones» and «sekundärkonsument» keep their words whole, and no choice shrinks under 9 px.
TEST(FwScreenTest, EveryLessonReadsWholeInTheLongerLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioFoodWebSimulator>("bio_food_web", {"kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
