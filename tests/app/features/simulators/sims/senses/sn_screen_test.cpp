#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "support/ui/layout_spy.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/senses/model/sn_texts.h"
#include "app/features/simulators/sims/senses/view/sn_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/text/text_scale.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <set>

using namespace zirvel;
using namespace zirvel::senses;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct SnScreen : SimScreenOf<BioSensesSimulator> {
    SnController& c() { return screen->controller(); }
    const SnLab& lab() { return screen->controller().lab(); }
    // What is cut once the posted layouts have run, as the window shows it.
    std::string cut() const
    {
        QCoreApplication::processEvents();
        return cutTexts(true).join(QStringLiteral(" | ")).toStdString();
    }
    bool shows(const char* key) const
    {
        const QGraphicsWidget* part = find(QString::fromLatin1(key));
        return part && part->isVisible();
    }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
};

const QSizeF kSizes[] = {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)};

}  // namespace

// The slug picks the mode (the first rule that holds wins) and a lesson on eye defects starts
// with the long eyeball, whatever the mode; each mode shows its stage and its controls.
TEST(SnScreenTest, TheSlugChoosesTheModeAndTheStartingEyeball)
{
    struct Case {
        const char* slug;
        SnMode mode;
        SnEyeball eyeball;
        const char* stage;
        const char* control;
    };
    for (const Case& k : {Case{"bio-nud", SnMode::eye, SnEyeball::normal, "sn-eye-stage", "sn-distance"},
                          Case{"bio-chih-huuhen", SnMode::pupil, SnEyeball::normal, "sn-pupil-stage", "sn-torch"},
                          Case{"bio-medrekh-ars", SnMode::skin, SnEyeball::normal, "sn-skin-stage", "sn-touch"},
                          Case{"bio-hoyor-tseg-test", SnMode::skin, SnEyeball::normal, "sn-skin-stage", "sn-mm"},
                          Case{"bio-chih", SnMode::ear, SnEyeball::normal, "sn-ear-stage", "sn-ear-play"},
                          Case{"bio-nud-gajig", SnMode::eye, SnEyeball::long_, "sn-eye-stage", "sn-eyeball-long"},
                          Case{"bio-chih-gajig", SnMode::ear, SnEyeball::long_, "sn-ear-stage", "sn-hz"}}) {
        SCOPED_TRACE(k.slug);
        SnScreen x;
        x.openSlug(k.slug);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), k.mode);
        EXPECT_EQ(x.lab().eye.eyeball, k.eyeball);
        EXPECT_FALSE(x.c().tasks().tasksOn()) << "a slug never opens the tasks";
        EXPECT_TRUE(x.shows(k.stage));
        EXPECT_TRUE(x.shows(k.control));
        EXPECT_TRUE(x.shows("sn-hint"));
    }
}

// Every shipped record opens through the dispatcher in the mode and with the eyeball its slug
// chooses, and the five records reach all four modes.
TEST(SnScreenTest, EachRecordOpensItsMode)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_senses");
    ASSERT_EQ(records.size(), 5u);
    std::set<SnMode> modes;
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        SnScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), snModeForSlug(record.slug));
        EXPECT_EQ(x.lab().eye.eyeball, snDefectStartForSlug(record.slug) ? SnEyeball::long_ : SnEyeball::normal);
        modes.insert(x.c().mode());
    }
    EXPECT_EQ(modes.size(), std::size_t(kSnModes));
}

// The body is compact below 592 (the frame's margins aside): the controls card takes the larger
// share on both sides of the line.
TEST(SnScreenTest, ABodyBelow592IsCompact)
{
    for (const auto& [width, compact] : {std::pair{743.0, true}, std::pair{744.0, false}}) {
        SCOPED_TRACE(width);
        SnScreen x;
        x.openSlug("bio-nud", QSizeF(width, 600));
        EXPECT_EQ(x.screen->compact(), compact);
        EXPECT_EQ(x.c().compact(), compact);
        const double stage = x.find(QStringLiteral("sn-stage-column"))->size().width();
        const double card = x.find(QStringLiteral("sn-controls"))->size().width();
        EXPECT_NEAR(card / (card + stage), compact ? 0.42 : 0.37, 0.02);
    }
}

// Bringing the tree near and working the muscle renew the chips, the chain and the retina's
// picture at once; the focus chip turns green while the image is sharp.
TEST(SnScreenTest, TheEyeControlsRenewTheStageAndTheChain)
{
    SnScreen x;
    x.openSlug("bio-nud");
    EXPECT_EQ(x.text("sn-eye-dist"), s("Мод · 5 м ←"));
    EXPECT_EQ(x.text("sn-eye-focus"), snFocusLabel(SnFocus::on));
    x.c().setDistanceIndex(4);
    EXPECT_EQ(x.text("sn-eye-dist"), s("Мод · 25 см ←"));
    EXPECT_EQ(x.text("sn-eye-focus"), snFocusLabel(SnFocus::behind));
    EXPECT_EQ(x.text("sn-chain-lens"), s("нимгэн, хавтгай"));
    x.c().setAcc(4);
    EXPECT_TRUE(x.lab().eye.sharp());
    EXPECT_EQ(x.text("sn-eye-focus"), snFocusLabel(SnFocus::on));
    EXPECT_EQ(x.text("sn-chain-lens"), s("зузаан, бөмбөгөр"));
    x.tap(QStringLiteral("sn-eyeball-long"));
    EXPECT_EQ(x.lab().eye.eyeball, SnEyeball::long_);
    x.tap(QStringLiteral("sn-glasses-diverging"));
    EXPECT_EQ(x.lab().eye.glasses, SnGlasses::diverging);
    QCoreApplication::processEvents();
    EXPECT_LE(x.levelsFromRepaint(), 2);
}

// The pupils narrowing after the torch renew the chips, the chart and the arc's lit row frame by
// frame in place (the one layout is the summary's new sentence once the ring muscle contracts),
// as the window would paint them anew.
TEST(SnScreenTest, ThePupilsMoveInPlace)
{
    SnScreen x;
    x.openSlug("bio-huuhen");
    x.c().setRoom(0.2);
    x.frames(3000);
    const QString before = x.text("sn-pupil-left");
    x.tap(QStringLiteral("sn-torch"));
    EXPECT_EQ(x.text("sn-torch"), s("Гэрэл унтраах"));
    const int builds = x.screen->buildCount();
    int worst = 0;
    bool arcLit = false;
    for (int i = 0; i < 12; ++i) {
        x.frames(100);
        QCoreApplication::processEvents();
        worst = std::max(worst, x.levelsFromRepaint());
        arcLit = arcLit || x.lab().pupil.arcStep().has_value();
    }
    EXPECT_TRUE(arcLit);
    EXPECT_NE(x.text("sn-pupil-left"), before);
    EXPECT_EQ(x.text("sn-pupil-left"), bioSayArgs("1-р нүд · {0}", {snMm(x.lab().pupil.left)}));
    EXPECT_LE(x.screen->buildCount() - builds, 1) << "only the summary's new sentence, when the muscles swap, lays out";
    EXPECT_LE(worst, 2);
}

// A sound sent in ear mode travels on while the eye is shown; back in ear mode all seven steps
// are ticked and the pop played once. The step button at a finished run starts again at step 1.
TEST(SnScreenTest, TheSoundTravelsWhileAnotherModeIsShown)
{
    SnScreen x;
    x.openSlug("bio-chih");
    EXPECT_FALSE(x.shows("sn-ear-part"));
    x.tap(QStringLiteral("sn-ear-play"));
    EXPECT_EQ(x.text("sn-ear-play"), s("Түр зогсоох"));
    x.frames(1500);
    EXPECT_TRUE(x.shows("sn-ear-part"));
    EXPECT_EQ(x.text("sn-ear-part"), QStringLiteral("2 · ") + snEarStep(2));
    EXPECT_TRUE(x.text("sn-step-0").startsWith(QStringLiteral("✓")));
    EXPECT_TRUE(x.text("sn-step-1").startsWith(QStringLiteral("›")));
    x.c().setMode(SnMode::eye);
    x.frames(9000);
    EXPECT_EQ(x.count(LabSound::pop), 1);
    x.c().setMode(SnMode::ear);
    for (int n = 0; n < kSnEarStepCount; ++n)
        EXPECT_TRUE(x.text(qPrintable(QStringLiteral("sn-step-%1").arg(n))).startsWith(QStringLiteral("✓"))) << n;
    EXPECT_EQ(x.text("sn-ear-play"), s("Дуу илгээх"));
    x.tap(QStringLiteral("sn-ear-next"));
    EXPECT_EQ(x.lab().ear.step, 1);
    EXPECT_FALSE(x.lab().ear.playing);
    EXPECT_EQ(x.count(LabSound::pop), 1);
}

// Each step's summary stands whole in the strip, however many lines the one before took (in
// German the third step's sentence needs two lines where the first needed one).
TEST(SnScreenTest, EachStepsSummaryStandsWholeInTheStrip)
{
    ShippedLanguage language("de");
    SnScreen x;
    x.openSlug("bio-chih");
    x.tap(QStringLiteral("sn-ear-play"));
    for (int step = 1; step <= kSnEarStepCount; ++step) {
        while (x.lab().ear.step < step)
            x.frames(50);
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        const auto* hint = x.find<SimFittedText>(QStringLiteral("sn-hint"));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->fullText(), x.c().modeHint());
        EXPECT_FALSE(hint->isCut()) << hint->shownText().value_or(QString()).toStdString();
    }
}

// The outer and middle ear's names stand side by side without overlapping, also in large type
// and a long language (they overlapped in Kyrgyz at a text scale of 2).
TEST(SnScreenTest, TheEarsRegionNamesNeverOverlap)
{
    for (const double scale : {1.0, 2.0}) {
        for (const char* code : {"mn", "ky", "de"}) {
            SCOPED_TRACE(std::string(code) + " at text scale " + std::to_string(scale));
            platform::ui::TextScale::setApp(scale);
            ShippedLanguage language(code);
            SnScreen x;
            x.openSlug("bio-chih", QSizeF(1334, 750));
            QCoreApplication::processEvents();
            const QRectF outer = x.find(QStringLiteral("sn-ear-region-0"))->sceneBoundingRect();
            const QRectF middle = x.find(QStringLiteral("sn-ear-region-1"))->sceneBoundingRect();
            EXPECT_FALSE(outer.intersects(middle));
        }
    }
    platform::ui::TextScale::setApp(1.0);
}

// The listeners' answers and the cochlea chip follow the frequency.
TEST(SnScreenTest, TheFrequencyTellsWhoHears)
{
    SnScreen x;
    x.openSlug("bio-chih");
    x.c().setHzIndex(0);
    EXPECT_EQ(x.text("sn-hears-human"), s("сонсохгүй"));
    EXPECT_EQ(x.text("sn-hears-dog"), QStringLiteral("—"));
    EXPECT_EQ(x.text("sn-hears-bat"), QStringLiteral("—"));
    EXPECT_TRUE(x.text("sn-ear-place").endsWith(s("Хүний чих сонсохгүй")));
    x.c().setHzIndex(15);  // 45 000 Hz
    EXPECT_EQ(x.text("sn-hears-human"), s("сонсохгүй"));
    EXPECT_EQ(x.text("sn-hears-dog"), s("сонсоно"));
    EXPECT_EQ(x.text("sn-hears-bat"), s("сонсоно"));
}

// A touch shows its answer until the part or the spacing changes; the part keeps its tries, and
// a part with nine tries lists its last six.
TEST(SnScreenTest, TheSkinTestShowsItsAnswerAndTheLastSixTries)
{
    SnScreen x;
    x.openSlug("bio-medrekh-ars");
    EXPECT_FALSE(x.shows("sn-skin-result"));
    x.tap(QStringLiteral("sn-touch"));
    EXPECT_EQ(x.count(LabSound::pop), 1);
    EXPECT_EQ(x.text("sn-skin-result"), s("«Хоёр» гэж мэдэрлээ"));
    x.c().setMm(1);
    EXPECT_FALSE(x.shows("sn-skin-result")) << "a new spacing clears the answer";
    x.tap(QStringLiteral("sn-touch"));
    EXPECT_EQ(x.text("sn-skin-result"), s("«Нэг» гэж мэдэрлээ"));
    x.tap(QStringLiteral("sn-part-back"));
    EXPECT_FALSE(x.shows("sn-skin-result"));
    EXPECT_EQ(x.lab().log.of(SnSkin::fingertip).size(), 2u);
    for (int mm = 12; mm <= 20; ++mm) {
        x.c().setMm(mm);
        x.c().touch();
    }
    EXPECT_TRUE(x.shows("sn-try-5"));
    EXPECT_FALSE(x.shows("sn-try-6"));
    EXPECT_EQ(x.text("sn-try-0"), bioSayArgs("{0} мм — {1}", {QStringLiteral("15"), bioSay("нэг")}));
    // The back felt as one at 20 mm: its goal is reached, the closed strip says so.
    EXPECT_TRUE(x.c().goalReached());
    EXPECT_EQ(x.text("sn-hint"), x.c().modeHint());
    EXPECT_EQ(x.text("sn-found-back"), x.lab().log.foundText(SnSkin::back));
}

// The first task opens in eye mode with its set-up and hint; bringing the tree to 25 cm and the
// muscle to 4 D meets it with one chime and the next button.
TEST(SnScreenTest, TheFirstTaskIsMetByFocusingNear)
{
    SnScreen x;
    x.openSlug("bio-chih");
    x.tap(QStringLiteral("sn-task"));
    ASSERT_TRUE(x.c().tasks().tasksOn());
    EXPECT_EQ(x.c().mode(), SnMode::eye);
    EXPECT_TRUE(x.shows("sn-eye-stage"));
    EXPECT_EQ(x.c().tasks().check()->hint, s("Модыг 25 см хүртэл ойртуул."));
    EXPECT_FALSE(x.shows("sn-task-next"));
    x.c().setDistanceIndex(4);
    x.c().setAcc(4);
    EXPECT_TRUE(x.c().tasks().taskDone());
    EXPECT_EQ(x.count(LabSound::ding), 1);
    EXPECT_TRUE(x.shows("sn-task-next"));
    x.tap(QStringLiteral("sn-task-next"));
    EXPECT_EQ(x.c().tasks().taskIndex(), 1);
}

// Every mode reads whole, with no word broken, in every shipped language at the wide, the small
// and the phone-sized window: in use and with the tasks open.
TEST(SnScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : kSizes) {
            const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
            SnScreen x;
            x.openSlug("bio-nud", size);
            SCOPED_TRACE(at);
            x.c().setDistanceIndex(2);
            EXPECT_EQ(x.cut(), "") << "eye";
            x.c().setMode(SnMode::pupil);
            x.c().setRoom(0.3);
            x.c().toggleTorch();
            x.frames(400);
            EXPECT_EQ(x.cut(), "") << "pupil";
            x.c().setMode(SnMode::skin);
            for (int mm : {6, 5, 4})
                x.c().setMm(mm), x.c().touch();
            EXPECT_EQ(x.cut(), "") << "skin";
            x.c().setMode(SnMode::ear);
            x.c().playOrPause();
            x.frames(3000);
            EXPECT_EQ(x.cut(), "") << "ear";
            x.c().tasks().toggleTasks();
            x.frames(50);
            EXPECT_EQ(x.cut(), "") << "task";
        }
    }
}

// Each mode's summary stands whole in the strip in every shipped language at the sizes the app
// gives a lab (800×450 in a window of 1280×720 or 854×480, 720×450 in one of 1280×800) and
// wider; in German the pupil's sentence with the torch on took four lines where the strip had
// room for three, and ended in "…". In the phone-sized 667×375 a cut summary still opens whole
// on its reading page.
TEST(SnScreenTest, EverySummaryStandsWholeInTheStripInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(800, 450), QSizeF(720, 450), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            SnScreen x;
            x.openSlug("bio-nud", size);
            const auto check = [&](const char* step) {
                QCoreApplication::processEvents();
                const auto* hint = x.find<SimFittedText>(QStringLiteral("sn-hint"));
                ASSERT_TRUE(hint) << step;
                EXPECT_EQ(hint->fullText(), x.c().modeHint()) << step;
                if (size.height() >= 450)
                    EXPECT_FALSE(hint->isCut()) << step << ": " << hint->fullText().toStdString();
                else if (hint->isCut())
                    EXPECT_TRUE(x.shows("sn-hint-open")) << step;
            };
            x.c().setDistanceIndex(2);
            check("eye");
            x.c().setMode(SnMode::pupil);
            x.frames(100);
            check("pupil");
            x.c().setRoom(0.3);
            x.c().toggleTorch();
            x.frames(400);
            check("pupil with the torch");
            x.c().setMode(SnMode::skin);
            for (int mm : {6, 5, 4})
                x.c().setMm(mm), x.c().touch();
            check("skin");
            x.c().setMode(SnMode::ear);
            x.c().playOrPause();
            x.frames(3000);
            check("ear");
        }
    }
}

// Contracting the muscle from relaxed to full at 25 cm takes the picture from behind the retina
// through sharp to in front of it: the chips, the chain, the goal mark and the summary follow in
// place, with no new layout of the screen and as the window would paint them anew (the focus chip
// green and the summary ticked only while sharp), with no text cut, wide and compact, in a short
// and a long language.
TEST(SnScreenTest, TheMuscleSweepRenewsTheEyeScreenInPlace)
{
    for (const char* code : {"mn", "de"}) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            SnScreen x;
            x.openSlug("bio-nud", size);
            x.c().setDistanceIndex(4);
            QCoreApplication::processEvents();
            test_support::LayoutSpy layouts;
            test_support::watchPageOf(x.find(QStringLiteral("sn-eye-focus")), layouts);
            // Page layouts after steps that left the hint as it was (a new sentence may need
            // another line of the strip).
            int layoutsInPlace = 0;
            int inPlaceBuilds = 0;
            std::optional<std::pair<SnFocus, bool>> last;
            bool sawSharp = false;
            for (double acc = 0; acc <= 10; acc += 0.25) {
                const int builds = x.screen->buildCount();
                const int requests = layouts.requests;
                const QString hintBefore = x.c().modeHint();
                x.c().setAcc(acc);
                QCoreApplication::processEvents();
                inPlaceBuilds += x.screen->buildCount() - builds;
                if (x.c().modeHint() == hintBefore)
                    layoutsInPlace += layouts.requests - requests;
                const SnEye& eye = x.lab().eye;
                sawSharp = sawSharp || eye.sharp();
                if (last == std::pair(eye.focus(), eye.sharp()))
                    continue;
                last = std::pair(eye.focus(), eye.sharp());
                SCOPED_TRACE(acc);
                QCoreApplication::processEvents();
                EXPECT_EQ(x.text("sn-eye-focus"), snFocusLabel(eye.focus()));
                EXPECT_EQ(x.text("sn-chain-lens"), snChainValue(SnChain::lens, eye.contraction()));
                const auto* hint = x.find<SimFittedText>(QStringLiteral("sn-hint"));
                ASSERT_TRUE(hint);
                EXPECT_EQ(hint->fullText(), x.c().modeHint());
                EXPECT_EQ(x.cut(), "");
                EXPECT_LE(x.levelsFromRepaint(), 2);
                // The chip turns green and the summary's mark a tick only while the picture is sharp.
                const auto* chip = x.find<BioChip>(QStringLiteral("sn-eye-focus"));
                const auto* goal = x.find<KitIconView>(QStringLiteral("sn-goal"));
                ASSERT_TRUE(chip && goal);
                EXPECT_EQ(chip->background() != AppColors::white, eye.sharp());
                EXPECT_EQ(goal->icon() == KitIcon::checkCircle, eye.sharp());
            }
            EXPECT_TRUE(sawSharp);
            EXPECT_EQ(inPlaceBuilds, 0);
            // At the wide window the chain's new values are renewed in their rows: no page layout.
            if (size.width() >= 1280)
                EXPECT_EQ(layoutsInPlace, 0) << "a renewed chain value laid the page out";
        }
    }
}

// In every language, at the small window and zoomed in twice, the pupil lesson's reflex arc shows
// every line of its five stations.
TEST(SnScreenTest, TheReflexArcShowsAllItsLinesOnTheSmallWindows)
{
    expectEveryLineShown<SnScreen>({"bio-huuhen-haraa"});
}

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(SnScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioSensesSimulator>("bio_senses");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every lesson in Spanish at the small window and zoomed in twice: the send-a-sound button shows all its lines zoomed in.
TEST(SnScreenTest, TheLessonsReadWholeInSpanish)
{
    const QStringList faults = entryFaultsOfKind<BioSensesSimulator>("bio_senses", {"es"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
