#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_categories.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/plant_growth/model/pg_table.h"
#include "app/features/simulators/sims/plant_growth/view/pg_drawings.h"
#include "app/features/simulators/sims/plant_growth/view/pg_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>

#include <memory>

using namespace zirvel;
using namespace zirvel::plant_growth;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct PgScreen : SimScreenOf<BioPlantGrowthSimulator> {
    PgController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
};

// The wide window, the small one, and the small one zoomed in twice.
const QSizeF kSizes[] = {{1280, 720}, {854, 480}, {667, 375}};

}  // namespace

// Each lab opens on its start: the first two containers compared (a fair pair), the second one's
// set-up in the panel; the pills switch the stage and the panel.
TEST(PgScreenTest, BothLabsOpenOnAFairPairWithTheSecondContainerSetUp)
{
    PgScreen germ;
    germ.openSlug("bio-pg");
    EXPECT_EQ(germ.c().mode(), PgMode::germ);
    for (const char* key : {"pg-cup-0", "pg-cup-3", "pg-bars", "pg-water-0", "pg-rep-3", "pg-day",
                            "pg-note", "pg-fast", "pg-action", "pg-hint", "pg-time"})
        EXPECT_TRUE(germ.shows(key)) << key;
    EXPECT_FALSE(germ.shows("pg-jar-0"));
    EXPECT_EQ(germ.c().selectedCup(), 1);
    EXPECT_EQ(germ.text("pg-verdict"), germ.c().verdict());
    EXPECT_EQ(germ.text("pg-action"), s("Эхлүүлэх"));

    germ.tap(QStringLiteral("pg-mode-1"));
    EXPECT_EQ(germ.c().mode(), PgMode::minerals);
    for (const char* key : {"pg-jar-0", "pg-jar-4", "pg-sol-full", "pg-sol-excess", "pg-observe"})
        EXPECT_TRUE(germ.shows(key)) << key;
    EXPECT_FALSE(germ.shows("pg-cup-0"));

    PgScreen minerals;
    minerals.openSlug("bio-pg-erdes");
    EXPECT_EQ(minerals.c().mode(), PgMode::minerals);
    EXPECT_EQ(minerals.c().selectedJar(), 1);
    EXPECT_TRUE(minerals.shows("pg-jar-1"));

    // A pair chip let go leaves one container: the strip asks for two.
    minerals.tap(QStringLiteral("pg-pair-0"));
    EXPECT_EQ(minerals.text("pg-verdict"), s("Харьцуулах хоёр савыг дээд мөрөөс сонго"));
    minerals.tap(QStringLiteral("pg-pair-3"));
    EXPECT_EQ(minerals.c().pair(), (std::vector<int>{1, 3}));
}

// The mark before the verdict tells the kind of comparison at a glance: a green tick for a fair
// pair, an orange warning for an unfair one, grey opposed arrows while two are not yet chosen.
TEST(PgScreenTest, TheVerdictStripMarksAFairAnUnfairAndAnOpenComparison)
{
    PgScreen x;
    x.openSlug("bio-pg");
    const auto mark = [&x]() -> std::pair<int, QRgb> {
        auto* view = x.find<KitIconView>(QStringLiteral("pg-verdict-mark"));
        if (!view)
            return {-1, 0};
        return {int(view->icon()), view->color()};
    };
    struct Case {
        const char* tap;  // none: the screen as it opens
        KitIcon mark;
        QRgb colour;
    };
    const Case cases[] = {
        {nullptr, KitIcon::checkCircle, 0xFF1A936F},      // cups 1 and 2 differ in water only
        {"pg-pair-0", KitIcon::compare, 0xFF7A6B63},      // one cup left: choose two
        {"pg-pair-0", KitIcon::checkCircle, 0xFF1A936F},  // the pair again
        {"pg-warm-1", KitIcon::warning, 0xFFC9771F},      // cup 2 in the fridge: water and warmth
        {"pg-warm-0", KitIcon::checkCircle, 0xFF1A936F},
    };
    for (const Case& c : cases) {
        if (c.tap)
            x.tap(QString::fromLatin1(c.tap));
        EXPECT_EQ(mark(), std::make_pair(int(c.mark), c.colour)) << (c.tap ? c.tap : "start");
    }
}

// A running day renews the drawings, the counts, the time chip and the slider in place; the set-up
// locks once the run has begun, and the table shows the same counts as the cells.
TEST(PgScreenTest, ADayRunsInPlaceAndLocksTheSetUp)
{
    PgScreen x;
    x.openSlug("bio-pg");
    x.tap(QStringLiteral("pg-cup-2"));
    x.tap(QStringLiteral("pg-water-0"));
    EXPECT_EQ(x.c().germ().cups[2].water, PgWater::dry) << "editable at day 0";
    x.tap(QStringLiteral("pg-action"));
    ASSERT_TRUE(x.c().running());
    EXPECT_EQ(x.text("pg-action"), s("Түр зогсоох"));
    const int builds = x.screen->buildCount();
    while (x.c().day() < 3)
        x.frames(50);
    EXPECT_EQ(x.screen->buildCount(), builds) << "a running day lays nothing out";
    EXPECT_EQ(x.text("pg-time"), pgDayText(x.c().day()));
    EXPECT_EQ(x.text("pg-count-1"), pgCountLine(x.c().germ(), 1));
    EXPECT_EQ(x.text("pg-note"), s("Туршилт эхэлсэн — нөхцлийг солихын тулд хоногийг 0 болго."));

    x.tap(QStringLiteral("pg-water-2"));
    EXPECT_EQ(x.c().germ().cups[2].water, PgWater::dry) << "locked while the run goes on";
    x.tap(QStringLiteral("pg-action"));
    EXPECT_FALSE(x.c().running());
    EXPECT_EQ(x.text("pg-action"), s("Үргэлжлүүлэх"));

    x.tap(QStringLiteral("pg-view-btn"));
    ASSERT_TRUE(x.shows("pg-table"));
    EXPECT_EQ(x.text("pg-view"), s("Зураг"));
    const PgTable table = pgGermTable(x.c().germ());
    for (int k = 0; k < kPgCups; ++k)
        EXPECT_EQ(x.textOf(QStringLiteral("pg-tmean-%1").arg(k)), table.rows[std::size_t(k)].mean) << k;

    // Run to the end: one ding, then a new experiment with its notice, open set-up again.
    x.tap(QStringLiteral("pg-action"));
    while (x.c().running())
        x.frames(50);
    EXPECT_EQ(std::count(x.sounds.begin(), x.sounds.end(), LabSound::ding), 1);
    EXPECT_EQ(x.text("pg-action"), s("Шинэ туршилт"));
    x.tap(QStringLiteral("pg-action"));
    ASSERT_TRUE(x.shows("pg-notice"));
    EXPECT_TRUE(x.c().editable());
    x.run(2900);
    QCoreApplication::processEvents();
    EXPECT_FALSE(x.shows("pg-notice"));
}

// A run's new day changes the slider's number, the day chip and the counts: none of them asks
// the page for a new layout, and the window the frames leave is the one a fresh paint draws.
TEST(PgScreenTest, RunningDaysLayNothingOutAndLeaveTheWindowAsAFreshPaint)
{
    for (const char* slug : {"bio-pg", "bio-pg-erdes"}) {
        SCOPED_TRACE(slug);
        PgScreen x;
        x.openSlug(slug);
        x.tap(QStringLiteral("pg-action"));
        ASSERT_TRUE(x.c().running());
        x.frameMs = 16;
        x.frames(320);
        test_support::LayoutSpy layouts;
        test_support::watchPageOf(x.find(QStringLiteral("pg-stage")), layouts);
        const double from = x.c().day();
        while (x.c().day() < from + 2.5)
            x.frames(16);
        EXPECT_EQ(layouts.requests, 0) << "laid out again on a new day";
        EXPECT_LE(x.levelsFromRepaint(), 1);
    }
}

// While the jars grow, each renewal moves at most two of the five plants on: every jar takes a
// new day within three renewals of the lab, and a paused run shows every jar at the lab's day.
TEST(PgScreenTest, TheJarsTakeEachDayInTurnAndCatchUpWhenTheRunStops)
{
    PgScreen x;
    x.openSlug("bio-pg-erdes");
    const auto jarDay = [&x](int jar) {
        auto* view = x.find<platform::ui::PainterView>(QStringLiteral("pg-jar-view-%1").arg(jar));
        return view ? static_cast<const PgJarPainter&>(*view->painter()).day : -1.0;
    };
    x.tap(QStringLiteral("pg-action"));
    ASSERT_TRUE(x.c().running());
    std::vector<double> days{x.c().day()};
    int renewals = x.screen->refreshCount();
    int framesBehind = 0;
    for (int step = 0; step < 60; ++step) {
        x.run(10);
        if (x.screen->refreshCount() == renewals)
            continue;
        ASSERT_EQ(x.screen->refreshCount(), renewals + 1) << "one renewal a clock step";
        renewals = x.screen->refreshCount();
        days.push_back(x.c().day());
        const double day = days.back();
        // The day of three renewals ago at the furthest.
        const double oldest = days[days.size() >= 3 ? days.size() - 3 : 0];
        int moved = 0, behind = 0;
        for (int jar = 0; jar < kPgJars; ++jar) {
            EXPECT_GE(jarDay(jar), oldest - 1e-9) << jar << " more than two renewals behind";
            EXPECT_LE(jarDay(jar), day + 1e-9) << jar;
            moved += jarDay(jar) == day;
            behind += jarDay(jar) < day;
        }
        EXPECT_LE(moved, 2);
        framesBehind += behind > 0;
    }
    EXPECT_GT(framesBehind, 20) << "every jar drawn on every renewal";
    x.tap(QStringLiteral("pg-action"));
    ASSERT_FALSE(x.c().running());
    for (int jar = 0; jar < kPgJars; ++jar)
        EXPECT_EQ(jarDay(jar), x.c().day()) << jar;
}

// The catalogue's two records open through the dispatcher, the greenhouse on the germination cups
// and the deficiency record on the jars, both under the plant chip, each with its drawn preview.
TEST(PgScreenTest, TheCatalogueRecordsOpenOnTheirLabs)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    EXPECT_FALSE(comingSoonKinds().contains(QStringLiteral("bio_plant_growth")));
    const std::vector<Simulator> records = shippedBioSimulators("bio_plant_growth");
    const PgMode modes[] = {PgMode::germ, PgMode::minerals};
    ASSERT_EQ(records.size(), std::size(modes));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        EXPECT_EQ(filterSimsByCategory({records[i]}, SimCategory::bioPlant).size(), 1u);
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(records[i]));
        EXPECT_EQ(dynamic_cast<EmojiPreview*>(preview.get()), nullptr) << "the drawn card, not the emoji";
        PgScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), modes[i]);
    }
}

// Both labs, in grid and table, with the tasks closed and open, read whole with no word broken in
// every shipped language, in the wide and the small window and the small one zoomed in twice.
TEST(PgScreenTest, BothLabsReadWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : kSizes) {
            for (const char* slug : {"bio-pg", "bio-pg-erdes"}) {
                SCOPED_TRACE(std::string(slug) + " " + code + " at " + std::to_string(int(size.width())));
                PgScreen x;
                x.openSlug(slug, size);
                if (x.c().isGerm())
                    x.tap(QStringLiteral("pg-rep-3"));
                x.tap(QStringLiteral("pg-action"));
                x.frames(1000);
                EXPECT_EQ(x.cut(), "") << "grid";
                // The last day's counts and stems are the longest ("23,2 · 24,7 · 24,8").
                x.c().setDay(x.c().isGerm() ? kPgGermDays : kPgMineralDays);
                x.frames(2);
                EXPECT_EQ(x.cut(), "") << "grid on the last day";
                x.tap(QStringLiteral("pg-view-btn"));
                EXPECT_EQ(x.cut(), "") << "table";
                x.tap(QStringLiteral("pg-task"));
                EXPECT_EQ(x.cut(), "") << "tasks";
            }
        }
    }
}

namespace {

class PgEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// On the smallest window and on 854×480 zoomed in twice, both labs keep every text whole, apart
// and inside the window, untouched and under way with the tasks open, and a panel that scrolls
// reaches its last control.
TEST_P(PgEveryLanguage, BothLabsLayOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.28}}) {
        for (const char* slug : {"bio-pg", "bio-pg-erdes"}) {
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(slug) + (tasks ? " with the tasks" : "") + " at " +
                             std::to_string(window.size.width()));
                PgScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (tasks) {
                    x.tap(QStringLiteral("pg-task"));
                    x.tap(QStringLiteral("pg-action"));
                }
                x.frames(300);
                QStringList faults = x.layoutFaults();
                x.c().setDay(x.c().isGerm() ? kPgGermDays : kPgMineralDays);
                x.frames(2);
                faults << x.layoutFaults(false);
                faults.removeDuplicates();
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PgScreenTest, PgEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(PgScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioPlantGrowthSimulator>("bio_plant_growth");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
