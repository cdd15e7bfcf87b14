// One change at the root of a chain of 10,000 computed providers recomputes every one of them.
// The "per100" counter is the time per 100 recomputed providers.
#include "platform/state/providers.h"

#include <benchmark/benchmark.h>

using namespace platform::state;

namespace {

constexpr int kChain = 10000;

void BM_ChainRecompute(benchmark::State& state)
{
    const auto root = StateProvider<int>("root", [](Ref&) { return 0; });
    std::vector<Provider<int>> chain;
    chain.reserve(kChain);
    chain.push_back(Provider<int>("link", [root](Ref& ref) { return ref.watch(root) + 1; }));
    for (int i = 1; i < kChain; ++i) {
        chain.push_back(
            Provider<int>("link", [prev = chain.back()](Ref& ref) { return ref.watch(prev) + 1; }));
    }
    ProviderContainer container;
    // Created from the root down, so no computation nests 10,000 deep.
    for (auto& link : chain)
        container.read(link);
    int tail = 0;
    auto sub = container.listen(chain.back(), [&tail](int v) { tail = v; });
    int value = 0;
    for (auto _ : state) {
        container.setState(root, ++value);
        benchmark::DoNotOptimize(tail);
    }
    if (tail != value + kChain)
        state.SkipWithError("the chain did not recompute");
    state.counters["per100"] =
        benchmark::Counter(kChain / 100.0, benchmark::Counter::kIsIterationInvariantRate
                                               | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChainRecompute)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
