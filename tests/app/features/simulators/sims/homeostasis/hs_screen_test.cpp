#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panel_texts.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panels.h"
#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"
#include "app/features/simulators/sims/homeostasis/view/hs_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include "support/ui/layout_spy.h"

#include <QRegularExpression>
#include <QSet>

using namespace zirvel;
using namespace zirvel::homeostasis;

namespace {

struct HsScreen : SimScreenOf<BioHomeostasisSimulator> {
    HsController& c() { return screen->controller(); }
};

}  // namespace

// Every shipped lesson opens through the dispatcher in the mode its slug names, with that mode's
// stage; the six lessons cover the three modes.
TEST(HsScreenTest, EachLessonOpensInItsModeWithItsStage)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_homeostasis");
    ASSERT_EQ(records.size(), 6u);
    QSet<HsMode> modes;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        HsScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        const HsMode mode = hsModeForSlug(record.slug);
        modes.insert(mode);
        EXPECT_EQ(x.c().mode(), mode);
        const char* stage = mode == HsMode::thermo ? "hs-figure" : mode == HsMode::glucose ? "hs-organs" : "hs-loop";
        EXPECT_TRUE(x.shown(QString::fromLatin1(stage)));
        EXPECT_TRUE(x.shown(QStringLiteral("hs-graph")));
    }
    EXPECT_EQ(modes.size(), 3);
}

// Each mode, with and without the task strip, beside another body type and with the loop's
// banner, at both window sizes: no text is cut.
TEST(HsScreenTest, NoTextIsCutInAnyModeAtEitherSize)
{
    struct Case {
        const char* name;
        const char* mode;
        std::function<void(HsController&)> set;
    };
    const Case cases[] = {
        {"warmth", "hs-mode-0", [](HsController&) {}},
        {"warmth, freezing", "hs-mode-0", [](HsController& c) { c.setEnv(-30); }},
        {"glucose", "hs-mode-1", [](HsController&) {}},
        {"glucose, no insulin", "hs-mode-1", [](HsController& c) { c.setBody(HsBody::noInsulin); }},
        {"loop", "hs-mode-2", [](HsController&) {}},
        {"loop, cold wind", "hs-mode-2", [](HsController& c) { c.applyStimulus(HsStimulus::coldWind); }},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)})
        for (const Case& k : cases)
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + (tasks ? " with tasks" : "") + " at " +
                             std::to_string(int(size.width())));
                HsScreen x;
                x.openSlug("bio-gomeostaz", size);
                x.tap(QString::fromLatin1(k.mode));
                k.set(x.c());
                if (tasks)
                    x.c().toggleTasks();
                x.frames(300);
                EXPECT_EQ(x.cutTexts(), QStringList());
            }
}

// At 854×480 and zoomed in twice at 1334×750, in every language, each mode shows every line of
// its fitted texts: an action's name of two lines shows both.
TEST(HsScreenTest, EveryModeShowsAllItsLinesOnTheSmallWindows)
{
    struct Window {
        QSize size;
        double zoom;
    };
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const Window window : {Window{{854, 480}, 1.0}, Window{{1334, 750}, 2.0}})
            for (const char* slug : {"bio-gomeostaz", "bio-gomeostaz-glukoz", "bio-gomeostaz-ergeh-holboo"}) {
                SCOPED_TRACE(std::string(code) + " " + slug + " at " + std::to_string(window.size.width()));
                HsScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                x.frames(200);
                const QStringList hidden =
                    x.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
                EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
            }
    }
}

// Between actions the screen is not laid out again: the pictures follow every frame and the
// chips, the graph's note and the level words are renewed in place, reading the model as it
// stands; a chip's new reading over the stage lays out neither the page nor the screen.
TEST(HsScreenTest, FramesRenewTheScreenInPlace)
{
    struct Case {
        const char* slug;
        const char* value;  // a text that follows the model
        std::function<QString(const HsController&)> expected;
    };
    const Case cases[] = {
        {"bio-gomeostaz", "hs-core", [](const HsController& c) { return hsCoreChip(c.thermo().coreC); }},
        {"bio-gomeostaz-glukoz", "hs-glu", [](const HsController& c) { return hsBloodChip(c.glucose().bloodGlucose); }},
        {"bio-gomeostaz-ergeh-holboo", "hs-lab-core",
         [](const HsController& c) { return hsLoopRows(c.loopLab())[4].subtitle; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slug);
        HsScreen x;
        x.openSlug(k.slug);
        // Something to follow: cold air, a meal, a cold wind.
        switch (x.c().mode()) {
        case HsMode::thermo: x.c().setEnv(-30); break;
        case HsMode::glucose: x.c().eat(HsFood::glucoseDrink); break;
        case HsMode::loop: x.c().applyStimulus(HsStimulus::coldWind); break;
        }
        x.frames(200);
        const int builds = x.screen->buildCount();
        const QString before = x.textOf(QString::fromLatin1(k.value));
        const int paints = x.screen->stageView()->paintCount();
        test_support::LayoutSpy layouts;
        test_support::watchPageOf(x.screen->stageView(), layouts);
        x.frames(3000);
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again between actions";
        EXPECT_EQ(layouts.requests, 0) << "a renewed text laid the page out";
        EXPECT_GT(x.screen->stageView()->paintCount(), paints + 30);
        EXPECT_NE(x.textOf(QString::fromLatin1(k.value)), before);
        x.c().setMode(x.c().mode());  // an action renews at once: the texts read the model as it stands
        QCoreApplication::processEvents();
        EXPECT_EQ(x.textOf(QString::fromLatin1(k.value)), k.expected(x.c()));
    }
}

// A tap changes the model and the screen shows the change in the same rebuild: the sign's
// caption, the fast button while a fasting day runs, the healthy reference's legend.
TEST(HsScreenTest, ATapShowsItsChangeAtOnce)
{
    {
        HsScreen x;
        x.openSlug("bio-gomeostaz-ergeh-holboo");
        const QString negative = x.textOf(QStringLiteral("hs-sign-caption"));
        x.tap(QStringLiteral("hs-sign-1"));
        EXPECT_TRUE(x.c().loopLab().loop.positive);
        EXPECT_EQ(x.textOf(QStringLiteral("hs-sign-caption")), hsSignCaption(true));
        EXPECT_NE(x.textOf(QStringLiteral("hs-sign-caption")), negative);
    }
    {
        HsScreen x;
        x.openSlug("bio-gomeostaz-glukoz");
        EXPECT_FALSE(x.shown(QStringLiteral("hs-legend-2")));
        x.tap(QStringLiteral("hs-body-1"));
        EXPECT_TRUE(x.c().glucoseRef().has_value());
        EXPECT_EQ(x.textOf(QStringLiteral("hs-legend-2")), hsGlucoseLegend(HsBody::noInsulin)[1].text);
        x.tap(QStringLiteral("hs-fastday"));
        ASSERT_TRUE(x.c().fasting());
        auto* fast = x.find<BioButton>(QStringLiteral("hs-fast"));
        ASSERT_TRUE(fast);
        EXPECT_FALSE(fast->isEnabled());
        auto* meal = x.find<BioButton>(QStringLiteral("hs-meal"));
        ASSERT_TRUE(meal);
        EXPECT_FALSE(meal->isEnabled());
    }
}

// Between the two unwell bodies nothing moves: a tap renews the segments, the caption and the
// legend in place, and the window it leaves is the window painted anew. Going back to the
// healthy body, whose legend has one entry, lays the screen out.
TEST(HsScreenTest, ABodyChangeRenewsThePanelInPlace)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        HsScreen x;
        x.openSlug("bio-gomeostaz-glukoz", size);
        x.tap(QStringLiteral("hs-body-1"));
        x.frames(200);
        const int builds = x.screen->buildCount();
        for (const HsBody body : {HsBody::lowResponse, HsBody::noInsulin, HsBody::lowResponse}) {
            x.tap(QStringLiteral("hs-body-%1").arg(int(body)));
            ASSERT_EQ(x.c().glucose().body, body);
            EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again for another unwell body";
            EXPECT_EQ(x.textOf(QStringLiteral("hs-body-caption")), hsBodyCaption(body));
            EXPECT_EQ(x.textOf(QStringLiteral("hs-legend-2")), hsGlucoseLegend(body)[1].text);
            // In the small window's fractional scale the edges of the repainted buttons round
            // apart by up to 3 levels at a few pixels.
            EXPECT_LE(x.levelsFromRepaint(), size.width() > 1000 ? 1 : 3);
        }
        x.tap(QStringLiteral("hs-body-0"));
        EXPECT_GT(x.screen->buildCount(), builds);
        EXPECT_FALSE(x.shown(QStringLiteral("hs-legend-2")));
        EXPECT_EQ(x.textOf(QStringLiteral("hs-body-caption")), hsBodyCaption(HsBody::healthy));
    }
}

// The choice buttons keep their words whole: in every language, in the small window and in the
// large-text layout of a zoomed one, no segment label breaks a word across its two lines.
TEST(HsScreenTest, NoChoiceLabelBreaksInsideAWordInAnyLanguage)
{
    static const QRegularExpression segment(QStringLiteral("^hs-(wind|clothes|activity|humid|body|strength|sign)-\\d$"));
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(854, 480), QSizeF(667, 375)}) {
            QStringList broken;
            int seen = 0;
            for (const char* slug : {"bio-gomeostaz", "bio-gomeostaz-glukoz", "bio-gomeostaz-ergeh-holboo"}) {
                HsScreen x;
                x.openSlug(slug, size);
                for (QGraphicsItem* item : x.scene.items()) {
                    auto* button = dynamic_cast<BioButton*>(item);
                    if (!button || !button->isVisible() || !segment.match(button->objectName()).hasMatch())
                        continue;
                    ++seen;
                    for (QGraphicsItem* inner : x.scene.items(button->sceneBoundingRect()))
                        if (auto* text = dynamic_cast<FitText*>(inner);
                            text && button->isAncestorOf(text) && text->breaksWordAt(text->size()))
                            broken << button->objectName() + QStringLiteral(": ") + text->text();
                }
            }
            EXPECT_EQ(seen, 3 * 3 + 2 + 3 + 3 + 2);
            EXPECT_EQ(broken.join(QStringLiteral(" | ")).toStdString(), "") << code << " at " << size.width();
        }
    }
}

// In the small window the hint box opens the mode's whole hint, following the mode; the wide bar
// stays plain. The fast button shows what a tap does: fast-forward, then play while fast (only
// where the bar is wide enough for a mark).
TEST(HsScreenTest, TheBarsHintOpensWholeInTheSmallWindowAndTheFastButtonShowsItsMark)
{
    const auto iconOf = [](HsScreen& x) -> std::optional<KitIcon> {
        auto* fast = x.find<BioButton>(QStringLiteral("hs-fast"));
        EXPECT_TRUE(fast);
        for (QGraphicsItem* item : x.scene.items(fast->sceneBoundingRect()))
            if (auto* icon = dynamic_cast<KitIconView*>(item); icon && fast->isAncestorOf(icon))
                return icon->icon();
        return std::nullopt;
    };
    {
        HsScreen x;
        x.openSlug("bio-gomeostaz", {667, 375});
        ASSERT_TRUE(x.screen->compact());
        for (const char* mode : {"hs-mode-0", "hs-mode-1", "hs-mode-2"}) {
            SCOPED_TRACE(mode);
            x.tap(QString::fromLatin1(mode));
            auto* hint = x.find<SimReadableTap>(QStringLiteral("hs-hint-open"));
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->content().paragraphs, QStringList{x.c().hintText()});
        }
        EXPECT_EQ(iconOf(x), std::nullopt);
    }
    HsScreen x;
    x.openSlug("bio-gomeostaz");
    EXPECT_FALSE(x.shown(QStringLiteral("hs-hint-open")));
    EXPECT_EQ(iconOf(x), KitIcon::fastForward);
    x.tap(QStringLiteral("hs-fast"));
    ASSERT_TRUE(x.c().fast());
    EXPECT_EQ(iconOf(x), KitIcon::play);
}

// One run of each mode on the screen at 30, 60 and 144 Hz: the frames cut the same screen time
// into different steps, and the chips, the task's count, its verdict and the notes a learner
// reads come out the same.
TEST(HsScreenTest, ARunReadsTheSameAtEveryFrameRate)
{
    struct Reading {
        QStringList texts;
        bool coldDaySolved = false;
        double core = 0, glucose = 0, loopCore = 0;
    };
    const auto runAt = [](int hz) {
        Reading r;
        HsScreen x;
        x.time->setFrameRate(hz);
        const auto wait = [&](int ms) {
            for (int t = 0; t < ms; t += 250) {
                x.time.advanceMs(250);
                QCoreApplication::processEvents();
            }
        };
        const auto read = [&](std::initializer_list<const char*> keys) {
            for (const char* key : keys)
                r.texts << QStringLiteral("%1: %2").arg(QLatin1String(key), x.textOf(QString::fromLatin1(key)));
        };
        // The cold day: −20 °C and a strong wind, counted for a while, then run fast to its end.
        x.openSlug("bio-gomeostaz");
        x.c().toggleTasks();
        x.tap(QStringLiteral("hs-wind-2"));
        x.c().setEnv(-20);
        wait(3250);
        read({"hs-core", "hs-task-hint"});
        x.tap(QStringLiteral("hs-fast"));
        wait(3000);
        r.coldDaySolved = x.c().taskDone();
        read({"hs-core", "hs-task-text"});
        r.core = x.c().thermo().coreC;
        // A meal in the glucose mode.
        x.c().toggleTasks();
        x.tap(QStringLiteral("hs-mode-1"));
        x.tap(QStringLiteral("hs-meal"));
        wait(4250);
        read({"hs-glu", "hs-graph-note", "hs-liver", "hs-muscle"});
        r.glucose = x.c().glucose().bloodGlucose;
        // The loop after a cold wind.
        x.tap(QStringLiteral("hs-mode-2"));
        x.tap(QStringLiteral("hs-stim-cold"));
        wait(5250);
        read({"hs-lab-core", "hs-banner"});
        r.loopCore = x.c().loopLab().coreC;
        return r;
    };
    const Reading at60 = runAt(60);
    EXPECT_TRUE(at60.coldDaySolved);
    for (const int hz : {30, 144}) {
        SCOPED_TRACE(hz);
        const Reading other = runAt(hz);
        EXPECT_EQ(other.texts, at60.texts);
        EXPECT_EQ(other.coldDaySolved, at60.coldDaySolved);
        EXPECT_NEAR(other.core, at60.core, 0.005);
        EXPECT_NEAR(other.glucose, at60.glucose, 0.01);
        EXPECT_NEAR(other.loopCore, at60.loopCore, 0.005);
    }
}

// After a cold change the skin pales step by step while the screen runs: each step is blended
// from the figure kept in its clothes, and no kept figure is drawn again.
TEST(HsScreenTest, TheSkinPalesAfterAColdChangeWithoutDrawingTheFigureAgain)
{
    HsScreen x;
    x.openSlug("bio-gomeostaz");
    x.c().setEnv(24);
    const auto paintFor = [&](int ms) {
        for (int t = 0; t < ms; t += 50) {
            x.run(50);
            x.windowPixels();
        }
    };
    paintFor(1000);
    x.c().setEnv(-30);
    paintFor(100);  // the new layout's pictures are kept
    const double vessel = x.c().thermo().vessel();
    const int renders = bio::bkPictureImageRenders();
    const int blends = bio::bkTintBlends();
    paintFor(6000);
    EXPECT_LT(x.c().thermo().vessel(), vessel - 0.3);
    EXPECT_GE(bio::bkTintBlends(), blends + 3);
    EXPECT_EQ(bio::bkPictureImageRenders(), renders);
}

// Every lesson at the small window and zoomed in twice, in the languages whose words run
// longest: the skin vessels' state («Normal») stands whole beside their name, and the figure's
// core temperature chip reads whole.
TEST(HsScreenTest, EveryLessonReadsWholeInTheLongerLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioHomeostasisSimulator>("bio_homeostasis", {"kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
