// Stage frames of the molecule simulators at 1280×720 in the software raster, each painter in a
// PainterView over the whole 1280×720 scene (larger than any stage a screen gives it: the bound
// of a frame). One function a case.
//  - molecules and light: nitrogen dioxide glowing under visible light, the run stepped every
//    frame, three photons in flight with their glows, the lamp and the stage; the painter made
//    anew every frame as the screen does on each tick.
//  - bond polarity: the field on with its plates and lines, potential halos, the dipole arrow and
//    both partial charges, the molecule turning a little every frame.
//  - basic shapes: the glide from four bonds to water, two bonds and two lone pairs easing to
//    their places, begun again whenever it ends; the painter made anew every frame.
#include "app/features/simulators/sims/molecule_polarity/view/mp_painter.h"
#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"
#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_painter.h"
#include "app/features/simulators/sims/molecules_light/view/ml_stage_painter.h"
#include "app_setup.h"
#include "platform/time/fake_time.h"
#include "scene_frames.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;

void BM_MoleculesLightFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    ml::MoleculesLightRun run;
    run.setMolecule(6);  // NO₂
    run.setBand(ml::Band::Visible);
    while (!run.glows())
        run.step(platform::time::kFrameSeconds);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        run.step(platform::time::kFrameSeconds);
        const double p = std::fmod(i / 120.0, 0.36);
        frame.stage->setPainter(std::make_shared<ml::MlPainter>(
            QColor::fromRgba(ml::bandColor(run.band())), std::vector<double>{p, p + 0.36, p + 0.72},
            run.groups(), true));
    });
}
BENCHMARK(BM_MoleculesLightFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MoleculePolarityFieldFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        const double angle = std::fmod(i * 0.02, 2 * M_PI);
        frame.stage->setPainter(
            std::make_shared<mp::MpPainter>(2.0, 3.4, angle, mp::MpLook{true, true, true, true}));
    });
}
BENCHMARK(BM_MoleculePolarityFieldFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MoleculeShapesBasicsGlideFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    const msb::MsbPreset water{QStringLiteral("H₂O"), 2, 2};
    const int glideFrames = msb::kMsbEaseMillis * 60 / 1000;
    msb::msbStageViewSetUp(frame.stage);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int i) {
        msb::BasicShapesState shapes;
        shapes.applyPreset(water, 1.0);
        const std::vector<double> shown = shapes.display(double(i % glideFrames) / glideFrames);
        frame.stage->setPainter(std::make_shared<msb::MoleculeShapesBasicsPainter>(
            std::vector<double>(shown.begin(), shown.begin() + 2),
            std::vector<double>(shown.begin() + 2, shown.end()), QColor::fromRgba(0xFF8E5CD4), true));
    });
}
BENCHMARK(BM_MoleculeShapesBasicsGlideFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
