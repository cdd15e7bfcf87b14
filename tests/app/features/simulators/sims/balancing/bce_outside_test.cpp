// The balancing reactions against Debian's python3-periodictable: every drawing holds the atoms
// its label names, and the smallest balancing set of each reaction, searched here over those
// counts, is one the model accepts within the simulator's range.
#include "app/features/simulators/sims/balancing/model/bce_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace zirvel;

namespace {

QString ascii(QString label)
{
    for (QChar& c : label)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(u'0' + (c.unicode() - 0x2080));
    return label;
}

using Counts = std::map<QString, int>;

// periodictable's parse of each formula, by formula.
std::map<QString, Counts> periodicCounts(const QStringList& formulas, bool* ok)
{
    QProcess python;
    QStringList args = {QStringLiteral("-c"),
                        QStringLiteral("import sys, periodictable as p\n"
                                       "for f in sys.argv[1:]:\n"
                                       "    print(f, ' '.join('%s:%d' % (str(e), n) for e, n in "
                                       "p.formula(f).atoms.items()))\n")};
    args += formulas;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    *ok = python.waitForStarted(5000) && python.waitForFinished(30000) && python.exitCode() == 0;
    std::map<QString, Counts> out;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        Counts counts;
        for (int i = 1; i < parts.size(); ++i)
            counts[parts[i].section(':', 0, 0)] = parts[i].section(':', 1).toInt();
        out[parts[0]] = counts;
    }
    return out;
}

QStringList everyLabel()
{
    QStringList out;
    for (const BceReaction& r : kBceReactions)
        for (const auto* side : {&r.reactants, &r.products})
            for (const BceMolecule& m : *side)
                if (!out.contains(ascii(m.label)))
                    out << ascii(m.label);
    return out;
}

Counts drawnCounts(const BceMolecule& m)
{
    Counts out;
    for (const auto& [symbol, n] : m.counts())
        out[symbol] = n;
    return out;
}

}  // namespace

TEST(BceModelOutside, DrawingsHoldTheAtomsOfTheirLabels)
{
    bool ok = false;
    const auto table = periodicCounts(everyLabel(), &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-periodictable");
    for (const BceReaction& r : kBceReactions)
        for (const auto* side : {&r.reactants, &r.products})
            for (const BceMolecule& m : *side) {
                ASSERT_TRUE(table.count(ascii(m.label))) << m.label.toStdString();
                EXPECT_EQ(drawnCounts(m), table.at(ascii(m.label))) << m.label.toStdString();
            }
}

TEST(BceModelOutside, SmallestBalancingSetsAreAcceptedWithinTheRange)
{
    bool ok = false;
    const auto table = periodicCounts(everyLabel(), &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-periodictable");

    std::map<QString, std::vector<int>> found;
    for (const BceReaction& r : kBceReactions) {
        std::vector<const Counts*> molecules;
        for (const BceMolecule& m : r.reactants)
            molecules.push_back(&table.at(ascii(m.label)));
        const size_t left = r.reactants.size();
        for (const BceMolecule& m : r.products)
            molecules.push_back(&table.at(ascii(m.label)));
        std::vector<int> best;
        int bestSum = 1 << 30;
        // Every set of coefficients 1 … 12 (wider than the simulator allows), smallest sum wins.
        std::vector<int> c(molecules.size(), 1);
        while (true) {
            std::map<QString, int> net;
            for (size_t i = 0; i < c.size(); ++i)
                for (const auto& [symbol, n] : *molecules[i])
                    net[symbol] += (i < left ? 1 : -1) * n * c[i];
            const bool balanced =
                std::all_of(net.begin(), net.end(), [](const auto& e) { return e.second == 0; });
            const int sum = std::accumulate(c.begin(), c.end(), 0);
            if (balanced && sum < bestSum) {
                best = c;
                bestSum = sum;
            }
            size_t k = 0;
            while (k < c.size() && ++c[k] > 12)
                c[k++] = 1;
            if (k == c.size())
                break;
        }
        ASSERT_FALSE(best.empty()) << r.name.toStdString();
        EXPECT_LE(*std::max_element(best.begin(), best.end()), 8) << r.name.toStdString();
        const std::vector<int> rc(best.begin(), best.begin() + long(left));
        const std::vector<int> pc(best.begin() + long(left), best.end());
        EXPECT_TRUE(bceBalanced(r, rc, pc)) << r.name.toStdString();
        found[r.name] = best;
    }
    EXPECT_EQ(found[QStringLiteral("Аммиак исэлдэх")], (std::vector<int>{4, 5, 4, 6}));
    EXPECT_EQ(found[QStringLiteral("Этан шатах")], (std::vector<int>{2, 7, 4, 6}));
    EXPECT_EQ(found[QStringLiteral("Хөнгөн цагаан исэлдэх")], (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(found[QStringLiteral("Пропан шатах")], (std::vector<int>{1, 5, 3, 4}));
}
