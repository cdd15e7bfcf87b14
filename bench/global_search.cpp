// The global search over an index of about 5,000 entries: building the entries' text forms, and
// one search per keystroke; each must stay well under 5 ms.
#include "app/core/search/global_search.h"
#include "app/data/glossary/bio_glossary.h"
#include "tests/support/generated_glossary.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::search;

// Titles from the generated glossary's terms (3,000) and definitions cut to a few words, as
// pages, topics, activities, simulators, terms and elements.
struct Source {
    SearchKind kind;
    QString title;
    QStringList extra;
};

const std::vector<Source>& sources()
{
    static const std::vector<Source> list = [] {
        const auto g = zirvel::glossary::BioGlossary::parse(test_support::generatedGlossaryJson());
        std::vector<Source> out;
        int i = 0;
        for (const auto& t : g.terms()) {
            out.push_back({SearchKind::term, t.term, t.also});
            const QStringList words = t.definition.split(QLatin1Char(' '));
            if (i % 3 != 2)
                out.push_back({kSearchKinds[size_t(i % 5)], words.mid(0, 3).join(QLatin1Char(' ')),
                               {words.value(3)}});
            ++i;
        }
        return out;
    }();
    return list;
}

std::vector<SearchEntry> build()
{
    std::vector<SearchEntry> entries;
    entries.reserve(sources().size());
    int i = 0;
    for (const Source& s : sources()) {
        SearchEntry e;
        e.kind = s.kind;
        e.id = QString::number(i++);
        e.title = s.title;
        e.derive(s.extra);
        entries.push_back(std::move(e));
    }
    return entries;
}

void BM_GlobalIndexBuild(benchmark::State& state)
{
    for (auto _ : state) {
        auto entries = build();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["entries"] = double(sources().size());
}
BENCHMARK(BM_GlobalIndexBuild)->Unit(benchmark::kMillisecond);

void BM_GlobalKeystroke(benchmark::State& state)
{
    const SearchIndex index(build());
    const QStringList typed = {QStringLiteral("х"), QStringLiteral("ха"), QStringLiteral("хар"),
                               QStringLiteral("kharaa"), QStringLiteral("26"),
                               QStringLiteral("ба мо")};
    qsizetype i = 0;
    for (auto _ : state) {
        const auto sections = index.search(typed[i++ % typed.size()], std::nullopt);
        benchmark::DoNotOptimize(sections.size());
    }
}
BENCHMARK(BM_GlobalKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
