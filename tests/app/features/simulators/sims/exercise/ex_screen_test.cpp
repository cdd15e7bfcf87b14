#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/l10n/l10n_string.h"
#include "../shipped_language.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"
#include "app/features/simulators/sims/exercise/model/ex_stage_values.h"
#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "app/features/simulators/sims/exercise/view/ex_cell_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_chart_painters.h"
#include "app/features/simulators/sims/exercise/view/ex_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/ui/layout/layout_box.h"
#include "support/ui/layout_spy.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/paragraph.h"
#include "platform/ui/text/text_scale.h"

#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <algorithm>

using namespace zirvel;
using namespace zirvel::exercise;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

using test_support::LayoutSpy;

struct ExScreen : SimScreenOf<BioExerciseSimulator> {
    ExController& c() { return screen->controller(); }
    // Watches the outermost box holding the stage: any part that asks for a new size of its
    // place lays the screen out from there.
    void watchLayouts(LayoutSpy& spy)
    {
        QGraphicsWidget* stage = find(QStringLiteral("ex-stage"));
        ASSERT_TRUE(stage);
        test_support::watchPageOf(stage, spy);
    }
    // A press that is not let go, at the centre of the part keyed `key`.
    void pressOn(const QString& key)
    {
        QGraphicsWidget* part = find(key);
        ASSERT_TRUE(part) << key.toStdString();
        const QPoint at = view.mapFromScene(part->mapToScene(part->rect().center()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at, 0);
    }
    QColor fillOf(const QString& key)
    {
        const auto* box = find<DecoratedBox>(key);
        EXPECT_TRUE(box) << key.toStdString();
        return box ? box->boxStyle().fill : QColor();
    }
    // What is wrong with the cell picture's ATP labels, drawn as the screen's painter draws them
    // with both labels fully showing: a label below `least` px on the screen, or a label or its
    // pill reaching past the picture.
    QStringList atpLabelFaults(double least)
    {
        auto* view = find<platform::ui::PainterView>(QStringLiteral("ex-cell"));
        const auto* shown = view ? dynamic_cast<const ExCellPainter*>(view->painter().get()) : nullptr;
        if (!shown)
            return {QStringLiteral("no cell picture")};
        ExCell cell;
        cell.events = {{0, ExFate::aerobic}, {0.2, ExFate::anaerobic}};
        cell.time = 0.9;  // ages 0.9 and 0.7: both labels all but fully showing
        const QSizeF size = view->size();
        platform::ui::RecordingDevice device(size.toSize());
        {
            QPainter p(&device);
            ExCellPainter(cell, shown->style(), shown->minLabel()).paint(p, size);
        }
        QStringList faults;
        int labels = 0;
        const QRectF inside = QRectF(QPointF(), size).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const platform::ui::PaintRecord& r : device.records()) {
            // A word joiner that keeps a unit's slash («kcal/min») is drawn as nothing.
            if (r.kind == platform::ui::PaintRecord::Kind::Text && QString(r.text).remove(QChar(0x2060)).trimmed().isEmpty())
                continue;
            const bool pill = r.kind == platform::ui::PaintRecord::Kind::Path && r.filled()
                              && r.fillColor().rgb() == QColor(0xEAB308).rgb();
            if (r.kind == platform::ui::PaintRecord::Kind::Text) {
                ++labels;
                const double points = r.font.pointSizeF() * device.logicalDpiY() / 72.0;
                const double px = (r.font.pixelSize() > 0 ? r.font.pixelSize() : points) * r.transform.m22();
                if (px < least - 0.5)
                    faults << QStringLiteral("%1 at %2 px").arg(r.text).arg(px);
            }
            if ((pill || r.kind == platform::ui::PaintRecord::Kind::Text) && !inside.contains(r.deviceBounds()))
                faults << QStringLiteral("%1 past the edge").arg(pill ? QStringLiteral("pill") : r.text);
        }
        if (labels != 2)
            faults << QStringLiteral("%1 labels").arg(labels);
        return faults;
    }
    // What is wrong with the labels of the chart keyed `key`, drawn as the screen's painter draws
    // them (the run chart at each of `spans`): a label below `least` px, one reaching past the
    // chart or two labels that meet.
    QStringList chartLabelFaults(const QString& key, double least, std::initializer_list<double> spans = {0})
    {
        auto* view = find<platform::ui::PainterView>(key);
        if (!view)
            return {QStringLiteral("no ") + key};
        const QSizeF size = view->size();
        QStringList faults;
        for (const double span : spans) {
            platform::ui::RecordingDevice device(size.toSize());
            {
                QPainter p(&device);
                if (const auto* run = dynamic_cast<const ExChartPainter*>(view->painter().get())) {
                    ExChartPainter chart = *run;
                    chart.span = span;
                    chart.paint(p, size);
                } else {
                    view->painter()->paint(p, size);
                }
            }
            const QString at = span > 0 ? QStringLiteral(" (span %1)").arg(span) : QString();
            std::vector<std::pair<QString, QRectF>> labels;
            const QRectF inside = QRectF(QPointF(), size).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (const platform::ui::PaintRecord& r : device.records()) {
            // A word joiner that keeps a unit's slash («kcal/min») is drawn as nothing.
            if (r.kind == platform::ui::PaintRecord::Kind::Text && QString(r.text).remove(QChar(0x2060)).trimmed().isEmpty())
                continue;
                if (r.kind != platform::ui::PaintRecord::Kind::Text)
                    continue;
                const double points = r.font.pointSizeF() * device.logicalDpiY() / 72.0;
                const double px = (r.font.pixelSize() > 0 ? r.font.pixelSize() : points) * r.transform.m22();
                if (px < least - 0.05)
                    faults << QStringLiteral("%1 at %2 px").arg(r.text).arg(px, 0, 'f', 1) + at;
                const QRectF box = r.deviceBounds();
                if (!inside.contains(box))
                    faults << QStringLiteral("%1 past the edge").arg(r.text) + at;
                for (const auto& [other, otherBox] : labels)
                    if (box.intersects(otherBox))
                        faults << QStringLiteral("%1 meets %2").arg(r.text, other) + at;
                labels.emplace_back(r.text, box);
            }
            if (labels.size() < 5)
                faults << QStringLiteral("%1 labels").arg(labels.size()) + at;
        }
        return faults;
    }
    // The legend texts of the rows keyed `keys` that are cut, smaller than `least` px or that meet.
    QStringList legendFaults(std::initializer_list<const char*> keys, double least) const
    {
        QStringList faults;
        for (const char* key : keys) {
            const QGraphicsWidget* row = find(QString::fromLatin1(key));
            if (!row) {
                faults << QStringLiteral("no ") + QString::fromLatin1(key);
                continue;
            }
            std::vector<const FitText*> texts;
            std::vector<const QGraphicsItem*> open{row};
            while (!open.empty()) {
                const QGraphicsItem* item = open.back();
                open.pop_back();
                if (const auto* text = dynamic_cast<const FitText*>(item))
                    texts.push_back(text);
                for (const QGraphicsItem* child : item->childItems())
                    open.push_back(child);
            }
            for (size_t i = 0; i < texts.size(); ++i) {
                const FitText* t = texts[i];
                if (t->paragraphExceeded())
                    faults << QStringLiteral("cut: ") + t->shownText();
                if (t->fittedSize() < least - 0.05)
                    faults << QStringLiteral("%1 at %2 px").arg(t->shownText()).arg(t->fittedSize(), 0, 'f', 1);
                for (size_t j = 0; j < i; ++j)
                    if (t->sceneBoundingRect().intersects(texts[j]->sceneBoundingRect()))
                        faults << QStringLiteral("%1 meets %2").arg(t->shownText(), texts[j]->shownText());
            }
            if (texts.size() != 2)
                faults << QStringLiteral("%1 texts in %2").arg(texts.size()).arg(QString::fromLatin1(key));
        }
        return faults;
    }
    // The screen's cut texts and those outside it, but for the controls scrolled out of sight.
    QStringList textFaultsInSight() const
    {
        QStringList faults = simTextFaults(screen);
        const QGraphicsWidget* controls = find(QStringLiteral("ex-controls"));
        if (!controls)
            return faults;
        for (QGraphicsItem* item : scene.items()) {
            const auto* text = dynamic_cast<const FitText*>(item);
            if (text && controls->isAncestorOf(text))
                faults.removeAll(QStringLiteral("outside: ")
                                 + (text->objectName().isEmpty() ? text->shownText() : text->objectName()));
        }
        return faults;
    }
    // The shown texts that ran out of lines at their smallest size (any paragraph, not only the
    // fitted texts the shared host looks at).
    QStringList cutTexts() const
    {
        QStringList cut;
        for (QGraphicsItem* item : scene.items()) {
            const auto* text = dynamic_cast<const platform::ui::Paragraph*>(item);
            if (text && item->isVisible() && text->paragraphExceeded())
                cut << text->paragraphText();
        }
        return cut;
    }
};

}  // namespace

// Each shipped record opens its mode, and every mode at both window sizes shows its stage,
// its controls and its main button with no text cut short.
TEST(ExScreenTest, EveryModeOpensWholeAtBothSizes)
{
    struct Case {
        const char* slug;
        ExMode mode;
        const char* picture;  // the stage's picture
        const char* control;  // a control only that mode has
    };
    const Case cases[] = {
        {"bio-dasgal", ExMode::exercise, "ex-chart", "ex-act-jog"},
        {"bio-dasgal-energi", ExMode::exercise, "ex-chart", "ex-act-sprint"},
        {"bio-dasgal-bulchin", ExMode::muscle, "ex-cell", "ex-cell-reset"},
        {"bio-dasgal-tsohilt", ExMode::pulse, "ex-recovery-chart", "ex-who-a"},
    };
    {
        test_support::TestEnv env;
        const std::vector<Simulator> records = shippedBioSimulators("bio_exercise");
        ASSERT_EQ(records.size(), std::size(cases));
        for (const Case& k : cases)
            EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                    [&](const Simulator& r) { return r.slug == QLatin1String(k.slug); }))
                << k.slug;
    }
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.slug) + " at " + std::to_string(int(size.width())));
            ExScreen x;
            x.openSlug(k.slug, size);
            EXPECT_EQ(x.c().mode(), k.mode);
            EXPECT_TRUE(x.shown(QString::fromLatin1(k.picture)));
            EXPECT_TRUE(x.shown(QString::fromLatin1(k.control)));
            EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), exActionLabel(x.c()));
            EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
            // The hint bar opens the progress whole under its heading.
            auto* hint = x.find<SimReadableTap>(QStringLiteral("ex-hint-open"));
            ASSERT_TRUE(hint);
            const SimReadableContent page = hint->content();
            EXPECT_EQ(page.heading.value_or(QString()), QStringLiteral("ЯВЦ"));
            EXPECT_EQ(page.paragraphs, QStringList{exInfoText(x.c())});
            EXPECT_EQ(x.cutTexts(), QStringList());
        }
    }
    ExScreen x;
    x.openSlug("bio-dasgal-energi", {1280, 720});
    EXPECT_EQ(x.c().activity(), ExActivity::sprint);
    EXPECT_EQ(x.c().duration(), 30);
}

// A sprint played to its end renews the screen in place every frame, and the window it leaves
// looks as the window painted anew.
TEST(ExScreenTest, ARunRenewsInPlaceAndLooksAsTheWindowPaintedAnew)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        ExScreen x;
        x.openSlug("bio-dasgal-energi", size);
        x.tap(QStringLiteral("ex-which-breathing"));
        x.tap(QStringLiteral("ex-why-repay"));
        const int builds = x.screen->buildCount();
        x.tap(QStringLiteral("ex-action"));
        ASSERT_TRUE(x.c().playing());
        EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), s("Түр зогсоох"));
        QCoreApplication::processEvents();
        // The step chip's clock changes its width every second; the screen is not laid out for it.
        LayoutSpy layouts;
        x.watchLayouts(layouts);
        const QString stepAtStart = x.textOf(QStringLiteral("ex-step"));
        x.frames(2000);
        EXPECT_EQ(x.c().run().phase, ExPhase::exercise);
        EXPECT_NE(x.textOf(QStringLiteral("ex-step")), stepAtStart);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-step")), exStepLabel(x.c()));
        EXPECT_EQ(x.screen->buildCount(), builds) << "laid out again during the run";
        EXPECT_EQ(layouts.requests, 0) << "laid out again during the run";
        EXPECT_GT(x.screen->refreshCount(), 20);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_LE(x.levelsFromRepaint(), 1);

        // Recovery at 30 simulated seconds a second: the run ends well within a minute. The
        // runner stands breathing hard in the first seconds of it, and every frame of the way
        // leaves the window as a fresh repaint would paint it.
        int worst = 0;
        for (int i = 0; i < 60 && x.c().playing(); ++i) {
            x.frames(1000);
            worst = std::max(worst, x.levelsFromRepaint());
        }
        EXPECT_LE(worst, 2);
        EXPECT_EQ(x.c().run().phase, ExPhase::done);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-action")), s("Дахин"));
        EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_EQ(x.cutTexts(), QStringList());
    }
}

// The body note under the exercise controls follows the runner shown: no sweat at rest, the
// heat leaving as sweat once the run makes it, renewed in place.
TEST(ExScreenTest, TheBodyNoteFollowsTheRunner)
{
    ExScreen x;
    x.openSlug("bio-dasgal-energi", QSizeF(1280, 720));
    const QString rest = s("Тайван үед биеийн температур 37\u00A0°C орчим, хөлс гардаггүй.");
    const QString sweating = s("Биеийн температур 37\u00A0°C орчим: илүүдэл дулааныг хөлс ууршиж гаргана.");
    EXPECT_EQ(x.textOf(QStringLiteral("ex-note")), rest);
    x.tap(QStringLiteral("ex-which-breathing"));
    x.tap(QStringLiteral("ex-why-repay"));
    const int builds = x.screen->buildCount();
    x.tap(QStringLiteral("ex-action"));
    for (int i = 0; i < 60 && x.c().run().sweat < 0.08; ++i)
        x.frames(1000);
    ASSERT_GE(x.c().run().sweat, 0.08);
    EXPECT_EQ(x.textOf(QStringLiteral("ex-note")), sweating);
    EXPECT_EQ(x.screen->buildCount(), builds);
}

// The pulse lab's buttons follow the lab: "+1" counts a beat only while the lab counts, and
// the values show the count.
TEST(ExScreenTest, ThePulseLabCountsTapsAndShowsTheCount)
{
    ExScreen x;
    x.openSlug("bio-dasgal-tsohilt", {1280, 720});
    x.tap(QStringLiteral("ex-plus"));
    EXPECT_EQ(x.c().lab().taps, 0);
    x.tap(QStringLiteral("ex-action"));
    ASSERT_TRUE(x.c().lab().counting);
    x.tap(QStringLiteral("ex-plus"));
    x.tap(QStringLiteral("ex-plus"));
    EXPECT_EQ(x.c().lab().taps, 2);
    for (int i = 0; i < 20 && x.c().lab().counting; ++i)
        x.frames(1000);
    ASSERT_FALSE(x.c().lab().counting);
    ASSERT_TRUE(x.c().lab().lastCount);
    EXPECT_EQ(x.textOf(QStringLiteral("ex-pulse-values-0")),
              QStringLiteral("%1 × 4 = %2").arg(x.c().lab().lastCount->counted).arg(x.c().lab().lastCount->counted * 4));
    x.tap(QStringLiteral("ex-auto"));
    EXPECT_EQ(x.textOf(QStringLiteral("ex-hint")), exInfoText(x.c()));
    EXPECT_EQ(x.cutTexts(), QStringList());
}

// During a run the six tiles and the energy-now bar follow the run frame by frame without the
// stage being laid out again; the tile rows grow with the reading size.
TEST(ExScreenTest, TheTilesAndTheEnergyBarFollowARunInPlace)
{
    const char* keys[] = {"ex-hr", "ex-br", "ex-lactic", "ex-sweat", "ex-co", "ex-air"};
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        ExScreen x;
        x.openSlug("bio-dasgal-energi", size);
        const auto bar = [&] {
            auto* view = x.find<platform::ui::PainterView>(QStringLiteral("ex-energy-now"));
            return view ? dynamic_cast<const ExEnergyNowPainter*>(view->painter().get()) : nullptr;
        };
        ASSERT_TRUE(bar());
        EXPECT_EQ(bar()->segments, (std::vector<ExEnergySegment>{{2, 1000}}));
        const int builds = x.screen->buildCount();
        x.tap(QStringLiteral("ex-action"));
        bool sawStore = false;
        for (int frame = 0; frame < 40; ++frame) {
            x.frames(100);
            const std::array<ExTile, 6> tiles = exTiles(x.c().run());
            for (size_t i = 0; i < 6; ++i)
                ASSERT_EQ(x.textOf(QString::fromLatin1(keys[i])), tiles[i].value) << keys[i] << " frame " << frame;
            const ExShares shares = x.c().run().shares();
            ASSERT_EQ(bar()->segments, exEnergySegments(shares.pc, shares.anaerobic, shares.aerobic));
            sawStore = sawStore || bar()->segments.size() > 1;
        }
        EXPECT_TRUE(sawStore) << "the sprint's creatine phosphate never showed";
        EXPECT_GT(x.textOf(QStringLiteral("ex-hr")).toInt(), 100);
        EXPECT_EQ(x.screen->buildCount(), builds);
        EXPECT_EQ(x.cutTexts(), QStringList());
        const double rowAt1 = x.find(QStringLiteral("ex-hr"))->parentWidget()->parentWidget()->size().height();

        platform::ui::TextScale::setApp(1.25);
        QCoreApplication::processEvents();
        x.frames(100);
        QGraphicsWidget* tile = x.find(QStringLiteral("ex-hr"))->parentWidget()->parentWidget();
        EXPECT_GT(tile->size().height(), rowAt1 * 1.2);
        platform::ui::TextScale::setApp(1);
    }
}

// The muscle cell lights the equation of the glucose it broke last, and neither once its events
// are gone.
TEST(ExScreenTest, TheEquationCardOfTheLastGlucoseIsLit)
{
    ExScreen x;
    x.openSlug("bio-dasgal-bulchin", {1280, 720});
    const QColor cream = QColor::fromRgba(0xFFFFF1DD);
    const QColor white = QColor::fromRgba(AppColors::white);
    ASSERT_TRUE(x.shown(QStringLiteral("ex-eq-aer")));
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-aer")), white);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-ana")), white);
    EXPECT_EQ(x.textOf(QStringLiteral("ex-eq-aer-text")),
              s("Аэроб (30–32\u00A0ГФА): глюкоз + хүчилтөрөгч → нүүрсхүчлийн хий + ус"));
    const int builds = x.screen->buildCount();
    x.tap(QStringLiteral("ex-action"));
    for (int i = 0; i < 20 && x.c().cell().events.empty(); ++i)
        x.frames(100);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-aer")), cream);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-ana")), white);
    x.c().setOxygen(0);
    for (int i = 0; i < 40 && exLitEquation(x.c().cell()) != ExFate::anaerobic; ++i)
        x.frames(100);
    ASSERT_EQ(exLitEquation(x.c().cell()), ExFate::anaerobic);
    x.frames(50);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-aer")), white);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-ana")), cream);
    x.tap(QStringLiteral("ex-action"));
    x.frames(3000);
    EXPECT_EQ(x.fillOf(QStringLiteral("ex-eq-ana")), white);
    EXPECT_EQ(x.cutTexts(), QStringList());
    EXPECT_LE(x.screen->buildCount() - builds, 2) << "only the controls change";
}

// The pulse table fills as the friend counts, marks the minute to count next, and the wrist and
// "+1" count a beat the moment they are pressed, only while a count runs.
TEST(ExScreenTest, ThePulseTableFillsAndAPressCountsABeatAtOnce)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(int(size.width()));
        ExScreen x;
        x.openSlug("bio-dasgal-tsohilt", size);
        x.tap(QStringLiteral("ex-who-a"));
        ASSERT_EQ(x.c().who(), ExPerson::trained);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-a-rest")), QString());
        x.pressOn(QStringLiteral("ex-plus"));
        x.pressOn(QStringLiteral("ex-wrist"));
        EXPECT_EQ(x.c().lab().taps, 0);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-plus-text")), QStringLiteral("+1"));

        x.tap(QStringLiteral("ex-action"));
        ASSERT_TRUE(x.c().lab().counting);
        x.pressOn(QStringLiteral("ex-plus"));
        EXPECT_EQ(x.c().lab().taps, 1) << "counted on the press";
        x.pressOn(QStringLiteral("ex-wrist"));
        EXPECT_EQ(x.c().lab().taps, 2);
        x.frames(1100);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-plus-text")), QStringLiteral("+1 · 2"));
        EXPECT_EQ(x.textOf(QStringLiteral("ex-window-text")), exWindowChip(x.c()));
        EXPECT_NE(x.textOf(QStringLiteral("ex-window-text")), s("0 / 15\u00A0с"));
        for (int i = 0; i < 20 && x.c().lab().counting; ++i)
            x.frames(1000);

        x.c().autoCount();
        x.frames(50);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-a-rest")), s("52"));
        EXPECT_EQ(x.textOf(QStringLiteral("ex-b-rest")), QString());
        x.c().startRun();
        for (int i = 0; i < 30 && !x.c().lab().ran; ++i)
            x.frames(100);
        ASSERT_TRUE(x.c().lab().ran);
        x.frames(50);
        const QColor cream = QColor::fromRgba(0xFFFFF1DD);
        EXPECT_EQ(x.fillOf(QStringLiteral("ex-a-0")), cream);
        EXPECT_NE(x.fillOf(QStringLiteral("ex-b-0")), cream);
        x.c().autoCount();
        x.frames(50);
        EXPECT_EQ(x.textOf(QStringLiteral("ex-a-0")), s("156"));
        EXPECT_NE(x.fillOf(QStringLiteral("ex-a-0")), cream);
        EXPECT_EQ(x.fillOf(QStringLiteral("ex-a-1")), cream);
        EXPECT_EQ(x.cutTexts(), QStringList());
    }
}

// Every mode's stage, controls and bar read whole in every shipped language at the wide and the
// small window, at 1280×720 zoomed to 160 % (800×450) and at 1334×750 zoomed to twice its size
// (667×375); the cell picture's ATP labels keep their size and stay inside the picture.
TEST(ExScreenTest, EveryModeReadsWholeInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(800, 450), QSizeF(667, 375)}) {
            for (const char* slug : {"bio-dasgal", "bio-dasgal-bulchin", "bio-dasgal-tsohilt"}) {
                SCOPED_TRACE(std::string(code) + " " + slug + " at " + std::to_string(int(size.width())));
                ExScreen x;
                x.openSlug(slug, size);
                EXPECT_EQ(x.cutTexts(), QStringList()) << x.cutTexts().join(QStringLiteral(" | ")).toStdString();
                if (x.c().mode() == ExMode::muscle)
                    EXPECT_EQ(x.atpLabelFaults(x.screen->compact() ? 12.1 : 11).join(QStringLiteral(" | ")), QString())
                        << "cell labels";
            }
        }
    }
}

// The run chart's scale, minute and unit labels, its legends and the recovery chart's rest and
// minute labels are 11 px (12.1 in the compact layout) in every language and window size, the
// small window zoomed in included, and none is cut, reaches past its chart or meets another.
TEST(ExScreenTest, TheChartLabelsReadWholeAndApartInEveryLanguage)
{
    // 854×480 zoomed in twice lays the screen out at 667×375.
    const double zoomed = desktopZoomFor(QSizeF(854, 480), 120);
    const QSizeF sizes[] = {{1280, 720}, {854, 480}, QSizeF(854, 480) / zoomed};
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        for (const QSizeF size : sizes) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(size.width())));
            ExScreen run;
            run.openSlug("bio-dasgal", size);
            const double least = run.screen->compact() ? 12.1 : 11;
            EXPECT_EQ(run.chartLabelFaults(QStringLiteral("ex-chart"), least, {360, 480, 720, 840, 1080})
                          .join(QStringLiteral(" | ")).toStdString(),
                      "");
            EXPECT_EQ(run.legendFaults({"ex-legend", "ex-legend-energy", "ex-legend-energy-2"}, least)
                          .join(QStringLiteral(" | ")).toStdString(),
                      "");
            EXPECT_EQ(run.textFaultsInSight().join(QStringLiteral(" | ")).toStdString(), "");
            ExScreen pulse;
            pulse.openSlug("bio-dasgal-tsohilt", size);
            EXPECT_EQ(pulse.chartLabelFaults(QStringLiteral("ex-recovery-chart"), least).join(QStringLiteral(" | ")).toStdString(),
                      "");
            EXPECT_EQ(pulse.textFaultsInSight().join(QStringLiteral(" | ")).toStdString(), "");
        }
    }
}

// Every lesson in Kazakh and Polish at the small window and zoomed in twice: the guess's title and answers and the two people's buttons read whole at
// 9 px.
TEST(ExScreenTest, TheLessonsReadWholeInKazakhPolish)
{
    const QStringList faults = entryFaultsOfKind<BioExerciseSimulator>("bio_exercise", {"kk", "pl"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
