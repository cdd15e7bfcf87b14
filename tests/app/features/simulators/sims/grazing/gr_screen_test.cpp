#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/grazing/model/gr_bar.h"
#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"
#include "app/features/simulators/sims/grazing/model/gr_views.h"
#include "app/features/simulators/sims/grazing/view/gr_marks_painter.h"
#include "app/features/simulators/sims/grazing/view/gr_screen.h"
#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"
#include "app/features/simulators/sims/sim_kits.h"

using namespace zirvel;
using namespace zirvel::grazing;

namespace {

struct GrScreen : SimScreenOf<BioGrazingSimulator> {
    GrController& c() { return screen->controller(); }
    // Frames of 1/60 s until the one-year run reaches the phase.
    void toPhase(double phase)
    {
        while (c().onePlaying() && c().onePhase() && *c().onePhase() < phase) {
            run(17);
            QCoreApplication::processEvents();
        }
    }
    // The chip around a text, in scene coordinates.
    QRectF chipRect(const char* key) const
    {
        auto* text = find<FitText>(QString::fromLatin1(key));
        if (!text || !text->parentItem())
            return {};
        return text->parentItem()->sceneBoundingRect();
    }
    // The texts shown shrunk past their least size, cut to fewer lines than they need or, asked
    // to keep their words whole, breaking one inside.
    QStringList cutTexts() const { return SimScreenOf::cutTexts(true); }
};

// Every shipped lesson opens through the dispatcher in the mode and winter its slug names, with
// that mode's stage; the six lessons cover the three modes.
TEST(GrScreenTest, EachLessonOpensInItsModeWithItsStage)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_grazing");
    ASSERT_EQ(records.size(), 6u);
    QSet<GrMode> modes;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        GrScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        const GrMode mode = grModeForSlug(record.slug);
        modes.insert(mode);
        EXPECT_EQ(x.c().mode(), mode);
        EXPECT_EQ(x.c().winter(), grWinterForSlug(record.slug));
        const char* stage = mode == GrMode::oneYear ? "gr-steppe" : mode == GrMode::years ? "gr-chart" : "gr-halves";
        EXPECT_TRUE(x.shown(QString::fromLatin1(stage)));
    }
    EXPECT_EQ(modes.size(), 3);
}

// Each mode, with and without the task panel, at both window sizes: no text is cut.
TEST(GrScreenTest, NoTextIsCutInAnyModeAtEitherSize)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)})
        for (const char* mode : {"gr-mode-0", "gr-mode-1", "gr-mode-2"})
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(mode) + (tasks ? " with tasks" : "") + " at " +
                             std::to_string(int(size.width())));
                GrScreen x;
                x.openSlug("bio-belcheer", size);
                x.tap(QString::fromLatin1(mode));
                if (tasks)
                    x.c().toggleTasks();
                QCoreApplication::processEvents();
                EXPECT_EQ(x.cutTexts(), QStringList());
            }
}

// In every language, at the small window and zoomed in twice, the plan choices of the lessons that
// compare plans show every line of their names ("Хагасыг амраах" takes two lines in a third of the
// panel).
TEST(GrScreenTest, ThePlanChoicesShowAllTheirLinesOnTheSmallWindows)
{
    expectEveryLineShown<GrScreen>(
        {"bio-belcheer-daats", "bio-belcheer-20-jil", "bio-belcheer-selgee", "bio-belcheer-amraa"});
}

// While a run plays the screen is not laid out again: its pictures and figures are renewed in
// place, and the window the frames left equals the window painted anew.
TEST(GrScreenTest, ARunRenewsTheScreenInPlaceAndLooksAsTheWindowPaintedAnew)
{
    struct Case {
        const char* slug;
        const char* button;
        const char* moves;  // a figure the run changes
        int ms;             // how long to watch, within the run
        int refreshes;      // at least this many renewals in place while watched
    };
    const Case cases[] = {
        {"bio-belcheer-zud", "gr-run", "gr-season", 2500, 5},
        {"bio-belcheer-20-jil", "gr-auto", "gr-year", 3000, 5},
        {"bio-belcheer-selgee", "gr-rot-run", "gr-rot-year", 1500, 1},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.slug) + " at " + std::to_string(int(size.width())));
            GrScreen x;
            x.openSlug(k.slug, size);
            if (x.c().mode() == GrMode::oneYear)
                x.tap(QStringLiteral("gr-predict-1"));
            x.tap(QString::fromLatin1(k.button));
            x.frames(200);
            ASSERT_TRUE(x.c().onePlaying() || x.c().autoOn() || x.c().rotPlaying()) << "the run did not start";
            const int builds = x.screen->buildCount();
            const QString before = x.textOf(QString::fromLatin1(k.moves));
            x.frames(k.ms);
            EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the run";
            EXPECT_GT(x.screen->refreshCount(), k.refreshes);
            EXPECT_NE(x.textOf(QString::fromLatin1(k.moves)), before);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QImage during = x.windowPixels();
            ASSERT_FALSE(during.isNull());
            x.view.viewport()->repaint();
            const QImage full = x.windowPixels();
            EXPECT_LE(largestDifference(during, full), 1);
        }
}

// Through the late autumn (the winter's pictures drawn ahead) and a zud winter, the snow falling,
// lying, taking animals and thawing, the window the frames left equals the window painted anew.
TEST(GrScreenTest, AWinterLooksAsTheWindowPaintedAnewAsTheSnowFallsAndThaws)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        GrScreen x;
        x.openSlug("bio-belcheer-zud", size);
        x.tap(QStringLiteral("gr-predict-1"));
        x.tap(QStringLiteral("gr-run"));
        ASSERT_TRUE(x.c().onePlaying());
        const int builds = x.screen->buildCount();
        for (const double phase : {1.3, 1.6, 1.95, 2.02, 2.1, 2.2, 2.3, 2.45, 2.55, 3.05, 3.2}) {
            x.toPhase(phase);
            ASSERT_TRUE(x.c().onePlaying());
            SCOPED_TRACE(*x.c().onePhase());
            QCoreApplication::processEvents();
            EXPECT_LE(x.levelsFromRepaint(), 1);
        }
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the winter";
    }
}

// A zud winter that takes animals: the herd's icons after the losses are drawn in the autumn, with
// the first snow's pictures, so neither the snowfall nor the losses draw a picture of their own.
TEST(GrScreenTest, AZudWintersSnowAndLossesShowPicturesDrawnInTheAutumn)
{
    GrScreen x;
    x.openSlug("bio-belcheer-zud");
    x.c().setOneHerd(200);  // loses 29 of 200 animals: 18 icons of 20 are left
    x.tap(QStringLiteral("gr-predict-1"));
    x.tap(QStringLiteral("gr-run"));
    ASSERT_TRUE(x.c().onePlaying());
    x.toPhase(1.92);
    ASSERT_LT(*x.c().onePhase(), 2);
    const GrOneStage autumn = grOneStage(x.c());
    ASSERT_TRUE(autumn.afterLossAhead) << "the fixture's winter takes no icon away";
    EXPECT_LT(autumn.afterLossAhead->sheep + autumn.afterLossAhead->goats, autumn.picture.sheep + autumn.picture.goats);
    const int drawn = grSnowPicturesDrawn();
    x.toPhase(2.7);
    ASSERT_TRUE(x.c().onePlaying());
    const GrOneStage winter = grOneStage(x.c());
    EXPECT_EQ(winter.picture.sheep, autumn.afterLossAhead->sheep);
    EXPECT_EQ(winter.picture.goats, autumn.afterLossAhead->goats);
    EXPECT_EQ(grSnowPicturesDrawn(), drawn) << "the snow or the losses drew a picture";
    QCoreApplication::processEvents();
    EXPECT_LE(x.levelsFromRepaint(), 1);
}

// The season and the pasture's stage stand top left, the sheep and goat counts top right (7 from
// the stage's right, sheep over goats), the icon scale bottom right and the verdict bottom left:
// in every language, in the small window and in it zoomed (Ctrl+= twice), before, during and after a
// year, none meets another, each lies in the picture and no text is cut.
TEST(GrScreenTest, TheOverlaysKeepTheirCornersAndMeetNowhereInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes)
        for (const QSizeF size : {QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            ShippedLanguage language(code);
            GrScreen x;
            x.openSlug("bio-belcheer-zud", size);
            const auto check = [&](const char* when) {
                SCOPED_TRACE(when);
                QCoreApplication::processEvents();
                auto* steppe = x.find(QStringLiteral("gr-steppe"));
                ASSERT_TRUE(steppe);
                // In the picture's own units (a small window scales the whole screen down).
                const QRectF picture = steppe->boundingRect();
                const auto in = [&](const char* key) { return steppe->mapRectFromScene(x.chipRect(key)); };
                const QRectF season = in("gr-season"), stage = in("gr-stage-name");
                const QRectF sheep = in("gr-sheep"), goats = in("gr-goats");
                const QRectF scale = in("gr-icon-scale");
                for (const QRectF& r : {season, stage, sheep, goats, scale}) {
                    ASSERT_FALSE(r.isEmpty());
                    EXPECT_TRUE(picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) << r.x() << "," << r.y();
                }
                for (const QRectF& left : {season, stage})
                    for (const QRectF& right : {sheep, goats})
                        EXPECT_FALSE(left.intersects(right));
                EXPECT_FALSE(season.intersects(stage));
                EXPECT_NEAR(sheep.right(), picture.right() - 7, 1);
                EXPECT_NEAR(goats.right(), picture.right() - 7, 1);
                EXPECT_LT(sheep.bottom(), goats.top());
                if (x.shown(QStringLiteral("gr-verdict"))) {
                    auto* verdict = x.find(QStringLiteral("gr-verdict"));
                    EXPECT_FALSE(steppe->mapRectFromScene(verdict->sceneBoundingRect()).intersects(scale));
                }
                EXPECT_EQ(x.cutTexts().join(QStringLiteral(" | ")).toStdString(), "");
            };
            check("this spring");
            x.c().setPrediction(GrPrediction::thin);  // the zoomed panel scrolls to it
            x.tap(QStringLiteral("gr-run"));
            x.toPhase(2.6);
            check("the winter");
            x.toPhase(5);
            ASSERT_TRUE(x.c().oneDone());
            check("the next spring");
        }
}


// The zud list beside the chart fills in as the years reach each zud winter, in place: "–" until
// the first, then each winter's year and loss as the model counted it (series 0 from 160
// growing: 68 of 180 in year 9), both winters by year 16.
TEST(GrScreenTest, TheZudListFillsInPlaceAsTheYearsReachEachZud)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        GrScreen x;
        x.openSlug("bio-belcheer-20-jil", size);
        ASSERT_EQ(x.c().mode(), GrMode::years);
        EXPECT_EQ(x.textOf(QStringLiteral("gr-zud-none")), QStringLiteral("–"));
        ASSERT_TRUE(x.shown(QStringLiteral("gr-zud-none")));
        EXPECT_FALSE(x.shown(QStringLiteral("gr-zud-9")));
        x.tap(QStringLiteral("gr-next-year"));
        QCoreApplication::processEvents();
        const int builds = x.screen->buildCount();
        while (x.c().run().results().size() < 9)
            x.c().nextYear();
        QCoreApplication::processEvents();
        const GrYearResult& zud = *x.c().run().results()[8];
        ASSERT_EQ(zud.input.winter, GrWinter::zud);
        EXPECT_EQ(zud.lost, 68);
        EXPECT_EQ(zud.herd(), 180);
        ASSERT_TRUE(x.shown(QStringLiteral("gr-zud-9")));
        EXPECT_FALSE(x.shown(QStringLiteral("gr-zud-none")));
        QStringList texts;
        const QGraphicsWidget* entry = x.find<QGraphicsWidget>(QStringLiteral("gr-zud-9"));
        for (QGraphicsItem* item : x.scene.items(Qt::AscendingOrder))
            if (auto* t = dynamic_cast<FitText*>(item); t && entry->isAncestorOf(t))
                texts << t->text();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("9-р жил"), QStringLiteral("−68 (38%)")}));
        while (!x.c().run().finished())
            x.c().nextYear();
        QCoreApplication::processEvents();
        EXPECT_TRUE(x.shown(QStringLiteral("gr-zud-9")));
        EXPECT_TRUE(x.shown(QStringLiteral("gr-zud-16")));
        EXPECT_LE(x.screen->buildCount(), builds + 1) << "the years laid the screen out again";
        EXPECT_EQ(x.cutTexts(), QStringList());
    }
}

// The rotation table holds the plans run with the herd now chosen, with their covers and roots
// as the model left them; another herd shows its own rows or the empty line, and coming back
// shows the first herd's rows again. A row opens its reading.
TEST(GrScreenTest, TheRotationTableShowsThePlansRunWithTheHerdNow)
{
    GrScreen x;
    x.openSlug("bio-belcheer-selgee");
    x.c().setRotHerd(100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(x.shown(QStringLiteral("gr-rot-empty")));
    for (const GrPlan plan : {GrPlan::all, GrPlan::rotate}) {
        x.c().setRotPlan(plan);
        x.c().runRotation();
        x.frames(2600);
        ASSERT_FALSE(x.c().rotPlaying());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(x.shown(QStringLiteral("gr-rot-empty")));
    struct Cell {
        const char* key;
        const char* text;
    };
    // Both halves grazed all year end at 0.747 mean cover, rotated at 0.813.
    for (const GrRotationRow& row : x.c().rotRows()) {
        const QString plan = grPlanKey(row.plan);
        EXPECT_EQ(x.textOf(QStringLiteral("gr-row-name-") + plan), grPlanName(row.plan));
        EXPECT_EQ(x.textOf(QStringLiteral("gr-row-a-") + plan), grPct(row.pasture->halfA.cover));
        EXPECT_EQ(x.textOf(QStringLiteral("gr-row-b-") + plan), grPct(row.pasture->halfB.cover));
        EXPECT_EQ(x.textOf(QStringLiteral("gr-row-r-") + plan), grPct(row.pasture->meanRoots()));
    }
    EXPECT_NEAR(x.c().rotRows()[0].pasture->cover(), 0.747, 1e-3);
    EXPECT_NEAR(x.c().rotRows()[1].pasture->cover(), 0.813, 1e-3);
    auto* tap = x.find<SimReadableTap>(QStringLiteral("gr-row-rotate"));
    ASSERT_TRUE(tap);
    const SimReadableContent page = tap->content();
    EXPECT_EQ(page.heading.value_or(QString()), QStringLiteral("4 ЖИЛИЙН ДАРАА"));
    EXPECT_EQ(page.paragraphs, QStringList{grRowText(x.c().rotRows()[1])});

    x.c().setRotHerd(200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(x.shown(QStringLiteral("gr-rot-empty")));
    EXPECT_FALSE(x.shown(QStringLiteral("gr-row-all")));
    x.c().setRotHerd(100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(x.shown(QStringLiteral("gr-row-all")));
    EXPECT_TRUE(x.shown(QStringLiteral("gr-row-rotate")));
    EXPECT_FALSE(x.shown(QStringLiteral("gr-row-rest")));
    EXPECT_EQ(x.cutTexts(), QStringList());
}

// The feed bar fills as far as the grass on offer goes towards a full ration, from the summer
// on: 50 animals on the start pasture find 238% and a full green bar; 300 find less than a
// ration and an amber one.
TEST(GrScreenTest, TheFeedBarShowsTheGrassOnOfferFromTheSummer)
{
    struct Case {
        int herd;
        double fill;
        bool full;
        const char* sub;
    };
    const Case cases[] = {{50, 1.0, true, "238%"}, {300, 0.0, false, nullptr}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.herd);
        GrScreen x;
        x.openSlug("bio-belcheer");
        x.c().setOneHerd(k.herd);
        x.c().setPrediction(GrPrediction::thin);
        QCoreApplication::processEvents();
        const auto bar = [&] {
            auto* view = x.find<platform::ui::PainterView>(QStringLiteral("gr-feed-bar"));
            return view ? dynamic_cast<const GrFeedBarPainter*>(view->painter().get()) : nullptr;
        };
        ASSERT_TRUE(bar());
        EXPECT_FALSE(bar()->fill().has_value()) << "filled before the year";
        x.c().pressOne();
        x.frames(300);
        ASSERT_TRUE(bar());
        ASSERT_TRUE(bar()->fill().has_value());
        const double perHead = x.c().oneResult()->grassPerHead;
        EXPECT_DOUBLE_EQ(*bar()->fill(), std::clamp(perHead, 0.0, 1.5) / 1.5);
        EXPECT_EQ(bar()->full(), k.full);
        if (k.full)
            EXPECT_DOUBLE_EQ(*bar()->fill(), k.fill);
        else
            EXPECT_LT(*bar()->fill(), 1 / 1.5);
        if (k.sub)
            EXPECT_EQ(x.textOf(QStringLiteral("gr-tile-sub-gr-feed")), QString::fromLatin1(k.sub));
    }
}

// The bar's panel opens the sentence of the mode whole, and the task panel the task's page.
TEST(GrScreenTest, TheBarsPanelsOpenTheirReadingPages)
{
    GrScreen x;
    x.openSlug("bio-belcheer");
    auto* hint = x.find<SimReadableTap>(QStringLiteral("gr-hint-open"));
    ASSERT_TRUE(hint);
    SimReadableContent page = hint->content();
    EXPECT_EQ(page.heading.value_or(QString()), QStringLiteral("ЯВЦ"));
    EXPECT_EQ(page.paragraphs, QStringList{grInfoText(x.c())});

    x.c().toggleTasks();
    QCoreApplication::processEvents();
    const auto taskPage = [&] {
        auto* tap = x.find<SimReadableTap>(QStringLiteral("gr-task-open"));
        EXPECT_TRUE(tap);
        return tap ? tap->content() : SimReadableContent{};
    };
    const auto sameAsModel = [&](const char* when) {
        SCOPED_TRACE(when);
        const GrTaskPage model = grTaskPage(x.c());
        const SimReadableContent shown = taskPage();
        EXPECT_EQ(shown.heading.value_or(QString()), model.title);
        EXPECT_EQ(shown.paragraphs, QStringList{model.paragraph});
        EXPECT_EQ(shown.hint, model.feedback);
        EXPECT_EQ(shown.actionLabel.value_or(QString()), model.actionLabel);
    };
    sameAsModel("the first task, not yet tried");
    // 110 animals, goats 40%, a normal summer: the first task solved.
    x.c().setOneHerd(110);
    x.c().setPrediction(GrPrediction::recover);
    x.c().pressOne();
    x.frames(4000);
    ASSERT_TRUE(x.c().taskSolved());
    sameAsModel("the first task solved");
    for (int i = 0; i < 5; ++i)
        x.c().nextTask();
    QCoreApplication::processEvents();
    ASSERT_TRUE(x.c().allTasksDone());
    sameAsModel("all done");
}

// Each panel's note stands in the room left at its foot where it fits, whole, and is left out
// where it does not; nothing else gives way for it.
TEST(GrScreenTest, ThePanelNotesShowWholeOrNotAtAll)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(1280, 420)})
        for (const char* mode : {"gr-mode-0", "gr-mode-1", "gr-mode-2"}) {
            SCOPED_TRACE(std::string(mode) + " at " + std::to_string(int(size.width())) + "×" +
                         std::to_string(int(size.height())));
            GrScreen x;
            x.openSlug("bio-belcheer", size);
            x.tap(QString::fromLatin1(mode));
            QCoreApplication::processEvents();
            EXPECT_EQ(x.cutTexts(), QStringList());
            auto* note = x.find<FitText>(QStringLiteral("gr-note"));
            if (size == QSizeF(1280, 720))
                EXPECT_TRUE(note) << "no room for the note in a full window";
            if (!note)
                continue;
            const QRectF own = note->mapRectToScene(note->rect());
            const QRectF room = note->parentWidget()->mapRectToScene(note->parentWidget()->rect());
            EXPECT_TRUE(room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(own));
            EXPECT_FALSE(note->paragraphExceeded());
        }
}

}  // namespace

// The verdict of a finished year sits in the picture's bottom left corner, clear of the herd
// chips at the top right; the otor choice of the twenty years says by a check mark that it is on.
TEST(GrScreenTest, TheVerdictSitsBottomLeftAndTheOtorChoiceShowsItsCheck)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        GrScreen x;
        x.openSlug("bio-belcheer", size);
        x.tap(QStringLiteral("gr-predict-1"));
        x.tap(QStringLiteral("gr-run"));
        for (int i = 0; i < 200 && !x.c().oneDone(); ++i)
            x.frames(50);
        ASSERT_TRUE(x.c().oneDone());
        QCoreApplication::processEvents();
        auto* stage = x.find(QStringLiteral("gr-stage"));
        auto* verdict = x.find(QStringLiteral("gr-verdict"));
        auto* sheep = x.find(QStringLiteral("gr-sheep"));
        ASSERT_TRUE(stage && verdict && sheep);
        const QRectF s = stage->mapRectToScene(stage->rect());
        const QRectF v = verdict->mapRectToScene(verdict->rect());
        const QRectF top = sheep->mapRectToScene(sheep->rect());
        EXPECT_LT(v.left() - s.left(), 24) << "not at the left";
        EXPECT_GT(v.top(), s.center().y()) << "not in the lower half";
        EXPECT_FALSE(v.intersects(top));

        x.tap(QStringLiteral("gr-mode-1"));
        ASSERT_EQ(x.c().mode(), GrMode::years);
        const QString off = x.textOf(QStringLiteral("gr-otor"));
        EXPECT_FALSE(off.contains(QChar(0x2713))) << off.toStdString();
        x.tap(QStringLiteral("gr-otor"));
        ASSERT_TRUE(x.c().decision().otorInDrought);
        EXPECT_EQ(x.textOf(QStringLiteral("gr-otor")), off + QStringLiteral(" ✓"));
        x.tap(QStringLiteral("gr-otor"));
        EXPECT_FALSE(x.c().decision().otorInDrought);
        EXPECT_EQ(x.textOf(QStringLiteral("gr-otor")), off);
    }
}

// Each row of choices of the one-year panel stands under the title that says what it sets; the
// prediction's says what is predicted: the pasture of next spring.
TEST(GrScreenTest, TheOneYearChoicesStandUnderTheirTitles)
{
    struct Case {
        const char* title;
        const char* first;
    };
    const Case cases[] = {
        {"ЯМАА", "gr-goats-0"},
        {"ЗУНЫ ХУР", "gr-rain-0"},
        {"ӨВӨЛ", "gr-winter-0"},
        {"ТААМАГ: ИРЭХ ХАВАР БЭЛЧЭЭР", "gr-predict-0"},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        GrScreen x;
        x.openSlug("bio-belcheer", size);
        QCoreApplication::processEvents();
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.title) + " at " + std::to_string(int(size.width())));
            const QString title = QString::fromUtf8(k.title);
            const QGraphicsItem* shown = nullptr;
            for (QGraphicsItem* item : x.scene.items())
                if (auto* text = dynamic_cast<FitText*>(item); text && text->isVisible() && text->text() == title)
                    shown = text;
            ASSERT_TRUE(shown);
            auto* segment = x.find(QString::fromLatin1(k.first));
            ASSERT_TRUE(segment);
            const QRectF t = shown->sceneBoundingRect();
            const QRectF g = segment->mapRectToScene(segment->rect());
            EXPECT_LE(t.bottom(), g.top() + 1);
            EXPECT_LT(g.top() - t.bottom(), 12) << "not the title right above the row";
        }
    }
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(GrScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioGrazingSimulator>("bio_grazing");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The same in the other languages: the years' buttons share their row by their longest words
// («Recommencer» beside «Années 1», «Жылдар 1» beside «Қайта бастау»), and «ZUD-FÖRLUSTER» breaks
// after its hyphen where it takes two lines.
TEST(GrScreenTest, EveryEntryReadsWholeInTheOtherLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioGrazingSimulator>("bio_grazing", {"kk", "uz", "fr", "es", "pl", "sv", "de", "mn"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
