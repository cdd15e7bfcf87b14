#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/lungs/model/ln_panel_texts.h"
#include "app/features/simulators/sims/lungs/view/ln_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <set>

using namespace zirvel;
using namespace zirvel::lungs;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct LnScreen : SimScreenOf<BioLungsSimulator> {
    LnController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts().join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
};

const QSizeF kSizes[] = {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)};

}  // namespace

// Each of the lab's catalogue records opens through the dispatcher on its own view (the jar, the
// chest, the spirometer, the smoking airways), with that view's stage, controls and action button.
TEST(LnScreenTest, EachRecordOpensItsOwnViewWithItsStageAndControls)
{
    struct View {
        LnMode mode;
        LnScene scene;
        const char* stage;
        const char* control;
    };
    const View views[] = {{LnMode::model, LnScene::jar, "ln-picture", "ln-sheet"},
                          {LnMode::model, LnScene::chest, "ln-picture", "ln-diaph"},
                          {LnMode::spiro, LnScene::jar, "ln-spiro-stage", "ln-deep"},
                          {LnMode::smoke, LnScene::jar, "ln-smoke-true", "ln-smoke-clear"}};
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_lungs");
    ASSERT_EQ(records.size(), 4u);
    std::set<int> opened;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        LnScreen x;
        x.openRecord(record, QSizeF(1280, 720));
        ASSERT_TRUE(x.screen);
        // The header names the entry opened, not the lab behind the four entries.
        EXPECT_EQ(QString(x.screen->title()).replace(u'\n', u' '), record.title);
        const LnMode mode = x.c().mode();
        const LnScene scene = mode == LnMode::model ? x.c().scene() : LnScene::jar;
        const auto view = std::find_if(std::begin(views), std::end(views),
                                       [&](const View& v) { return v.mode == mode && v.scene == scene; });
        ASSERT_NE(view, std::end(views));
        opened.insert(int(view - std::begin(views)));
        EXPECT_TRUE(x.shows(view->stage));
        EXPECT_TRUE(x.shows(view->control));
        EXPECT_TRUE(x.shows("ln-action"));
        EXPECT_TRUE(x.shows("ln-hint"));
        EXPECT_FALSE(x.c().tasks().tasksOn());
    }
    EXPECT_EQ(opened.size(), 4u) << "every view has a record of its own";
}

// The body is compact below 640: the screen and its controller agree on both sides of it, and the
// compact jar stage gives the cards the larger share.
TEST(LnScreenTest, ABodyOf639IsCompactAnd640IsWide)
{
    for (const auto& [width, compact] : {std::pair{791.0, true}, std::pair{792.0, false}}) {
        SCOPED_TRACE(width);
        LnScreen x;
        x.openSlug("bio-uushgi", QSizeF(width, 720));
        EXPECT_EQ(x.screen->compact(), compact);
        EXPECT_EQ(x.c().compact(), compact);
        const QGraphicsWidget* picture = x.find(QStringLiteral("ln-picture"));
        ASSERT_TRUE(picture);
        const double stage = x.find(QStringLiteral("ln-stage-column"))->size().width();
        EXPECT_EQ(picture->size().width() < stage / 2, compact);
    }
}

// The controls' rows follow the card: rows of 30 in a card taller than 300 inside, 26 in a lower
// one, 32 in the compact layout at any height, where they scroll inside the card; the model↔body
// table's rows are a fifth of its height within 10 to 26. A window made lower or higher lays the controls out
// anew.
TEST(LnScreenTest, ControlRowsFollowTheCardsHeight)
{
    struct Case {
        QSizeF window;
        bool compact;
        bool tall;
        double row;
    };
    LnScreen x;
    x.openSlug("bio-uushgi", QSizeF(1280, 720));
    LnScreen chest;
    chest.openSlug("bio-uushgi-tseej", QSizeF(1280, 720));
    for (const Case& k : {Case{{1280, 720}, false, true, 30}, Case{{1280, 360}, false, false, 26},
                          Case{{854, 480}, false, true, 30}, Case{{667, 375}, true, true, 32},
                          Case{{667, 320}, true, false, 32}, Case{{1280, 720}, false, true, 30}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(k.window.width()).arg(k.window.height()).toStdString());
        for (LnScreen* host : {&x, &chest}) {
            host->resize(host->screen, k.window);
            QCoreApplication::processEvents();
            host->frames(2);
            ASSERT_EQ(host->screen->compact(), k.compact);
            // Compact, the controls scroll inside the card.
            const QGraphicsWidget* card =
                host->find(QString::fromLatin1(k.compact ? "ln-controls-scroll" : "ln-controls-box"));
            ASSERT_TRUE(card);
            EXPECT_EQ(card->size().height() > 300, k.tall) << card->size().height();
        }
        const QGraphicsWidget* release = x.find(QStringLiteral("ln-release"));
        ASSERT_TRUE(release);
        EXPECT_NEAR(release->size().height(), k.row, 0.01);
        const QGraphicsWidget* slow = chest.find(QStringLiteral("ln-slow"));
        ASSERT_TRUE(slow);
        EXPECT_NEAR(slow->size().height(), k.row, 0.01);
        EXPECT_EQ(chest.cut(), "");
        if (!k.compact) {
            const double table = x.find(QStringLiteral("ln-pairs"))->size().height();
            for (int i = 0; i < 5; ++i) {
                const QGraphicsWidget* pair = x.find(QStringLiteral("ln-pair-%1").arg(i));
                ASSERT_TRUE(pair) << i;
                EXPECT_NEAR(pair->size().height(), std::clamp(table / 5, 10.0, 26.0), 0.01) << i;
            }
        }
        EXPECT_EQ(x.cut(), "");
    }
    // The parts of the controls made before are gone; a pull renews what is on view.
    x.tap(QStringLiteral("ln-action"));
    x.frames(500);
    EXPECT_GT(x.c().jar().sheet, 0.9);
}

// Pulling the sheet runs frame after frame without laying the screen out again, the gauge, the
// slider and the pictures renewed in place as the window would paint them anew; the action button
// then lets the sheet glide back.
TEST(LnScreenTest, APullIsRenewedInPlaceAndLooksAsTheWindowPaintedAnew)
{
    LnScreen x;
    x.openSlug("bio-uushgi", QSizeF(1280, 720));
    EXPECT_EQ(x.textOf(QStringLiteral("ln-action")), s("Хальсыг татах"));
    x.tap(QStringLiteral("ln-action"));
    const int builds = x.screen->buildCount();
    int worst = 0;
    for (int i = 0; i < 6; ++i) {
        x.frames(100);
        QCoreApplication::processEvents();
        worst = std::max(worst, x.levelsFromRepaint());
    }
    EXPECT_GT(x.c().jar().sheet, 0.9);
    EXPECT_LE(worst, 2);
    EXPECT_EQ(x.textOf(QStringLiteral("ln-press")).toLower(), lnPressWord(x.c().jar().press()).toLower());
    EXPECT_LE(x.screen->buildCount() - builds, 5) << "only the chain's lighting may lay the screen out";
    EXPECT_EQ(x.textOf(QStringLiteral("ln-action")), s("Хальсыг суллах"));
}

// The hole switch names what a tap will do; the chain takes a pick only in its own task, green
// for the jar's volume and red for any other step.
TEST(LnScreenTest, TheHoleSwitchAndTheChainPickFollowTheTask)
{
    LnScreen x;
    x.openSlug("bio-uushgi", QSizeF(1280, 720));
    EXPECT_EQ(x.textOf(QStringLiteral("ln-hole")), s("Нүх гаргах"));
    x.tap(QStringLiteral("ln-hole"));
    EXPECT_TRUE(x.c().jar().hole);
    EXPECT_EQ(x.textOf(QStringLiteral("ln-hole")), s("Нүхийг битүүлэх"));
    x.tap(QStringLiteral("ln-chain-1"));
    EXPECT_FALSE(x.c().chainPick()) << "no chain task open";
    x.tap(QStringLiteral("ln-task"));
    ASSERT_EQ(x.c().currentTask(), LnTask::jarOrder);
    x.tap(QStringLiteral("ln-chain-2"));
    EXPECT_EQ(x.c().chainPick(), 2);
}

// Two taps on the trace set both marks, and the difference chip shows the span they measure.
TEST(LnScreenTest, TwoTapsOnTheTraceShowTheMeasuredSpan)
{
    LnScreen x;
    x.openSlug("bio-spirometr", QSizeF(1280, 720));
    x.frames(3000);
    EXPECT_FALSE(x.shows("ln-measured"));
    QGraphicsWidget* graph = x.find(QStringLiteral("ln-graph"));
    ASSERT_TRUE(graph);
    const QSizeF size = graph->size();
    x.c().markAtX(size, size.width() * 0.3);
    x.c().markAtX(size, size.width() * 0.9);
    ASSERT_TRUE(x.c().spiro().markTop && x.c().spiro().markBottom);
    x.frames(50);
    ASSERT_TRUE(x.shows("ln-measured"));
    EXPECT_EQ(x.textOf(QStringLiteral("ln-measured")), *lnMeasured(x.c().spiro()));
}

// Every mode reads whole in every shipped language at the wide, the small and the phone-sized
// window: the jar with the chain task on, the chest, the spirometer with a minute result, and
// both smoking views.
TEST(LnScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : kSizes) {
            const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
            {
                SCOPED_TRACE("jar " + at);
                LnScreen x;
                x.openSlug("bio-uushgi", size);
                x.tap(QStringLiteral("ln-action"));
                x.frames(1000);
                EXPECT_EQ(x.cut(), "") << "jar";
                x.tap(QStringLiteral("ln-task"));
                x.frames(100);
                EXPECT_EQ(x.cut(), "") << "jar task";
            }
            {
                SCOPED_TRACE("chest " + at);
                LnScreen x;
                x.openSlug("bio-uushgi-tseej", size);
                x.frames(500);
                EXPECT_EQ(x.cut(), "") << "chest";
            }
            {
                SCOPED_TRACE("spirometer " + at);
                LnScreen x;
                x.openSlug("bio-spirometr", size);
                x.frames(12000);
                EXPECT_EQ(x.cut(), "") << "spirometer";
            }
            {
                SCOPED_TRACE("smoking " + at);
                LnScreen x;
                x.openSlug("bio-tamhi", size);
                x.tap(QStringLiteral("ln-action"));
                x.frames(300);
                EXPECT_EQ(x.cut(), "") << "airway";
                x.tap(QStringLiteral("ln-view-alveoli"));
                x.frames(100);
                EXPECT_EQ(x.cut(), "") << "alveoli";
            }
        }
    }
}

// On the small, the smallest and the zoomed-in windows, in every language, each view shows every
// line of its fitted texts, large enough to read and with no word broken, the tasks off and on: a
// model↔body pair of two lines shows both, the scene chips and the dust counts keep their words
// whole, and "Relajados" among the rib muscles does not shrink below what the small window reads.
TEST(LnScreenTest, EveryRecordShowsAllItsLinesOnTheSmallWindows)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const SmallWindow& window : kTightWindows)
            for (const char* slug : {"bio-uushgi", "bio-uushgi-tseej", "bio-spirometr", "bio-tamhi"})
                for (const bool tasks : {false, true}) {
                    SCOPED_TRACE(std::string(code) + " " + slug + (tasks ? " with tasks" : "") + " at " + window.name());
                    LnScreen x;
                    openAtWindow(x, slug, window);
                    if (tasks)
                        x.tap(QStringLiteral("ln-task"));
                    x.frames(100);
                    const QStringList hidden = x.layoutFaults(false).filter(
                        QRegularExpression(QStringLiteral("more lines than its box shows|too small to read")));
                    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
                    EXPECT_EQ(x.brokenWords().join(QStringLiteral(" | ")).toStdString(), "");
                }
    }
}
