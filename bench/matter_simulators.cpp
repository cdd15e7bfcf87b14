// Frames of the particle-box simulators of matter at 1280×720 in the software raster, through
// the box's own PainterView where the screen places it, with the model's 1/60 s step and a new
// painter every frame as the screens do.
//  - the states-of-matter chamber: 64 neon particles at the liquid preset, three sub-steps of
//    2016 pairs each (6048 pair checks) and 384 kicks, then the chamber and its 64 glyphs;
//  - the matter-states liquid: 42 particles by the liquid rule and three separation passes over
//    861 pairs, then the box and its 42 discs.
#include "app/features/simulators/sims/matter_states/model/matter_box.h"
#include "app/features/simulators/sims/matter_states/view/matter_screens.h"
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/app/random.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

// Where the screens put their boxes in a 1280×720 window: the chamber between the thermometer
// column and the right panel, under the header and over the heat bar; the matter-states box at
// 1.6 : 1 under the title and over the buttons.
constexpr QRectF kChamber(98, 68, 984, 580);
constexpr QRectF kMatterBox(216, 150, 848, 530);

void BM_StatesOfMatterFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setGeometry(kChamber);
    platform::app::SeededRandom random(7);
    som::SomSim sim(random);
    sim.init(som::kSomCount);
    // Settled into the liquid first, so the frames time a moving, touching chamber.
    for (int i = 0; i < 240; ++i)
        sim.step(platform::time::kFrameSeconds, som::kSomPresets[1]);
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF2FB, [&](int) {
        sim.step(platform::time::kFrameSeconds, som::kSomPresets[1]);
        frame.stage->setPainter(std::make_shared<som::SomPainter>(sim, 0));
    });
}
BENCHMARK(BM_StatesOfMatterFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MatterStatesLiquidFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setGeometry(kMatterBox);
    ms::MatterBox box(ms::kMatterStatesRules);
    box.scatterVelocities(ms::matterScatterFactor(ms::MatterState::liquid));
    for (int i = 0; i < 120; ++i)
        box.step(ms::MatterState::liquid);
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF2FB, [&](int) {
        box.step(ms::MatterState::liquid);
        frame.stage->setPainter(
            std::make_shared<ms::MatterPainter>(box, 0.03, QColor::fromRgba(0xFF3D84C6)));
    });
}
BENCHMARK(BM_MatterStatesLiquidFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
