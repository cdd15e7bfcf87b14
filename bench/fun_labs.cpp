// Stage frames of the fun labs at 1280×720 in the software raster, through the stage's own
// PainterView as the lab screen shows it. One function a case; the other labs add theirs.
//  - soda: the open step 0.3 s after the cap came off a cold drink at 4 atm shaken four times:
//    the flying cap, the pop rings, the foam head, the geyser drops, the burst of bubbles in the
//    liquid and the rising bubbles; the painter made anew every frame, as the screen's clock does.
//    The stage is where the lab page puts it in a 1280×720 window: 458.9 × 343.5 design units
//    (the design is 752.9 wide at scale 1.7, less margins, gaps and the 250-wide panel), shown
//    scaled by 1.7.
//  - cabbage: the mix stage on the same card, fizzing 0.5 s after the second drip of lemon juice:
//    the lemon squashing, the drop splashing, the new colour spreading, the swirl, the fourteen
//    rising bubbles and the foam head with its pop rings; a new painter every frame.
//  - volcano: the lab page itself in the app's 1280×720 window while the pour button is held on
//    four spoons with soap, one 60 Hz frame of the fake clock a frame: the pour's tick (vinegar,
//    sounds, the foam and flow levels), the page's stage clock handing the stage a new painter
//    and the CO₂ chip its new texts, and the window painting what changed (the stream, the
//    growing flows, the foam, the cylinder, the chip).
#include "app/features/labs/bio_yeast/view/bio_yeast_lab_screen.h"
#include "app/features/labs/bio_yogurt/view/bio_yogurt_lab_screen.h"
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/volcano/view/volcano_lab_screen.h"
#include "app/features/labs/volcano/view/volcano_painters.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "app_setup.h"
#include "app_window.h"
#include "scene_frames.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/fake_time.h"
#include "platform/state/container.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel::labs::soda;

// Sets the stage view up as a lab page does and puts it where the page puts its stage card in a
// 1280×720 window; the stage's size in design units.
QSizeF placeLabStage(bench::StageScene& frame)
{
    const double scale = 1.7;
    const QSizeF stage(1280 / scale - 32 - 12 - 250, 720 / scale - 22 - 58);
    frame.stage->setGeometry(QRectF(QPointF(), stage));
    frame.stage->setPos(16 * scale, 68 * scale);
    frame.stage->setScale(scale);
    zirvel::labStageViewSetUp(frame.stage);
    return stage;
}

void BM_SodaOpenStageFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    SodaRun run;
    while (run.lab.pressure < 4)
        run.lab.pump();
    run.go(SodaStep::open);
    for (int i = 0; i < 4; ++i)
        run.shake(1 + i);
    run.open(10);
    const QSizeF stage = placeLabStage(frame);
    const SodaStageGeo geo(stage, SodaStep::open);
    const SodaStageView view = sodaViewFor(run, geo);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6EA, [&](int i) {
        // The same instant each frame: a new painter, as a clock tick makes one.
        const double loop = std::fmod(i / 156.0, 1.0);
        frame.stage->setPainter(
            std::make_shared<SodaStagePainter>(geo, view, SodaStageTimes{10.3, loop, 1}));
    });
}
BENCHMARK(BM_SodaOpenStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_CabbageMixStageFrame(benchmark::State& state)
{
    using namespace zirvel::labs::cabbage;
    bench::StageScene frame;
    const QSizeF stage = placeLabStage(frame);
    const CabbageStageGeo geo = CabbageStageGeo::mix(stage);
    CabbageLab lab;
    lab.drip();
    const QColor from = QColor::fromRgba(zirvel::redCabbageColor(lab.mixPh()));
    lab.drip();
    const CabbageMixLook base{.mix = QColor::fromRgba(zirvel::redCabbageColor(lab.mixPh())),
                              .from = from,
                              .lemonMl = lab.lemonMl,
                              .fizzing = lab.fizzing(),
                              .dripping = lab.dripping(),
                              .fizz = 0.9,
                              .squeeze = 0.5 / 1.4,
                              .squeezing = true};
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6EA, [&](int i) {
        CabbageMixLook look = base;
        look.loop = std::fmod(i / 144.0, 1.0);
        look.clock = 12 + i / 60.0;
        frame.stage->setPainter(std::make_shared<CabbageMixPainter>(geo, look));
    });
}
BENCHMARK(BM_CabbageMixStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The shown item under `root` named `key`, or nullptr.
QGraphicsWidget* shownKey(QGraphicsItem* root, const QString& key)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (auto* w = root->isWidget() ? static_cast<QGraphicsWidget*>(root) : nullptr;
        w && w->objectName() == key)
        return w;
    for (QGraphicsItem* child : root->childItems())
        if (QGraphicsWidget* found = shownKey(child, key))
            return found;
    return nullptr;
}

void mouse(QGraphicsView& view, QEvent::Type type, QGraphicsWidget* item)
{
    const QPointF at = view.mapFromScene(item->mapToScene(item->rect().center()));
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &event);
}

// The volcano page in the app's window while the pour button is held: each frame moves the fake
// clock on by one 60 Hz frame, so the pour's ticker pours and moves its levels, the page's stage
// clock hands the stage a new painter and the CO₂ chip its new texts, and the window paints
// what changed.
void BM_VolcanoPourFrame(benchmark::State& state)
{
    using namespace zirvel::labs::volcano;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new VolcanoLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key) {
        QGraphicsWidget* item = shownKey(page, QString::fromLatin1(key));
        if (!item)
            return false;
        mouse(view, QEvent::MouseButtonPress, item);
        mouse(view, QEvent::MouseButtonRelease, item);
        for (int i = 0; i < 20; ++i)
            frame(16667);
        return true;
    };
    // Four spoons, soap (there from the start), on to the vinegar.
    if (!tap("volcano-spoon-plus") || !tap("volcano-spoon-plus") || !tap("volcano-next")
        || !tap("volcano-next") || page->step() != VolcanoStep::vinegar) {
        state.SkipWithError("the vinegar step was not reached");
        return;
    }
    QGraphicsWidget* button = shownKey(page, QStringLiteral("volcano-pour"));
    const auto hold = [&] {
        mouse(view, QEvent::MouseButtonPress, button);
        for (int i = 0; i < 24; ++i)  // past the 300 ms that make a press a hold
            frame(16667);
    };
    hold();
    bench::FrameTimes frames;
    for (auto _ : state) {
        // A long hold: before the cylinder runs dry, the press ends and the step starts again
        // with an empty cylinder (untimed).
        if (page->lab().vinegarMl > 160) {
            mouse(view, QEvent::MouseButtonRelease, button);
            for (int i = 0; i < 40; ++i)
                frame(16667);
            button = tap("volcano-back") && tap("volcano-next")
                ? shownKey(page, QStringLiteral("volcano-pour"))
                : nullptr;
            if (!button) {
                state.SkipWithError("the vinegar step did not come back");
                return;
            }
            hold();
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown || !page->pour().holding()) {
            state.SkipWithError("a frame was not a held pour painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_VolcanoPourFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The yeast lab's page in the app's window during the wait, warm water with sugar: each frame
// moves the fake clock on by one 60 Hz frame, so the page's clock advances the lab, hands the
// stage a new painter (foam, ten rising bubbles, the swelling balloon, the magnifier's budding
// cells and gas) and the clock chip its minutes, and the window paints what changed. When the
// wait has run out, the page goes back to the balloon and starts it again (untimed).
void BM_YeastLapseFrame(benchmark::State& state)
{
    using namespace zirvel::labs::bio_yeast;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new BioYeastLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key) {
        QGraphicsWidget* item = shownKey(page, QString::fromLatin1(key));
        if (!item)
            return false;
        mouse(view, QEvent::MouseButtonPress, item);
        mouse(view, QEvent::MouseButtonRelease, item);
        for (int i = 0; i < 20; ++i)
            frame(16667);
        return true;
    };
    const auto toWait = [&] {
        return tap("bio-yeast-balloon") && tap("bio-yeast-next") && tap("bio-yeast-wait")
            && page->step() == BioYeastStep::wait && page->lapseRunning();
    };
    if (!tap("bio-yeast-temp-warm") || !tap("bio-yeast-next") || !tap("bio-yeast-sugar")
        || !tap("bio-yeast-yeast") || !tap("bio-yeast-next") || !tap("bio-yeast-shake")
        || !tap("bio-yeast-shake") || !tap("bio-yeast-shake") || !toWait()) {
        state.SkipWithError("the wait was not reached");
        return;
    }
    // Into the wait far enough that the foam and the balloon have grown.
    for (int i = 0; i < 120; ++i)
        frame(16667);
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (page->lab().minutes > 11) {
            if (!tap("bio-yeast-back") || !toWait()) {
                state.SkipWithError("the wait did not start again");
                return;
            }
            for (int i = 0; i < 120; ++i)
                frame(16667);
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown || !page->lapseRunning()) {
            state.SkipWithError("a frame was not the wait painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_YeastLapseFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The yogurt lab's page in the app's window while the tilt button is held on unwrapped warm milk:
// each 60 Hz frame of the fake clock tips the jar, sloshes and pours the milk, and hands the stage
// a new painter (the tipped jar, the level surface, the stream and the puddle). When the milk has
// run down to what the tipped jar keeps, the page goes back to the wait and plays it again
// (untimed), so every timed frame pours.
void BM_YogurtTiltFrame(benchmark::State& state)
{
    using namespace zirvel::labs::bio_yogurt;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new BioYogurtLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key) {
        QGraphicsWidget* item = shownKey(page, QString::fromLatin1(key));
        if (!item)
            return false;
        mouse(view, QEvent::MouseButtonPress, item);
        mouse(view, QEvent::MouseButtonRelease, item);
        for (int i = 0; i < 20; ++i)
            frame(16667);
        return true;
    };
    const auto toTilt = [&] {
        if (!tap("bio-yogurt-wait"))
            return false;
        for (int i = 0; i < 920; ++i)
            frame(16667);
        return tap("bio-yogurt-next") && page->step() == BioYogurtStep::tilt;
    };
    QGraphicsWidget* button = nullptr;
    const auto hold = [&] {
        button = shownKey(page, QStringLiteral("bio-yogurt-tilt"));
        if (!button)
            return false;
        mouse(view, QEvent::MouseButtonPress, button);
        for (int i = 0; i < 20; ++i)  // past the first tilt, when the milk starts to pour
            frame(16667);
        return true;
    };
    if (!tap("bio-yogurt-temp-warm") || !tap("bio-yogurt-next") || !tap("bio-yogurt-starter") || !tap("bio-yogurt-next")
        || !toTilt() || !hold()) {
        state.SkipWithError("the tilt was not reached");
        return;
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (page->tilt().pour < 0.5 && page->lab().level < 0.6) {
            mouse(view, QEvent::MouseButtonRelease, button);
            for (int i = 0; i < 40; ++i)
                frame(16667);
            if (!tap("bio-yogurt-back") || !toTilt() || !hold()) {
                state.SkipWithError("the tilt did not come back");
                return;
            }
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown || !page->tiltWanted()) {
            state.SkipWithError("a frame was not a held tilt painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_YogurtTiltFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The volcano page shows the app's texts.
    return bench::runPaintBenchmarks(argc, argv, true);
}
