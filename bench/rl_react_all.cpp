// Reacts every pair of the virtual lab's substances and writes every balanced equation; times the
// balancer on equations that cannot balance.
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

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

// Equations that cannot balance: the balancer must give up at once, not search for long.
static void BalanceImpossible(benchmark::State& state)
{
    using L = std::vector<QString>;
    const std::pair<L, L> cases[] = {
        // six species, one balancing that is not positive
        {{"NaOH", "HCl", "H2SO4"}, {"NaCl", "Na2SO4", "KCl"}},
        // six species, a four-dimensional family of balancings, none of them positive
        {{"H2", "H4", "H6"}, {"O2", "O3", "O4"}},
    };
    const auto& [reactants, products] = cases[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(zirvel::rl::rlBalance(reactants, products));
}
BENCHMARK(BalanceImpossible)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
