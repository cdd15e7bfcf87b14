// Stage frames of the ion analysis lab at 1280×720 in the software raster, through the stage's
// own PainterView as the screen shows it. One function a case.
//  - the burner: the flame test of potassium iodide, the halo, the burner, the violet flame of
//    four blurred tongues and the nichrome wire with its bead; the painter made anew every frame
//    with the next flick phase over the scene's paints, prepared once, as the screen does.
//  - the quiz: two tubes side by side where a reagent question shows them in the 1280×720
//    window (134 × 410 each in the stage panel), each with its liquid, a white precipitate
//    settling through the 700 ms reveal and nine rising bubbles (more than any one question
//    shows: the bound of a quiz frame); both painters made anew every frame.
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

void BM_IonBurnerFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    ion::IonTubeScene burner;
    burner.flameColor = 0xFFB06CE8;  // potassium's violet
    const auto look = std::make_shared<const ion::IonTubeLook>(burner);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        const double flick = std::fmod(i / 120.0, 1.0);  // the 2 s flick at 60 frames a second
        frame.stage->setPainter(std::make_shared<ion::IonTubePainter>(look, 1.0, flick));
    });
}
BENCHMARK(BM_IonBurnerFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_IonQuizTubesFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    ion::IonTubeScene full;
    full.liquid = 0xFFBFE3F5;
    full.precipitate = 0xFFF4F4F0;
    full.bubbles = 9;
    full.gasColor = 0xFFE0F7FA;  // CO₂
    const auto look = std::make_shared<const ion::IonTubeLook>(full);
    ui::PainterView* tubes[2];
    for (int t = 0; t < 2; ++t) {
        tubes[t] = new ui::PainterView;
        tubes[t]->setGeometry(QRectF(447 + 140 * t, 145, 134, 410));
        tubes[t]->setClipToBounds(true);
        scene.addItem(tubes[t]);
    }
    bench::renderSceneFrames(state, scene, 0xFFFFF6E8, [&](int i) {
        const double flick = std::fmod(i / 120.0, 1.0);
        const double reveal = std::min(1.0, (i % 60) / 42.0);  // 700 ms at 60 frames a second, replayed
        for (ui::PainterView* tube : tubes)
            tube->setPainter(std::make_shared<ion::IonTubePainter>(look, reveal, flick));
    });
}
BENCHMARK(BM_IonQuizTubesFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
