#include "app/features/simulators/sims/evolution_evidence/model/ee_dna.h"

#include "app/core/l10n/l10n_string.h"
#include "tests/support/outside_peer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Counts every pair of the lab by marking exactly its differing positions.
void countAll(EeDnaLab& lab)
{
    for (int p = 0; p < kEeDnaPairCount; ++p) {
        lab.selectPair(p);
        for (int c : lab.currentDiff())
            lab.toggleMark(c);
        ASSERT_TRUE(lab.check().ok);
    }
}

// Position of the group with exactly these members in the lab's current list.
int groupAt(const EeDnaLab& lab, const EeGroup& members)
{
    for (int i = 0; i < int(lab.clusters().size()); ++i)
        if (lab.clusters()[std::size_t(i)] == members)
            return i;
    return -1;
}

TEST(EeDnaModel, DifferenceTablesOfBothSets)
{
    struct Case {
        const char* name;
        EeDnaSet set;
        std::vector<double> pairs;  // in table order
        std::vector<double> tree;   // merge heights of the model tree
    };
    const Case cases[] = {
        {"whales", EeDnaSet::whales, {2, 4, 4, 8, 8, 8}, {2, 4, 8}},
        {"dogs", EeDnaSet::dogs, {2, 4, 4, 7, 7, 7}, {2, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EeDnaLab lab(c.set);
        std::vector<double> got;
        for (const auto& [i, j] : eeDnaPairs())
            got.push_back(lab.matrix()[std::size_t(i)][std::size_t(j)]);
        EXPECT_EQ(got, c.pairs);
        const auto joins = eeBuildTree(lab.matrix());
        ASSERT_EQ(joins.size(), 3u);
        EXPECT_EQ(joins[0], (EeJoin{{0}, {1}, c.tree[0]}));
        EXPECT_EQ(joins[1], (EeJoin{{2}, {0, 1}, c.tree[1]}));
        EXPECT_EQ(joins[2], (EeJoin{{3}, {2, 0, 1}, c.tree[2]}));
        EXPECT_EQ(leafOrder(lab), (std::vector<int>{3, 2, 0, 1}));
    }
    // The whale and the hippo differ at positions 7 and 10, counted from 1.
    EXPECT_EQ(eeDiffColumns(eeDnaTaxa(EeDnaSet::whales)[0].seq, eeDnaTaxa(EeDnaSet::whales)[1].seq),
              (std::vector<int>{6, 9}));
    // A shorter sequence compares over its own length only.
    EXPECT_EQ(eeDiffColumns(s("АГТ"), s("АЦТТТ")), (std::vector<int>{1}));
}

TEST(EeDnaModel, CheckingAPair)
{
    struct Case {
        const char* name;
        std::vector<int> marks;
        bool ok;
        int missing, extra;
    };
    const Case cases[] = {
        {"exactly the differences", {6, 9}, true, 0, 0},
        {"nothing marked", {}, false, 2, 0},
        {"one missing, one extra", {6, 3}, false, 1, 1},
        {"every position", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EeDnaLab lab;
        ASSERT_EQ(lab.pair(), 0);  // Халим–Хиппопотам
        for (int m : c.marks)
            lab.toggleMark(m);
        const EeDnaCheck r = lab.check();
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.missing, c.missing);
        EXPECT_EQ(r.extra, c.extra);
        if (c.ok) {
            EXPECT_EQ(lab.counts().at(0), 2);
            EXPECT_EQ(lab.pair(), 1);  // on to Халим–Адуу
            EXPECT_TRUE(lab.marks().empty());
        } else {
            EXPECT_TRUE(lab.counts().empty());
            EXPECT_EQ(lab.pair(), 0);
            EXPECT_EQ(int(lab.marks().size()), int(c.marks.size()));
        }
    }
}

TEST(EeDnaModel, CountedPairsAndOutOfRangeInput)
{
    EeDnaLab lab;
    lab.toggleMark(6);
    lab.toggleMark(9);
    ASSERT_TRUE(lab.check().ok);
    // Back on the counted pair: nothing can be marked, and a check says what is missing
    // without counting it again.
    lab.selectPair(0);
    lab.toggleMark(6);
    EXPECT_TRUE(lab.marks().empty());
    const EeDnaCheck again = lab.check();
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.missing, 2);
    EXPECT_EQ(lab.counts().size(), 1u);
    // Out-of-range pairs and positions are ignored; a new pair drops the marks.
    lab.selectPair(2);
    lab.toggleMark(12);
    lab.toggleMark(-1);
    lab.toggleMark(1);
    EXPECT_EQ(lab.marks(), (std::set<int>{1}));
    lab.selectPair(6);
    lab.selectPair(-1);
    EXPECT_EQ(lab.pair(), 2);
    lab.toggleMark(1);
    EXPECT_TRUE(lab.marks().empty());
    lab.toggleMark(1);
    lab.selectPair(3);
    EXPECT_TRUE(lab.marks().empty());
}

TEST(EeDnaModel, PhasesAndJoining)
{
    EeDnaLab lab;
    lab.selectPair(3);
    countAll(lab);
    // The last check leaves the selection where it was.
    EXPECT_EQ(lab.pair(), kEeDnaPairCount - 1);
    EXPECT_EQ(lab.phase(), EeDnaPhase::tree);
    EXPECT_EQ(lab.clusters(), (std::vector<EeGroup>{{0}, {1}, {2}, {3}}));

    EXPECT_EQ(lab.join(0, 2), EeJoinResult::notSmallest);  // Халим–Адуу 4 while 2 is open
    EXPECT_EQ(lab.join(1, 1), EeJoinResult::notSmallest);
    EXPECT_EQ(lab.join(0, 9), EeJoinResult::notSmallest);
    EXPECT_TRUE(lab.joins().empty());
    EXPECT_EQ(lab.join(1, 0), EeJoinResult::joined);
    EXPECT_EQ(lab.clusters(), (std::vector<EeGroup>{{2}, {3}, {0, 1}}));
    EXPECT_EQ(lab.clusterName(lab.clusters()[2]), s("Халим + Хиппо"));
    // Адуу–Туна 8, Адуу–(Халим + Хиппо) 4, Туна–(Халим + Хиппо) 8: only the 4 is accepted.
    EXPECT_DOUBLE_EQ(lab.clusterDist(0, 1), 8);
    EXPECT_DOUBLE_EQ(lab.clusterDist(0, 2), 4);
    EXPECT_DOUBLE_EQ(lab.clusterDist(1, 2), 8);
    EXPECT_EQ(lab.join(1, 2), EeJoinResult::notSmallest);
    EXPECT_EQ(lab.join(0, 2), EeJoinResult::joined);
    EXPECT_EQ(lab.clusters(), (std::vector<EeGroup>{{3}, {2, 0, 1}}));
    EXPECT_EQ(lab.join(0, 1), EeJoinResult::done);
    EXPECT_EQ(lab.phase(), EeDnaPhase::done);
    EXPECT_EQ(lab.joins(), eeBuildTree(lab.matrix()));
    EXPECT_EQ(lab.join(0, 1), EeJoinResult::notSmallest);  // nothing left to join

    // The same set keeps the work, the other set and reset start again.
    lab.selectSet(EeDnaSet::whales);
    EXPECT_EQ(lab.counts().size(), 6u);
    EXPECT_EQ(lab.joins().size(), 3u);
    lab.selectSet(EeDnaSet::dogs);
    EXPECT_EQ(lab.phase(), EeDnaPhase::count);
    EXPECT_TRUE(lab.counts().empty());
    EXPECT_EQ(lab.clusters().size(), 4u);
    EXPECT_DOUBLE_EQ(lab.matrix()[0][3], 7);
}

TEST(EeDnaModel, TiesMayBeJoinedInAnyOrder)
{
    // In the dogs set the three groups with Муур are all 7 away at the end; the tolerance lets
    // any smallest pair through.
    EeDnaLab lab(EeDnaSet::dogs);
    countAll(lab);
    ASSERT_EQ(lab.join(0, 1), EeJoinResult::joined);
    ASSERT_EQ(lab.join(groupAt(lab, {2}), groupAt(lab, {0, 1})), EeJoinResult::joined);
    EXPECT_EQ(lab.join(1, 0), EeJoinResult::done);
    EXPECT_EQ(lab.joins().back().a, (EeGroup{3}));
}

TEST(EeDnaModel, DifferencesAsShown)
{
    struct Case {
        const char* lang;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {"mn", 4.0, "4"}, {"mn", 5.5, "5,5"}, {"en", 5.5, "5.5"}, {"mn", 8 - 1e-12, "8"},
        {"en", 16.0 / 3, "5.3"}, {"de", 0.25, "0,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.x));
        L10n::current().setTable(QString::fromLatin1(c.lang), {});
        EXPECT_EQ(eeDist(c.x), s(c.text));
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// ---- Outside checks ----

const QString kPython = QStringLiteral("/usr/bin/python3");

QString latin(const QString& seq)
{
    QString out = seq;
    out.replace(s("А"), QStringLiteral("A"))
        .replace(s("Г"), QStringLiteral("G"))
        .replace(s("Т"), QStringLiteral("T"))
        .replace(s("Ц"), QStringLiteral("C"));
    return out;
}

// Biopython's identity distance times the length is the count of differing positions; its UPGMA
// tree puts each merge at half the joined difference.
const char* kBiopython = R"(
import sys
from Bio.Align import MultipleSeqAlignment
from Bio.SeqRecord import SeqRecord
from Bio.Seq import Seq
from Bio.Phylo.TreeConstruction import DistanceCalculator, DistanceTreeConstructor
for line in sys.stdin:
    seqs = line.split()
    if not seqs:
        continue
    aln = MultipleSeqAlignment([SeqRecord(Seq(q), id="t%d" % i) for i, q in enumerate(seqs)])
    dm = DistanceCalculator('identity').get_distance(aln)
    n, L = len(seqs), len(seqs[0])
    cells = [round(dm[i, j] * L, 6) for i in range(n) for j in range(i + 1, n)]
    tree = DistanceTreeConstructor().upgma(dm)
    heights = sorted(round(2 * c.distance(c.get_terminals()[0]) * L, 6) for c in tree.get_nonterminals())
    print(" ".join("%g" % x for x in cells) + " | " + " ".join("%g" % h for h in heights))
)";

TEST(EeDnaOutside, BiopythonCountsAndTreeHeights)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "python3");
    QByteArray input;
    for (EeDnaSet set : {EeDnaSet::whales, EeDnaSet::dogs}) {
        QStringList seqs;
        for (const EeTaxon& t : eeDnaTaxa(set))
            seqs << latin(t.seq);
        input += seqs.join(u' ').toLatin1() + '\n';
    }
    bool ok = false;
    const QStringList lines =
        test_support::runPeerLines(kPython, {QStringLiteral("-c"), QString::fromLatin1(kBiopython)},
                                   input, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == 2, "python3-biopython");
    int k = 0;
    for (EeDnaSet set : {EeDnaSet::whales, EeDnaSet::dogs}) {
        const EeDnaLab lab(set);
        QStringList cells, heights;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                cells << QString::number(lab.matrix()[std::size_t(i)][std::size_t(j)]);
        for (const EeJoin& j : eeBuildTree(lab.matrix()))
            heights << QString::number(j.dist);
        EXPECT_EQ(lines[k++], cells.join(u' ') + QStringLiteral(" | ") + heights.join(u' '));
    }
}

// Average linkage written out with exact fractions, merging as the lab does (the other groups in
// their order, the merged group last); sets whose smallest pair is not unique are marked "tie".
const char* kAverageLinkage = R"(
import sys
from fractions import Fraction
for line in sys.stdin:
    seqs = line.split()
    if not seqs:
        continue
    n = len(seqs)
    d = [[sum(a != b for a, b in zip(seqs[i], seqs[j])) for j in range(n)] for i in range(n)]
    groups = [[i] for i in range(n)]
    out = []
    tie = False
    while len(groups) > 1:
        ms = sorted((Fraction(sum(d[x][y] for x in groups[i] for y in groups[j]),
                              len(groups[i]) * len(groups[j])), i, j)
                    for i in range(len(groups)) for j in range(i + 1, len(groups)))
        if len(ms) > 1 and ms[0][0] == ms[1][0]:
            tie = True
        best = ms[0]
        m, i, j = best
        a, b = groups[i], groups[j]
        out.append("%s/%s/%d/%d" % (",".join(map(str, a)), ",".join(map(str, b)),
                                     m.numerator, m.denominator))
        groups = [g for k, g in enumerate(groups) if k not in (i, j)] + [a + b]
    print("tie" if tie else " ".join(out))
)";

TEST(EeDnaOutside, TreeIsTheAverageLinkageOnRandomSets)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "python3");
    QRandomGenerator rng(20270101);
    const char letters[] = "AGTC";
    std::vector<std::vector<QString>> sets;
    QByteArray input;
    for (int k = 0; k < 1500; ++k) {
        const int n = 4 + int(rng.bounded(3));
        std::vector<QString> seqs;
        QStringList line;
        for (int i = 0; i < n; ++i) {
            QString q;
            for (int c = 0; c < kEeDnaLength; ++c)
                q += QLatin1Char(letters[rng.bounded(4)]);
            seqs.push_back(q);
            line << q;
        }
        sets.push_back(seqs);
        input += line.join(u' ').toLatin1() + '\n';
    }
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {QStringLiteral("-c"), QString::fromLatin1(kAverageLinkage)}, input, {}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), int(sets.size()));
    int compared = 0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        if (lines[int(k)] == QLatin1String("tie"))
            continue;
        ++compared;
        const auto joins = eeBuildTree(eeDistanceMatrix(sets[k]));
        QStringList got;
        for (const EeJoin& j : joins) {
            QStringList a, b;
            for (int x : j.a)
                a << QString::number(x);
            for (int x : j.b)
                b << QString::number(x);
            got << a.join(u',') + u'/' + b.join(u',');
        }
        const QStringList want = lines[int(k)].split(u' ');
        ASSERT_EQ(want.size(), got.size()) << k;
        for (int i = 0; i < want.size(); ++i) {
            const QStringList parts = want[i].split(u'/');
            EXPECT_EQ(got[i], parts[0] + u'/' + parts[1]) << "set " << k << " join " << i;
            EXPECT_NEAR(joins[std::size_t(i)].dist, parts[2].toDouble() / parts[3].toDouble(), 1e-12);
        }
    }
    EXPECT_GE(compared, 300);
}

TEST(EeDnaOutside, TheLabAcceptsTheModelTreeJoinByJoin)
{
    // Every join of the model tree is one the lab accepts, in the same order, at the same height.
    for (EeDnaSet set : {EeDnaSet::whales, EeDnaSet::dogs}) {
        EeDnaLab lab(set);
        countAll(lab);
        for (const EeJoin& j : eeBuildTree(lab.matrix())) {
            const int a = groupAt(lab, j.a), b = groupAt(lab, j.b);
            ASSERT_GE(a, 0);
            ASSERT_GE(b, 0);
            EXPECT_DOUBLE_EQ(lab.clusterDist(a, b), j.dist);
            EXPECT_NE(lab.join(a, b), EeJoinResult::notSmallest);
        }
        EXPECT_EQ(lab.phase(), EeDnaPhase::done);
        EXPECT_EQ(lab.joins(), eeBuildTree(lab.matrix()));
    }
}

}  // namespace
