// The plant growth screen at 1280×720 as the app paints it, on its own frame loop: the
// germination lab's four cups with three repeats each and the bar chart under them, and the
// mineral lab's five jars, each 60 Hz frame moving the run's day, renewing the counts, stems,
// time chip and slider in place and painting the cups (or the jars whose plant grew) and bars.
#include "app/features/simulators/sims/plant_growth/view/pg_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::plant_growth;

Simulator record(const char* slug)
{
    Simulator s;
    s.slug = QString::fromLatin1(slug);
    return s;
}

// A run lasts 7 s: when it ends, untimed, the next one starts from day 0.
void again(PgController& c)
{
    if (c.running())
        return;
    c.action();  // a new experiment
    c.action();  // started
}

void BM_PgCupsFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPlantGrowthSimulator> lab(
        [] { return new BioPlantGrowthSimulator(record("bio-hulemj-soyololt"), [](LabSound) {}); });
    lab.show();
    PgController& c = lab.screen->controller();
    c.setRepeats(3);
    c.action();
    lab.paint();
    // A second of the run first: the seeds of the moist cups have germinated.
    for (int i = 0; i < 60; ++i)
        lab.frame();
    lab.timeFrames(state, [&](benchmark::State&) { again(c); });
    state.counters["day"] = c.day();
}
BENCHMARK(BM_PgCupsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_PgJarsFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPlantGrowthSimulator> lab(
        [] { return new BioPlantGrowthSimulator(record("bio-hulemj-erdes-bordoo"), [](LabSound) {}); });
    lab.show();
    PgController& c = lab.screen->controller();
    c.action();
    lab.paint();
    for (int i = 0; i < 60; ++i)
        lab.frame();
    lab.timeFrames(state, [&](benchmark::State&) { again(c); });
    state.counters["day"] = c.day();
}
BENCHMARK(BM_PgJarsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
