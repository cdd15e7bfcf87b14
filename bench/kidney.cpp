// The kidney lab's start-up work: both particle streams of its screen made and warmed up (the
// nephron stream with seed 7 and the urine-test stream with seed 8, 14 s each in tenths), so the
// nephron is full of particles when the screen first shows.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"
#include "app_setup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::kidney;

void BM_KdWarmStreams(benchmark::State& state)
{
    for (auto _ : state) {
        KdStream nephron(7);
        KdStream analysis(8);
        nephron.warmUp();
        analysis.warmUp();
        benchmark::DoNotOptimize(nephron.particles().data());
        benchmark::DoNotOptimize(analysis.particles().data());
    }
}
BENCHMARK(BM_KdWarmStreams)->Iterations(50)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
