// The neuron lab at 1280×720 as the app's window paints it: the whole screen in its wide layout,
// its own frame loop on a 60 Hz clock, while a long +40 mV stimulus fires again and again. Each
// frame the lab advances, the membrane stage (bilayer, channels, pump, 28 ions) and the voltage
// chart (the present sweep and the faint last one, about 700 points each) are painted anew in
// the screen's own picture views, the chips and the hint are renewed where they stand, and the
// window paints what changed. A new press when a sweep has ended is untimed.
#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::neuron;

void BM_NeStageChartFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioNeuronSimulator> lab(
        [] { return new BioNeuronSimulator(Simulator{}, [](LabSound) {}); });
    lab.scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    lab.show();
    NeController& c = lab.screen->controller();
    const auto press = [&] {
        c.setLong(true);
        c.setStrength(40);
        c.stimulate();
    };
    // A full sweep first, so the faint copy holds its ~700 points.
    press();
    lab.frame();
    while (c.lab().sweepRunning())
        lab.frame();
    press();
    lab.frame();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (c.lab().sweepRunning())
            return;
        s.PauseTiming();
        press();
        lab.frame();
        s.ResumeTiming();
    });
}
BENCHMARK(BM_NeStageChartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
