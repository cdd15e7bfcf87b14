// The organic kit over a few hundred varied structures (the worked examples and molecules from
// the tests' seeded generator: chains, branches, rings, every named group, ions): parse + layout +
// molecular formula, the condensed formula and the systematic name, in structures per second;
// the layout alone on a long chain and on a star of methyl groups, to show it grows linearly.
// Where Debian's python3-rdkit is installed, the run ends with RDKit's rate of reading the same
// strings and computing their formulas, and the ratio.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_condensed.h"
#include "app/features/simulators/sims/organic/model/org_layout.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "tests/app/features/simulators/sims/organic/org_generated.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QStringList& structures()
{
    static const QStringList list = [] {
        QStringList out = {"C",
                           "CC(C)C",
                           "CC(C)(C)C",
                           "CCO",
                           "CC(=O)O",
                           "OC=O",
                           "C=O",
                           "CC(=O)C",
                           "OC(=O)C(=O)O",
                           "OCC(O)CO",
                           "COC",
                           "CCNCC",
                           "CN(C)C",
                           "ClC(Cl)Cl",
                           "CC(=O)OCC",
                           "c1ccccc1",
                           "Cc1ccccc1",
                           "[O-][N+](=O)c1ccccc1",
                           "Cc1ccc(O)cc1",
                           "C1CCCCC1",
                           "O=C1CCCCC1",
                           "c1ccncc1",
                           "C1CC1C1CC1",
                           "C=CC(C)O",
                           "CCC(C)C(=O)O",
                           "CC(Cl)CC(C)C",
                           "CCCC(C(C)C)CCC",
                           "CC(=O)Oc1ccccc1C(=O)O",
                           "c1ccc2ccccc2c1",
                           "COC(=O)C1CCCCC1",
                           "CNC1CCCCC1"};
        const auto mols = zirvel::org::testdata::generateMolecules(300, 99);
        std::mt19937 rng(3);
        for (const auto& m : mols)
            out << zirvel::org::testdata::writeWays(m, 2, rng).back();
        return out;
    }();
    return list;
}

void ParseLayoutFormula(benchmark::State& state)
{
    const QStringList& list = structures();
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
    for (const QString& s : structures())
        mols.push_back(zirvel::org::orgParse(s));
    for (auto _ : state) {
        for (const auto& m : mols)
            benchmark::DoNotOptimize(zirvel::org::orgCondensed(m));
    }
    state.counters["structures/s"] =
        benchmark::Counter(double(state.iterations()) * mols.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(Condensed);

// Arg 0: Mongolian, 1: English.
void Name(benchmark::State& state)
{
    zirvel::L10n::current().setTable(state.range(0) ? QStringLiteral("en") : QStringLiteral("mn"),
                                     {});
    std::vector<zirvel::org::OrgMol> mols;
    for (const QString& s : structures())
        mols.push_back(zirvel::org::orgParse(s));
    for (auto _ : state) {
        for (const auto& m : mols)
            benchmark::DoNotOptimize(zirvel::org::orgName(m));
    }
    state.counters["structures/s"] =
        benchmark::Counter(double(state.iterations()) * mols.size(), benchmark::Counter::kIsRate);
    zirvel::L10n::current().setTable(QStringLiteral("mn"), {});
}
BENCHMARK(Name)->Arg(0)->Arg(1);

// Molecules built by hand, past the reader's length limit: a chain of N carbons and a star of N
// methyl groups on one carbon.
void LayoutChain(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<zirvel::org::OrgAtom> atoms(size_t(n), zirvel::org::OrgAtom{QStringLiteral("C")});
    std::vector<zirvel::org::OrgBond> bonds;
    for (int i = 1; i < n; ++i)
        bonds.push_back({i - 1, i, 1, false});
    for (auto _ : state)
        benchmark::DoNotOptimize(zirvel::org::orgLayout(atoms, bonds, {}));
    state.SetComplexityN(n);
}
BENCHMARK(LayoutChain)
    ->RangeMultiplier(2)
    ->Range(1250, 20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void LayoutStar(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<zirvel::org::OrgAtom> atoms(size_t(n + 1),
                                            zirvel::org::OrgAtom{QStringLiteral("C")});
    std::vector<zirvel::org::OrgBond> bonds;
    for (int i = 1; i <= n; ++i)
        bonds.push_back({0, i, 1, false});
    for (auto _ : state)
        benchmark::DoNotOptimize(zirvel::org::orgLayout(atoms, bonds, {}));
    state.SetComplexityN(n);
}
BENCHMARK(LayoutStar)
    ->RangeMultiplier(2)
    ->Range(625, 5000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Structures at the reader's length limit: a chain and a densely branched tree, read and named.
void ParseLongest(benchmark::State& state)
{
    QString chain(zirvel::org::kOrgMaxStructureLength, QLatin1Char('C'));
    QString branched = QStringLiteral("C");
    while (branched.size() + 8 <= zirvel::org::kOrgMaxStructureLength)
        branched += QStringLiteral("C(C)(C)C");
    for (auto _ : state) {
        benchmark::DoNotOptimize(zirvel::org::orgParse(chain));
        benchmark::DoNotOptimize(zirvel::org::orgParse(branched));
        benchmark::DoNotOptimize(zirvel::org::orgName(zirvel::org::orgParse(branched)));
    }
}
BENCHMARK(ParseLongest)->Unit(benchmark::kMicrosecond);

// Structures per second of parse + formula, measured over about half a second.
double kitRate()
{
    const QStringList& list = structures();
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    while (timer.elapsed() < 500) {
        for (const QString& s : list)
            benchmark::DoNotOptimize(zirvel::org::orgParse(s).molecularFormula());
        done += list.size();
    }
    return double(done) / (double(timer.nsecsElapsed()) / 1e9);
}

const char* kRdkitScript = R"(
import sys, time
from rdkit import Chem, RDLogger
from rdkit.Chem.rdMolDescriptors import CalcMolFormula
RDLogger.DisableLog('rdApp.*')
lines = [l for l in sys.stdin.read().split('\n') if l]
done = 0
start = time.perf_counter()
while time.perf_counter() - start < 0.5:
    for s in lines:
        m = Chem.MolFromSmiles(s)
        if m is not None:
            CalcMolFormula(m)
    done += len(lines)
print(done / (time.perf_counter() - start))
)";

// `kit` is measured before the other benchmarks: after the namer's runs the heap is fragmented and
// the same loop is slower, which says nothing about the reader.
void compareWithRdkit(double kit)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromUtf8(kRdkitScript)});
    if (!p.waitForStarted(5000)) {
        std::printf("RDKit: /usr/bin/python3 not found\n");
        return;
    }
    p.write(structures().join(QLatin1Char('\n')).toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    bool ok = false;
    const double rdkit = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok || rdkit <= 0) {
        std::printf("RDKit: not installed (python3-rdkit)\n");
        return;
    }
    std::printf("Parse + formula on the same %lld strings: kit %.0f/s, RDKit %.0f/s, ratio %.2f\n",
                qlonglong(structures().size()), kit, rdkit, kit / rdkit);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const double kit = kitRate();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compareWithRdkit(kit);
    return 0;
}
