#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/pollination/model/po_sugar.h"
#include "app/features/simulators/sims/pollination/view/po_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "platform/ui/paint/rounded_corners.h"
#include "platform/ui/view/layer.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace zirvel::pollination;

namespace {

struct PoScreen : SimScreenOf<BioPollinationSimulator> {
    PoController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    void press(const char* key) { tap(QString::fromLatin1(key)); }
    template <class T> T* at(const char* key) const { return find<T>(QString::fromLatin1(key)); }
    // The hint's mark and its colour.
    std::pair<KitIcon, quint32> mark() const
    {
        const KitIconView* icon = at<KitIconView>("po-hint-mark");
        EXPECT_TRUE(icon);
        return icon ? std::pair{icon->icon(), icon->color()} : std::pair{KitIcon::close, 0u};
    }
    bool twoLineTitle() const { return screen->title().contains(QLatin1Char('\n')); }
};

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kInk40 = 0x662A1F1D;
constexpr quint32 kInk60 = 0x992A1F1D;
constexpr quint32 kAmber = 0xFFE9A23B;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kGreen = 0xFF4CAF6A;
constexpr quint32 kRed = 0xFFD9534F;

}  // namespace

// The slug opens its mode and view; the mode pills and the view pills switch the stage and the
// controls, and every lab keeps what was done in it.
TEST(PoScreenTest, EachSlugOpensItsStageAndThePillsSwitchIt)
{
    struct Case {
        const char* slug;
        PoMode mode;
        bool sugar;
        const char* stage;
        const char* control;
    };
    for (const Case& k : {Case{"bio-pollination", PoMode::pollinate, false, "po-stage", "po-release"},
                          Case{"bio-pollination-hooloi", PoMode::fertilise, false, "po-section", "po-step-tube"},
                          Case{"bio-pollination-SAHAR", PoMode::fertilise, true, "po-dish", "po-grow"},
                          Case{"bio-pollination-tarhalt-sahar", PoMode::disperse, true, "po-strip", "po-send"}}) {
        SCOPED_TRACE(k.slug);
        PoScreen x;
        x.openSlug(k.slug);
        EXPECT_EQ(x.c().mode(), k.mode);
        EXPECT_EQ(x.c().sugarView(), k.sugar);
        EXPECT_TRUE(x.shows(k.stage));
        EXPECT_TRUE(x.shows(k.control));
    }

    PoScreen x;
    x.openSlug("bio-pollination");
    EXPECT_TRUE(x.shows("po-rule"));
    x.press("po-mode-1");
    EXPECT_TRUE(x.shows("po-section"));
    EXPECT_FALSE(x.shows("po-rule")) << "the rule bar belongs to the meadow";
    x.press("po-step-land");
    x.press("po-sub-sugar");
    EXPECT_TRUE(x.shows("po-chart"));
    x.press("po-sub-flower");
    EXPECT_EQ(x.c().fertilisation().doneCount(), 1) << "the section keeps its step";
    x.press("po-mode-2");
    EXPECT_TRUE(x.shows("po-zone-veryFar"));
}

// A bee run of the insect flower: the button waits while the bee flies, then the badge, the five
// marks and the verdict show; a trait tapped during a run ends it at once.
TEST(PoScreenTest, ARunShowsItsResultAndATraitTapEndsIt)
{
    PoScreen x;
    x.openSlug("bio-pollination");
    x.press("po-release");
    ASSERT_TRUE(x.c().running());
    EXPECT_EQ(x.text("po-release"), bioSay("Явж байна"));
    x.press("po-release");
    EXPECT_LT(x.c().runT(), 0.5) << "a disabled button starts no new run";
    const int builds = x.screen->buildCount();
    x.frames(2000);
    EXPECT_EQ(x.screen->buildCount(), builds) << "the bee flies without a new layout";
    x.frames(2200);
    ASSERT_FALSE(x.c().running());
    EXPECT_EQ(x.text("po-result"), bioSayArgs("Тоос хүртсэн: {0}/10", {QStringLiteral("10")}));
    for (const char* trait : {"petals", "scent", "anthers", "stigma", "pollen"})
        EXPECT_EQ(x.textOf(QStringLiteral("po-effect-%1").arg(QLatin1String(trait))), QStringLiteral("✓")) << trait;
    EXPECT_EQ(x.text("po-hint"), x.c().modeHint());
    EXPECT_TRUE(x.c().hintGood());

    x.press("po-release");
    ASSERT_TRUE(x.c().running());
    x.press("po-trait-petals-wind");
    EXPECT_FALSE(x.c().running());
    EXPECT_FALSE(x.c().run());
    EXPECT_FALSE(x.shows("po-result"));
    EXPECT_EQ(x.text("po-release"), bioSay("Талбайд гаргах"));
}

// Steps out of order are refused and mark their button; in order they fill the table one row
// after another, and the chip names the stage the flower has reached.
TEST(PoScreenTest, FertilisationStepsFillTheTable)
{
    PoScreen x;
    x.openSlug("bio-pollination-hooloi");
    x.press("po-step-tube");
    EXPECT_TRUE(x.c().stepBad());
    EXPECT_TRUE(x.c().isRefused(PoStep::tube));
    EXPECT_EQ(x.text("po-cell-0"), QStringLiteral("?"));
    EXPECT_EQ(x.text("po-section-chip"), bioSay("Амсар"));
    for (const char* step : {"land", "tube", "enter", "fuse", "divide", "fruit"}) {
        x.tap(QStringLiteral("po-step-%1").arg(QLatin1String(step)));
        x.frames(1000);
    }
    EXPECT_TRUE(x.c().fertilisation().complete());
    EXPECT_FALSE(x.c().stepBad());
    EXPECT_EQ(x.text("po-section-chip"), bioSay("Үр"));
    const std::vector<PoBecomes> rows = poBecomesRows(false);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(x.textOf(QStringLiteral("po-cell-%1").arg(i)), bioSay(rows[i].after)) << i;
    EXPECT_FALSE(x.shows("po-cell-6"));
    x.press("po-double");
    EXPECT_TRUE(x.shows("po-cell-6")) << "double fertilisation adds the endosperm row";
    x.press("po-fert-reset");
    EXPECT_EQ(x.c().fertilisation().doneCount(), 0);
    EXPECT_TRUE(x.c().fertilisation().doubleFert());
    EXPECT_EQ(x.text("po-cell-0"), QStringLiteral("?"));
}

// A growth ignores the percentage chips until it ends; then the result, the dish chip and the
// tick show the grown percentage, and another chip chosen after it changes none of them.
TEST(PoScreenTest, TheSugarLabGrowsAndMeasuresOnce)
{
    PoScreen x;
    x.openSlug("bio-pollination-sahar");
    EXPECT_EQ(x.text("po-sugar-result"), bioSay("Дундаж урт: —"));
    x.press("po-sugar-15");
    x.press("po-grow");
    ASSERT_TRUE(x.c().growing());
    x.press("po-sugar-20");
    EXPECT_EQ(x.c().sugar().percent(), 15) << "a chip takes no tap during the growth";
    EXPECT_EQ(x.text("po-dish-chip"), bioSayArgs("{0}% · {1} цаг", {QStringLiteral("15"), QStringLiteral("1")}));
    x.frames(2600);
    ASSERT_FALSE(x.c().growing());
    EXPECT_EQ(x.c().sugar().measured().size(), 1u);
    EXPECT_EQ(x.text("po-sugar-result"), bioSayArgs("Дундаж урт: {0} мкм", {QStringLiteral("420")}));
    EXPECT_EQ(x.text("po-sugar-15"), QStringLiteral("15 ✓"));
    x.press("po-sugar-20");
    EXPECT_EQ(x.c().sugar().percent(), 20);
    EXPECT_EQ(x.text("po-dish-chip"), bioSayArgs("{0}% · {1} цаг", {QStringLiteral("15"), QStringLiteral("2")}));
    EXPECT_EQ(x.text("po-sugar-result"), bioSayArgs("Дундаж урт: {0} мкм", {QStringLiteral("420")}));
}

// A seed sent with its own carrier lands far and is counted as a pair; a wrong carrier lands it
// under its parent and takes no pair away. The choices wait while a seed flies.
TEST(PoScreenTest, ASeedLandsInItsZoneAndPairsStay)
{
    PoScreen x;
    x.openSlug("bio-pollination-tarhalt");
    x.press("po-seed-buckthorn");
    x.press("po-carrier-bird");
    x.press("po-send");
    ASSERT_TRUE(x.c().flying());
    EXPECT_EQ(x.text("po-send"), bioSay("Нисэж байна"));
    x.press("po-seed-birch");
    EXPECT_EQ(x.c().seed(), PoSeed::buckthorn);
    x.frames(3200);
    ASSERT_TRUE(x.c().landed());
    EXPECT_EQ(x.c().paired().count(PoSeed::buckthorn), 1u);
    EXPECT_TRUE(x.shows("po-zone-veryFar"));
    EXPECT_EQ(x.text("po-seed-buckthorn"), poSeedName(PoSeed::buckthorn) + QStringLiteral(" ✓"));
    EXPECT_TRUE(x.c().hintGood());

    x.press("po-carrier-wool");
    x.press("po-send");
    x.frames(3200);
    EXPECT_EQ(x.c().dispersal()->zone(), PoZone::under);
    EXPECT_TRUE(x.c().hintBad());
    EXPECT_EQ(x.c().paired().count(PoSeed::buckthorn), 1u);
    EXPECT_TRUE(x.strayItems().isEmpty()) << x.strayItems().join(QStringLiteral(", ")).toStdString();
}

// With the tasks on, the first task is met by a finished bee run of the insect flower, with one
// ding; the next button leads to the wind task.
TEST(PoScreenTest, TheFirstTaskIsMetByABeeRun)
{
    PoScreen x;
    x.openSlug("bio-pollination");
    x.press("po-task");
    ASSERT_TRUE(x.c().tasks().tasksOn());
    x.press("po-release");
    x.frames(4200);
    EXPECT_TRUE(x.c().tasks().taskDone());
    ASSERT_TRUE(x.shows("po-task-next"));
    x.press("po-task-next");
    EXPECT_EQ(x.c().tasks().taskIndex(), 1);
    EXPECT_FALSE(x.c().run()) << "the wind task starts without the bee's run";
}

// A wide window made small keeps the design panel whole: German's long trait options keep a
// readable size.
TEST(PoScreenTest, AWindowMadeSmallKeepsTheDesignWhole)
{
    ShippedLanguage language("de");
    PoScreen x;
    x.openSlug("bio-pollination");
    x.resize(x.screen, QSizeF(854, 480));
    x.frames(100);
    const QStringList faults = x.layoutFaults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The catalogue's records open through the dispatcher on their modes.
TEST(PoScreenTest, TheCatalogueRecordsOpenOnTheirModes)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_pollination");
    ASSERT_FALSE(records.empty());
    for (const Simulator& record : records) {
        SCOPED_TRACE(record.slug.toStdString());
        PoScreen x;
        x.openRecord(record);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().mode(), poModeForSlug(record.slug));
    }
}

namespace {

const char* const kSlugs[] = {"bio-pollination", "bio-pollination-hooloi", "bio-pollination-sahar",
                              "bio-pollination-tarhalt"};

// Each mode under way: the run, the steps, the growth and the flight. The tasks open on the
// meadow's task, so the slug's mode is chosen again by its pill.
void startEach(PoScreen& x, const char* slug)
{
    const QString s = QString::fromLatin1(slug);
    const PoMode mode = poModeForSlug(s);
    if (x.c().mode() != mode)
        x.tap(QStringLiteral("po-mode-%1").arg(int(mode)));
    if (x.c().sugarView() != poSugarForSlug(s))
        x.press(poSugarForSlug(s) ? "po-sub-sugar" : "po-sub-flower");
    if (s.endsWith(QLatin1String("hooloi"))) {
        x.press("po-double");
        for (const char* step : {"land", "tube", "enter", "fuse"})
            x.tap(QStringLiteral("po-step-%1").arg(QLatin1String(step)));
    } else if (s.endsWith(QLatin1String("sahar"))) {
        x.press("po-grow");
    } else if (s.endsWith(QLatin1String("tarhalt"))) {
        x.press("po-send");
    } else {
        x.press("po-release");
    }
}

}  // namespace

// Each mode, untouched and then under way with the tasks on, reads whole in every shipped
// language at the wide window and at 854×480.
TEST(PoScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            for (const char* slug : kSlugs) {
                for (const bool tasks : {false, true}) {
                    SCOPED_TRACE(std::string(slug) + (tasks ? " tasks " : " ") + code + " at " +
                                 std::to_string(int(size.width())));
                    PoScreen x;
                    x.openSlug(slug, size);
                    if (tasks)
                        x.press("po-task");
                    startEach(x, slug);
                    x.frames(300);
                    EXPECT_EQ(x.cut(), "");
                }
            }
        }
    }
}

namespace {

class PoEveryLanguage : public ::testing::TestWithParam<const char*> {};

}  // namespace

// On the smallest window, on 854×480 and on 854×480 zoomed in twice, each mode keeps its texts
// whole, apart and inside the window, untouched and under way with the tasks on, and its
// controls scroll to their end above the mode's button.
TEST_P(PoEveryLanguage, EachModeLaysOutOnTheSmallWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{667, 375}, 1.0}, Window{{854, 480}, 1.0}, Window{{854, 480}, 1.28},
                                Window{{1280, 720}, 1.28}, Window{{1280, 720}, 1.6}}) {
        for (const char* slug : kSlugs) {
            for (const bool tasks : {false, true}) {
                SCOPED_TRACE(std::string(slug) + (tasks ? " with the tasks" : "") + " at " +
                             std::to_string(window.size.width()) + " ×" + std::to_string(window.zoom));
                PoScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                if (tasks)
                    x.press("po-task");
                startEach(x, slug);
                x.frames(300);
                ASSERT_TRUE(x.shown(QStringLiteral("po-controls-scroll")));
                EXPECT_EQ(x.cut(), "");
                const QStringList faults = x.layoutFaults();
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PoScreenTest, PoEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Each step button shows what became of it: green outline and a tick once done, a red outline on
// the step just refused (and on no other), a light ink one otherwise; the hint's mark turns to a
// red cross for a refusal and for a step tried again, to a green tick for a step done.
TEST(PoScreenTest, StepButtonsAndTheHintMarkShowEachStepsOutcome)
{
    PoScreen x;
    x.openSlug("bio-pollination-hooloi");
    struct Look {
        const char* step;
        quint32 border;
        double width;
    };
    const auto expectLooks = [&x](std::initializer_list<Look> looks) {
        for (const Look& l : looks) {
            const BioButton* b = x.at<BioButton>(l.step);
            ASSERT_TRUE(b) << l.step;
            EXPECT_EQ(b->borderColour(), l.border) << l.step;
            EXPECT_DOUBLE_EQ(b->borderWidth(), l.width) << l.step;
            EXPECT_DOUBLE_EQ(b->radius(), 9) << l.step;
        }
    };
    expectLooks({{"po-step-land", kInk40, 1.6}, {"po-step-tube", kInk40, 1.6}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::infoOutline, kBlue));

    x.press("po-step-tube");
    expectLooks({{"po-step-tube", kRed, 2}, {"po-step-land", kInk40, 1.6}, {"po-step-fuse", kInk40, 1.6}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::cancelCircle, kRed));

    x.press("po-step-land");
    expectLooks({{"po-step-land", kGreen, 2}, {"po-step-tube", kInk40, 1.6}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::checkCircle, 0xFF1A936Fu));

    x.press("po-step-land");
    ASSERT_EQ(x.c().stepMessage(), bioSay("Энэ алхам аль хэдийн хийгдсэн."));
    expectLooks({{"po-step-land", kGreen, 2}, {"po-step-tube", kInk40, 1.6}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::cancelCircle, kRed)) << "a step tried again is a poor try";

    // The double switch clears the refusal's words, so no button stays red, but the red cross
    // stays until the steps are reset.
    x.press("po-step-fruit");
    expectLooks({{"po-step-fruit", kRed, 2}});
    x.press("po-double");
    expectLooks({{"po-step-fruit", kInk40, 1.6}, {"po-step-land", kGreen, 2}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::cancelCircle, kRed));
    x.press("po-fert-reset");
    expectLooks({{"po-step-fruit", kInk40, 1.6}, {"po-step-land", kInk40, 1.6}});
    EXPECT_EQ(x.mark(), std::pair(KitIcon::infoOutline, kBlue));
}

// The chips over the stages: the learner's flower in ink, the pollinator in the colour the meadow
// draws it in (its words stay ink), the section's stage in amber, every other chip in a lighter
// ink; a chosen pill has a firm ink outline, the others a light one.
TEST(PoScreenTest, ChipsAndPillsAreOutlinedByWhatTheyStandFor)
{
    struct Chip {
        const char* slug;
        const char* agentTap;
        const char* key;
        quint32 border;
    };
    for (const Chip& k : {Chip{"bio-pollination", nullptr, "po-own-chip", kInk},
                          Chip{"bio-pollination", nullptr, "po-agent-chip", kAmber},
                          Chip{"bio-pollination", "po-agent-wind", "po-agent-chip", kBlue},
                          Chip{"bio-pollination-hooloi", nullptr, "po-section-chip", kAmber},
                          Chip{"bio-pollination-sahar", nullptr, "po-dish-chip", kInk60},
                          Chip{"bio-pollination-tarhalt", nullptr, "po-strip-chip", kInk60}}) {
        SCOPED_TRACE(std::string(k.slug) + " " + k.key);
        PoScreen x;
        x.openSlug(k.slug);
        if (k.agentTap)
            x.press(k.agentTap);
        const BioChip* chip = x.at<BioChip>(k.key);
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->borderColour(), k.border);
        EXPECT_DOUBLE_EQ(chip->borderWidth(), 1.6);
        EXPECT_EQ(chip->textBox()->style().color, kInk);
    }

    PoScreen x;
    x.openSlug("bio-pollination");
    const BioButton* chosen = x.at<BioButton>("po-agent-bee");
    const BioButton* other = x.at<BioButton>("po-agent-wind");
    ASSERT_TRUE(chosen && other);
    EXPECT_EQ(chosen->borderColour(), kInk);
    EXPECT_DOUBLE_EQ(chosen->borderWidth(), 2);
    EXPECT_EQ(other->borderColour(), kInk40);
    EXPECT_DOUBLE_EQ(other->borderWidth(), 1.6);
    EXPECT_DOUBLE_EQ(other->radius(), 9);
}

// The compact layout's chips read at 12 (10.5 on a wide screen), and a pill's label has the
// pill's whole height inside its outline (only the shadow's band is kept under it), at both.
TEST(PoScreenTest, CompactChipsReadLargerAndPillsKeepNoRoomAboveTheirWords)
{
    struct Layout {
        QSizeF size;
        double chipSize;
    };
    for (const Layout layout : {Layout{{1280, 720}, 10.5}, Layout{{667, 375}, 12}}) {
        SCOPED_TRACE(std::to_string(int(layout.size.width())));
        PoScreen x;
        x.openSlug("bio-pollination", layout.size);
        for (const char* key : {"po-own-chip", "po-agent-chip"}) {
            const BioChip* chip = x.at<BioChip>(key);
            ASSERT_TRUE(chip);
            if (layout.chipSize == 12)
                EXPECT_GE(chip->textBox()->style().size, 12) << key;
            else
                EXPECT_DOUBLE_EQ(chip->textBox()->style().size, 10.5) << key;
        }
        for (const char* key : {"po-agent-bee", "po-agent-wind"}) {
            const BioButton* pill = x.at<BioButton>(key);
            ASSERT_TRUE(pill);
            EXPECT_DOUBLE_EQ(pill->padding().top(), pill->borderWidth()) << key;
            EXPECT_DOUBLE_EQ(pill->padding().bottom(), pill->borderWidth() + 3) << key;
        }
    }
}

// A stage's picture stays inside the box's rounded outline: at each corner, on the outline's
// curve, the window shows the ink outline, not the square corner of the picture; the picture
// fills the box inside its outline. A running stage repaints its middle unclipped and still
// leaves the window as a fresh paint would.
TEST(PoScreenTest, EachStagePictureKeepsInsideItsRoundedOutline)
{
    struct Stage {
        const char* slug;
        const char* box;
        const char* picture;
    };
    for (const Stage k : {Stage{"bio-pollination", "po-stage", "po-meadow"},
                          Stage{"bio-pollination-hooloi", "po-section", "po-section-view"},
                          Stage{"bio-pollination-sahar", "po-dish", "po-dish-view"},
                          Stage{"bio-pollination-tarhalt", "po-strip", "po-strip-view"}}) {
        SCOPED_TRACE(k.box);
        PoScreen x;
        x.openSlug(k.slug);
        x.frames(100);
        const QGraphicsWidget* box = x.at<QGraphicsWidget>(k.box);
        const auto* picture = x.at<platform::ui::PainterView>(k.picture);
        ASSERT_TRUE(box && picture);
        EXPECT_DOUBLE_EQ(platform::ui::roundedCornersOf(picture), 13.5);
        EXPECT_EQ(picture->mapRectToItem(box, picture->rect()), box->rect().adjusted(2.5, 2.5, -2.5, -2.5));
        const QImage window = x.windowPixels();
        ASSERT_FALSE(window.isNull());
        const QRectF r = box->rect();
        // 14.8 from the corner's centre, between the outline's inner (13.5) and outer (16) edge.
        for (const QPointF p : {QPointF(5.5, 5.5), QPointF(r.width() - 5.5, 5.5), QPointF(5.5, r.height() - 5.5),
                                QPointF(r.width() - 5.5, r.height() - 5.5)}) {
            const QPoint px = x.view.mapFromScene(box->mapToScene(p));
            const QColor c = window.pixelColor(px);
            EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 110)
                << p.x() << "," << p.y() << " shows " << c.name().toStdString();
        }
    }

    PoScreen x;
    x.openSlug("bio-pollination");
    x.press("po-agent-wind");
    x.press("po-release");
    x.frames(1500);
    ASSERT_TRUE(x.c().running());
    EXPECT_LE(x.levelsFromRepaint(), 2) << "the wind's frames leave the window as a fresh paint";
}

// The fertilisation table's cells stand inside its ink outline: the outline shows along its
// sides and round its corners, where the cells' own corners are rounded off.
TEST(PoScreenTest, TheTableKeepsItsInkOutline)
{
    PoScreen x;
    x.openSlug("bio-pollination-hooloi");
    x.frames(100);
    const QGraphicsWidget* table = x.at<QGraphicsWidget>("po-table");
    const auto* clip = x.at<platform::ui::RoundedClip>("po-table-clip");
    ASSERT_TRUE(table && clip);
    EXPECT_DOUBLE_EQ(clip->radius(), 6.5);
    const QImage window = x.windowPixels();
    const QRectF r = table->rect();
    for (const QPointF p : {QPointF(0.8, r.height() / 2), QPointF(r.width() - 0.8, r.height() / 2),
                            QPointF(r.width() / 2, 0.8), QPointF(r.width() / 3, r.height() - 0.8), QPointF(2.6, 2.6),
                            QPointF(r.width() - 2.6, r.height() - 2.6)}) {
        const QColor c = window.pixelColor(x.view.mapFromScene(table->mapToScene(p)));
        EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 110) << p.x() << "," << p.y() << " shows "
                                                                 << c.name().toStdString();
    }
}

// The title follows the screen's width in the app's units, not the window's pixels: the app's
// zoom lays a 1280×720 window out 800 units wide, which takes the two-line title, as does the
// smallest window; a screen 1000 units wide (the same window zoomed out) takes one line.
TEST(PoScreenTest, TheTitleTakesTwoLinesBelow812UnitsWide)
{
    struct Case {
        QSize window;
        double zoom;
        bool twoLines;
    };
    for (const Case k : {Case{{1280, 720}, 1.6, true}, Case{{1280, 720}, 1.28, false}, Case{{667, 375}, 1.0, true},
                         Case{{812, 480}, 1.0, false}, Case{{811, 480}, 1.0, true}}) {
        SCOPED_TRACE(std::to_string(k.window.width()) + " ×" + std::to_string(k.zoom));
        PoScreen x;
        x.openSlug("bio-pollination", QSizeF(k.window) / k.zoom);
        x.zoom(x.screen, k.window, k.zoom);
        x.frames(50);
        EXPECT_EQ(x.twoLineTitle(), k.twoLines);
        const QStringList faults = x.layoutFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}
