// Reacts every pair of the virtual lab's substances and writes every balanced equation.
#include "app/features/simulators/sims/reaction_lab/rl_engine.h"
#include "app/features/simulators/sims/virtual_lab/vl_data.h"

#include <benchmark/benchmark.h>

static void ReactAllPairs(benchmark::State& state)
{
    const auto subs = zirvel::vl::vlSubs();
    for (auto _ : state) {
        int reacting = 0;
        for (const auto& a : subs)
            for (const auto& b : subs) {
                const auto outcome = zirvel::rl::rlReact(a, b);
                if (outcome.reacts) {
                    ++reacting;
                    benchmark::DoNotOptimize(outcome.balancedEquation());
                }
            }
        state.counters["reacting"] = reacting;
    }
    state.counters["pairs"] = double(subs.size() * subs.size());
}
BENCHMARK(ReactAllPairs)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
