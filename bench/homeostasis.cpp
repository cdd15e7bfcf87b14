// The homeostasis screen at 1280×720 as the app's window paints it, on a fake clock moved by a
// 60 Hz frame each frame through the screen's own frame loop.
// - A frame of each mode: the shown model moves 1/60 s, every picture of the mode is painted
//   anew (body temperature at −30 °C: the figure with 16 flakes, the skin inset, three level bars
//   and the core graph; glucose beside the healthy reference after a glucose drink: the organ
//   board with 44 tokens, two hormone bars and the graph with two curves; the loop during a cold
//   wind: the five nodes and the graph), the texts are renewed in place every 0.2 s.
// - A body change: a tap on another body type settles both glucose models (5,760 steps) and the
//   screen is laid out and painted again.
#include "app/features/simulators/sims/homeostasis/model/hs_controller.h"
#include "app/features/simulators/sims/homeostasis/view/hs_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <functional>

namespace {

using namespace zirvel;
using namespace zirvel::homeostasis;

BioHomeostasisSimulator* makeScreen()
{
    return new BioHomeostasisSimulator(Simulator{}, [](LabSound) {});
}

void screenFrames(benchmark::State& state, HsMode mode, const std::function<void(HsController&)>& set)
{
    bench::LabScreenBench<BioHomeostasisSimulator> lab(makeScreen);
    HsController& c = lab.screen->controller();
    c.setMode(mode);
    set(c);
    lab.show();
    lab.paint();
    for (int i = 0; i < 30; ++i)
        lab.frame();
    lab.timeFrames(state);
}

void BM_HsScreenThermoFrame(benchmark::State& state)
{
    screenFrames(state, HsMode::thermo, [](HsController& c) {
        c.setEnv(-30);
        c.setWind(HsWind::strong);
    });
}
BENCHMARK(BM_HsScreenThermoFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_HsScreenGlucoseFrame(benchmark::State& state)
{
    screenFrames(state, HsMode::glucose, [](HsController& c) {
        c.setBody(HsBody::noInsulin);
        c.eat(HsFood::glucoseDrink);
        // Glucose high enough for every token before the timed frames.
        for (int i = 0; i < 240; ++i)
            c.frame(1.0 / 60);
    });
}
BENCHMARK(BM_HsScreenGlucoseFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_HsScreenLoopFrame(benchmark::State& state)
{
    screenFrames(state, HsMode::loop, [](HsController& c) { c.applyStimulus(HsStimulus::coldWind); });
}
BENCHMARK(BM_HsScreenLoopFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A tap on a body type: both models settle and the screen is laid out and painted again.
void BM_HsBodyChange(benchmark::State& state)
{
    bench::LabScreenBench<BioHomeostasisSimulator> lab(makeScreen);
    HsController& c = lab.screen->controller();
    c.setMode(HsMode::glucose);
    lab.show();
    lab.paint();
    bench::FrameTimes frames;
    int i = 0;
    for (auto _ : state) {
        const HsBody body = ++i % 2 ? HsBody::noInsulin : HsBody::lowResponse;
        frames.time([&] {
            c.setBody(body);
            lab.paint();
        });
    }
    frames.report(state);
}
BENCHMARK(BM_HsBodyChange)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
