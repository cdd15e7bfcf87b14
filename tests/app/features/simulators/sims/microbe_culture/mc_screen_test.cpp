#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_preview.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::microbe;

namespace {

struct McScreen : SimScreenOf<BioMicrobeCultureSimulator> {
    McController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    // The mark before the hint: the info sign, or the ticked circle once there is a result.
    std::optional<KitIcon> mark() const
    {
        const auto* icon = find<KitIconView>(QStringLiteral("mc-hint-mark"));
        return icon ? std::optional<KitIcon>(icon->icon()) : std::nullopt;
    }
};

}  // namespace

// The slug opens its mode with that mode's stage and controls; the pills switch them.
TEST(McScreenTest, EachSlugOpensItsModeAndThePillsSwitchIt)
{
    McScreen x;
    x.openSlug("bio-mc");
    EXPECT_EQ(x.c().mode(), McMode::culture);
    for (const char* key : {"mc-plate-0", "mc-sample-soap", "mc-moist", "mc-temp", "mc-action"})
        EXPECT_TRUE(x.shows(key)) << key;
    x.tap(QStringLiteral("mc-mode-1"));
    EXPECT_EQ(x.c().mode(), McMode::curve);
    EXPECT_TRUE(x.shows("mc-graph"));
    EXPECT_TRUE(x.shows("mc-food-high"));
    EXPECT_FALSE(x.shows("mc-plate-0"));
    x.tap(QStringLiteral("mc-mode-2"));
    EXPECT_TRUE(x.shows("mc-disc-plate"));
    EXPECT_TRUE(x.shows("mc-slot-4"));

    McScreen curve;
    curve.openSlug("bio-mc-muruj");
    EXPECT_EQ(curve.c().mode(), McMode::curve);
    McScreen discs;
    discs.openSlug("bio-mc-antibiotik");
    EXPECT_EQ(discs.c().mode(), McMode::discs);
}

// A dish picked on the stage takes the controls' choices; once the dishes are sealed the
// controls no longer change them.
TEST(McScreenTest, TheChosenDishTakesTheChoicesUntilSealed)
{
    McScreen x;
    x.openSlug("bio-mc");
    x.tap(QStringLiteral("mc-plate-2"));
    EXPECT_EQ(x.c().plateIndex(), 2);
    x.tap(QStringLiteral("mc-sample-soap"));
    x.tap(QStringLiteral("mc-dry"));
    EXPECT_EQ(x.c().plate().sample, McSample::soap);
    EXPECT_FALSE(x.c().plate().moist);
    x.tap(QStringLiteral("mc-action"));
    ASSERT_FALSE(x.c().platesEditable());
    x.tap(QStringLiteral("mc-moist"));
    EXPECT_FALSE(x.c().plate().moist) << "a sealed dish keeps its agar";
}

// The culture stage reads where the experiment is: the step strip marks the stage the dishes are
// at, the hours chip runs through the incubation in place (no layout per frame), every dish names
// its sample, and its bar fills with the colonies against the 56 bacteria a finger lays. In the
// narrow window the steps not taken now show only their numbers.
TEST(McScreenTest, TheCultureStageShowsItsStepItsHoursItsSamplesAndItsColonies)
{
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(634, 400)}) {
        SCOPED_TRACE(std::to_string(int(size.width())));
        McScreen x;
        x.openSlug("bio-mc", size);
        const bool compact = x.screen->compact();
        EXPECT_EQ(compact, size.width() < 700);
        const QStringList steps = mcCultureSteps();
        const auto fraction = [&x](int dish) {
            const auto* view = x.find<platform::ui::PainterView>(QStringLiteral("mc-colony-bar-%1").arg(dish));
            const auto* bar = view ? dynamic_cast<const BioFillBarPainter*>(view->painter().get()) : nullptr;
            return bar ? bar->fraction() : -1.0;
        };
        const auto expectStep = [&](int current) {
            for (int i = 0; i < int(steps.size()); ++i) {
                const bool on = i == current;
                const QString key = QStringLiteral("mc-step-%1").arg(i) + (on ? QStringLiteral("-on") : QString());
                ASSERT_TRUE(x.find(key)) << key.toStdString();
                const QString label = on || !compact ? QString::number(i + 1) + u' ' + steps[i]
                                                     : QString::number(i + 1);
                EXPECT_EQ(x.textOf(key), label);
            }
        };
        expectStep(0);
        EXPECT_EQ(x.text("mc-time"), mcHours(0));
        EXPECT_EQ(x.mark(), KitIcon::infoOutline);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(x.textOf(QStringLiteral("mc-plate-name-%1").arg(i)),
                      mcSampleName(x.c().culture().plates[size_t(i)].sample));
            EXPECT_EQ(fraction(i), 0.0);
        }
        x.tap(QStringLiteral("mc-action"));  // seal
        expectStep(1);
        x.tap(QStringLiteral("mc-action"));  // incubate
        expectStep(2);
        const int builds = x.screen->buildCount();
        x.frames(2000);
        const double hours = x.c().culture().hours;
        ASSERT_GT(hours, 1);
        ASSERT_LT(hours, 48);
        EXPECT_EQ(x.text("mc-time"), mcHours(hours));
        EXPECT_EQ(x.screen->buildCount(), builds) << "the hours run in place";
        x.frames(20000);
        ASSERT_EQ(x.c().culture().stage, McStage::done);
        expectStep(3);
        EXPECT_EQ(x.text("mc-time"), mcHours(48));
        EXPECT_EQ(x.mark(), KitIcon::checkCircle) << "the grown dishes are there to read";
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("dish " + std::to_string(i));
            const double grown = double(x.c().culture().colonies(i).size());
            EXPECT_DOUBLE_EQ(fraction(i), std::min(1.0, grown / kMcMostBacteria));
        }
        EXPECT_GT(fraction(1), fraction(3)) << "the unwashed finger grows more than the soaped one";
        EXPECT_EQ(fraction(0), 0.0) << "the control dish stays clear";
    }
}

// A running curve moves frame after frame without a new layout, and the graph and flask
// repaint from the controller each frame.
TEST(McScreenTest, ARunningCurveRenewsInPlace)
{
    McScreen x;
    x.openSlug("bio-mc-muruj");
    x.tap(QStringLiteral("mc-action"));
    ASSERT_TRUE(x.c().curve().running);
    const double before = x.c().curve().run->t;
    const QString chip = x.text("mc-phase-chip");
    const int builds = x.screen->buildCount();
    x.frames(4000);
    EXPECT_GT(x.c().curve().run->t, before);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the curve grows in place";
    EXPECT_EQ(x.text("mc-phase-chip"), mcPhaseChip(x.c().curve()));
    EXPECT_TRUE(x.strayItems().isEmpty()) << x.strayItems().join(QStringLiteral(", ")).toStdString();
}

// The curve's stage reads how far the flask has grown: the hours chip, the food left and the
// waste gathered beside the flask, and the phase legend of the phase the run is in, all renewed
// frame by frame without a new layout.
TEST(McScreenTest, TheCurveStageShowsItsHoursItsFoodAndWasteAndItsPhase)
{
    McScreen x;
    x.openSlug("bio-mc-muruj");
    const auto fraction = [&x](const char* key) {
        const auto* view = x.find<platform::ui::PainterView>(QString::fromLatin1(key));
        const auto* bar = view ? dynamic_cast<const BioFillBarPainter*>(view->painter().get()) : nullptr;
        return bar ? bar->fraction() : -1.0;
    };
    const char* phases[] = {"lag", "exp", "stationary", "death"};
    const auto expectPhase = [&](std::optional<McPhase> now) {
        for (int i = 0; i < 4; ++i) {
            const bool on = now && int(*now) == i;
            const QString key = QStringLiteral("mc-phase-legend-") + QLatin1String(phases[i]);
            EXPECT_EQ(x.find(key) != nullptr, !on) << phases[i];
            EXPECT_EQ(x.find(key + QStringLiteral("-on")) != nullptr, on) << phases[i];
            if (const QGraphicsWidget* legend = x.find(on ? key + QStringLiteral("-on") : key))
                EXPECT_EQ(x.textOf(legend->objectName()), mcPhaseShort(McPhase(i)));
        }
    };
    EXPECT_EQ(x.text("mc-formula"), QStringLiteral("N = N₀ × 2ⁿ")) << "the law over the doublings it gives";
    EXPECT_EQ(x.text("mc-ctime"), mcHours(0));
    EXPECT_EQ(fraction("mc-food-meter"), 1.0);
    EXPECT_EQ(fraction("mc-waste-meter"), 0.0);
    expectPhase(std::nullopt);

    x.tap(QStringLiteral("mc-action"));
    const int builds = x.screen->buildCount();
    struct Case { int frames; const char* what; };
    for (const Case& step : {Case{1500, "early"}, Case{6000, "later"}, Case{40000, "finished"}}) {
        SCOPED_TRACE(step.what);
        x.frames(step.frames);
        const McCurveRun& run = *x.c().curve().run;
        EXPECT_EQ(x.text("mc-ctime"), mcHours(run.t));
        EXPECT_DOUBLE_EQ(fraction("mc-food-meter"), std::clamp(run.now().foodLeft, 0.0, 1.0));
        EXPECT_DOUBLE_EQ(fraction("mc-waste-meter"), std::clamp(run.now().waste, 0.0, 1.0));
        expectPhase(run.phase());
        if (!run.finished())
            EXPECT_EQ(x.screen->buildCount(), builds) << "the readings run in place";
    }
    EXPECT_EQ(x.text("mc-ctime"), mcHours(24));
    EXPECT_LT(fraction("mc-food-meter"), 0.5) << "the broth is eaten up";

    // The graph's scale is named beside its title, and the choice changes only that.
    EXPECT_EQ(x.text("mc-scale-note"), mcScaleNote(false));
    x.tap(QStringLiteral("mc-log"));
    EXPECT_EQ(x.text("mc-scale-note"), mcScaleNote(true));
    EXPECT_EQ(x.text("mc-ctime"), mcHours(24));
}

// The disc stage reads its step and hours, and its table lists the placed discs in the order of
// their slots, each zone and verdict shown once the disc is tapped on the grown plate; the ruler
// chip reads the zone tapped last. A new plate empties the table again.
TEST(McScreenTest, TheDiscStageShowsItsStepsAndATableOfZonesAndVerdicts)
{
    McScreen x;
    x.openSlug("bio-mc-antibiotik");
    const QStringList steps = mcDiscSteps();
    const auto expectStep = [&](int current) {
        for (int i = 0; i < int(steps.size()); ++i) {
            const QString key = QStringLiteral("mc-step-%1").arg(i) + (i == current ? QStringLiteral("-on") : QString());
            EXPECT_TRUE(x.find(key)) << key.toStdString();
        }
    };
    const auto top = [&x](const char* key) {
        const QGraphicsWidget* w = x.find(QString::fromLatin1(key));
        return w ? w->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    expectStep(0);
    EXPECT_EQ(x.text("mc-time"), mcHours(0));
    // Water first, so the table's order is that of the slots, not of the list.
    for (int disc : {4, 0, 1, 3})
        x.tap(QStringLiteral("mc-disc-%1").arg(disc));
    for (const char* key : {"mc-row-water", "mc-row-penicillin", "mc-row-tetracycline", "mc-row-vancomycin"})
        ASSERT_TRUE(x.shows(key)) << key;
    EXPECT_FALSE(x.shows("mc-row-erythromycin"));
    EXPECT_LT(top("mc-row-water"), top("mc-row-penicillin"));
    EXPECT_LT(top("mc-row-penicillin"), top("mc-row-tetracycline"));
    EXPECT_EQ(x.text("mc-zone-water"), QStringLiteral("—"));
    EXPECT_EQ(x.text("mc-verdict-water"), QStringLiteral("—"));

    x.tap(QStringLiteral("mc-action"));
    expectStep(1);
    x.frames(30000);
    ASSERT_EQ(x.c().discs().stage, McDiscStage::done);
    expectStep(2);
    EXPECT_EQ(x.text("mc-time"), mcHours(24));
    EXPECT_FALSE(x.shows("mc-ruler"));
    EXPECT_EQ(x.mark(), KitIcon::infoOutline) << "nothing measured yet";

    struct Case { int slot; const char* name; const char* zone; McVerdict verdict; };
    for (const Case& c : {Case{2, "tetracycline", "14", McVerdict::weak},
                          Case{1, "penicillin", "6", McVerdict::resistant},
                          Case{3, "vancomycin", "26", McVerdict::sensitive},
                          Case{0, "water", "6", McVerdict::control}}) {
        SCOPED_TRACE(c.name);
        x.tap(QStringLiteral("mc-slot-%1").arg(c.slot));
        const QString row = QStringLiteral("mc-row-") + QLatin1String(c.name);
        EXPECT_TRUE(x.find(row + QStringLiteral("-on"))) << "the row measured last stands out";
        EXPECT_EQ(x.textOf(QStringLiteral("mc-zone-") + QLatin1String(c.name)), QLatin1String(c.zone));
        EXPECT_EQ(x.textOf(QStringLiteral("mc-verdict-") + QLatin1String(c.name)), mcVerdictName(c.verdict));
        EXPECT_EQ(x.text("mc-ruler"), QLatin1String(c.zone) + QStringLiteral(" мм"));
        const QGraphicsWidget* ruler = x.find(QStringLiteral("mc-ruler"));
        const QGraphicsWidget* plate = x.find(QStringLiteral("mc-disc-plate"));
        const QRectF inside = plate->mapRectToScene(plate->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(inside.contains(ruler->mapRectToScene(ruler->rect()))) << "the chip stays on the dish";
        EXPECT_EQ(x.mark(), KitIcon::checkCircle);
    }
    EXPECT_EQ(x.text("mc-zone-tetracycline"), QStringLiteral("14")) << "a measured zone stays shown";

    x.tap(QStringLiteral("mc-action"));  // a new plate
    expectStep(0);
    EXPECT_FALSE(x.shows("mc-row-water"));
    EXPECT_FALSE(x.shows("mc-ruler"));
}

// Placing discs, the slot taps and the action: the action stays off until a disc is placed.
TEST(McScreenTest, DiscsArePlacedAndTheActionWaitsForOne)
{
    McScreen x;
    x.openSlug("bio-mc-antibiotik");
    EXPECT_FALSE(x.c().discActionEnabled());
    x.tap(QStringLiteral("mc-action"));
    EXPECT_EQ(x.c().discs().stage, McDiscStage::placing);
    x.tap(QStringLiteral("mc-disc-1"));
    EXPECT_TRUE(x.c().discActionEnabled());
    x.tap(QStringLiteral("mc-action"));
    EXPECT_NE(x.c().discs().stage, McDiscStage::placing);

    // While the plate incubates the list no longer takes taps, yet still shows the placed disc
    // in ink beside the pale one left out.
    x.frames(100);
    const QImage window = x.windowPixels();
    const auto fillOf = [&](const char* key) {
        const QGraphicsWidget* button = x.find(QString::fromLatin1(key));
        const QRectF box = x.view.mapFromScene(button->mapToScene(button->rect())).boundingRect();
        return qGray(window.pixel(QPoint(int(box.left() + 8), int(box.center().y()))));
    };
    EXPECT_LT(fillOf("mc-disc-1"), 96) << "the placed disc";
    EXPECT_GT(fillOf("mc-disc-2"), 160) << "a disc left out";
}

// The catalogue's three records open through the dispatcher: the plain lab on the dishes, the
// curve's and the discs' records on theirs.
TEST(McScreenTest, TheCatalogueRecordsOpenOnTheirModes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_microbe_culture");
    const McMode modes[] = {McMode::culture, McMode::curve, McMode::discs};
    ASSERT_EQ(records.size(), std::size(modes));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        McScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), modes[i]);
    }
}

// The list's picture shows the unwashed dish full of colonies beside the soap-washed one.
TEST(McScreenTest, ThePreviewShowsTheUnwashedAndTheSoapDish)
{
    const McCulture& grown = mcPreviewCulture();
    EXPECT_EQ(grown.stage, McStage::done);
    EXPECT_EQ(grown.plates[size_t(kMcPreviewPlates[0])].sample, McSample::unwashed);
    EXPECT_EQ(grown.plates[size_t(kMcPreviewPlates[1])].sample, McSample::soap);
    EXPECT_EQ(grown.count(kMcPreviewPlates[0]), 26);
    EXPECT_EQ(grown.count(kMcPreviewPlates[1]), 3);
}

// Each mode, untouched and then under way with the tasks on, reads whole with no word broken in every shipped
// language at the wide and the small window, and at the small one zoomed in twice.
TEST(McScreenTest, EveryLabReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
            const std::string at = std::string(code) + " at " + std::to_string(int(size.width()));
            for (const char* slug : {"bio-mc", "bio-mc-muruj", "bio-mc-antibiotik"}) {
                for (const bool tasks : {false, true}) {
                    SCOPED_TRACE(std::string(slug) + (tasks ? " tasks " : " ") + at);
                    McScreen x;
                    x.openSlug(slug, size);
                    // With the tasks, the experiment is also under way.
                    if (tasks) {
                        x.tap(QStringLiteral("mc-task"));
                        x.tap(QStringLiteral("mc-action"));
                    }
                    x.frames(300);
                    EXPECT_EQ(x.cut(), "");
                }
            }
        }
    }
}

// The disc table filled with all five discs, each zone measured, and the curve run to its end
// with the four phases seen, read whole in every language.
TEST(McScreenTest, TheMeasuredTableAndTheFinishedCurveReadWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(667, 375)}) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            McScreen discs;
            discs.openSlug("bio-mc-antibiotik", size);
            for (int disc = 0; disc < kMcDiscCount; ++disc)
                discs.tap(QStringLiteral("mc-disc-%1").arg(disc));
            discs.tap(QStringLiteral("mc-action"));
            discs.frames(30000);
            for (int slot = 0; slot < kMcDiscCount; ++slot)
                discs.tap(QStringLiteral("mc-slot-%1").arg(slot));
            ASSERT_TRUE(discs.c().discs().allMeasured());
            EXPECT_EQ(discs.cut(), "");
            McScreen curve;
            curve.openSlug("bio-mc-muruj", size);
            curve.tap(QStringLiteral("mc-action"));
            curve.frames(40000);
            EXPECT_EQ(curve.cut(), "");
        }
    }
}

namespace {

class McEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// On the smallest window, and on 854×480 zoomed in twice, each mode keeps its texts whole, apart
// and inside the window, untouched and under way with the tasks on, and its control card scrolls
// to its last control: the notes never run over the next title.
TEST_P(McEveryLanguage, EachModeLaysOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.28}}) {
        for (const char* slug : {"bio-mc", "bio-mc-muruj", "bio-mc-antibiotik"}) {
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(slug) + (tasks ? " with the tasks" : ""));
                McScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (tasks) {
                    x.tap(QStringLiteral("mc-task"));
                    x.tap(QStringLiteral("mc-action"));
                }
                x.frames(300);
                ASSERT_TRUE(x.shown(QStringLiteral("mc-controls-scroll")));
                const QStringList faults = x.layoutFaults();
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(McScreenTest, McEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Zoomed in twice, with the tasks closed, each mode's hint in the bar shows whole in every
// language («1 million bacteria per mL in a closed flask. Press…» gave only its first two
// lines), and its box hides none of its lines.
TEST(McScreenTest, TheHintReadsWholeWhenZoomedIn)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const char* slug : {"bio-mc", "bio-mc-muruj", "bio-mc-antibiotik"}) {
            SCOPED_TRACE(std::string(code) + " " + slug);
            McScreen x;
            openAtWindow(x, slug, kSmallWindows[1]);
            x.frames(100);
            auto* hint = x.find<SimFittedText>(QStringLiteral("mc-hint"));
            ASSERT_TRUE(hint);
            const QString shown = hint->shownText().value_or(QString());
            EXPECT_FALSE(hint->isCut()) << shown.toStdString();
            const QStringList hidden = hiddenLines(x).filter(shown.left(20));
            EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The agar's pills and a dish's caption name its condition with one word in every language
// (the English pill read «Humid» over a caption «moist»); only a language's endings may differ.
TEST(McScreenTest, TheAgarPillsAndTheDishCaptionNameTheConditionAlike)
{
    const auto stem = [](const QString& word) { return word.toCaseFolded().left(4); };
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        McScreen x;
        x.openSlug("bio-mc");
        for (const bool moist : {true, false}) {
            x.tap(QStringLiteral("mc-plate-0"));
            x.tap(moist ? QStringLiteral("mc-moist") : QStringLiteral("mc-dry"));
            ASSERT_EQ(x.c().plate().moist, moist);
            const QString pill = x.text(moist ? "mc-moist" : "mc-dry");
            const QString caption = x.text("mc-plate-cap-0");
            const QString word = caption.section(QStringLiteral(" · "), -1);
            EXPECT_EQ(stem(pill), stem(word)) << code << ": " << pill.toStdString() << " / " << caption.toStdString();
        }
    }
}
