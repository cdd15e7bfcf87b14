// The nerve reflex screen at 1280×720 as the app paints it, on its own frame loop: the hand
// pulled from the hot plate, each 60 Hz frame of the run moving the impulse along the arc, the
// body picture (figure, bench, hot plate, the arc over the figure) and the arc diagram (receptor,
// cord section, muscle, badges) painted anew, the result chips renewed in place; the synapse while
// its transmitter crosses the gap, and a race of two axons with the voltage curve.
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

// The synapse while its transmitter crosses the gap: each timed frame plays the step's animation
// (twelve molecules, the fused vesicles, the calcium ions). When the step has played, the synapse
// is emptied and stepped to the crossing again, untimed.
void BM_NrSynapseStepFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioNerveReflexSimulator> lab(
        [] { return new BioNerveReflexSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    NrController& c = lab.screen->controller();
    c.setMode(NrMode::synapse);
    const auto toCrossing = [&] {
        c.synReset();
        for (NrSynStep step : {NrSynStep::arrive, NrSynStep::calcium, NrSynStep::release, NrSynStep::diffuse})
            c.synStep(step);
        lab.paint();
    };
    toCrossing();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (c.synPulse() >= 1) {
            s.PauseTiming();
            toCrossing();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_NrSynapseStepFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A race of a thick myelinated against a thick bare axon: each timed frame moves both lanes'
// impulses and traces the voltage curve further; the arrival chips come in as each lane arrives.
// A race that has ended is sent again, untimed.
void BM_NrSpeedRaceFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioNerveReflexSimulator> lab(
        [] { return new BioNerveReflexSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    NrController& c = lab.screen->controller();
    c.setMode(NrMode::speed);
    c.startRace();
    lab.paint();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.race().running) {
            s.PauseTiming();
            c.startRace();
            lab.paint();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_NrSpeedRaceFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
