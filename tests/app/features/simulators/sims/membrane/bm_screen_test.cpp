#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/membrane/view/bm_plant_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_rbc_painter.h"
#include "app/features/simulators/sims/membrane/view/bm_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/core/theme/tablet_text_scale.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"
#include "support/ui/layout_spy.h"
#include "platform/ui/text/text_scale.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::membrane;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct BmScreen : SimScreenOf<BioMembraneSimulator> {
    BmController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    int heard(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
};

const QSizeF kSizes[] = {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)};

}  // namespace

// The slug picks the tab: "diffuz" first, then "osmos", then "toms"; none of them opens diffusion.
TEST(BmScreenTest, EachSlugOpensItsTabWithItsPictures)
{
    const struct {
        const char* slug;
        BmTab tab;
        const char* picture;
    } cases[] = {{"", BmTab::diffusion, "bm-box"},
                 {"bio-membrane-osmos", BmTab::osmosis, "bm-rbc"},
                 {"bio-membrane-toms", BmTab::potato, "bm-graph"},
                 {"bio-toms-diffuz", BmTab::diffusion, "bm-box"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.slug);
        BmScreen x;
        x.openSlug(k.slug);
        EXPECT_EQ(x.screen->title(), s("Мембран: диффуз ба осмос"));
        EXPECT_EQ(x.c().tab(), k.tab);
        EXPECT_TRUE(x.shows(k.picture));
        EXPECT_TRUE(x.shows("bm-tab-0") && x.shows("bm-tab-1") && x.shows("bm-tab-2"));
    }
}

// The catalogue's three membrane records open through the dispatcher, each on its own tab.
TEST(BmScreenTest, TheCatalogueRecordsOpenOnTheirTabs)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_membrane");
    ASSERT_EQ(records.size(), 3u);
    const BmTab tabs[] = {BmTab::diffusion, BmTab::osmosis, BmTab::potato};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        BmScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().tab(), tabs[i]);
    }
}

TEST(BmScreenTest, AWidthOf791IsCompactAnd792IsNot)
{
    for (const auto& [width, compact] : {std::pair{791.0, true}, std::pair{792.0, false}}) {
        SCOPED_TRACE(width);
        BmScreen x;
        x.openSlug("", QSizeF(width, 600));
        EXPECT_EQ(x.screen->compact(), compact);
    }
    // The compact osmosis tab laid out again by a choice while its cells move: the window looks
    // as if painted anew.
    BmScreen x;
    x.openSlug("bio-membrane-osmos", QSizeF(667, 375));
    x.frames(200);
    EXPECT_LE(x.levelsFromRepaint(), 2);
    x.tap(QStringLiteral("bm-preset-0.0"));
    x.frames(200);
    EXPECT_LE(x.levelsFromRepaint(), 2);
}

// The running box is repainted frame by frame and its counts renewed on the slow beat, without a
// new layout, and the window looks as if painted anew; pausing stops the frames, "again" restarts
// and plays.
TEST(BmScreenTest, TheRunningBoxIsRenewedInPlaceAndPauseAndAgainWork)
{
    BmScreen x;
    x.openSlug("bio-membrane-diffuz");
    const int builds = x.screen->buildCount();
    int worst = 0;
    for (int i = 0; i < 4; ++i) {
        x.frames(500);
        worst = std::max(worst, x.levelsFromRepaint());
    }
    const BmDiffusion& d = x.c().diffusion();
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_LE(worst, 2);
    EXPECT_GT(d.passedRight, 0);
    EXPECT_EQ(x.text("bm-crossings"), QStringLiteral("Нэвтэрсэн: → %1 · ← %2").arg(d.passedRight).arg(d.passedLeft));
    EXPECT_EQ(x.text("bm-left-count"), QStringLiteral("Зүүн · %1 бөөм").arg(d.smallLeft()));
    EXPECT_EQ(x.text("bm-time"), s("Хугацаа 2 с"));

    x.tap(QStringLiteral("bm-run"));
    EXPECT_FALSE(x.c().running());
    EXPECT_FALSE(x.c().tickerOn());
    EXPECT_EQ(x.text("bm-run"), s("Үргэлжлүүлэх"));
    const double paused = d.time;
    x.frames(500);
    EXPECT_EQ(d.time, paused);
    x.tap(QStringLiteral("bm-reset"));
    EXPECT_TRUE(x.c().running());
    EXPECT_EQ(x.text("bm-run"), s("Түр зогсоох"));
    EXPECT_LT(d.time, 0.1);
}

// Each step button shows the picture of what it does: pause while the box runs and play while it
// stands, the scales before the weighing and the timer before the half hour's wait.
TEST(BmScreenTest, TheStepButtonsShowWhatTheyDo)
{
    const struct {
        const char* name;
        const char* slug;
        std::function<void(BmScreen&)> reach;
        const char* key;
        KitIcon icon;
    } cases[] = {
        {"running", "bio-membrane-diffuz", [](BmScreen&) {}, "bm-run", KitIcon::pause},
        {"paused", "bio-membrane-diffuz", [](BmScreen& x) { x.tap(QStringLiteral("bm-run")); }, "bm-run",
         KitIcon::play},
        {"not weighed", "bio-membrane-toms", [](BmScreen&) {}, "bm-potato-step", KitIcon::scales},
        {"in the solutions", "bio-membrane-toms", [](BmScreen& x) { x.tap(QStringLiteral("bm-potato-step")); },
         "bm-potato-step", KitIcon::timer},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const QSizeF size : kSizes) {
            BmScreen x;
            x.openSlug(k.slug, size);
            k.reach(x);
            QCoreApplication::processEvents();
            EXPECT_EQ(firstIconIn(x.find(QString::fromLatin1(k.key))), k.icon) << int(size.width());
            EXPECT_EQ(x.cut(), "") << int(size.width());
        }
    }
}

// What the box's chips and badges say for the particle set-ups.
TEST(BmScreenTest, TheChipsAndBadgesFollowTheParticles)
{
    const struct {
        const char* name;
        BmKinds kinds;
        int left, right;
        const char* leftChip;
        bool equilibrium;
        bool largeNote;
    } cases[] = {
        {"both kinds", BmKinds::both, 40, 0, "Зүүн · 40 жижиг · 13 том", false, false},
        {"empty", BmKinds::small, 0, 0, "Зүүн · 0 бөөм", false, false},
        {"large only: half as many", BmKinds::large, 30, 30, "Зүүн · 15 том", false, true},
        {"balanced", BmKinds::small, 30, 30, "Зүүн · 30 бөөм", true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BmScreen x;
        x.openSlug("");
        x.c().setKinds(k.kinds);
        x.c().setLeft(k.left);
        x.c().setRight(k.right);
        QCoreApplication::processEvents();
        EXPECT_EQ(x.text("bm-left-count"), s(k.leftChip));
        x.frames(3000);
        EXPECT_EQ(x.shows("bm-equilibrium"), k.equilibrium);
        EXPECT_EQ(x.heard(LabSound::ding), k.equilibrium ? 1 : 0);
        EXPECT_EQ(x.shows("bm-large-note"), k.largeNote);
        if (k.left + k.right == 0)
            EXPECT_EQ(x.text("bm-crossings"), s("Нэвтэрсэн: → 0 · ← 0"));
    }
}

// The osmosis tab at its start, in 0.9 % salt: the texts the lesson reads out.
TEST(BmScreenTest, TheOsmosisTabStartsIsotonic)
{
    BmScreen x;
    x.openSlug("bio-membrane-osmos");
    x.frames(500);
    EXPECT_EQ(x.text("bm-tonicity"), s("Изотоник — эсийн доторхтой ижил"));
    EXPECT_EQ(x.text("bm-plant-state"), s("Тургор алдсан"));
    EXPECT_EQ(x.text("bm-rbc-state"), s("Хэвийн"));
    EXPECT_EQ(x.text("bm-plant-volume"), s("Эзлэхүүн 100%"));
    EXPECT_EQ(x.text("bm-rbc-volume"), s("Эзлэхүүн 100%"));
    EXPECT_EQ(x.text("bm-water"), s("Ус хоёр тийш ижил шилжиж байна"));
    EXPECT_EQ(x.text("bm-psi-solution"), s("−710"));
    EXPECT_EQ(x.text("bm-psi-plant"), s("−710"));
    EXPECT_EQ(x.text("bm-turgor"), s("0")) << "no turgor has no sign";
    EXPECT_EQ(x.text("bm-pct"), s("0,9%"));
    EXPECT_EQ(x.text("bm-preset-0.9"), s("0,9%"));
    EXPECT_FALSE(x.shows("bm-new-rbc"));
}

// Pure water: the plant cell fills against its wall, the red cell swells and bursts with one pop,
// shows no volume and offers a new cell, which bursts (and pops) again.
TEST(BmScreenTest, PureWaterBurstsTheRedCellOncePerCell)
{
    BmScreen x;
    x.openSlug("bio-membrane-osmos");
    x.tap(QStringLiteral("bm-preset-0.0"));
    EXPECT_EQ(x.c().pct(), 0.0);
    x.frames(300);
    EXPECT_EQ(x.text("bm-tonicity"), s("Цэвэр ус — гипотоник"));
    EXPECT_EQ(x.text("bm-psi-solution"), s("0"));
    EXPECT_EQ(x.text("bm-water"), s("Ус эс рүү орж байна"));
    x.frames(8000);
    EXPECT_EQ(x.text("bm-plant-state"), s("Тургортой"));
    const int turgor = x.text("bm-turgor").mid(1).toInt();
    EXPECT_NEAR(turgor, 641, 2);
    EXPECT_EQ(x.text("bm-rbc-state"), s("Хагарсан — гемолиз"));
    EXPECT_FALSE(x.shows("bm-rbc-volume"));
    EXPECT_EQ(x.heard(LabSound::pop), 1);
    x.tap(QStringLiteral("bm-new-rbc"));
    EXPECT_FALSE(x.c().redCell().burst);
    EXPECT_TRUE(x.shows("bm-rbc-volume"));
    x.frames(5000);
    EXPECT_TRUE(x.c().redCell().burst);
    EXPECT_EQ(x.heard(LabSound::pop), 2);
}

// From 5 % back to water, the plasmolysed cell refilling reads as deplasmolysis; the slider and
// the presets both land on tenths. The shrinking cells keep their window looking as if painted
// anew.
TEST(BmScreenTest, BackFromStrongSaltTheCellRefillsAndTheSaltLandsOnTenths)
{
    BmScreen x;
    x.openSlug("bio-membrane-osmos");
    x.tap(QStringLiteral("bm-preset-5.0"));
    // While both cells shrink, the window looks as if painted anew.
    x.frames(700);
    EXPECT_LE(x.levelsFromRepaint(), 2);
    x.frames(7300);
    EXPECT_EQ(x.text("bm-plant-state"), s("Плазмолиз"));
    EXPECT_EQ(x.text("bm-explain-plant"), s("Ургамлын эс: Хана хэлбэрээ барина, протопласт ханаас хөндийрнө."));
    x.tap(QStringLiteral("bm-preset-0.0"));
    x.frames(300);
    EXPECT_EQ(x.text("bm-plant-state"), s("Деплазмолиз"));
    EXPECT_EQ(x.text("bm-explain-plant"), s("Ургамлын эс: Ус буцаж орж протопласт хананд ойртож байна."));
    x.c().setPct(0.94);
    x.frames(100);
    EXPECT_EQ(x.c().pct(), 0.9);
    EXPECT_EQ(x.text("bm-pct"), s("0,9%"));
    x.c().setPct(0.1);
    x.frames(100);
    EXPECT_EQ(x.text("bm-tonicity"), s("Гипотоник — эсийн доторхоос шингэн"));
}

// While both cells shrink in strong salt, the slow beat renews the volumes and the water
// potentials in place: each changed text lays out its own card, and the cards and the texts
// around them stay where they were.
TEST(BmScreenTest, TheShrinkingCellsRenewTheirNumbersWithinTheirCards)
{
    BmScreen x;
    x.openSlug("bio-membrane-osmos");
    x.tap(QStringLiteral("bm-preset-5.0"));
    x.frames(200);
    const int builds = x.screen->buildCount();
    QList<QRectF> places;
    const char* kept[] = {"bm-plant-card", "bm-rbc-card", "bm-tonicity", "bm-water", "bm-pct"};
    for (const char* key : kept)
        places << x.find(QString::fromLatin1(key))->sceneBoundingRect();
    auto* plantBox = dynamic_cast<platform::ui::SteadyBox*>(x.find(QStringLiteral("bm-plant-card"))->parentItem());
    auto* rbcBox = dynamic_cast<platform::ui::SteadyBox*>(x.find(QStringLiteral("bm-rbc-card"))->parentItem());
    ASSERT_TRUE(plantBox && rbcBox);
    const QString plantBefore = x.text("bm-plant-volume");
    const QString psiBefore = x.text("bm-psi-plant");
    // A change stays inside the card's box, or already inside the stack of readings over the
    // cell within it.
    const auto keptIn = [](platform::ui::SteadyBox* box) {
        int kept = box->keptInside();
        std::vector<QGraphicsItem*> open{box};
        while (!open.empty()) {
            QGraphicsItem* item = open.back();
            open.pop_back();
            if (auto* stack = dynamic_cast<platform::ui::PositionedStack*>(item))
                kept += stack->keptInside();
            for (QGraphicsItem* child : item->childItems())
                open.push_back(child);
        }
        return kept;
    };
    const int plantKept = keptIn(plantBox);
    const int rbcKept = keptIn(rbcBox);
    test_support::LayoutSpy layouts;
    test_support::watchPageOf(plantBox, layouts);

    x.frames(1500);
    EXPECT_EQ(x.screen->buildCount(), builds);
    EXPECT_NE(x.text("bm-plant-volume"), plantBefore);
    EXPECT_NE(x.text("bm-psi-plant"), psiBefore);
    EXPECT_EQ(x.text("bm-plant-volume"), QStringLiteral("Эзлэхүүн %1%").arg(std::lround(x.c().plant().v * 100)));
    EXPECT_EQ(x.text("bm-rbc-volume"), QStringLiteral("Эзлэхүүн %1%").arg(std::lround(x.c().redCell().v * 100)));
    EXPECT_GT(keptIn(plantBox), plantKept);
    EXPECT_GT(keptIn(rbcBox), rbcKept);
    EXPECT_EQ(layouts.requests, 0) << "a renewed number laid the page out";
    for (int i = 0; i < int(std::size(kept)); ++i) {
        SCOPED_TRACE(kept[i]);
        EXPECT_EQ(x.find(QString::fromLatin1(kept[i]))->sceneBoundingRect(), places[i]);
    }
    EXPECT_LE(x.levelsFromRepaint(), 2);
}

// While both cells shrink fast in strong salt, their bodies take turns: never both move on one
// frame, neither on a frame that renews the texts, and each stays within three frames of its
// cell. A change of state lays out new cards, which start from the cells as they are. The window
// still looks as if painted anew.
TEST(BmScreenTest, TheShrinkingCellsBodiesTakeTurnsAndKeepUp)
{
    BmScreen x;
    x.openSlug("bio-membrane-osmos");
    x.tap(QStringLiteral("bm-preset-5.0"));
    const auto bodies = [&x] {
        const auto* plant = dynamic_cast<const BmPlantPainter*>(x.screen->plantView()->painter().get());
        const auto* red = dynamic_cast<const BmRbcPainter*>(x.screen->rbcView()->painter().get());
        EXPECT_TRUE(plant && red);
        return std::array<double, 2>{plant ? plant->bodyVolume() : -1, red ? red->bodyVolume() : -1};
    };
    std::vector<std::array<double, 2>> volumes{{x.c().plant().v, x.c().redCell().v}};
    std::array<double, 2> drawn = bodies();
    int plantMoves = 0, redMoves = 0, rebuilt = 0;
    for (int i = 0; i < 120; ++i) {
        SCOPED_TRACE(i);
        const int beats = x.c().slowBeats();
        const int frames = x.c().frames();
        const int builds = x.screen->buildCount();
        // One 60 Hz frame.
        x.time->advance(std::chrono::microseconds(16667));
        QCoreApplication::processEvents();
        ASSERT_EQ(x.c().frames(), frames + 1);
        const std::array<double, 2> cells{x.c().plant().v, x.c().redCell().v};
        volumes.push_back(cells);
        const std::array<double, 2> now = bodies();
        if (x.screen->buildCount() != builds) {
            ++rebuilt;
            EXPECT_EQ(now, cells);
            drawn = now;
            continue;
        }
        const bool plantMoved = now[0] != drawn[0];
        const bool redMoved = now[1] != drawn[1];
        plantMoves += plantMoved;
        redMoves += redMoved;
        EXPECT_FALSE(plantMoved && redMoved);
        if (x.c().slowBeats() != beats)
            EXPECT_FALSE(plantMoved || redMoved);
        for (int cell : {0, 1}) {
            bool recent = false;
            for (std::size_t back = 0; back < 4 && back < volumes.size(); ++back)
                recent = recent || volumes[volumes.size() - 1 - back][std::size_t(cell)] == now[std::size_t(cell)];
            EXPECT_TRUE(recent) << "cell " << cell;
        }
        drawn = now;
    }
    EXPECT_GE(rebuilt, 1);
    EXPECT_GT(plantMoves, 40);
    EXPECT_GT(redMoves, 40);
    EXPECT_LE(x.levelsFromRepaint(), 2);
}

// The potato procedure: the graph and the check wait for the reweighing; the cylinders change
// in place during the 1.4 s; the marker follows a drag and a check reads the guess; "do it
// again" during the animation starts a new run at once.
TEST(BmScreenTest, ThePotatoProcedureFromWeighingToCheck)
{
    BmScreen x;
    x.openSlug("bio-membrane-toms");
    auto* check = x.find<BioButton>(QStringLiteral("bm-potato-check"));
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->isEnabled());
    x.drag(QStringLiteral("bm-graph"), QStringLiteral("bm-graph-note"));
    EXPECT_EQ(x.c().guess(), kBmDefaultGuess) << "presses before the reweighing change nothing";
    EXPECT_TRUE(x.shows("bm-graph-note"));
    EXPECT_EQ(x.text("bm-row-before").left(7), s("Өмнө, г"));

    x.tap(QStringLiteral("bm-potato-step"));
    EXPECT_EQ(x.c().stage(), 1);
    EXPECT_EQ(x.text("bm-potato-step"), s("30 минут хүлээгээд дахин жигнэ"));
    x.tap(QStringLiteral("bm-potato-step"));
    EXPECT_EQ(x.text("bm-potato-note"), s("Жигнэж байна…"));
    const int builds = x.screen->buildCount();
    x.frames(700);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the animation renews the tubes in place";
    EXPECT_GT(x.c().weighT(), 0.3);
    EXPECT_LT(x.c().weighT(), 1);
    EXPECT_LE(x.levelsFromRepaint(), 2);
    x.frames(1000);
    ASSERT_TRUE(x.c().weighed());
    EXPECT_FALSE(x.c().tickerOn());
    EXPECT_EQ(x.text("bm-potato-note"), s("Графикт улбар шар шугамыг чирж изотоник цэгийг ол →"));
    EXPECT_EQ(x.text("bm-marker"), s("0,45"));
    check = x.find<BioButton>(QStringLiteral("bm-potato-check"));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->isEnabled());

    // A drag to the graph's left edge and beyond marks 0.
    x.drag(QStringLiteral("bm-marker"), QStringLiteral("bm-row-change"));
    const double guess = x.c().guess();
    EXPECT_EQ(std::round(guess * 200), guess * 200) << "guesses are multiples of 0.005";
    x.tap(QStringLiteral("bm-potato-check"));
    ASSERT_TRUE(x.c().result());
    EXPECT_EQ(*x.c().result(), std::abs(guess - x.c().potatoRun().crossing()) <= 0.03);
    EXPECT_TRUE(x.shows("bm-potato-result"));
    EXPECT_EQ(x.heard(LabSound::ding) + x.heard(LabSound::hiss), 1);
    EXPECT_EQ(x.text("bm-marker"), bioNum(guess, 2));

    x.tap(QStringLiteral("bm-potato-redo"));
    x.tap(QStringLiteral("bm-potato-step"));
    x.tap(QStringLiteral("bm-potato-step"));
    x.frames(300);
    x.tap(QStringLiteral("bm-potato-redo"));
    EXPECT_EQ(x.c().stage(), 0);
    EXPECT_EQ(x.c().seed(), 3);
    EXPECT_FALSE(x.c().tickerOn());
    EXPECT_FALSE(x.shows("bm-potato-result"));
}

// A right guess shows the crossing's badge and the tissue's water potential; moving the marker
// takes both away.
TEST(BmScreenTest, ARightGuessShowsTheTissuesWaterPotentialUntilTheMarkerMoves)
{
    BmScreen x;
    x.openSlug("bio-membrane-toms");
    x.c().potatoStep();
    x.c().potatoStep();
    x.frames(1600);
    const double crossing = x.c().potatoRun().crossing();
    x.c().pressGraph(crossing);
    x.tap(QStringLiteral("bm-potato-check"));
    ASSERT_TRUE(x.c().result() && *x.c().result());
    // The number keeps its unit (a no-break space, a word joiner after the slash) and "≈" its number.
    EXPECT_EQ(x.text("bm-potato-result"),
              QStringLiteral("Зөв! Изотоник цэг ≈ %1\u00A0моль/\u2060дм³").arg(bioNum(crossing, 2)));
    EXPECT_EQ(x.text("bm-potato-psi"),
              QStringLiteral("Төмсний эд энэ уусмалд ус авахгүй, алдахгүй: эдийн усны потенциал ≈\u00A0%1\u00A0кПа")
                  .arg(bioInt(bmTissuePsi(crossing))));
    x.c().pressGraph(0.1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(x.shows("bm-potato-result"));
    EXPECT_FALSE(x.shows("bm-potato-psi"));
}

// Each new layout (a tab, a potato stage, a check, a new run) leaves nothing of the layout it
// replaced in the scene (a part let go but left there stands at the scene's origin over the
// title), and nothing of the new one stands outside the window: at every size in Mongolian, and
// in every language at the smallest, where the compact cards are fullest.
TEST(BmScreenTest, NoLayoutLeavesAPartOfTheOldOneShownOrAControlOutside)
{
    std::vector<std::pair<const char*, QSizeF>> cases;
    for (const QSizeF size : kSizes)
        cases.emplace_back("mn", size);
    for (const char* code : kShippedLanguageCodes)
        if (std::string_view(code) != "mn")
            cases.emplace_back(code, kSizes[2]);
    // 1280×800 zoomed in twice, where the chart's legend takes two lines a side in Russian.
    cases.emplace_back("ru", QSizeF(1067, 667));
    cases.emplace_back("de", QSizeF(1067, 667));
    for (const auto& [code, size] : cases) {
        SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
        ShippedLanguage language(code);
        BmScreen x;
        x.openSlug("bio-membrane-toms", size);
        const auto strays = [&x] { return x.strayItems().join(QStringLiteral(", ")).toStdString(); };
        EXPECT_EQ(strays(), "") << "opened";
        x.tap(QStringLiteral("bm-potato-step"));
        x.tap(QStringLiteral("bm-potato-step"));
        x.frames(1800);
        ASSERT_TRUE(x.c().weighed());
        EXPECT_EQ(strays(), "") << "weighed";
        x.tap(QStringLiteral("bm-potato-check"));
        EXPECT_EQ(strays(), "") << "checked";
        x.tap(QStringLiteral("bm-tab-1"));
        x.tap(QStringLiteral("bm-preset-0.0"));
        x.frames(3000);
        EXPECT_EQ(strays(), "") << "osmosis, water";
        x.tap(QStringLiteral("bm-tab-0"));
        x.tap(QStringLiteral("bm-kind-both"));
        EXPECT_EQ(strays(), "") << "diffusion, both kinds";
        // The chart's legend ends inside its card, above the column's foot.
        const QRectF column = x.find(QStringLiteral("bm-diff-column"))->sceneBoundingRect();
        EXPECT_LE(x.find(QStringLiteral("bm-time"))->sceneBoundingRect().bottom(), column.bottom() - 2);
    }
}

// The potato table's numbers keep a gap between them ("−10,0" and "−12,8" never meet) and stand
// whole, in the languages with the widest numbers, at every window and zoom, and with the larger
// text a tablet-sized window takes.
TEST(BmScreenTest, TheTablesNumbersKeepRoomBetweenThem)
{
    // 1280×800 and 854×480 zoomed in twice are 1067×667 and 712×400.
    const QSizeF sizes[] = {QSizeF(1280, 720), QSizeF(1067, 667), QSizeF(854, 480), QSizeF(712, 400),
                            QSizeF(667, 375)};
    for (const double scale : {1.0, TabletTextScale::kFactor}) {
        platform::ui::TextScale::setApp(scale);
        for (const char* code : {"mn", "en", "de", "ru", "ky"}) {
            ShippedLanguage language(code);
            for (const QSizeF size : sizes) {
                if (scale > 1 && std::min(size.width(), size.height()) < 600)
                    continue;
                SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())) + ", text ×"
                             + std::to_string(scale));
                BmScreen x;
                x.openSlug("bio-membrane-toms", size);
                x.c().potatoStep();
                x.c().potatoStep();
                x.frames(1600);
                ASSERT_TRUE(x.c().weighed());
                for (const char* row : {"bm-row-before", "bm-row-after", "bm-row-change"}) {
                    // The label's text, from the left of its box, then each number's.
                    auto* label = x.find<FitText>(QString::fromLatin1(row) + QStringLiteral("-label"));
                    ASSERT_TRUE(label) << row;
                    const QRectF labelBox = label->sceneBoundingRect();
                    double lastRight = labelBox.left()
                                       + platform::ui::LayoutBox::measure(label, {label->size().width(), -1}).width()
                                             * labelBox.width() / label->size().width();
                    for (int i = 0; i < kBmTubes; ++i) {
                        const QString key = QString::fromLatin1(row) + QStringLiteral("-%1").arg(i);
                        auto* cell = x.find<FitText>(key);
                        ASSERT_TRUE(cell) << key.toStdString();
                        EXPECT_FALSE(cell->paragraphExceeded()) << key.toStdString() << " cut";
                        // The text's own width at the size it took, centred in its column.
                        const double inked = platform::ui::LayoutBox::measure(cell, {cell->size().width(), -1}).width();
                        const QRectF box = cell->sceneBoundingRect();
                        const double scaleX = box.width() / cell->size().width();
                        const double left = box.center().x() - inked * scaleX / 2;
                        EXPECT_GE(left - lastRight, 2.5) << key.toStdString() << " «" << cell->shownText().toStdString()
                                                         << "» meets the text before it";
                        lastRight = box.center().x() + inked * scaleX / 2;
                    }
                }
            }
        }
    }
    platform::ui::TextScale::setApp(1.0);
}

// Every tab reads whole in every shipped language at the wide, the small and the phone-sized
// window, in the states with the longest texts.
// One case per language, so no case runs long.
class BmEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(BmEveryLanguage, EveryTabReadsWhole)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : kSizes) {
        const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
        {
            SCOPED_TRACE("diffusion " + at);
            BmScreen x;
            x.openSlug("", size);
            x.c().setKinds(BmKinds::both);
            x.c().setRight(30);
            x.c().setLeft(30);
            x.frames(3000);
            EXPECT_EQ(x.cut(), "") << "both kinds";
            x.tap(QStringLiteral("bm-kind-large"));
            x.tap(QStringLiteral("bm-run"));
            EXPECT_EQ(x.cut(), "") << "large, paused";
        }
        {
            SCOPED_TRACE("osmosis " + at);
            BmScreen x;
            x.openSlug("bio-membrane-osmos", size);
            x.tap(QStringLiteral("bm-preset-0.0"));
            x.frames(6000);
            EXPECT_EQ(x.cut(), "") << "water";
            x.tap(QStringLiteral("bm-preset-5.0"));
            x.frames(300);
            EXPECT_EQ(x.cut(), "") << "salt";
        }
        {
            SCOPED_TRACE("potato " + at);
            BmScreen x;
            x.openSlug("bio-membrane-toms", size);
            EXPECT_EQ(x.cut(), "") << "start";
            x.c().potatoStep();
            x.c().potatoStep();
            x.frames(1600);
            x.c().pressGraph(0.6);
            x.c().check();
            QCoreApplication::processEvents();
            EXPECT_EQ(x.cut(), "") << "wrong";
            x.c().pressGraph(x.c().potatoRun().crossing());
            x.c().check();
            QCoreApplication::processEvents();
            EXPECT_EQ(x.cut(), "") << "right";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BmScreenTest, BmEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(BmScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioMembraneSimulator>("bio_membrane");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
