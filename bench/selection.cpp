// The selection lab's costliest model step: one birds' generation of 60 moths, the hunt and the
// breeding with the newborns spread over the trunk (up to 40 placement tries each).
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "frame_times.h"

#include <benchmark/benchmark.h>

using namespace zirvel::selection;

static void BM_SlBirdGeneration(benchmark::State& state)
{
    SlMothPop::Options options;
    options.size = 60;
    options.start = SlMothStart::half;
    SlMothPop pop(3, options);
    pop.birds = 1;
    int seed = 3;
    for (auto _ : state) {
        if (pop.extinct() || pop.darkLost() || pop.lightLost()) {
            state.PauseTiming();
            pop.reset(++seed);
            state.ResumeTiming();
        }
        pop.autoGeneration();
        benchmark::DoNotOptimize(pop.moths.data());
    }
    state.counters["moths"] = double(pop.moths.size());
}
BENCHMARK(BM_SlBirdGeneration)->Iterations(bench::kFrames)->Repetitions(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
