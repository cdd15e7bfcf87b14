// The microbe culture lab: a whole growth curve computed when a run starts (24 h in 0.005 h
// Euler steps, 481 points kept), the only heavy work of its curve mode; the frames then only
// reveal points already made.
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"
#include "app_setup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::microbe;

void BM_McSimulateCurve(benchmark::State& state)
{
    const McCurveParams params{McGen::min20, 37, McFood::mid};
    for (auto _ : state) {
        auto points = mcSimulateCurve(params);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_McSimulateCurve)->Iterations(200)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
