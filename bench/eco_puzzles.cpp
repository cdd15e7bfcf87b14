// Scene frames of the ecology puzzles at 1280×720 in the software raster, through the scene's
// own PainterView as the screens show it (a repaint boundary painted on the fill thread), the
// painter made anew every frame as the screens do.
//  - the city: every source running at full pollution, so the smog (three waving bands blurred
//    small and drawn back up), the wash, the ten skyscrapers' windows (240 and more), the cars
//    and twenty smoke puffs are all drawn, with the clock moving on each frame.
//  - the river: half cleaned (health 0.5, the sewage fading out, the other damages present),
//    the ambient clock moving on, the outlines kept per size as the puzzle keeps them.
#include "app/features/simulators/sims/air_cycle/view/air_city_painter.h"
#include "app/features/simulators/sims/eco_cycle/view/eco_river_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

void BM_EcoCityFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setRepaintBoundary(true);
    frame.stage->setPaintOnFillThread(true);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        eco::AirCityInputs in;
        in.pollution = 1.0;
        in.phase = std::fmod(i / 240.0, 1.0);  // the 4 s clock at 60 frames a second
        frame.stage->setPainter(std::make_shared<eco::AirCityPainter>(in));
    });
}
BENCHMARK(BM_EcoCityFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_EcoRiverFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setRepaintBoundary(true);
    frame.stage->setPaintOnFillThread(true);
    const auto geom = std::make_shared<eco::EcoRiverGeom>();
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        eco::EcoRiverInputs in;
        in.health = 0.5;
        in.phase = std::fmod(i / 360.0, 1.0);  // the 6 s ambient clock
        in.sewage = 0.4;
        frame.stage->setPainter(std::make_shared<eco::EcoRiverPainter>(in, geom));
    });
}
BENCHMARK(BM_EcoRiverFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
