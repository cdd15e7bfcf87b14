// Frames of the mixture labs at 1280×720 in the software raster, through the screens' own
// PainterView paths. One function a case.
//  - the mixture lab's bench: /0 a dry mixture of salt and sand heaped in the beaker (72 grains
//    drawn again from their seeds every frame); /1 the distillation set part way through its
//    step (flask, condenser, receiver filling, a falling drop, the boiling label), the painter
//    made anew every frame with the next loop and run values, as the screen does.
//  - the substance lens: one 1/60 s step of the water (44 particles, 946 pair checks) and the
//    lens painted with the moved particles.
#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "app/features/simulators/sims/substance_intro/model/lens_model.h"
#include "app/features/simulators/sims/substance_intro/view/lens_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;

mx::MxStageData stageAfter(std::vector<mx::MxSub> picks, std::optional<mx::MxMethod> method)
{
    mx::MxLab lab([](LabSound) {});
    lab.tapSub(picks[0]);
    lab.tapSub(picks[1]);
    lab.mix();
    lab.guess(mx::mxMake(picks).homogeneous());
    if (method)
        lab.method(*method);
    return lab.stageData();
}

void BM_MixtureStageFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    const mx::MxStageData data = state.range(0) == 0
                                     ? stageAfter({mx::MxSub::salt, mx::MxSub::sand}, std::nullopt)
                                     : stageAfter({mx::MxSub::water, mx::MxSub::salt}, mx::MxMethod::distill);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFFFFF, [&](int i) {
        const double loop = std::fmod(i / 120.0, 1.0);  // the 2 s loop at 60 frames a second
        const double run = state.range(0) == 0 ? 1.0 : std::fmod(i / 84.0, 0.99);  // the 1400 ms step
        frame.stage->setPainter(std::make_shared<mx::MxStagePainter>(data, run, loop));
    });
}
BENCHMARK(BM_MixtureStageFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_LensWaterTick(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    si::LensModel lens;
    lens.select(1);
    const QColor colour = QColor::fromRgba(lens.stuff().color);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int) {
        lens.step();
        frame.stage->setPainter(std::make_shared<si::LensPainter>(lens.positions(), colour, lens.stuff().radius));
    });
}
BENCHMARK(BM_LensWaterTick)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
