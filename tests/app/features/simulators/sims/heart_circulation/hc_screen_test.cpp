#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_texts.h"
#include "app/features/simulators/sims/heart_circulation/view/hc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "../shipped_language.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/scroll_view.h"
#include "support/ui/layout_spy.h"

using namespace zirvel;
using namespace zirvel::heartcirc;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct HcScreen : SimScreenOf<BioHeartCirculationSimulator> {
    HcController& c() { return screen->controller(); }
    QStringList faults() const { return simTextFaults(screen); }
};

}  // namespace

TEST(HcScreenTest, EveryModeFitsBothWindowSizesAndRunsWithoutALayout)
{
    struct Case {
        const char* name;
        HcMode mode;
        const char* stageItem;
        const char* controlItem;
        const char* button;
        const char* reading;  // a text renewed with the run, whose page is watched
    };
    const Case cases[] = {
        {"heart", HcMode::heart, "hc-heart", "hc-valve-3", "hc-slow", "hc-p-left"},
        {"loop", HcMode::loop, "hc-loop-picture", "hc-drop-restart", "hc-pause", "hc-loop-picture"},
        {"pulse", HcMode::pulse, "hc-wrist-picture", "hc-count", "hc-beat", "hc-wrist-picture"},
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(int(size.width())));
            HcScreen x;
            x.openSlug("", size);
            x.tap(QStringLiteral("hc-mode-%1").arg(int(k.mode)));
            ASSERT_EQ(x.c().mode(), k.mode);
            for (const char* item : {k.stageItem, k.controlItem, k.button, "hc-reset", "hc-hint", "hc-task"})
                EXPECT_TRUE(x.shown(QString::fromLatin1(item))) << item;
            EXPECT_EQ(x.faults(), QStringList());
            // A beat and more go by renewed in place (the loop lays out again only when the drop
            // enters another vessel, which it does not in its first second): the pressures, the
            // oxygen and the counts take their new readings where they stand, and the page is
            // not laid out for them.
            const int builds = x.screen->buildCount();
            const quint64 frames = x.c().repaintCount();
            test_support::LayoutSpy layouts;
            test_support::watchPageOf(x.find(QString::fromLatin1(k.reading)), layouts);
            x.run(k.mode == HcMode::loop ? 500 : 1600);
            EXPECT_GT(x.c().repaintCount(), frames + 20);
            EXPECT_EQ(x.screen->buildCount(), builds);
            EXPECT_EQ(layouts.requests, 0) << "a new reading laid the page out";
            EXPECT_GT(x.screen->refreshCount(), 0);
            EXPECT_EQ(x.faults(), QStringList());
        }
    }
}

TEST(HcScreenTest, ControlsReachTheModelsAndTheTextsFollow)
{
    HcScreen x;
    x.openSlug("");
    // A leaking aortic valve shows the blood flowing back instead of the minute output.
    EXPECT_TRUE(x.shown(QStringLiteral("hc-co-heart")));
    x.tap(QStringLiteral("hc-valve-3"));
    EXPECT_EQ(x.c().heart().faulty(), HcValve::aortic);
    EXPECT_TRUE(x.shown(QStringLiteral("hc-back")));
    EXPECT_FALSE(x.shown(QStringLiteral("hc-co-heart")));
    // Step view: the right button walks the five steps and the left arrow is off at the first.
    x.tap(QStringLiteral("hc-view-1"));
    ASSERT_EQ(x.c().heart().step(), 0);
    EXPECT_TRUE(x.textOf(QStringLiteral("hc-phase")).startsWith(QStringLiteral("1/5")));
    x.tap(QStringLiteral("hc-step-prev"));
    EXPECT_EQ(x.c().heart().step(), 0);
    for (int i = 0; i < 4; ++i)
        x.tap(QStringLiteral("hc-step-next"));
    EXPECT_EQ(x.c().heart().step(), 4);
    EXPECT_EQ(x.textOf(QStringLiteral("hc-step-next")), s("Эхнээс нь"));
    x.tap(QStringLiteral("hc-step-next"));
    EXPECT_EQ(x.c().heart().step(), 0);
    // The exercise rate, then the loop: its output card reads the same rate.
    x.tap(QStringLiteral("hc-exercise"));
    EXPECT_EQ(x.c().heart().bpm(), 160);
    x.tap(QStringLiteral("hc-mode-1"));
    EXPECT_EQ(x.textOf(QStringLiteral("hc-co")), s("19,2 л"));
    // Route rows answer taps only in answer mode.
    x.tap(QStringLiteral("hc-seg-8"));
    EXPECT_FALSE(x.c().pickedSeg());
    // The pulse: counting turns the body buttons off and the beat button on.
    x.tap(QStringLiteral("hc-mode-2"));
    x.tap(QStringLiteral("hc-count"));
    ASSERT_TRUE(x.c().pulse().counting());
    x.tap(QStringLiteral("hc-beat"));
    x.tap(QStringLiteral("hc-beat"));
    EXPECT_EQ(x.c().pulse().tapped(), 2);
    x.tap(QStringLiteral("hc-run"));
    EXPECT_FALSE(x.c().pulse().running());
    x.run(15200);
    EXPECT_FALSE(x.c().pulse().counting());
    EXPECT_EQ(x.textOf(QStringLiteral("hc-tapped")), QStringLiteral("2"));
}

// While the heart runs, the phase chip names the phase the picture shows.
TEST(HcScreenTest, ThePhaseChipFollowsTheRunningHeart)
{
    HcScreen x;
    x.openSlug("");
    std::set<int> seen;
    for (int i = 0; i < 16; ++i) {
        x.run(50);
        const HcPhase phase = x.c().heart().snap().phase;
        seen.insert(int(phase));
        EXPECT_EQ(x.textOf(QStringLiteral("hc-phase")), hcPhaseName(phase)) << i;
    }
    EXPECT_EQ(seen.size(), 3);
}

TEST(HcScreenTest, TheTaskBarFollowsTheTasks)
{
    HcScreen x;
    x.openSlug("bio-sudasny-tsohilt");
    EXPECT_EQ(x.c().mode(), HcMode::pulse);
    x.tap(QStringLiteral("hc-task"));
    ASSERT_TRUE(x.c().tasksOn());
    EXPECT_EQ(x.c().mode(), HcMode::heart);
    EXPECT_EQ(x.textOf(QStringLiteral("hc-task")), s("Даалгавар 1/5"));
    // The first task is met by a leaking semilunar valve once the ventricle relaxes.
    x.tap(QStringLiteral("hc-valve-3"));
    x.run(1000);
    ASSERT_TRUE(x.c().taskSolved());
    EXPECT_TRUE(x.shown(QStringLiteral("hc-task-next")));
    x.tap(QStringLiteral("hc-task-next"));
    EXPECT_EQ(x.c().taskIndex(), 1);
    EXPECT_EQ(x.textOf(QStringLiteral("hc-task")), s("Даалгавар 2/5"));
}

TEST(HcScreenTest, RegisteredRecordsOpenInTheModeTheirSlugNames)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_heart_circulation");
    ASSERT_FALSE(records.empty());
    std::set<HcMode> modes;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        HcScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), hcModeForSlug(record.slug));
        modes.insert(x.c().mode());
    }
    EXPECT_EQ(modes.size(), 3u) << "the catalogue opens every mode";
}

// Long words (German, Kyrgyz, Kazakh, Russian) in the small window and in the compact layout a
// zoomed window gets: every text whole and inside the screen, in each mode.
TEST(HcScreenTest, EveryLanguageReadsWholeInTheSmallAndTheCompactLayout)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(800, 450), QSizeF(667, 375)}) {
            for (const HcMode mode : {HcMode::heart, HcMode::loop, HcMode::pulse}) {
                SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())) + " mode "
                             + std::to_string(int(mode)));
                HcScreen x;
                x.openSlug("", size);
                x.tap(QStringLiteral("hc-mode-%1").arg(int(mode)));
                // What the compact layout's scrolling columns hold below their fold is not outside.
                QStringList faults = x.faults();
                if (x.screen->compact())
                    faults = faults.filter(QStringLiteral("cut: "));
                EXPECT_EQ(faults.join(QStringLiteral(" | ")).toStdString(), "");
            }
        }
    }
}

// In the compact layout the heart's controls scroll; a valve tapped at the foot of the column lays
// the screen out again without throwing the learner back to the top.
TEST(HcScreenTest, TheCompactControlsKeepTheirScrollAcrossALayout)
{
    HcScreen x;
    x.openSlug("", {667, 375});
    ASSERT_TRUE(x.screen->compact());
    const auto controls = [&] { return x.find<platform::ui::ScrollView>(QStringLiteral("hc-controls")); };
    ASSERT_TRUE(controls());
    ASSERT_GT(controls()->maxOffset(), 0) << "the column is taller than the card";
    controls()->setOffset(controls()->maxOffset());
    const qreal end = controls()->offset();
    x.tap(QStringLiteral("hc-valve-3"));
    ASSERT_EQ(x.c().heart().faulty(), HcValve::aortic);
    ASSERT_TRUE(controls());
    EXPECT_NEAR(controls()->offset(), end, 0.5);
    // Another mode starts at the top of its own controls.
    x.tap(QStringLiteral("hc-mode-1"));
    x.tap(QStringLiteral("hc-mode-0"));
    ASSERT_TRUE(controls());
    EXPECT_EQ(controls()->offset(), 0);
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(HcScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioHeartCirculationSimulator>("bio_heart_circulation");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The lessons in German, Mongolian, Kazakh, Swedish, Uzbek and Spanish at the small window and
// zoomed in twice: the chip over the wrist gives its name in whole words, two lines at most; the
// rest button keeps «Тыныштық» whole, the route's «Stora kroppspulsådern (aorta)» shows all its
// lines, «Sentarse en reposo» all of its own beside «Correr 1 minuto», and no panel title shrinks
// under 9 px.
TEST(HcScreenTest, TheLessonsReadWholeInTheLongerLanguages)
{
    const QStringList faults = entryFaultsOfKind<BioHeartCirculationSimulator>(
        "bio_heart_circulation", {"de", "mn", "kk", "sv", "uz", "es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Zoomed in twice, each mode's hint under the stage shows whole in every language (the pulse's
// «Press the “Beat” button at every pulse. After 15 seconds…» gave only its first two lines),
// and its box hides none of its lines.
TEST(HcScreenTest, TheHintReadsWholeWhenZoomedIn)
{
    const SmallWindow& zoomed = kSmallWindows[1];
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (HcMode mode : {HcMode::heart, HcMode::loop, HcMode::pulse}) {
            SCOPED_TRACE(std::string(code) + " mode " + std::to_string(int(mode)));
            HcScreen x;
            openAtWindow(x, "", zoomed);
            x.tap(QStringLiteral("hc-mode-%1").arg(int(mode)));
            ASSERT_EQ(x.c().mode(), mode);
            x.frames(100);
            auto* hint = x.find<SimFittedText>(QStringLiteral("hc-hint"));
            ASSERT_TRUE(hint);
            const QString shown = hint->shownText().value_or(QString());
            EXPECT_FALSE(hint->isCut()) << shown.toStdString();
            const QStringList hidden = hiddenLines(x).filter(shown.left(20));
            EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
        }
    }
}
