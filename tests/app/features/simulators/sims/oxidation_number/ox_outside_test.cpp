#include "app/features/simulators/sims/oxidation_number/model/ox_tasks.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/sim_bodr.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// The twenty tasks against outside counts: python3-periodictable's atoms of each formula and
// bodr's groups of the elements asked for.
namespace zirvel::ox {
namespace {

using Atoms = std::vector<std::pair<QString, qint64>>;

// Each formula's atoms as python3-periodictable counts them, in its order.
std::map<QString, Atoms> peerAtoms(const QStringList& formulas, bool* ok)
{
    QProcess python;
    const QStringList args =
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("import sys, periodictable as p\n"
                                   "for f in sys.argv[1:]:\n"
                                   "    print(f, ' '.join('%s=%d' % (str(e), n)"
                                   " for e, n in p.formula(f).atoms.items()))\n")}
        + formulas;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    *ok = python.waitForStarted(5000) && python.waitForFinished(20000) && python.exitCode() == 0;
    std::map<QString, Atoms> out;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
        QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 2)
            continue;
        Atoms& atoms = out[f.takeFirst()];
        for (const QString& pair : f)
            atoms.emplace_back(pair.section(u'=', 0, 0), pair.section(u'=', 1).toLongLong());
    }
    return out;
}

QStringList formulas()
{
    QStringList out;
    for (const OxTask& t : oxTasks())
        out << t.formula;
    return out;
}

// With periodictable's atoms the numbers of every task, the answer included, add up to the
// neutral compound's 0, and the formula reader counts the same atoms.
TEST(OxOutside, NumbersSumToZeroOverPeriodictablesAtoms)
{
    bool ok = false;
    const std::map<QString, Atoms> peer = peerAtoms(formulas(), &ok);
    ZIRVEL_REQUIRE_PEER(ok && peer.size() == oxTasks().size(), "python3-periodictable");
    for (const OxTask& task : oxTasks()) {
        SCOPED_TRACE(task.formula.toStdString());
        const Atoms& atoms = peer.at(task.formula);
        const std::map<QString, qint64> theirs(atoms.begin(), atoms.end());
        const rl::AtomCounts counts = rl::rlParse(task.formula);
        const std::map<QString, qint64> ours(counts.items().begin(), counts.items().end());
        EXPECT_EQ(ours, theirs);
        ASSERT_TRUE(task.answer());
        qint64 sum = 0;
        for (const auto& atom : atoms) {
            if (atom.first == task.element) {
                sum += atom.second * *task.answer();
                continue;
            }
            const auto given = std::find_if(task.known.begin(), task.known.end(),
                                            [&](const auto& k) { return k.first == atom.first; });
            ASSERT_NE(given, task.known.end()) << atom.first.toStdString();
            sum += atom.second * given->second;
        }
        EXPECT_EQ(sum, 0);
    }
}

// No answer exceeds its element's highest oxidation number by bodr's group: the group itself
// for groups 1 to 12 (Fe 8, Mn 7, Cr 6), the group less 10 from 13 on (C 4, N and P 5, S 6,
// Cl 7).
TEST(OxOutside, AnswersStayWithinTheGroupValence)
{
    const std::map<QString, QString> groups = bodrScalars(QStringLiteral("bo:group"));
    ZIRVEL_REQUIRE_PEER(!groups.empty(), "bodr");
    std::map<QString, int> highest;
    for (const OxTask& task : oxTasks()) {
        ASSERT_TRUE(groups.count(task.element)) << task.element.toStdString();
        const int group = groups.at(task.element).toInt();
        const int valence = group <= 12 ? group : group - 10;
        highest[task.element] = valence;
        EXPECT_LE(task.answer().value_or(99), valence) << task.formula.toStdString();
    }
    const std::map<QString, int> expected{{QStringLiteral("C"), 4},  {QStringLiteral("Cl"), 7},
                                          {QStringLiteral("Cr"), 6}, {QStringLiteral("Fe"), 8},
                                          {QStringLiteral("Mn"), 7}, {QStringLiteral("N"), 5},
                                          {QStringLiteral("P"), 5},  {QStringLiteral("S"), 6}};
    EXPECT_EQ(highest, expected);
}

}  // namespace
}  // namespace zirvel::ox
