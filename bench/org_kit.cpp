// The organic kit over the example structures: parse + layout + molecular formula, the condensed
// formula, and the systematic name; counters give structures per second.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/organic/org_condensed.h"
#include "app/features/simulators/sims/common/organic/org_namer.h"

#include <benchmark/benchmark.h>

namespace {

const QStringList& examples()
{
    static const QStringList list = {"C",
                                     "CC",
                                     "CCC",
                                     "CCCC",
                                     "CC(C)C",
                                     "CC(C)(C)C",
                                     "CCC(C)C",
                                     "CCO",
                                     "CC(=O)O",
                                     "OC=O",
                                     "C=O",
                                     "CC=O",
                                     "CC(=O)C",
                                     "OC(=O)C(=O)O",
                                     "OCC(O)CO",
                                     "OCCO",
                                     "COC",
                                     "CCOC",
                                     "CCNCC",
                                     "CN(C)C",
                                     "CCN",
                                     "ClCC",
                                     "CC=C",
                                     "CC(C)=C",
                                     "C#C",
                                     "CC#CC",
                                     "CC(C)CO",
                                     "CC(C)C=O",
                                     "ClC(Cl)Cl",
                                     "ClC(Cl)(Cl)Cl",
                                     "ClCCl",
                                     "ClCCCl",
                                     "[H]Cl",
                                     "CC(=O)OCC",
                                     "COC=O",
                                     "CCC(=O)OC",
                                     "c1ccccc1",
                                     "Cc1ccccc1",
                                     "Oc1ccccc1",
                                     "[O-][N+](=O)c1ccccc1",
                                     "C=Cc1ccccc1",
                                     "CCc1ccccc1",
                                     "Cc1ccc(C)cc1",
                                     "Cc1ccc(O)cc1",
                                     "C1CCCCC1",
                                     "CC1CCCCC1",
                                     "OC1CCCCC1",
                                     "CC1CCCC1",
                                     "O=C1CCCCC1",
                                     "c1ccncc1",
                                     "C1CC1C1CC1",
                                     "CCC(C)O",
                                     "C=CC=C",
                                     "C=CC(C)O",
                                     "CCC(C)C(=O)O",
                                     "OC(=O)CC(=O)O",
                                     "BrCCCCl",
                                     "CC(Cl)CC(C)C",
                                     "CC(C)C(=O)OC",
                                     "CCNC",
                                     "COCCO",
                                     "C[N+](=O)[O-]",
                                     "NCC(=O)O",
                                     "CC(O)C(=O)O",
                                     "CCCC(C(C)C)CCC",
                                     "ClC(Cl)(F)F",
                                     "CC(=O)Oc1ccccc1C(=O)O",
                                     "c1ccc2ccccc2c1"};
    return list;
}

void ParseLayoutFormula(benchmark::State& state)
{
    const QStringList& list = examples();
    for (auto _ : state) {
        for (const QString& s : list)
            benchmark::DoNotOptimize(zirvel::org::orgParse(s).molecularFormula());
    }
    state.counters["structures/s"] =
        benchmark::Counter(double(state.iterations()) * list.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(ParseLayoutFormula);

void Condensed(benchmark::State& state)
{
    std::vector<zirvel::org::OrgMol> mols;
    for (const QString& s : examples())
        mols.push_back(zirvel::org::orgParse(s));
    for (auto _ : state) {
        for (const auto& m : mols)
            benchmark::DoNotOptimize(zirvel::org::orgCondensed(m));
    }
    state.counters["structures/s"] =
        benchmark::Counter(double(state.iterations()) * mols.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(Condensed);

void Name(benchmark::State& state)
{
    zirvel::L10n::current().setTable(state.range(0) ? QStringLiteral("en") : QStringLiteral("mn"),
                                     {});
    std::vector<zirvel::org::OrgMol> mols;
    for (const QString& s : examples())
        mols.push_back(zirvel::org::orgParse(s));
    for (auto _ : state) {
        for (const auto& m : mols)
            benchmark::DoNotOptimize(zirvel::org::orgName(m));
    }
    state.counters["structures/s"] =
        benchmark::Counter(double(state.iterations()) * mols.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(Name)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
