// The periodic group lab's panel and the displacement lab's stage, at the rate a run ticks.
//  - the salts panel tick: the group lab's observation panel in the salts experiment while
//    chlorine water runs over KCl, KBr and KI (iodine water added before), given a fresh view
//    every frame as the screen does: glPanel with the engine's answers kept, the nine grid cells
//    and the revealed rows updated in place, and the layout that follows; no painting.
//  - the water frame: the group lab's stage as its screen makes it in a 1280×720 window while
//    caesium (vigor 4) tears across the water: streamers, steam, bubbles, the flame and the
//    burst all at once (20–40 % of the run), the 2 s loop turning; the run's tick also updates
//    the observation panel, as the screen's run listener does. Painted through a PainterView at
//    the stage's place, the painter taken from the screen every frame.
//  - the displacement frame: the displacement lab's stage as its screen makes it (chlorine
//    poured into potassium iodide, the liquid turning brown, bubbles rising on the 3 s loop)
//    through its PainterView at the size the screen gives it in a 1280×720 window, in the
//    software raster; the painter taken from the screen every frame.
#include "app/features/simulators/sims/displacement_lab/view/displacement_lab_screen.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_panel.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

// A scene of its own holding one painter view where the screen lays out `shown` in a 1280×720
// window: the stage drawn alone, as the screen's view draws it.
struct StageAt {
    QGraphicsScene scene{0, 0, 1280, 720};
    QRectF at;
    ui::PainterView* stage = new ui::PainterView;

    explicit StageAt(const ui::PainterView* shown) : at(shown->mapRectToScene(QRectF(QPointF(), shown->size())))
    {
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        stage->setGeometry(at);
        scene.addItem(stage);
    }
    void count(benchmark::State& state) const
    {
        state.counters["stage_w"] = at.width();
        state.counters["stage_h"] = at.height();
    }
};

void BM_GroupLabSaltsPanelTick(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    gl::GlView view;
    view.group = GlGroup::g7a;
    view.exp = gl::GlExp::salts;
    view.sym = QStringLiteral("Cl");
    view.running = true;
    view.halogenWater = QStringLiteral("Cl2");
    view.addedWaters = {QStringLiteral("I2"), QStringLiteral("Cl2")};
    auto* panel = new gl::GlPanelView(view);
    scene.addItem(panel);
    panel->resize(300, 560);
    QApplication::processEvents();
    bench::FrameTimes frames;
    int i = 0;
    for (auto _ : state) {
        frames.time([&] {
            view.progress = (++i % 252) / 252.0;  // the 4.2 s run at 60 frames a second, replayed
            panel->setView(view);
            QApplication::processEvents();
        });
    }
    frames.report(state);
}
BENCHMARK(BM_GroupLabSaltsPanelTick)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_GroupLabWaterFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene layout(0, 0, 1280, 720);
    auto* screen = new gl::GroupLabSimulator(GlGroup::g1a);
    layout.addItem(screen);
    screen->resize(1280, 720);
    QApplication::processEvents();
    screen->pickExp(gl::GlExp::water);
    screen->pickSym(QStringLiteral("Cs"));
    for (const gl::GlControl& c : gl::glControls(screen->view()))
        if (c.key == u"gl-start") screen->tapControl(c);
    QApplication::processEvents();
    StageAt stage(screen->stagePicture());
    bench::renderSceneFrames(state, stage.scene, 0xFFFFF6E8, [&](int i) {
        screen->run().setValue(0.2 + 0.2 * ((i % 50) / 50.0));  // 20–40 % of the run, replayed
        screen->loop().setValue(std::fmod(i / 120.0, 1.0));     // the 2 s loop at 60 frames a second
        stage.stage->setPainter(screen->stagePicture()->painter());
    });
    stage.count(state);
}
BENCHMARK(BM_GroupLabWaterFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_DisplacementFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene layout(0, 0, 1280, 720);
    auto* screen = new disp::DisplacementLabSimulator;
    layout.addItem(screen);
    screen->resize(1280, 720);
    screen->setMode(false);
    screen->pickTarget(QStringLiteral("KI"));
    QApplication::processEvents();
    StageAt stage(screen->stage());
    bench::renderSceneFrames(state, stage.scene, 0xFFFFF6E8, [&](int i) {
        screen->loop().setValue(std::fmod(i / 180.0, 1.0));      // the 3 s loop at 60 frames a second
        screen->tint().setValue(std::min(1.0, (i % 90) / 54.0));  // the 900 ms tint, replayed
        stage.stage->setPainter(screen->stage()->painter());
    });
    stage.count(state);
}
BENCHMARK(BM_DisplacementFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
