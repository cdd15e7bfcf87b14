// The colour vision screen: each lesson opens in its mode, the controls change what the strip
// and the bar show, a red-blind eye marks its red cone as not working, and the task bar walks
// through a task with one chime.
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/decorated_box.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/color_vision/model/cv_standard.h"
#include "app/features/simulators/sims/color_vision/view/cv_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/text_block.h"

using namespace zirvel;
using namespace zirvel::colorvision;
namespace ui = platform::ui;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct CvScreen : SimScreenOf<BioColorVisionSimulator> {
    CvController& c() { return screen->controller(); }
};

TEST(CvScreenTest, EachLessonOpensInItsMode)
{
    struct Case {
        const char* slug;
        CvMode mode;
        const char* item;
    };
    const Case cases[] = {
        {"bio-ungu-yalgah", CvMode::mix, "cv-r"},
        {"bio-ungu-yalgah-shuultuur", CvMode::filter, "cv-filter-none"},
        {"bio-ungu-yalgah-haritsuulah", CvMode::compare, "cv-verdict"},
        {"bio-ungu-yalgah-budeg", CvMode::mix, "cv-patch"},
    };
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const auto records = shippedBioSimulators("bio_color_vision");
    ASSERT_EQ(records.size(), std::size(cases));
    for (const Case& k : cases) {
        const auto it = std::find_if(records.begin(), records.end(),
                                     [&](const Simulator& r) { return r.slug == s(k.slug); });
        ASSERT_NE(it, records.end()) << k.slug;
        CvScreen x;
        x.openRecord(*it);
        ASSERT_TRUE(x.screen) << k.slug;
        EXPECT_EQ(x.c().state().mode, k.mode) << k.slug;
        EXPECT_TRUE(x.shown(QString::fromLatin1(k.item))) << k.slug;
        EXPECT_TRUE(x.shown(QStringLiteral("cv-stage"))) << k.slug;
        EXPECT_FALSE(x.screen->narrow()) << k.slug;
    }
}

TEST(CvScreenTest, TheStripFollowsTheTorchesFilterAndEye)
{
    CvScreen x;
    x.open({1280, 720}, [] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
    EXPECT_EQ(x.textOf(QStringLiteral("cv-pct-red")), QStringLiteral("100%"));
    EXPECT_EQ(x.textOf(QStringLiteral("cv-name")), s("улаан"));
    x.c().setMix(1, 100);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-name")), s("шар"));
    EXPECT_TRUE(x.textOf(QStringLiteral("cv-hint")).endsWith(s("Шар гэрэл огт тусаагүй!")));

    x.tap(QStringLiteral("cv-eye-noRed"));
    EXPECT_EQ(x.c().state().eye, CvEye::noRed);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-pct-red")), s("ажиллахгүй"));
    EXPECT_FALSE(x.shown(QStringLiteral("cv-name")));

    x.tap(QStringLiteral("cv-mode-1"));
    x.tap(QStringLiteral("cv-eye-normal"));
    x.tap(QStringLiteral("cv-filter-blue"));
    EXPECT_EQ(x.c().state().filter, CvFilter::blue);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-name")), s("хөх"));
    EXPECT_TRUE(x.shown(QStringLiteral("cv-chip-paper")));

    x.tap(QStringLiteral("cv-mode-2"));
    x.tap(QStringLiteral("cv-eye-noRed"));
    x.c().setLampPct(false, 30);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-verdict")), s("Адилхан"));
    EXPECT_TRUE(x.shown(QStringLiteral("cv-chip-a")));
    EXPECT_EQ(x.textOf(QStringLiteral("cv-a-red")), QStringLiteral("—"));
}

// What the brain sees follows the light while the thumb is held, not only once it is let go.
TEST(CvScreenTest, WhatTheBrainSeesFollowsAHeldThumb)
{
    // The patch is the first box inside its keyed place.
    const std::function<DecoratedBox*(QGraphicsItem*)> boxIn = [&boxIn](QGraphicsItem* item) -> DecoratedBox* {
        for (QGraphicsItem* child : item->childItems()) {
            if (auto* box = qobject_cast<DecoratedBox*>(child->toGraphicsObject()))
                return box;
            if (DecoratedBox* inner = boxIn(child))
                return inner;
        }
        return nullptr;
    };
    const auto patchFill = [&boxIn](CvScreen& x, const char* key) {
        QGraphicsWidget* keyed = x.find<QGraphicsWidget>(QString::fromLatin1(key));
        DecoratedBox* box = keyed ? boxIn(keyed) : nullptr;
        return box ? box->boxStyle().fill.rgba() : 0u;
    };
    CvScreen x;
    x.open({1280, 720}, [] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
    const int builds = x.screen->buildCount();
    x.screen->holdThumb(true);
    x.c().setMix(1, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(x.textOf(QStringLiteral("cv-name")), s("шар"));
    EXPECT_EQ(patchFill(x, "cv-patch"), cvMixColor(1, 1, 0));
    x.c().setMix(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(x.textOf(QStringLiteral("cv-name")), s("ногоон"));
    EXPECT_EQ(patchFill(x, "cv-patch"), cvMixColor(0, 1, 0));
    EXPECT_EQ(x.textOf(QStringLiteral("cv-hint")), x.c().modeHint());
    EXPECT_EQ(x.screen->buildCount(), builds);

    // Comparing: the verdict turns as torch B's strength is dragged to a match.
    x.screen->holdThumb(false);
    x.tap(QStringLiteral("cv-mode-2"));
    x.tap(QStringLiteral("cv-eye-noRed"));
    EXPECT_EQ(x.textOf(QStringLiteral("cv-verdict")), s("Ялгаатай"));
    x.screen->holdThumb(true);
    x.c().setLampPct(false, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(x.textOf(QStringLiteral("cv-verdict")), s("Адилхан"));
    EXPECT_EQ(patchFill(x, "cv-patch-a"), patchFill(x, "cv-patch-b"));
    x.screen->holdThumb(false);
}

// A filter tap renews the stage, the strip, the bar and the two pills in place: the window then
// shows what a screen built anew in that state shows, pixel for pixel, and nothing is laid out.
TEST(CvScreenTest, AFilterTapRenewedInPlaceLooksAsAScreenBuiltAnew)
{
    Simulator record;
    record.slug = QStringLiteral("bio-ungu-yalgah-shuultuur");
    const auto make = [record] { return new BioColorVisionSimulator(record, [] {}); };
    // Through every filter and back to none; the dim white makes some filters leave only the
    // rods answering, so the bar's icon and the name come and go too.
    const CvFilter taps[] = {CvFilter::red,  CvFilter::none,  CvFilter::magenta, CvFilter::blue,
                             CvFilter::yellow, CvFilter::cyan, CvFilter::green,  CvFilter::none};
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const int white : {100, 15}) {
            CvScreen x;
            x.open(size, make);
            x.c().setWhite(white);
            QCoreApplication::processEvents();
            const int builds = x.screen->buildCount();
            for (const CvFilter f : taps) {
                const std::string when = std::to_string(int(size.width())) + " white " + std::to_string(white) +
                                         " " + cvFilterKey(f).toStdString();
                x.tap(QStringLiteral("cv-filter-") + cvFilterKey(f));
                ASSERT_EQ(x.c().state().filter, f) << when;
                EXPECT_EQ(x.screen->buildCount(), builds) << when;
                EXPECT_EQ(x.shown(QStringLiteral("cv-chip-filter")), f != CvFilter::none) << when;
                EXPECT_EQ(x.textOf(QStringLiteral("cv-hint")), x.c().modeHint()) << when;
                const QImage renewed = x.windowPixels();

                // The same state in a screen laid out from scratch: the mode left and taken again.
                CvScreen y;
                y.open(size, make);
                y.c().setWhite(white);
                y.c().setFilter(f);
                y.c().setMode(CvMode::mix);
                y.c().setMode(CvMode::filter);
                EXPECT_LE(SimScreenHost::largestDifference(renewed, y.windowPixels()), 1) << when;
                EXPECT_LE(x.levelsFromRepaint(), 1) << when;
            }
        }
    }
}

// Each step of a held thumb repaints only what the light changed; the window then is what it
// would be painted anew (a cell's glow above its tip once stayed behind when the light went).
TEST(CvScreenTest, AHeldSliderStepLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        CvScreen x;
        x.open(size, [] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
        x.c().setMix(2, 100);
        x.c().setMix(1, 60);
        QCoreApplication::processEvents();
        x.screen->holdThumb(true);
        for (const auto& [channel, percent] : {std::pair{0, 40}, {2, 0}, {0, 0}, {1, 5}, {0, 100}, {2, 55}}) {
            x.c().setMix(channel, percent);
            // The frame the change's events paint.
            QCoreApplication::processEvents();
            EXPECT_LE(x.levelsFromRepaint(), 1) << size.width() << " channel " << channel << " at " << percent;
        }
        x.screen->holdThumb(false);
    }
}

// A thumb dragged and held: at every step the frame shows what the window painted anew shows
// (a number wider than the last one, a new colour name), and the value reads on one line.
TEST(CvScreenTest, EachStepOfAHeldDragIsPaintedWholeWithItsValueOnOneLine)
{
    // The slider's value is the text beside its label, above the track.
    const auto valueOf = [](ui::Slider* slider) -> ui::TextBlock* {
        QGraphicsItem* control = slider;
        while (control && !qobject_cast<BioSlider*>(control->toGraphicsObject()))
            control = control->parentItem();
        std::function<ui::TextBlock*(QGraphicsItem*)> find = [&find](QGraphicsItem* item) -> ui::TextBlock* {
            for (QGraphicsItem* child : item->childItems()) {
                auto* t = qobject_cast<ui::TextBlock*>(child->toGraphicsObject());
                if (t && t->text().endsWith(QLatin1Char('%')))
                    return t;
                if (ui::TextBlock* inner = find(child))
                    return inner;
            }
            return nullptr;
        };
        return control ? find(control) : nullptr;
    };
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(1088, 612), QSizeF(854, 480)}) {
        CvScreen x;
        x.open(size, [] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
        x.c().setMix(1, 0);
        QCoreApplication::processEvents();
        auto* slider = x.find<ui::Slider>(QStringLiteral("cv-g"));
        ASSERT_TRUE(slider);
        const QPointF start = slider->thumbCentre(0);
        const QRectF track = slider->trackRect();
        const QPointF end = slider->mapToScene(QPointF(track.right(), slider->mapFromScene(start).y()));
        const auto at = [&x](QPointF p) { return x.view.mapFromScene(p); };
        QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at(start));
        constexpr int kSteps = 20;
        for (int i = 1; i <= kSteps; ++i) {
            QTest::mouseMove(x.view.viewport(), at(start + (end - start) * (double(i) / kSteps)));
            // The frame the step's events paint, compared with the window painted anew.
            EXPECT_LE(x.levelsFromRepaint(), 1) << size.width() << " step " << i;
            ui::TextBlock* value = valueOf(x.find<ui::Slider>(QStringLiteral("cv-g")));
            ASSERT_TRUE(value);
            EXPECT_EQ(value->lineCountForWidth(value->size().width()), 1)
                << size.width() << " step " << i << " reads " << value->text().toStdString() << " in "
                << value->size().width();
        }
        QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at(end));
        QCoreApplication::processEvents();
        EXPECT_EQ(x.c().state().g, 100);
    }
}

// At 854×480 and zoomed in twice at 1334×750, in every language, each lesson shows every line of
// its fitted texts: an eye's name of two lines shows both.
TEST(CvScreenTest, EachLessonShowsAllItsLinesOnTheSmallWindows)
{
    struct Window {
        QSize size;
        double zoom;
    };
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const Window window : {Window{{854, 480}, 1.0}, Window{{1334, 750}, 2.0}})
            for (const char* slug : {"bio-ungu-yalgah", "bio-ungu-yalgah-shuultuur", "bio-ungu-yalgah-haritsuulah",
                                     "bio-ungu-yalgah-budeg"}) {
                SCOPED_TRACE(std::string(code) + " " + slug + " at " + std::to_string(window.size.width()));
                CvScreen x;
                x.openSlug(slug, QSizeF(window.size) / window.zoom);
                x.zoom(x.screen, window.size, window.zoom);
                x.frames(200);
                const QStringList hidden =
                    x.layoutFaults(false).filter(QStringLiteral("more lines than its box shows"));
                EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
            }
    }
}

TEST(CvScreenTest, ASmallWindowIsNarrowAndShowsADashForAnOffCell)
{
    CvScreen x;
    x.open({560, 400}, [] { return new BioColorVisionSimulator(Simulator{}, [] {}); });
    EXPECT_TRUE(x.screen->narrow());
    x.c().setEye(CvEye::noGreen);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-pct-green")), QStringLiteral("—"));
}

TEST(CvScreenTest, ATaskIsShownSolvedOnceAndMovesOn)
{
    int dings = 0;
    CvScreen x;
    x.open({1280, 720}, [&dings] { return new BioColorVisionSimulator(Simulator{}, [&dings] { ++dings; }); });
    x.tap(QStringLiteral("cv-task"));
    EXPECT_EQ(x.c().currentTask(), CvTask::yellow);
    EXPECT_EQ(x.textOf(QStringLiteral("cv-task-text")), s("Улаан, ногоон, хөх гар чийдэнгээр шар өнгө гарга."));
    x.c().setMix(0, 100);
    x.c().setMix(1, 100);
    EXPECT_EQ(dings, 1);
    ASSERT_TRUE(x.shown(QStringLiteral("cv-task-next")));
    EXPECT_EQ(x.textOf(QStringLiteral("cv-task-next")), s("Дараагийн ›"));
    x.tap(QStringLiteral("cv-task-next"));
    EXPECT_EQ(x.c().currentTask(), CvTask::white);
    EXPECT_FALSE(x.shown(QStringLiteral("cv-task-next")));
    x.tap(QStringLiteral("cv-task-skip"));
    EXPECT_EQ(x.c().currentTask(), CvTask::blueOnly);
    EXPECT_FALSE(x.c().isSolved(1));
    EXPECT_EQ(dings, 1);
}

}  // namespace

// The lamp pills of the comparison at the small window and zoomed in twice: «Жёлтый» and
// «Синий» stand whole at a readable size (two pills to a row where the swatches are drawn, one
// row of four where the window is zoomed in).
TEST(CvScreenTest, LampNamesReadWholeAtTheSmallWindows)
{
    const QStringList faults = entryFaultsOfKind<BioColorVisionSimulator>("bio_color_vision", {"en", "ru"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// In Kyrgyz zoomed in twice, the frame writes its two-line title again on one line: the title
// it replaced leaves the scene's origin at once, where it stood over the new one until deleted.
TEST(CvScreenTest, TheReplacedTitleLeavesNoCopyInKyrgyz)
{
    const QStringList faults = entryFaultsOfKind<BioColorVisionSimulator>("bio_color_vision", {"ky"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The comparison's column head at the small window and zoomed in twice, in the languages whose
// words for it run longest («CELLULE DE LA RÉTINE», «NÄTHINNECELL»): whole, at 9 px or more.
TEST(CvScreenTest, TheCellsHeadReadsWholeInTheLongerLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioColorVisionSimulator>("bio_color_vision", {"kk", "uz", "fr", "es", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
