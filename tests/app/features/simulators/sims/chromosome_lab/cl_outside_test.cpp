// Cell division counted from the textbook rules (Campbell Biology, chapters 12 and 13), written
// here without the lab's model: a diploid cell of n pairs holds 2n chromosomes; S phase doubles
// the chromatids; separating sisters doubles the chromosomes; every division halves the chromatids
// per cell. Mitotic daughters keep 2n and 2c; gametes carry n and 1c with one homolog of each
// pair; a pair that fails to separate gives n + 1 and n − 1, its DNA weighted by its length.
#include "app/features/simulators/sims/chromosome_lab/model/cl_lab.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace zirvel;
using N = ClNondisjunction;

// The lab's teaching cell: relative lengths of its four pairs.
constexpr double kLength[] = {1.0, 0.78, 0.6, 0.45};

double haploid(int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += kLength[i];
    return s;
}

struct Expect {
    int cells;
    std::vector<int> chromosomes;
    std::vector<int> chromatids;
    std::vector<double> c;
};

void check(const ClRun& run, std::size_t index, const Expect& e)
{
    const auto counts = clCounts(run.snapshots[index], run.config.pairs);
    ASSERT_EQ(int(counts.size()), e.cells);
    for (int i = 0; i < e.cells; ++i) {
        EXPECT_EQ(counts[i].chromosomes, e.chromosomes[i]) << "cell " << i;
        EXPECT_EQ(counts[i].chromatids, e.chromatids[i]) << "cell " << i;
        EXPECT_NEAR(counts[i].c, e.c[i], 1e-9) << "cell " << i;
    }
}

TEST(ClOutside, MitosisKeepsTwoNAndTwoC)
{
    for (const int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const ClRun run = clRun(ClConfig(n));
        const int d = 2 * n;
        check(run, 0, {1, {d}, {d}, {2}});             // G1
        check(run, 1, {1, {d}, {2 * d}, {4}});         // S phase doubled the chromatids
        check(run, 3, {1, {d}, {2 * d}, {4}});         // metaphase
        check(run, 4, {1, {2 * d}, {2 * d}, {4}});     // sisters apart: chromosomes double
        check(run, 6, {2, {d, d}, {d, d}, {2, 2}});    // two daughters like the mother
        EXPECT_TRUE(clDaughtersIdentical(run));
    }
}

TEST(ClOutside, MeiosisHalvesToGametesOfOneHomologPerPair)
{
    for (const int n : {2, 3, 4})
        for (const bool crossing : {false, true})
            for (const bool flipAll : {false, true}) {
                SCOPED_TRACE(testing::Message() << "n " << n << " crossing " << crossing
                                                << " flipped " << flipAll);
                ClConfigOptions o;
                o.process = ClProcess::meiosis;
                if (crossing)
                    o.crossovers = {{0, 0.7}};
                if (flipAll)
                    o.flipped = std::vector<bool>(std::size_t(n), true);
                const ClRun run = clRun(ClConfig(n, o));
                const int d = 2 * n;
                check(run, 4, {1, {d}, {2 * d}, {4}});                 // anaphase I
                check(run, 5, {2, {n, n}, {d, d}, {2, 2}});            // telophase I
                check(run, 8, {2, {d, d}, {d, d}, {2, 2}});            // anaphase II
                check(run, 9, {4, {n, n, n, n}, {n, n, n, n}, {1, 1, 1, 1}});
                for (const ClCell& g : run.snapshots[9].cells) {
                    std::multiset<int> pairs;
                    for (const ClChromosome& ch : g.chromosomes)
                        pairs.insert(ch.pair);
                    for (int i = 0; i < n; ++i)
                        EXPECT_EQ(pairs.count(i), 1u) << "pair " << i;
                }
                EXPECT_EQ(clDistinctCells(run.snapshots[9].cells), crossing ? 4 : 2);
            }
}

TEST(ClOutside, NondisjunctionGivesNPlusOneAndNMinusOneWeightedByLength)
{
    for (const int n : {2, 3, 4})
        for (const N kind : {N::meiosis1, N::meiosis2}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " in division " << int(kind));
            ClConfigOptions o;
            o.process = ClProcess::meiosis;
            o.nondisjunction = kind;
            const ClRun run = clRun(ClConfig(n, o));
            const int last = n - 1;  // the pair that fails
            const double u = haploid(n);
            const double plus = (u + kLength[last]) / u;
            const double minus = (u - kLength[last]) / u;
            std::vector<int> chromosomes;
            std::vector<double> c;
            if (kind == N::meiosis1) {
                chromosomes = {n + 1, n + 1, n - 1, n - 1};
                c = {plus, plus, minus, minus};
            } else {
                // Only the first cell of meiosis II fails; the second divides normally.
                chromosomes = {n + 1, n - 1, n, n};
                c = {plus, minus, 1, 1};
            }
            check(run, 9, {4, chromosomes, chromosomes, c});
            double sum = 0;
            for (const ClCount& k : clCounts(run.snapshots[9], n))
                sum += k.c;
            EXPECT_NEAR(sum, 4, 1e-9);
        }
}

TEST(ClOutside, OrientationsReachTwoToTheNCombinations)
{
    for (const int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        std::set<QString> found;
        for (int mask = 0; mask < (1 << n); ++mask) {
            ClConfigOptions o;
            o.process = ClProcess::meiosis;
            std::vector<bool> flips;
            for (int i = 0; i < n; ++i)
                flips.push_back((mask >> i) & 1);
            o.flipped = flips;
            const ClRun run = clRun(ClConfig(n, o));
            for (const ClCell& g : run.snapshots.back().cells)
                found.insert(g.combination());
        }
        EXPECT_EQ(int(found.size()), 1 << n);
        EXPECT_EQ(clPowValue(n), 1 << n);
    }
    // Humans: 23 pairs, 8 388 608 kinds, about 8.4 million.
    EXPECT_EQ(clPowValue(23), 8388608);
    EXPECT_NEAR(clPowValue(23) / 1e6, 8.4, 0.05);
}

}  // namespace
