// The membrane screen at 1280×720 as the app paints it, on its own frame loop: a 60 °C diffusion
// run with both kinds of particle, 60 small and 20 large on each side (160 in all), each 60 Hz
// frame stepping the box and painting it anew, the counts and the chart renewed on the slow beat;
// and the osmosis tab in 5 % salt, the two cells shrinking with their water dots and arrows
// moving on every frame.
#include "app/features/simulators/sims/membrane/view/bm_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::membrane;

void BM_BmDiffusionHotFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioMembraneSimulator> lab(
        [] { return new BioMembraneSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    BmController& c = lab.screen->controller();
    c.setKinds(BmKinds::both);
    c.setLeft(60);
    c.setRight(60);
    c.setTempC(60);
    lab.paint();
    lab.timeFrames(state);
}
BENCHMARK(BM_BmDiffusionHotFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_BmOsmosisFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioMembraneSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-membran-osmos");
        return new BioMembraneSimulator(record, [](LabSound) {});
    });
    lab.show();
    lab.screen->controller().setPct(5);
    lab.paint();
    lab.timeFrames(state);
}
BENCHMARK(BM_BmOsmosisFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
