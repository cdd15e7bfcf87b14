// The nerve reflex screen at 1280×720 as the app paints it, on its own frame loop: the hand
// pulled from the hot plate, each 60 Hz frame of the run moving the impulse along the arc, the
// body picture (figure, bench, hot plate, the arc over the figure) and the arc diagram (receptor,
// cord section, muscle, badges) painted anew, the result chips renewed in place.
#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::nerve_reflex;

void BM_NrArcRunFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioNerveReflexSimulator> lab(
        [] { return new BioNerveReflexSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    NrController& c = lab.screen->controller();
    c.selectStim(NrStimulus::hot);
    c.stimulate();
    lab.paint();
    // A run that has ended starts again, untimed, so that every timed frame moves the arc.
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.arcRunning()) {
            s.PauseTiming();
            c.stimulate();
            lab.paint();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_NrArcRunFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
