#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_texts.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_scheme_painter.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QCoreApplication>
#include <QLineF>
#include <QRegularExpression>
#include <algorithm>

using namespace zirvel;
using namespace zirvel::nerve_reflex;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The frame's side insets: a screen this much wider than its body.
constexpr double kInsets = 152;

struct NrScreen : SimScreenOf<BioNerveReflexSimulator> {
    NrController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts().join(QStringLiteral(" | ")).toStdString(); }
    // Cut texts and words broken across lines.
    std::string unread() const { return (cutTexts() + brokenWords()).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    // Frames until the current run has ended.
    void runToEnd()
    {
        for (int i = 0; i < 200 && c().arcRunning(); ++i)
            frames(50);
    }
};

}  // namespace

// Each catalogue record opens its own mode and task, at the wide and the small window: the arc
// with its two pictures and action button, the synapse picture with its card, or the two lanes
// with theirs.
TEST(NrScreenTest, EachRecordOpensItsModeAtBothSizes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_nerve_reflex");
    ASSERT_EQ(records.size(), 4u);
    for (const Simulator& record : records) {
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            SCOPED_TRACE(record.slug.toStdString() + " at " + std::to_string(int(size.width())));
            NrScreen x;
            x.openRecord(record, size);
            ASSERT_TRUE(x.screen);
            // The header names the entry opened, not the lab behind the four entries.
            EXPECT_EQ(QString(x.screen->title()).replace(u'\n', u' '), record.title);
            const NrStart start = nrStartForSlug(record.slug);
            EXPECT_EQ(x.c().mode(), start.mode);
            EXPECT_EQ(x.c().tasks().tasksOn(), start.task.has_value());
            if (start.task)
                EXPECT_EQ(x.c().tasks().current(), int(*start.task));
            const bool arc = start.mode == NrMode::arc;
            EXPECT_EQ(x.shows("nr-body"), arc);
            EXPECT_EQ(x.shows("nr-scheme"), arc);
            EXPECT_EQ(x.shows("nr-action"), arc);
            EXPECT_EQ(x.shows("nr-syn-paint") && x.shows("nr-syn-reset"), start.mode == NrMode::synapse);
            EXPECT_EQ(x.shows("nr-lane-1") && x.shows("nr-graph") && x.shows("nr-race"),
                      start.mode == NrMode::speed);
            EXPECT_FALSE(x.shows("nr-mode-soon"));
            EXPECT_EQ(x.cut(), "");
        }
    }
}

// The pills: each mode's stage and card, and the arc comes back with its cut kept.
TEST(NrScreenTest, ThePillsOpenEachModeAndTheArcComesBack)
{
    NrScreen x;
    x.openSlug("bio-impuls-refleks");
    x.tap(QStringLiteral("nr-cut-motor"));
    ASSERT_EQ(x.c().cut(), NrPart::motor);
    const std::pair<int, const char*> modes[] = {{1, "nr-syn-stage"}, {2, "nr-speed-stage"}};
    for (const auto& [mode, stage] : modes) {
        x.tap(QStringLiteral("nr-mode-%1").arg(mode));
        EXPECT_EQ(int(x.c().mode()), mode);
        EXPECT_TRUE(x.shows(stage));
        EXPECT_FALSE(x.shows("nr-body"));
    }
    x.tap(QStringLiteral("nr-mode-0"));
    EXPECT_EQ(x.c().mode(), NrMode::arc);
    EXPECT_EQ(x.c().cut(), NrPart::motor);
}

// A race of two equal axons: the slow-down chip while it runs, beside lane 0 or, compact, after
// the scale line; then both arrival chips with the same time and the tie in the strip. The lanes
// and curve are renewed in place between the arrivals.
TEST(NrScreenTest, ARaceShowsItsSlowDownWhileRunningAndBothArrivalsAtTheEnd)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(720, 450)}) {
        SCOPED_TRACE(int(size.width()));
        NrScreen x;
        x.openSlug("bio-impuls-refleks", size);
        x.tap(QStringLiteral("nr-mode-2"));
        x.tap(QStringLiteral("nr-l1-myelin"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-lane-1-name")), s("2 · ") + nrAxonName({true, true}) + s(" · 100 м/с"));
        EXPECT_FALSE(x.shows("nr-note-3"));
        x.tap(QStringLiteral("nr-race"));
        ASSERT_TRUE(x.c().race().running);
        EXPECT_EQ(x.textOf(QStringLiteral("nr-slow")), s("400 дахин удаашруулав"));
        const QGraphicsWidget* slow = x.find(QStringLiteral("nr-slow"));
        const QGraphicsWidget* lane = x.find(QStringLiteral("nr-lane-1"));
        ASSERT_TRUE(slow && lane);
        EXPECT_EQ(slow->sceneBoundingRect().top() > lane->sceneBoundingRect().bottom(), x.screen->compact())
            << "compact, the chip follows the scale line under the lanes";
        EXPECT_FALSE(x.shows("nr-lane-0-time"));
        x.frames(1000);
        const int builds = x.screen->buildCount();
        int worst = 0;
        for (int i = 0; i < 10; ++i) {
            x.frames(250);
            QCoreApplication::processEvents();
            worst = std::max(worst, x.levelsFromRepaint());
        }
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again between the arrivals";
        EXPECT_LE(worst, 2);
        for (int i = 0; i < 100 && x.c().race().running; ++i)
            x.frames(100);
        EXPECT_FALSE(x.shows("nr-slow"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-lane-0-time")), nrSec(0.01));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-lane-1-time")), nrSec(0.01));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-hint")), nrRaceText(x.c().race()));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-race")), s("Дахин илгээх"));
        EXPECT_EQ(x.cut(), "");
    }
}

// The synapse: a step out of turn answers in the strip, a step in turn counts and turns green,
// "Шинэ импульс" does nothing on an untouched synapse, and the labels stand at their points of
// the fitted picture.
TEST(NrScreenTest, TheSynapseCountsItsStepsAndLabelsItsParts)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(720, 450)}) {
        SCOPED_TRACE(int(size.width()));
        NrScreen x;
        x.openSlug("bio-impuls-refleks", size);
        x.tap(QStringLiteral("nr-mode-1"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-syn-count")), s("Алхам 0/7"));
        x.tap(QStringLiteral("nr-syn-reset"));
        EXPECT_EQ(x.c().synText(), std::nullopt) << "disabled";
        x.tap(QStringLiteral("nr-syn-calcium"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-hint")), s("Импульс ирээгүй байна — Ca²⁺-ийн сувгууд хаалттай."));
        EXPECT_FALSE(x.shows("nr-notice"));
        x.tap(QStringLiteral("nr-syn-arrive"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-syn-count")), s("Алхам 1/7"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-syn-arrive")), s("✓ ") + nrSynStepName(NrSynStep::arrive));
        EXPECT_FALSE(x.shows("nr-syn-sub"));
        x.tap(QStringLiteral("nr-sub-curare"));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-syn-sub")), nrSubstanceName(NrSubstance::curare));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-syn-count")), s("Алхам 0/7"));

        const QGraphicsWidget* picture = x.find(QStringLiteral("nr-syn-paint"));
        const QGraphicsWidget* label = x.find(QStringLiteral("nr-syn-label-3"));
        ASSERT_TRUE(picture && label && label->parentWidget());
        const QGraphicsWidget* cell = label->parentWidget();
        const QRectF p = picture->sceneBoundingRect();
        const double k = std::min(p.width() / 300, p.height() / 200);
        const double right = p.left() + (p.width() - 300 * k) / 2 + 296 * k;
        EXPECT_NEAR(cell->sceneBoundingRect().right(), right, 1.5) << "«Дараагийн эс» ends at (296, 180)";
        EXPECT_EQ(x.cut(), "");
    }
}

// A knee run renews both pictures and the result chips in place on every frame; the window it
// leaves looks as the window painted anew, and the chips come in their order with their numbers.
TEST(NrScreenTest, AKneeRunIsRenewedInPlaceAndLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(720, 450)}) {
        SCOPED_TRACE(int(size.width()));
        NrScreen x;
        x.openSlug("bio-impuls-refleks", size);
        x.tap(QStringLiteral("nr-stim-knee"));
        x.tap(QStringLiteral("nr-action"));
        ASSERT_TRUE(x.c().arcRunning());
        EXPECT_EQ(x.textOf(QStringLiteral("nr-action")), s("Импульс явж байна"));
        const int builds = x.screen->buildCount();
        int worst = 0;
        bool sawMoveAlone = false;
        while (x.c().arcRunning() && x.c().arcRun()->time < 5.2) {
            x.frames(250);
            QCoreApplication::processEvents();
            worst = std::max(worst, x.levelsFromRepaint());
            if (x.shows("nr-res-move") && !x.shows("nr-res-feel"))
                sawMoveAlone = true;
        }
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the run";
        EXPECT_LE(worst, 2);
        EXPECT_TRUE(sawMoveAlone) << "the movement chip comes before the feeling chip";
        EXPECT_EQ(x.textOf(QStringLiteral("nr-res-move")),
                  s("1 · ") + nrMovementText(NrStimulus::knee, true));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-res-feel")),
                  s("2 · ") + nrFeelingText(NrStimulus::knee, true));
        x.runToEnd();
        EXPECT_FALSE(x.c().arcRunning());
        EXPECT_EQ(x.textOf(QStringLiteral("nr-hint")),
                  nrResultText(NrStimulus::knee, std::nullopt));
        EXPECT_EQ(x.textOf(QStringLiteral("nr-action")), s("Дахин цочроох"));
        EXPECT_EQ(x.cut(), "");
    }
}

// The body is compact below 592: the screen and its controller agree on both sides of it.
TEST(NrScreenTest, ABodyOf591IsCompactAnd592IsWide)
{
    for (const auto& [body, compact] : {std::pair{591.0, true}, std::pair{592.0, false}}) {
        SCOPED_TRACE(body);
        NrScreen x;
        x.openSlug("bio-impuls-refleks", QSizeF(body + kInsets, 720));
        EXPECT_EQ(x.screen->compact(), compact);
        EXPECT_EQ(x.c().compact(), compact);
    }
}

// Once a run exists the notice stands at the stage's bottom right, at most 160 wide in the
// compact layout, so that it leaves the body picture's chips free (in the wide layout it stood
// centred over them).
TEST(NrScreenTest, TheNoticeOfARunLeavesTheResultChipsFree)
{
    for (const QSizeF size : {QSizeF(720, 450), QSizeF(1280, 720)}) {
        SCOPED_TRACE(int(size.width()));
        NrScreen x;
        x.openSlug("bio-impuls-refleks", size);
        x.tap(QStringLiteral("nr-cut-motor"));
        x.tap(QStringLiteral("nr-loss-feeling"));
        x.tap(QStringLiteral("nr-action"));
        x.runToEnd();
        const QGraphicsWidget* notice = x.find(QStringLiteral("nr-notice"));
        const QGraphicsWidget* stage = x.find(QStringLiteral("nr-stage"));
        ASSERT_TRUE(notice && stage);
        EXPECT_TRUE(x.textOf(QStringLiteral("nr-notice")).startsWith(s("Таамаг зөрлөө")));
        const QRectF n = stage->mapFromItem(notice, notice->rect()).boundingRect();
        if (x.screen->compact())
            EXPECT_LE(n.width(), 160.01);
        EXPECT_NEAR(stage->size().width() - n.right(), 10, 0.5);
        EXPECT_NEAR(stage->size().height() - n.bottom(), 10, 0.5);
        for (const char* key : {"nr-res-move", "nr-res-feel"}) {
            const QGraphicsWidget* chip = x.find(QString::fromLatin1(key));
            ASSERT_TRUE(chip) << key;
            EXPECT_FALSE(stage->mapFromItem(chip, chip->rect()).boundingRect().intersects(n))
                << key;
        }
    }
}

// A verdict's notice never lies over one of the diagram's numbered badges (it covered badge 5 of
// the hand's arc at the wide window), nor shrinks its text to keep clear: after a prediction of what comes first and after a cut with
// a guess of the loss, for each arc, at three sizes and in languages with long and short texts.
TEST(NrScreenTest, TheNoticeOfARunLeavesTheDiagramsBadgesFree)
{
    struct Case {
        const char* stim;
        const char* cut;    // none: a prediction of what comes first
        const char* guess;
    };
    const Case cases[] = {{"hot", nullptr, "nr-first-movement"}, {"knee", nullptr, "nr-first-feeling"},
                          {"hot", "nr-cut-motor", "nr-loss-movement"}, {"knee", "nr-cut-sensory", "nr-loss-both"},
                          {"light", "nr-cut-motor", "nr-loss-feeling"}};
    for (const char* code : {"mn", "en", "ru", "de"}) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(720, 450)}) {
            for (const Case& k : cases) {
                SCOPED_TRACE(std::string(code) + " " + k.stim + " " + k.guess + " at " + std::to_string(int(size.width())));
                NrScreen x;
                x.openSlug("bio-impuls-refleks", size);
                x.tap(QStringLiteral("nr-stim-") + QLatin1String(k.stim));
                if (k.cut)
                    x.tap(QString::fromLatin1(k.cut));
                x.tap(QString::fromLatin1(k.guess));
                x.tap(QStringLiteral("nr-action"));
                x.runToEnd();
                const QGraphicsWidget* notice = x.find(QStringLiteral("nr-notice"));
                const QGraphicsWidget* stage = x.find(QStringLiteral("nr-stage"));
                const auto* scheme = x.screen->schemeView();
                ASSERT_TRUE(notice && stage && scheme);
                const QRectF n = stage->mapFromItem(notice, notice->rect()).boundingRect();
                EXPECT_TRUE(stage->rect().contains(n));
                // Beside a badge it wraps onto more lines rather than shrinking its text.
                const FitText* text = nullptr;
                for (QGraphicsItem* item : notice->childItems())
                    if (!text)
                        text = dynamic_cast<const FitText*>(item);
                ASSERT_TRUE(text);
                EXPECT_GE(text->fittedSize(), 12.49) << text->shownText().toStdString();
                const std::vector<NrDisc> discs =
                    NrSchemePainter::badgeDiscs(x.c().stim(), scheme->size(), x.screen->compact() ? 12 : 9.5);
                ASSERT_FALSE(discs.empty());
                // The compact diagram leaves no room beside badge 5: there the notice stays in its
                // corner unless it can stand above the badges.
                const bool corner = std::abs(stage->size().width() - n.right() - 10) < 0.5
                                    && std::abs(stage->size().height() - n.bottom() - 10) < 0.5;
                if (x.screen->compact() && corner)
                    continue;
                for (size_t i = 0; i < discs.size(); ++i) {
                    const QPointF c = stage->mapFromItem(scheme, discs[i].centre);
                    // The disc meets the rectangle where its nearest point is within the radius.
                    const QPointF near(std::clamp(c.x(), n.left(), n.right()), std::clamp(c.y(), n.top(), n.bottom()));
                    EXPECT_GT(QLineF(c, near).length(), discs[i].r) << "badge " << i + 1;
                }
            }
        }
    }
}

// The assemble task: the bank builds the chain row by row, a repeated part leaves it as it was,
// and a right chain starts the knee run.
TEST(NrScreenTest, TheKneeArcIsAssembledFromTheBank)
{
    NrScreen x;
    x.openSlug("bio-impuls-refleks-num", QSizeF(1280, 720));
    x.c().tasks().nextTask();
    x.c().tasks().nextTask();
    x.frames(50);
    ASSERT_TRUE(x.c().assembling());
    EXPECT_TRUE(x.shows("nr-bank-receptor"));
    EXPECT_FALSE(x.shows("nr-stim-knee"));
    for (const char* part : {"receptor", "sensory", "sensory"})
        x.tap(QStringLiteral("nr-bank-") + QLatin1String(part));
    EXPECT_EQ(x.c().chain().size(), 2u);
    EXPECT_EQ(x.textOf(QStringLiteral("nr-chain-1")),
              nrPartName(NrStimulus::knee, NrPart::sensory));
    EXPECT_TRUE(x.shows("nr-notice"));
    for (const char* part : {"motor", "effector"})
        x.tap(QStringLiteral("nr-bank-") + QLatin1String(part));
    x.tap(QStringLiteral("nr-check"));
    EXPECT_EQ(x.c().stim(), NrStimulus::knee);
    EXPECT_TRUE(x.c().arcRunning());
    EXPECT_FALSE(x.c().assembling());
    EXPECT_TRUE(x.shows("nr-body"));
}

// The arc reads whole in every shipped language at the wide and the small window: idle, with a
// cut and its prediction during a run, after the run, and while the knee arc is assembled.
TEST(NrScreenTest, TheArcModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(720, 450)}) {
            for (const char* stim : {"hot", "light"}) {
                SCOPED_TRACE(std::string(code) + " " + stim + " at "
                             + std::to_string(int(size.width())));
                NrScreen x;
                x.openSlug("bio-impuls-refleks", size);
                x.tap(QStringLiteral("nr-stim-") + QLatin1String(stim));
                EXPECT_EQ(x.cut(), "") << "idle";
                x.tap(QStringLiteral("nr-cut-motor"));
                x.tap(QStringLiteral("nr-loss-movement"));
                x.tap(QStringLiteral("nr-action"));
                x.frames(2000);
                EXPECT_EQ(x.cut(), "") << "running";
                x.runToEnd();
                EXPECT_EQ(x.cut(), "") << "ended";
            }
            SCOPED_TRACE(std::string(code) + " assembling at " + std::to_string(int(size.width())));
            NrScreen x;
            x.openSlug("bio-impuls-refleks-num", size);
            x.c().tasks().nextTask();
            x.c().tasks().nextTask();
            for (const char* part : {"receptor", "sensory", "relay"})
                x.tap(QStringLiteral("nr-bank-") + QLatin1String(part));
            x.frames(50);
            EXPECT_EQ(x.cut(), "") << "assembling";
        }
    }
}

// The speed and synapse modes read whole, no word broken across lines, in every shipped language
// at four sizes (the last as small as a window zoomed in twice): the lanes
// with the starred model row, a strong race under way and ended; the synapse untouched, stepped,
// blocked by a substance, and after a send-back, with the tasks closed and open.
// One case per language, so no case runs long.
class NrEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(NrEveryLanguage, TheSpeedAndSynapseModesReadWhole)
{
    const char* code = GetParam();
    ShippedLanguage language(code);
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(720, 450), QSizeF(667, 375)}) {
        SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
        NrScreen x;
        x.openSlug("bio-impuls-refleks", size);
        x.tap(QStringLiteral("nr-mode-2"));
        EXPECT_TRUE(x.shows("nr-note-3") && x.shows("nr-note-model"));
        EXPECT_EQ(x.unread(), "") << "speed idle";
        x.tap(QStringLiteral("nr-str-strong"));
        x.tap(QStringLiteral("nr-race"));
        x.frames(1500);
        EXPECT_EQ(x.unread(), "") << "racing";
        for (int i = 0; i < 100 && x.c().race().running; ++i)
            x.frames(100);
        EXPECT_EQ(x.unread(), "") << "race ended";

        x.tap(QStringLiteral("nr-mode-1"));
        EXPECT_EQ(x.unread(), "") << "synapse untouched";
        for (const char* step : {"arrive", "calcium", "release"})
            x.tap(QStringLiteral("nr-syn-") + QLatin1String(step));
        x.frames(500);
        EXPECT_EQ(x.unread(), "") << "stepped";
        x.tap(QStringLiteral("nr-sub-organophosphate"));
        for (const char* step : {"arrive", "calcium", "release", "diffuse", "bind", "newImpulse", "clear"})
            x.tap(QStringLiteral("nr-syn-") + QLatin1String(step));
        EXPECT_EQ(x.unread(), "") << "blocked";
        x.tap(QStringLiteral("nr-back"));
        x.frames(2000);
        EXPECT_EQ(x.unread(), "") << "sent back";
        x.c().tasks().toggleTasks();
        x.tap(QStringLiteral("nr-mode-1"));
        x.tap(QStringLiteral("nr-syn-clear"));
        EXPECT_TRUE(x.shows("nr-notice"));
        EXPECT_EQ(x.unread(), "") << "a notice with the tasks open";
        // The notice keeps clear of the picture's labels and the step counter.
        const QGraphicsWidget* notice = x.find(QStringLiteral("nr-notice"));
        ASSERT_TRUE(notice);
        const QRectF n = notice->sceneBoundingRect();
        for (const char* key : {"nr-syn-label-0", "nr-syn-label-1", "nr-syn-label-2", "nr-syn-label-3",
                                "nr-syn-count", "nr-syn-sub"}) {
            const QGraphicsWidget* label = x.find(QString::fromLatin1(key));
            ASSERT_TRUE(label && label->parentWidget()) << key;
            EXPECT_FALSE(label->parentWidget()->sceneBoundingRect().intersects(n)) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NrScreenTest, NrEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// In every language, at the small window and zoomed in twice, the synapse lesson's send-back and
// new-impulse buttons show both lines of a name that takes two.
TEST(NrScreenTest, TheSynapseButtonsShowAllTheirLinesOnTheSmallWindows)
{
    expectEveryLineShown<NrScreen>({"bio-impuls-refleks-sinaps"});
}

// Every entry of the lab opens in English, Russian and Kyrgyz at the small window and zoomed in
// twice with no text under 9 px, no word broken inside itself and no line a box hides (the panel's
// segment names: «Чувствительный», «Organophosphate», «Босогодон жогору»).
TEST(NrScreenTest, EveryEntryKeepsItsNamesReadableAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioNerveReflexSimulator>("bio_nerve_reflex").filter(
        QRegularExpression(QStringLiteral("too small to read|breaks a word|more lines than its box")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// In Kyrgyz zoomed in twice, the title the frame wrote again on one line stands alone: the one
// it replaced left the scene's origin at once, where it overlapped the new one until deleted.
TEST(NrScreenTest, TheReplacedTitleLeavesNoCopyInKyrgyz)
{
    const QStringList faults = entryFaultsOfKind<BioNerveReflexSimulator>("bio_nerve_reflex", {"ky"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
