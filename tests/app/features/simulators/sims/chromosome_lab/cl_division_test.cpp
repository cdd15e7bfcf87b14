#include "app/features/simulators/sims/chromosome_lab/model/cl_division.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace zirvel;

ClConfigOptions options(ClProcess process, std::map<int, double> crossovers = {},
                        ClNondisjunction kind = ClNondisjunction::none)
{
    ClConfigOptions o;
    o.process = process;
    o.crossovers = std::move(crossovers);
    o.nondisjunction = kind;
    return o;
}

QStringList ids(const ClCell& cell)
{
    QStringList out;
    for (const ClChromosome& ch : cell.chromosomes)
        out << ch.id();
    return out;
}

const ClChromatid& chromatid(const ClSnapshot& s, const QString& id)
{
    for (const ClCell& cell : s.cells)
        for (const ClChromosome& ch : cell.chromosomes)
            for (const ClChromatid& c : ch.chromatids)
                if (c.id == id)
                    return c;
    throw std::runtime_error("no chromatid " + id.toStdString());
}

TEST(ClDivision, MitosisSplitsSistersInOrder)
{
    const ClConfig config(2);
    EXPECT_EQ(config.flipped, (std::vector<bool>{false, true}));
    EXPECT_TRUE(config.crossovers.empty());
    EXPECT_EQ(config.nondisjunction, ClNondisjunction::none);
    EXPECT_EQ(config.ndPair, 1);

    const ClRun run = clRun(config);
    ASSERT_EQ(run.snapshots.size(), 7u);
    EXPECT_EQ(ids(run.snapshots[0].cells[0]), (QStringList{"p0P0", "p0M0", "p1P0", "p1M0"}));
    EXPECT_EQ(ids(run.snapshots[1].cells[0]), (QStringList{"p0P", "p0M", "p1P", "p1M"}));
    EXPECT_EQ(run.snapshots[4].stage, ClStage::anaphase);
    EXPECT_EQ(ids(run.snapshots[4].cells[0]),
              (QStringList{"p0P0", "p0P1", "p0M0", "p0M1", "p1P0", "p1P1", "p1M0", "p1M1"}));
    const auto& last = run.snapshots[6].cells;
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].id, QStringLiteral("c0"));
    EXPECT_EQ(ids(last[0]), (QStringList{"p0P0", "p0M0", "p1P0", "p1M0"}));
    EXPECT_EQ(ids(last[1]), (QStringList{"p0P1", "p0M1", "p1P1", "p1M1"}));
    EXPECT_EQ(&run.at(-1), &run.snapshots.front());
    EXPECT_EQ(&run.at(99), &run.snapshots.back());
}

TEST(ClDivision, MeiosisSidesAndCrossingOver)
{
    const ClRun plain = clRun(ClConfig(2, options(ClProcess::meiosis)));
    ASSERT_EQ(plain.snapshots.size(), 10u);
    EXPECT_EQ(ids(plain.snapshots[5].cells[0]), (QStringList{"p0P", "p1M"}));
    EXPECT_EQ(ids(plain.snapshots[5].cells[1]), (QStringList{"p0M", "p1P"}));

    struct Case {
        const char* name;
        double x;
        std::vector<ClSeg> p0P1;
        const char* alleleP1;
        const char* alleleM0;
    };
    const auto P = ClOrigin::paternal;
    const auto M = ClOrigin::maternal;
    const Case cases[] = {
        {"long arm", 0.7, {{0, 0.7, P}, {0.7, 1, M}}, "y", "Y"},
        {"short arm", 0.3, {{0, 0.3, M}, {0.3, 1, P}}, "Y", "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClRun run = clRun(ClConfig(2, options(ClProcess::meiosis, {{0, c.x}})));
        EXPECT_FALSE(chromatid(run.snapshots[1], "p0P1").recombinant());  // g2 is uncrossed
        const ClSnapshot& pro = run.snapshots[2];
        const ClChromatid& p1 = chromatid(pro, "p0P1");
        ASSERT_EQ(p1.segs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(p1.segs[i].from, c.p0P1[i].from);
            EXPECT_DOUBLE_EQ(p1.segs[i].to, c.p0P1[i].to);
            EXPECT_EQ(p1.segs[i].origin, c.p0P1[i].origin);
        }
        EXPECT_TRUE(p1.recombinant());
        EXPECT_TRUE(chromatid(pro, "p0M0").recombinant());
        EXPECT_EQ(clAlleleAt(p1), QLatin1String(c.alleleP1));
        EXPECT_EQ(clAlleleAt(chromatid(pro, "p0M0")), QLatin1String(c.alleleM0));
        for (const char* untouched : {"p0P0", "p0M1", "p1P0", "p1P1", "p1M0", "p1M1"})
            EXPECT_FALSE(chromatid(pro, untouched).recombinant()) << untouched;
    }
}

TEST(ClDivision, NondisjunctionCaptions)
{
    struct Case {
        const char* name;
        int pairs;
        ClNondisjunction kind;
        QStringList captions;
    };
    const QString minus(QChar(0x2212));
    const Case cases[] = {
        {"first division",
         2,
         ClNondisjunction::meiosis1,
         {"n + 1 = 3", "n + 1 = 3", "n " + minus + " 1 = 1", "n " + minus + " 1 = 1"}},
        {"second division",
         2,
         ClNondisjunction::meiosis2,
         {"n + 1 = 3", "n " + minus + " 1 = 1", "n = 2", "n = 2"}},
        {"one pair",
         1,
         ClNondisjunction::meiosis1,
         {"n + 1 = 2", "n + 1 = 2", "n " + minus + " 1 = 0", "n " + minus + " 1 = 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClRun run = clRun(ClConfig(c.pairs, options(ClProcess::meiosis, {}, c.kind)));
        QStringList captions;
        for (const ClCell& g : run.snapshots.back().cells)
            captions << clGameteLabel(g, c.pairs);
        EXPECT_EQ(captions, c.captions);
    }
}

TEST(ClDivision, CrossoverPositions)
{
    struct Case {
        int pair;
        double x;
        double snapped;
    };
    for (const Case& c : {Case{0, 0.5, 0.54}, Case{0, 0.44, 0.38}, Case{3, 0.01, 0.06},
                          Case{3, 0.99, 0.94}, Case{3, 0.3, 0.38}, Case{0, 0.46, 0.38}})
        EXPECT_EQ(clSnapCrossover(c.pair, c.x), c.snapped) << c.pair << " " << c.x;
    EXPECT_EQ(clDefaultCrossover(0), 0.7);
    EXPECT_EQ(clDefaultCrossover(1), 0.65);
    EXPECT_EQ(clDefaultCrossover(2), 0.7);
    EXPECT_EQ(clDefaultCrossover(3), 0.6);
    EXPECT_EQ(clDefaultCrossover(7), 0.6);
    EXPECT_DOUBLE_EQ(clPairLength(4), 0.4);
    EXPECT_DOUBLE_EQ(clPairLength(5), 0.396);
    EXPECT_DOUBLE_EQ(clPairCentromere(5), 0.36);
}

// Out-of-range configuration values are read safely instead of indexing past their lists.
TEST(ClDivision, LooseConfigurationsStaySafe)
{
    ClConfigOptions flips = options(ClProcess::meiosis);
    flips.flipped = std::vector<bool>{true};
    const ClRun shortFlips = clRun(ClConfig(3, flips));
    EXPECT_EQ(ids(shortFlips.snapshots[5].cells[0]), (QStringList{"p0M", "p1M", "p2P"}));

    ClConfigOptions far = options(ClProcess::meiosis, {}, ClNondisjunction::meiosis1);
    far.ndPair = 7;
    const ClRun farPair = clRun(ClConfig(2, far));
    for (const ClCell& g : farPair.snapshots.back().cells)
        EXPECT_EQ(clGameteLabel(g, 2), QStringLiteral("n = 2"));

    const ClConfig clamped(2, options(ClProcess::meiosis, {{0, 1.7}, {1, -2}}));
    EXPECT_EQ(clamped.crossovers.at(0), 1.0);
    EXPECT_EQ(clamped.crossovers.at(1), 0.0);
    const ClConfig valid(2, options(ClProcess::mitosis, {{0, 0.7}}));
    EXPECT_EQ(valid.crossovers.at(0), 0.7);
}

// Textbook rules over every configuration the lab offers.
TEST(ClDivision, DaughtersAndGametesFollowTheRules)
{
    for (int pairs = 2; pairs <= 4; ++pairs)
        for (auto kind :
             {ClNondisjunction::none, ClNondisjunction::meiosis1, ClNondisjunction::meiosis2})
            for (bool crossing : {false, true}) {
                SCOPED_TRACE(::testing::Message() << pairs << " pairs, kind " << int(kind)
                                                  << (crossing ? ", crossing" : ""));
                std::map<int, double> crossovers;
                if (crossing)
                    for (int p = 0; p < pairs; ++p)
                        crossovers[p] = clDefaultCrossover(p);
                const ClRun mitosis =
                    clRun(ClConfig(pairs, options(ClProcess::mitosis, crossovers)));
                for (const ClCell& d : mitosis.snapshots.back().cells) {
                    ASSERT_EQ(int(d.chromosomes.size()), 2 * pairs);
                    for (const ClChromosome& ch : d.chromosomes)
                        EXPECT_FALSE(ch.chromatids.front().recombinant());
                }

                const ClRun meiosis =
                    clRun(ClConfig(pairs, options(ClProcess::meiosis, crossovers, kind)));
                const auto& gametes = meiosis.snapshots.back().cells;
                ASSERT_EQ(gametes.size(), 4u);
                for (std::size_t g = 0; g < 4; ++g) {
                    std::map<int, int> perPair;
                    for (const ClChromosome& ch : gametes[g].chromosomes)
                        ++perPair[ch.pair];
                    int expected = pairs;
                    if (kind == ClNondisjunction::meiosis1)
                        expected += g < 2 ? 1 : -1;
                    if (kind == ClNondisjunction::meiosis2 && g < 2)
                        expected += g == 0 ? 1 : -1;
                    EXPECT_EQ(int(gametes[g].chromosomes.size()), expected) << g;
                    for (int p = 0; p < pairs - 1; ++p)
                        EXPECT_EQ(perPair[p], 1) << "pair " << p;
                }
                if (crossing && kind == ClNondisjunction::none) {
                    int recombinant = 0;
                    for (const ClCell& g : gametes)
                        for (const ClChromosome& ch : g.chromosomes)
                            if (ch.pair == 0 && ch.chromatids.front().originAt() != ch.origin)
                                ++recombinant;
                    EXPECT_EQ(recombinant, 2);
                }
            }
}

}  // namespace
