// The membrane transport screen at 1280×720 as the app paints it, on its own frame loop: the lab
// at its cap, 30 of each of the five species on each side (300 particles) with the four membrane
// proteins in it, each 60 Hz frame stepping the world, checking the task and painting the stage,
// the chart and the count card anew, the counts renewed in place.
#include "app/features/simulators/sims/membrane_transport/view/mt_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::membrane_transport;

void BM_MtLabCapFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioMembraneTransportSimulator> lab(
        [] { return new BioMembraneTransportSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    MtController& c = lab.screen->controller();
    for (MtKind kind : {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump})
        c.toggleKind(kind);
    for (MtSpecies species : {MtSpecies::o2, MtSpecies::co2, MtSpecies::na, MtSpecies::k, MtSpecies::glucose}) {
        c.pick(species);
        for (int side = 0; side < 2; ++side)
            while (c.lab().count(species, side) < 30)
                c.add(side);
    }
    c.pick(MtSpecies::o2);
    lab.paint();
    for (int i = 0; i < 60; ++i)
        lab.frame();
    lab.timeFrames(state);
    state.counters["particles"] = double(c.lab().particles.size());
}
BENCHMARK(BM_MtLabCapFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
