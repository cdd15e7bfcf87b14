// The population screen at 1280×720 as the app paints it, on its own frame loop: the predator run
// in its second half (200 to 370 points of voles and buzzards over the grass band, up to 40 vole
// and 12 buzzard figures), each 60 Hz frame stepping the model at its pace and, when it stepped,
// painting the scene and the chart anew, the step pill, scene captions and value box renewed in
// place.
#include "app/features/simulators/sims/population/view/pop_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::population;

void BM_PopPredatorFrame(benchmark::State& state)
{
    Simulator record;
    record.slug = QStringLiteral("bio-populyats-mahchin");
    bench::LabScreenBench<BioPopulationSimulator> lab(
        [&] { return new BioPopulationSimulator(record, [](LabSound) {}); });
    lab.show();
    PopController& c = lab.screen->controller();
    c.action();
    while (c.pred().now() < 20)
        c.frame(0.1);
    lab.paint();
    for (int i = 0; i < 30; ++i)
        lab.frame();
    lab.timeFrames(state);
    state.counters["points"] = double(c.pred().points().size());
}
BENCHMARK(BM_PopPredatorFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
