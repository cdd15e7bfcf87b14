// The glossary's search per keystroke over a generated glossary of 3,000 terms, and building its
// index: each must stay well under 5 ms.
#include "app/data/glossary/glossary_search.h"
#include "tests/support/generated_glossary.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::glossary;

std::shared_ptr<const BioGlossary> glossary()
{
    static const auto g =
        std::make_shared<const BioGlossary>(BioGlossary::parse(test_support::generatedGlossaryJson()));
    return g;
}

void BM_GlossaryIndexBuild(benchmark::State& state)
{
    const auto g = glossary();
    for (auto _ : state) {
        GlossarySearchIndex index(g);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_GlossaryIndexBuild)->Unit(benchmark::kMillisecond);

// Typing a word letter by letter: one filter run per keystroke.
void BM_GlossaryKeystroke(benchmark::State& state)
{
    const GlossarySearchIndex index(glossary());
    const QStringList typed = {QStringLiteral("х"), QStringLiteral("ха"), QStringLiteral("хар"),
                               QStringLiteral("хара"), QStringLiteral("kharaa"),
                               QStringLiteral("ба мо")};
    qsizetype i = 0;
    for (auto _ : state) {
        const GlossaryResult r = runGlossaryFilter(index, {typed[i++ % typed.size()], {}, {}, {}});
        benchmark::DoNotOptimize(r.total);
    }
}
BENCHMARK(BM_GlossaryKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
