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
//  - mimosa: the lab page in the app's 1280×720 window during the fold wave of a shake, one 60 Hz
//    frame of the fake clock a frame: the page's stage clock handing the stage a new painter and
//    the window painting the plant, its 320 leaflets folding leaf after leaf and the stalks
//    drooping. Each wave is timed for its first 1.3 s; between waves (untimed) the plant is
//    fast-forwarded open again and the shake step is entered anew.
#include "app/features/labs/bio_mimosa/view/bio_mimosa_lab_screen.h"
#include "app/features/labs/bio_yeast/view/bio_yeast_lab_screen.h"
#include "app/features/labs/bio_yogurt/view/bio_yogurt_lab_screen.h"
//  - roots: the roots lab page in the app's 1280×720 window while root and shoot bend back after
//    a jar turn, one 60 Hz frame of the fake clock a frame: the growth tick (three sub-steps of
//    lab time), the stage handed a new painter (jar, bean, root and shoot polylines, leaves), the
//    clock dial and the day count set in place, and the window painting what changed.
#include "app/features/labs/bio_roots/view/bio_roots_lab_screen.h"
#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_lab_screen.h"
#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_lab_screen.h"
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/labs/dry_ice/view/dry_ice_lab_screen.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/volcano/view/volcano_lab_screen.h"
#include "app/features/labs/volcano/view/volcano_painters.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "app/features/labs/secret_ink/view/secret_ink_lab_screen.h"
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

// Presses and releases the shown item keyed `key` under `page`, then runs `frames` frames;
// false when there is no such item.
template <class Frame>
bool tapKey(QGraphicsView& view, QGraphicsItem* page, const char* key, int frames, Frame&& frame)
{
    QGraphicsWidget* item = shownKey(page, QString::fromLatin1(key));
    if (!item)
        return false;
    mouse(view, QEvent::MouseButtonPress, item);
    mouse(view, QEvent::MouseButtonRelease, item);
    for (int i = 0; i < frames; ++i)
        frame(16667);
    return true;
}

// A tap on the shown item under `page` named `key`, then 20 frames of the window; false when
// no such item is shown.
bool tapKey(bench::AppWindow& window, QGraphicsItem* page, const char* key)
{
    return tapKey(window.view(), page, key, 20, [&](qint64 us) { return window.frame(us); });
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
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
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
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new BioYeastLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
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
            // Starting the wait again is not a frame of the wait.
            state.PauseTiming();
            const bool again = tap("bio-yeast-back") && toWait();
            for (int i = 0; again && i < 120; ++i)
                frame(16667);
            state.ResumeTiming();
            if (!again) {
                state.SkipWithError("the wait did not start again");
                return;
            }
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
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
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
            // Playing the 8-hour wait again (about 980 frames) is not a frame of the tilt: timed,
            // it made each timed frame look some 50 ms long.
            state.PauseTiming();
            mouse(view, QEvent::MouseButtonRelease, button);
            for (int i = 0; i < 40; ++i)
                frame(16667);
            const bool again = tap("bio-yogurt-back") && toTilt() && hold();
            state.ResumeTiming();
            if (!again) {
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


// The leaf-colours page in the app's window during the comparison, from the moment the autumn
// strip's front passes 0.6 (its two labels move over to it) until it has finished: each frame
// moves the fake clock on by one 60 Hz frame, the page clock hands the stage a new painter and
// moves the four labels and their leaders, and the window paints what changed. When the run has
// finished the step is entered again and the season button pressed anew (untimed).
void BM_LeafColorsCompareFrame(benchmark::State& state)
{
    using namespace zirvel::labs::leaf;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new BioLeafColorsLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key) { return tapKey(view, page, key, 6, frame); };
    for (int i = 0; i < 10; ++i)
        tap("bio-leaf-colors-rub");
    if (!tap("bio-leaf-colors-next") || !tap("bio-leaf-colors-dip")) {
        state.SkipWithError("the strip was not dipped");
        return;
    }
    while (!page->lab().runDone(page->now()))
        frame(16667);
    frame(16667);
    if (!tap("bio-leaf-colors-next") || page->step() != LeafStep::compare) {
        state.SkipWithError("the compare step was not reached");
        return;
    }
    const auto startRun = [&] {
        if (!tap("bio-leaf-colors-season"))
            return false;
        while (page->lab().otherFront(page->now()) < 0.6)
            frame(16667);
        return true;
    };
    if (!startRun()) {
        state.SkipWithError("the season button was not found");
        return;
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (page->lab().otherFront(page->now()) >= 0.999) {
            // Starting the run again is no frame of it: off the clock, or the row's wall time
            // per frame would count the couple of hundred frames it takes.
            state.PauseTiming();
            if (!tap("bio-leaf-colors-back") || !tap("bio-leaf-colors-next") || !startRun()) {
                state.SkipWithError("the comparison did not start again");
                return;
            }
            state.ResumeTiming();
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown || page->labels().size() != 4) {
            state.SkipWithError("a frame was not both strips with four labels painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_LeafColorsCompareFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The mimosa page in the app's window while a shake's fold wave runs over the whole plant.
void BM_MimosaFoldWaveFrame(benchmark::State& state)
{
    using namespace zirvel::labs::bio_mimosa;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            window.frame(16667);
    };
    auto* page = new BioMimosaLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    frames(20);
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
    // The stage at a leaf's stalk: a tap folds it; a press held 0.6 s droops it.
    const auto onStalk = [&](int leaf, QEvent::Type type) {
        auto* stage = shownKey(page, QStringLiteral("bio-mimosa-stage"));
        if (!stage || !page->geo())
            return false;
        const QPointF at = view.mapFromScene(stage->mapToScene(page->geo()->stalkPoint(leaf, 0, 0.6)));
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &event);
        return true;
    };
    if (!onStalk(3, QEvent::MouseButtonPress) || !onStalk(3, QEvent::MouseButtonRelease))
        return state.SkipWithError("the stage took no touch");
    frames(10);
    if (!tap("bio-mimosa-next") || !onStalk(0, QEvent::MouseButtonPress))
        return state.SkipWithError("the hold step was not reached");
    frames(45);
    onStalk(0, QEvent::MouseButtonRelease);
    frames(10);
    if (!page->lab().held || !tap("bio-mimosa-next") || page->step() != MimosaStep::shake)
        return state.SkipWithError("the shake step was not reached");
    // Opens the plant again (untimed): on to the wait step, fast-forward, 8.5 s, back to shake.
    const auto reopen = [&] {
        if (!tap("bio-mimosa-next") || !tap("bio-mimosa-ff"))
            return false;
        frames(510);
        return page->lab().reopened && tap("bio-mimosa-back") && page->step() == MimosaStep::shake;
    };
    // The shake button pressed, its wave timed from the next frame on.
    const auto shake = [&] {
        QGraphicsWidget* item = shownKey(page, QStringLiteral("bio-mimosa-shake"));
        if (!item)
            return false;
        mouse(view, QEvent::MouseButtonPress, item);
        mouse(view, QEvent::MouseButtonRelease, item);
        return true;
    };
    // The frame that answers the press lays the page out again for the shaken step (its panel and
    // badge); it is painted untimed, as the other rows' taps are: the row is the wave's frames.
    if (!shake() || !window.frame(16667))
        return state.SkipWithError("the first wave did not start");
    bench::FrameTimes times;
    int inWave = 0;
    for (auto _ : state) {
        if (++inWave > 78) {
            state.PauseTiming();
            if (!reopen() || !shake() || !window.frame(16667))
                return state.SkipWithError("the plant did not open again");
            inWave = 1;
            state.ResumeTiming();
        }
        bool shown = false;
        times.time([&] { shown = window.frame(16667); });
        if (!shown)
            return state.SkipWithError("a frame of the wave was not painted");
    }
    times.report(state);
}
BENCHMARK(BM_MimosaFoldWaveFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The dry-ice page in the app's window on the fog step with the fog at its peak: each frame moves
// the fake clock on by one 60 Hz frame, so the page's clock hands the stage a new painter whose
// 38 puffs have drifted, and the window paints what changed.
void BM_DryIceFogFrame(benchmark::State& state)
{
    using namespace zirvel::labs::dry_ice;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    auto* page = new DryIceLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    const auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            window.frame(16667);
    };
    settle(20);
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
    bool ready = tap("dryice-gloves") && tap("dryice-goggles") && tap("dryice-grab") && tap("dryice-next")
                 && page->step() == DryIceStep::fog && tap("dryice-temp-hot");
    for (int i = 0; i < 4 && ready; ++i)
        ready = tap("dryice-drop");
    settle(90);  // the fog's 0.7 s rise and the last splash
    const auto painter = page->stagePainter();
    const DryIceCloud cloud = dryIceFogCloud(painter ? painter->look().fog : 0);
    if (!ready || page->lab().pieces != 4 || page->lab().water != DryIceWater::hot || cloud.count < 38) {
        state.SkipWithError("the fog of four pieces in hot water did not rise");
        return;
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        bool shown = false;
        frames.time([&] { shown = window.frame(16667); });
        if (!shown) {
            state.SkipWithError("a frame of the drifting fog was not painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_DryIceFogFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The vanishing-dot page in the app's window while its marks glide between the two eyes' places:
// a skip to the left eye or the back button to the right eye starts a glide (untimed), then each
// timed frame moves the fake clock on by one 60 Hz frame while the marks are on their way.
void BM_BlindSpotMarksGlideFrame(benchmark::State& state)
{
    using namespace zirvel::labs::bio_blind_spot;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    auto* page = new BioBlindSpotLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        window.frame();
    const auto tap = [&](const char* key) { return tapKey(window, page, key); };
    const auto gliding = [&] {
        const auto& l = page->layoutShown();
        return l && std::abs(page->crossRect().center().x() - l->crossX) > 1e-6;
    };
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (!gliding()) {
            // The step change rebuilds the page: not a frame of the glide.
            state.PauseTiming();
            const bool toLeft = page->step() == BlindSpotStep::right;
            const bool started = tap(toLeft ? "bio-blind-spot-skip" : "bio-blind-spot-back") && gliding();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the marks did not start to glide");
                return;
            }
        }
        bool shown = false;
        frames.time([&] { shown = window.frame(); });
        if (!shown) {
            state.SkipWithError("a frame of the glide was not painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_BlindSpotMarksGlideFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The secret-ink lamp in the app's 1280×720 window with three papers (lemon, milk, water) while
// they develop and scorch: every 48 frames the heat goes back to 0 and up to 5 again (untimed),
// so each timed 60 Hz frame has the lamp's rays and haze, the three cards' writing developing,
// their scorch rims growing and tilting, and the smoke rising.
void BM_SecretInkScorchFrame(benchmark::State& state)
{
    using namespace zirvel::labs::secret_ink;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new SecretInkLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const QString& key, int frames = 4) {
        QGraphicsWidget* item = shownKey(page, key);
        if (!item)
            return false;
        mouse(view, QEvent::MouseButtonPress, item);
        mouse(view, QEvent::MouseButtonRelease, item);
        for (int i = 0; i < frames; ++i)
            frame(16667);
        return true;
    };
    for (const char* ink : {"lemon", "milk", "water"}) {
        if (!tap(QStringLiteral("ink-ink-") + QString::fromLatin1(ink)) || !tap(QStringLiteral("ink-write"), 60)
            || !tap(QStringLiteral("ink-dry"), 110)) {
            state.SkipWithError("the papers were not written");
            return;
        }
    }
    if (!tap(QStringLiteral("ink-next"), 20) || page->step() != SecretInkStep::heat) {
        state.SkipWithError("the lamp was not reached");
        return;
    }
    const auto heatToTop = [&] {
        if (page->lab().heat > 0 && !tap(QStringLiteral("ink-reset"), 1))
            return false;
        for (int i = 0; i < 5; ++i)
            if (!tap(QStringLiteral("ink-heat"), 1))
                return false;
        return page->lab().heat == 5;
    };
    bench::FrameTimes frames;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 48 == 0) {
            // The taps and the frames that answer them are not frames of the scorch.
            state.PauseTiming();
            const bool hot = heatToTop();
            state.ResumeTiming();
            if (!hot) {
                state.SkipWithError("the heat did not reach the top");
                return;
            }
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown || page->stagePainter()->look().cards.size() != 3) {
            state.SkipWithError("a frame was not the three papers painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_SecretInkScorchFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The roots page in the app's window while the root bends after a turn to the right; once root
// and shoot have settled, back to the planted bean and the turn again, untimed.
void BM_RootsBendFrame(benchmark::State& state)
{
    using namespace zirvel::labs::bio_roots;
    platform::state::ProviderContainer container;
    bench::AppWindow window;
    QGraphicsView& view = window.view();
    const auto frame = [&](qint64 us) { return window.frame(us); };
    auto* page = new BioRootsLabScreen(zirvel::SimShell{&container, nullptr});
    window.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    for (int i = 0; i < 20; ++i)
        frame(16667);
    const auto tap = [&](const char* key, int frames = 20) { return tapKey(view, page, key, frames, frame); };
    if (!tap("bio-roots-seed") || !tap("bio-roots-clock", 480) || page->clockRunning() || !tap("bio-roots-next")) {
        state.SkipWithError("the turn step was not reached");
        return;
    }
    // The turn and its 450 ms spin, so the frames timed are the bending ones.
    const auto turn = [&] { return tap("bio-roots-right", 30) && page->clockRunning(); };
    if (!turn()) {
        state.SkipWithError("the jar turn did not start the clock");
        return;
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        // Once the goal is reached the next tick only stops the clock.
        if (!page->clockRunning() || page->bent()) {
            state.PauseTiming();  // going back and turning again is no frame of the bending
            if (!tap("bio-roots-back") || !tap("bio-roots-next") || !turn()) {
                state.SkipWithError("the turn step did not come back");
                return;
            }
            state.ResumeTiming();
        }
        bool shown = false;
        frames.time([&] { shown = frame(16667); });
        if (!shown) {
            state.SkipWithError("a frame was not painted");
            return;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_RootsBendFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The volcano page shows the app's texts.
    return bench::runPaintBenchmarks(argc, argv, true);
}
