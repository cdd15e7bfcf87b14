// The eighty balanced equations of the balancing simulators against outside tools: Debian's
// python3-periodictable counts the atoms, chemeq checks the balanced equations, sympy confirms
// that each has one balancing set up to a factor, and each redox note's electrons follow from the
// answer and the change of oxidation state.
#include "app/features/simulators/sims/balance_practice/model/bp_tasks.h"
#include "app/features/simulators/sims/balancing/model/bce_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;

namespace {

struct Equation {
    QString id;
    QStringList reactants, products;
    const BpNote* note = nullptr;
};

QString ascii(QString label)
{
    for (QChar& c : label)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(u'0' + (c.unicode() - 0x2080));
    return label;
}

std::vector<Equation> everyEquation()
{
    std::vector<Equation> out;
    for (const BceReaction& r : kBceReactions) {
        Equation e{r.name, {}, {}, nullptr};
        for (const BceMolecule& m : r.reactants)
            e.reactants << ascii(m.label);
        for (const BceMolecule& m : r.products)
            e.products << ascii(m.label);
        out.push_back(e);
    }
    for (const auto* list : {&kBpTasks, &kBpRedoxTasks})
        for (const BpTask& t : *list)
            out.push_back({t.id, t.reactants, t.products, t.note ? &*t.note : nullptr});
    return out;
}

std::vector<qint64> answerOf(const Equation& e)
{
    return rl::rlBalance(std::vector<QString>(e.reactants.begin(), e.reactants.end()),
                         std::vector<QString>(e.products.begin(), e.products.end()))
        .value_or(std::vector<qint64>{});
}

// Runs python3 with a script over the arguments; one output line per argument.
QStringList python(const char* script, const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", QString::fromUtf8(script)} + args);
    *ok = p.waitForStarted(5000) && p.waitForFinished(120000) && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString side(const QStringList& formulas)
{
    return formulas.join('+');
}

}  // namespace

TEST(BalanceOutside, AnswersBalanceByPeriodicTableCountsInLowestTerms)
{
    QStringList formulas;
    for (const Equation& e : everyEquation())
        formulas << e.reactants << e.products;
    formulas.removeDuplicates();
    bool ok = false;
    const QStringList lines = python(
        "import sys, periodictable as p\n"
        "for f in sys.argv[1:]:\n"
        "    print(f, ' '.join('%s:%d' % (str(e), n) for e, n in p.formula(f).atoms.items()))\n",
        formulas, &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-periodictable");
    std::map<QString, std::map<QString, qint64>> counts;
    for (const QString& line : lines) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        for (int i = 1; i < parts.size(); ++i)
            counts[parts[0]][parts[i].section(':', 0, 0)] = parts[i].section(':', 1).toLongLong();
    }
    int practice = 0;
    for (const Equation& e : everyEquation()) {
        const std::vector<qint64> a = answerOf(e);
        ASSERT_EQ(a.size(), size_t(e.reactants.size() + e.products.size())) << e.id.toStdString();
        std::map<QString, qint64> net;
        qint64 g = 0;
        for (int i = 0; i < int(a.size()); ++i) {
            const bool left = i < e.reactants.size();
            const QString& f = left ? e.reactants[i] : e.products[i - e.reactants.size()];
            for (const auto& [symbol, n] : counts[f])
                net[symbol] += (left ? 1 : -1) * n * a[size_t(i)];
            g = rl::rlGcd(g, a[size_t(i)]);
            EXPECT_GE(a[size_t(i)], 1) << e.id.toStdString();
            EXPECT_LE(a[size_t(i)], 20) << e.id.toStdString();
        }
        for (const auto& [symbol, n] : net)
            EXPECT_EQ(n, 0) << e.id.toStdString() << " " << symbol.toStdString();
        EXPECT_EQ(g, 1) << e.id.toStdString();
        practice += e.id.front().isLower() ? 1 : 0;
        if (e.id == "rx_kmno4_hcl") {
            EXPECT_EQ(a, (std::vector<qint64>{2, 16, 2, 2, 5, 8}));
        }
    }
    EXPECT_EQ(practice, 60);
}

TEST(BalanceOutside, ChemeqAcceptsEveryBalancedEquation)
{
    int checked = 0;
    for (const Equation& e : everyEquation()) {
        const std::vector<qint64> a = answerOf(e);
        ASSERT_FALSE(a.empty()) << e.id.toStdString();
        QStringList terms[2];
        for (int i = 0; i < int(a.size()); ++i) {
            const bool left = i < e.reactants.size();
            const QString& f = left ? e.reactants[i] : e.products[i - e.reactants.size()];
            terms[left ? 0 : 1] << (a[size_t(i)] == 1 ? f : QString::number(a[size_t(i)]) + f);
        }
        QProcess chemeq;
        chemeq.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
        const bool started = chemeq.waitForStarted(5000);
        ZIRVEL_REQUIRE_PEER(started, "chemeq");
        chemeq.write((terms[0].join(" + ") + " -> " + terms[1].join(" + ") + "\n").toUtf8());
        chemeq.closeWriteChannel();
        ASSERT_TRUE(chemeq.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(chemeq.readAllStandardOutput()).trimmed(), QStringLiteral("OK"))
            << e.id.toStdString() << ": " << QString(terms[0].join(" + ") + " -> " + terms[1].join(" + ")).toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 80);
}

TEST(BalanceOutside, EveryEquationHasOneBalancingSetUpToAFactor)
{
    QStringList args;
    for (const Equation& e : everyEquation())
        args << side(e.reactants) + "=" + side(e.products);
    bool ok = false;
    const QStringList dims = python(
        "import sys, sympy, periodictable as p\n"
        "for eq in sys.argv[1:]:\n"
        "    left, right = eq.split('=')\n"
        "    species = [(f, 1) for f in left.split('+')] + [(f, -1) for f in right.split('+')]\n"
        "    atoms = [{str(e): n for e, n in p.formula(f).atoms.items()} for f, _ in species]\n"
        "    elements = sorted({e for a in atoms for e in a})\n"
        "    m = sympy.Matrix([[s * a.get(e, 0) for a, (_, s) in zip(atoms, species)]"
        " for e in elements])\n"
        "    print(len(m.nullspace()))\n",
        args, &ok);
    ZIRVEL_REQUIRE_PEER(ok, "python3-sympy");
    ASSERT_EQ(dims.size(), args.size());
    for (int i = 0; i < dims.size(); ++i)
        EXPECT_EQ(dims[i], QStringLiteral("1")) << args[i].toStdString();
}

// The oxidised element's atoms that change end in the products holding it in its new state: the
// elemental ones for a new state of 0, the others otherwise.
TEST(BalanceOutside, RedoxElectronsFollowFromTheAnswer)
{
    int checked = 0;
    for (const Equation& e : everyEquation()) {
        if (!e.note)
            continue;
        const QStringList parts = QString(e.note->oxidised).replace(u'−', u'-').split(' ');
        ASSERT_EQ(parts.size(), 4) << e.id.toStdString();
        const QString element = parts[0];
        const int from = parts[1].toInt(), to = parts[3].toInt();
        const std::vector<qint64> a = answerOf(e);
        qint64 atoms = 0;
        for (int k = 0; k < e.products.size(); ++k) {
            const rl::AtomCounts c = rl::rlParse(e.products[k]);
            const bool elemental = c.items().size() == 1;
            if (c.count(element) > 0 && elemental == (to == 0))
                atoms += c.count(element) * a[size_t(e.reactants.size() + k)];
        }
        EXPECT_EQ(atoms * std::abs(to - from), e.note->electrons) << e.id.toStdString();
        // Three worked by hand: 2 KClO₃ give 3 O₂, 6 O from −2 to 0 (the 2 Cl take 2 × 6);
        // 5 Cl₂ hold 10 Cl from −1 to 0 (the 2 Mn take 2 × 5); 4 Al go to +3.
        for (const auto& [id, electrons] :
             {std::pair{"rx_kclo3", 12}, std::pair{"rx_kmno4_hcl", 10}, std::pair{"rx_al_o2", 12}})
            if (e.id == QLatin1String(id)) {
                EXPECT_EQ(e.note->electrons, electrons) << id;
            }
        ++checked;
    }
    EXPECT_EQ(checked, 20);
}
