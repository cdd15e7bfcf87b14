#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/decorated_box.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/microscope/model/ms_text.h"
#include "app/features/simulators/sims/microscope/view/ms_focus_wheel.h"
#include "app/features/simulators/sims/microscope/view/ms_sample_paint.h"
#include "app/features/simulators/sims/microscope/view/ms_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/painter_view.h"

#include <QCoreApplication>
#include <cmath>

using namespace zirvel;
using namespace zirvel::microscope;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct MsScreen : SimScreenOf<BioMicroscopeSimulator> {
    MsController& c() { return screen->controller(); }
    const MsScope& scope() { return c().scope(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }

    // Presses at `from` in the item keyed `key`, moves by `by` in even steps and lets go.
    void dragIn(const char* key, QPointF from, QPointF by, int steps = 8)
    {
        QCoreApplication::processEvents();
        auto* item = find<QGraphicsWidget>(QString::fromLatin1(key));
        ASSERT_TRUE(item) << key;
        const QPoint p = view.mapFromScene(item->mapToScene(from));
        const QPoint q = view.mapFromScene(item->mapToScene(from + by));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(view.viewport(), p + (q - p) * i / steps);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, q);
        QCoreApplication::processEvents();
    }
    // A vertical drag through the middle of a wheel, `dy` pixels (negative: upwards).
    void turn(const char* wheel, double dy)
    {
        auto* item = find<QGraphicsWidget>(QString::fromLatin1(wheel));
        ASSERT_TRUE(item) << wheel;
        const QPointF mid = item->boundingRect().center();
        dragIn(wheel, mid - QPointF(0, dy / 2), QPointF(0, dy), std::max(2, int(std::abs(dy) / 6)));
    }
    MsFocusWheel* wheel(const char* id)
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = dynamic_cast<MsFocusWheel*>(item); w && w->isVisible() && w->wheel()->objectName() ==
                                                                    QStringLiteral("ms-%1-wheel").arg(QLatin1String(id)))
                return w;
        return nullptr;
    }
};

const QSizeF kSizes[] = {{1280, 720}, {854, 480}, {667, 375}};

// Counts the requests to lay items out again while it lives.
struct LayoutRequests : QObject {
    int count = 0;
    LayoutRequests() { QCoreApplication::instance()->installEventFilter(this); }
    ~LayoutRequests() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::LayoutRequest;
        return false;
    }
};

}  // namespace

// The onion found at ×4 with the coarse wheel, then at ×40 with the fine one: every drag moves
// the stage as far as the finger (30 µm and 0.6 µm a pixel) and turns the ribs with it, and the
// screen is never laid out again while focusing; the objective buttons change the magnification
// tags.
TEST(MsScreenTest, TheCoarseThenTheFineWheelFocusWithoutANewLayout)
{
    MsScreen x;
    x.openSlug("bio-mikroskop");
    ASSERT_EQ(x.scope().slide, MsSlide::onion);
    EXPECT_EQ(x.text("ms-total"), s("×40"));
    EXPECT_NE(x.scope().focus(), MsFocus::sharp);
    const int builds = x.screen->buildCount();
    const double start = x.scope().stageUm;
    // Up by 7000 µm to the ×4 focus, in drags no longer than the wheel.
    for (int i = 0; i < 7; ++i)
        x.turn("ms-coarse-wheel", -1000.0 / 30);
    EXPECT_NEAR(x.scope().stageUm - start, 7000, 60) << "a drag moves on whole pixels";
    EXPECT_EQ(x.scope().focus(), MsFocus::sharp);
    EXPECT_EQ(x.screen->buildCount(), builds) << "focusing renews the screen in place";
    ASSERT_TRUE(x.wheel("coarse"));
    EXPECT_NEAR(x.wheel("coarse")->turn(), (x.scope().stageUm - start) / 30, 1e-6);
    EXPECT_EQ(x.text("ms-hint"), x.c().hint().text);

    x.tap(QStringLiteral("ms-objective-x10"));
    x.tap(QStringLiteral("ms-objective-x40"));
    ASSERT_EQ(x.scope().objective, MsObjective::x40);
    EXPECT_EQ(x.text("ms-total"), s("×400"));
    EXPECT_EQ(x.text("ms-fov"), s("Харааны талбай\n⌀ 0,45 мм"));
    const int at40 = x.screen->buildCount();
    const double before = x.scope().stageUm;
    for (int i = 0; i < 40 && x.scope().focus() != MsFocus::sharp; ++i)
        x.turn("ms-fine-wheel", x.scope().defocusUm() > 0 ? 4 : -4);
    EXPECT_EQ(x.scope().focus(), MsFocus::sharp);
    EXPECT_NEAR(x.scope().stageUm, msOptics(MsObjective::x40).focusHeightUm, 2.5);
    EXPECT_LT(std::abs(x.scope().stageUm - before), 60) << "the fine wheel moves the stage little";
    EXPECT_NEAR(x.wheel("fine")->turn(), (x.scope().stageUm - before) / 0.6, 1e-6);
    EXPECT_EQ(x.scope().warning, MsWarning::none) << "the fine wheel never warns";
    EXPECT_EQ(x.screen->buildCount(), at40);
}

// At ×40 the coarse arrow warns in orange and still moves; at the top of the travel the crash
// warning turns the coarse wheel and the side view red. Both stand in place, 38 px from the top,
// and go 2600 ms after the crash was first raised, with no layout.
TEST(MsScreenTest, ACrashWarningShowsInPlaceAndClearsOnTime)
{
    MsScreen x;
    x.openSlug("bio-mikroskop");
    for (int i = 0; i < 7; ++i)
        x.turn("ms-coarse-wheel", -1000.0 / 30);
    x.tap(QStringLiteral("ms-objective-x10"));
    x.tap(QStringLiteral("ms-objective-x40"));
    const int builds = x.screen->buildCount();
    EXPECT_FALSE(x.shows("ms-warning"));

    // At ×40 a coarse notch away from the slide warns; towards it, a millimetre meets the slide.
    x.tap(QStringLiteral("ms-coarse-down"));
    ASSERT_EQ(x.scope().warning, MsWarning::coarseAtHigh);
    auto* badge = x.find<BioBadge>(QStringLiteral("ms-warning"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->label(), msWarningText(MsWarning::coarseAtHigh));
    EXPECT_EQ(badge->color(), 0xFFE05A24u);
    EXPECT_TRUE(x.wheel("coarse")->alert());

    while (x.scope().warning != MsWarning::crash && x.scope().stageUm < 12000)
        x.tap(QStringLiteral("ms-coarse-up"));
    ASSERT_EQ(x.scope().warning, MsWarning::crash);
    x.frames(20);
    EXPECT_EQ(badge->label(), msWarningText(MsWarning::crash));
    EXPECT_EQ(badge->color(), 0xFFD94B3Du);
    auto* field = x.find<QGraphicsWidget>(QStringLiteral("ms-field"));
    EXPECT_NEAR(badge->mapToItem(field, QPointF()).y(), 38, 0.5);
    auto* side = x.find<DecoratedBox>(QStringLiteral("ms-side"));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->boxStyle().borderColor, QColor::fromRgba(0xFFD94B3D));

    // The slide pushed under the standing warning places nothing again.
    {
        LayoutRequests requests;
        const QPointF before = x.scope().slideOffset;
        x.dragIn("ms-field", field->boundingRect().center(), QPointF(-40, 12));
        x.frames(2);
        EXPECT_NE(x.scope().slideOffset, before);
        EXPECT_EQ(requests.count, 0);
        EXPECT_EQ(badge->label(), msWarningText(MsWarning::crash));
    }

    // Raised again before its time: the first timer still holds.
    x.run(1500);
    x.tap(QStringLiteral("ms-coarse-up"));
    x.run(1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(x.scope().warning, MsWarning::none);
    EXPECT_FALSE(x.shows("ms-warning"));
    EXPECT_FALSE(x.wheel("coarse")->alert());
    EXPECT_NE(side->boxStyle().borderColor, QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(x.screen->buildCount(), builds);
}

// With the ruler a drag on the field draws a line and never moves the slide; along a cell's long
// axis the reading turns green, in the tasks the measuring task is met, and the warning moves down
// under the reading. Leaving the ruler clears it.
// The measure button shows the ruler's picture beside its word in the wide layout, off and on
// alike; in the compact layout its word alone fills the button.
TEST(MsScreenTest, TheMeasureButtonShowsTheRulerWhereThereIsRoom)
{
    for (const QSizeF size : kSizes) {
        for (const bool measuring : {false, true}) {
            SCOPED_TRACE(std::to_string(int(size.width())) + (measuring ? " measuring" : ""));
            MsScreen x;
            x.openSlug("bio-mikroskop", size);
            if (measuring)
                x.tap(QStringLiteral("ms-measure"));
            ASSERT_EQ(x.c().measuring(), measuring);
            QCoreApplication::processEvents();
            const std::optional<KitIcon> icon = firstIconIn(x.find(QStringLiteral("ms-measure")));
            if (x.screen->compact())
                EXPECT_FALSE(icon);
            else
                EXPECT_EQ(icon, KitIcon::ruler);
            EXPECT_EQ(x.cut(), "");
        }
    }
}

TEST(MsScreenTest, MeasuringACellAlongItsLength)
{
    MsScreen x;
    x.openSlug("bio-mikroskop");
    x.c().stage(true, 8995 - x.scope().stageUm);
    x.c().pickObjective(MsObjective::x10);
    x.c().pickObjective(MsObjective::x40);
    x.c().pickStain(MsStain::iodine);
    x.c().setLight(1);
    x.c().setMode(1);
    while (x.c().task() != MsTask::measureCell)
        x.c().nextTask();
    ASSERT_FALSE(x.c().met());
    x.frames(20);

    x.tap(QStringLiteral("ms-measure"));
    ASSERT_TRUE(x.c().measuring());
    auto* field = x.find<QGraphicsWidget>(QStringLiteral("ms-field"));
    ASSERT_TRUE(field);
    const MsView view = x.c().view();
    EXPECT_NEAR(view.radius * 2, std::min(field->size().width(), field->size().height()), 20);
    const MsCell* cell = x.c().sample().cellAt(view.toSample(field->boundingRect().center()));
    ASSERT_TRUE(cell);
    const QPointF axis(std::cos(cell->tilt), std::sin(cell->tilt));
    const QPointF a = view.toScreen(cell->center - axis * cell->length * 0.45);
    const QPointF b = view.toScreen(cell->center + axis * cell->length * 0.45);
    const QPointF offset = x.scope().slideOffset;

    // Across the cell first: a plain length, nothing met.
    const QPointF across(-axis.y(), axis.x());
    x.dragIn("ms-field", view.toScreen(cell->center - across * 20), view.toScreen(cell->center + across * 20) -
                                                                       view.toScreen(cell->center - across * 20));
    ASSERT_TRUE(x.shows("ms-ruler"));
    EXPECT_TRUE(x.text("ms-ruler").startsWith(s("Урт ≈ "))) << x.text("ms-ruler").toStdString();
    EXPECT_FALSE(x.c().met());

    x.dragIn("ms-field", a, b - a);
    EXPECT_EQ(x.scope().slideOffset, offset) << "the ruler never moves the slide";
    ASSERT_TRUE(x.c().measuredCell());
    EXPECT_EQ(x.text("ms-ruler"),
              bioSayArgs("Эсийн урт ≈ {0} мкм", {QString::number(std::lround(*x.c().rulerLengthUm()))}));
    EXPECT_NEAR(*x.c().rulerLengthUm(), 0.9 * cell->length, 3);
    EXPECT_TRUE(x.c().met()) << x.c().check().message.toStdString();
    EXPECT_TRUE(x.shows("ms-task-success"));
    EXPECT_TRUE(x.shows("ms-task-next"));
    EXPECT_FALSE(x.shows("ms-task-skip")) << "a met task has no skip arrow";

    x.tap(QStringLiteral("ms-coarse-up"));
    auto* badge = x.find<BioBadge>(QStringLiteral("ms-warning"));
    ASSERT_TRUE(badge);
    field = x.find<QGraphicsWidget>(QStringLiteral("ms-field"));  // the met task laid it out anew
    EXPECT_NEAR(badge->mapToItem(field, QPointF()).y(), 62, 0.5) << "under the ruler's reading";

    x.tap(QStringLiteral("ms-measure"));
    EXPECT_FALSE(x.c().rulerA());
    EXPECT_FALSE(x.shows("ms-ruler"));
}

// A new slide fills in band by band: each shown frame draws two bands or more and asks for the
// next, until the field is whole and asks no more. The tiles a drag brings in at the field's edge
// then come one band a frame, so that no frame of the drag takes long.
TEST(MsScreenTest, ANewSlideFillsInOverFramesAndThenRests)
{
    MsScreen x;
    x.openSlug("bio-mikroskop-navch");
    ASSERT_EQ(x.scope().slide, MsSlide::leaf);
    x.c().stage(true, 8995 - x.scope().stageUm);
    x.c().pickObjective(MsObjective::x10);
    x.c().pickObjective(MsObjective::x40);
    x.c().pickStain(MsStain::methylene);
    // Shown frames until five in a row ask for no more; the bands drawn and the field's paints.
    struct Fill {
        int frames = 0, bands = 0, paints = 0;
    };
    const auto fillIn = [&] {
        Fill f;
        const int bands = msDrawnBands();
        const int paints = x.screen->fieldView()->paintCount();
        const int first = x.screen->bandFrames();
        for (int i = 0, still = 0; i < 800 && still < 5; ++i) {
            const int last = x.screen->bandFrames();
            x.frames(20);
            still = x.screen->bandFrames() == last ? still + 1 : 0;
        }
        f.frames = x.screen->bandFrames() - first;
        f.bands = msDrawnBands() - bands;
        f.paints = x.screen->fieldView()->paintCount() - paints;
        return f;
    };
    const Fill anew = fillIn();
    EXPECT_GE(anew.bands, 4 * kMsTileBands) << "the four new tiles were made";
    EXPECT_GT(anew.frames, 0) << "over frames";
    EXPECT_LE(anew.frames, 4 * kMsTileBands / 2 + 1) << "at least two bands a frame";
    const int last = x.screen->bandFrames();
    const int paints = x.screen->fieldView()->paintCount();
    x.frames(200);
    EXPECT_EQ(x.screen->bandFrames(), last) << "a whole field asks for no more frames";
    EXPECT_EQ(x.screen->fieldView()->paintCount(), paints);

    // Pushed a few pixels a frame until the field has made tiles it had not: while the slide
    // moves, no frame draws more than one band.
    auto* field = x.find<QGraphicsWidget>(QStringLiteral("ms-field"));
    ASSERT_TRUE(field);
    const int made = msRecordedTiles();
    const int bands = msDrawnBands();
    const int painted = x.screen->fieldView()->paintCount();
    QPoint at = x.view.mapFromScene(field->mapToScene(field->boundingRect().center()));
    QTest::mousePress(x.view.viewport(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 400 && msRecordedTiles() < made + 2; ++i) {
        at += QPoint(i % 60 < 30 ? -4 : 4, 1);
        QTest::mouseMove(x.view.viewport(), at);
        x.frames(20);
    }
    QTest::mouseRelease(x.view.viewport(), Qt::LeftButton, {}, at);
    EXPECT_GE(msRecordedTiles(), made + 2) << "the push reached new tiles";
    EXPECT_LE(msDrawnBands() - bands, x.screen->fieldView()->paintCount() - painted)
        << "a band a frame while pushing the slide";
}

// The catalogue's records open through the dispatcher: the pond lives, the leaf and the onion
// stand still.
TEST(MsScreenTest, TheCatalogueRecordsOpenOnTheirSlides)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_microscope");
    ASSERT_EQ(records.size(), 3u);
    const MsSlide slides[] = {MsSlide::onion, MsSlide::pond, MsSlide::leaf};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        MsScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.scope().slide, slides[i]);
        EXPECT_EQ(x.c().pondRunning(), slides[i] == MsSlide::pond);
    }
}

// The living pond says its swimmers are slowed, and by the factor they are; a still slide does not.
TEST(MsScreenTest, TheLivingPondStatesItsSlowDown)
{
    MsScreen pond;
    pond.openSlug("bio-mikroskop-tsuurm");
    ASSERT_EQ(pond.scope().slide, MsSlide::pond);
    EXPECT_EQ(pond.text("ms-slowed"), s("×10 удаашруулсан"));
    EXPECT_EQ(kMsSwimSlowdown, 10);
    MsScreen onion;
    onion.openSlug("bio-mikroskop");
    EXPECT_EQ(onion.text("ms-slowed"), QString());
}

// Exploring and the tasks read whole, with no word broken, in every shipped language at the wide,
// the small and the smallest window; the compact layout starts below a body of 592.
TEST(MsScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const auto& [width, compact] : {std::pair{591.0 + 152, true}, std::pair{592.0 + 152, false}}) {
        MsScreen x;
        x.openSlug("bio-mikroskop", QSizeF(width, 600));
        EXPECT_EQ(x.screen->compact(), compact) << width;
    }
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : kSizes) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            MsScreen x;
            x.openSlug("bio-mikroskop", size);
            EXPECT_EQ(x.cut(), "");
            x.c().setMode(1);
            x.frames(20);
            EXPECT_EQ(x.cut(), "") << "tasks";
            x.c().stage(true, 8995 - x.scope().stageUm);
            x.c().pickObjective(MsObjective::x10);
            x.c().pickObjective(MsObjective::x40);
            x.c().coarseStep(1);
            x.tap(QStringLiteral("ms-measure"));
            x.frames(20);
            EXPECT_EQ(x.cut(), "") << "×40 with the warning";
            EXPECT_TRUE(x.strayItems().isEmpty()) << x.strayItems().join(QStringLiteral(", ")).toStdString();
        }
    }
}


// On the small, the smallest and the zoomed-in windows, in every language, exploring and the
// tasks show every line of their fitted texts, whichever slide is on the stage: a slide's name
// of two lines ("Жаактын клеткалары") shows both.
TEST(MsScreenTest, EverySlideShowsAllItsLinesOnTheSmallWindows)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const SmallWindow& window : kTightWindows)
            for (const char* slug : {"bio-mikroskop", "bio-mikroskop-navch", "bio-mikroskop-tsuurm"})
                for (const int mode : {0, 1}) {
                    SCOPED_TRACE(std::string(code) + " " + slug + (mode ? " tasks" : "") + " at " + window.name());
                    MsScreen x;
                    openAtWindow(x, slug, window);
                    x.c().setMode(mode);
                    x.frames(20);
                    const QStringList faults = x.layoutFaults(false);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                }
    }
}
