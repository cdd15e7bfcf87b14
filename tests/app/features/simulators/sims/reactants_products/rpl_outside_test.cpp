// The limiting-reactant screens' reactions and amounts against outside work: each chemical
// reaction balances by the reaction engine and by Debian's chemeq, each picture holds the atoms
// python3-periodictable reads in its formula, and for every amount the screen allows the
// limiting reactant, the runs and the leftovers equal an exact computation with Python's
// fractions, with every atom that goes in coming out.
#include "app/features/simulators/sims/sim_chemeq.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reactants_products/model/rpl_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::rpl;

namespace {

std::optional<QString> python(const QString& script, const QStringList& args = {}, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (!p.waitForStarted(5000))
        return std::nullopt;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString ascii(QString formula)
{
    for (QChar& c : formula)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(char16_t(u'0' + (c.unicode() - 0x2080)));
    return formula;
}

std::vector<const RplReaction*> chemical()
{
    std::vector<const RplReaction*> out;
    for (const RplReaction& r : rplReactions())
        if (r.reactants.front().item.molecule)
            out.push_back(&r);
    return out;
}

QString equation(const RplReaction& r)
{
    auto side = [](const std::vector<RplTerm>& terms) {
        QStringList parts;
        for (const RplTerm& t : terms)
            parts << (t.coef > 1 ? QString::number(t.coef) : QString()) + t.item.label;
        return parts.join(QStringLiteral(" + "));
    };
    return side(r.reactants) + QStringLiteral(" → ") + side(r.products);
}

}  // namespace

TEST(RplOutside, ReactionsBalanceByTheEngineAndByChemeq)
{
    ASSERT_EQ(chemical().size(), 3u);
    for (const RplReaction* r : chemical()) {
        SCOPED_TRACE(equation(*r).toStdString());
        std::vector<QString> in, out;
        std::vector<qint64> coefs;
        for (const RplTerm& t : r->reactants) {
            in.push_back(ascii(t.item.label));
            coefs.push_back(t.coef);
        }
        for (const RplTerm& t : r->products) {
            out.push_back(ascii(t.item.label));
            coefs.push_back(t.coef);
        }
        EXPECT_EQ(rl::rlBalance(in, out), std::optional(coefs));
        bool started = false;
        const QString verdict = chemeqSays(chemeqForm(equation(*r)), &started);
        ZIRVEL_REQUIRE_PEER(started, "chemeq");
        EXPECT_EQ(verdict, QStringLiteral("OK"));
    }
}

TEST(RplOutside, PicturesHoldTheAtomsOfTheirFormulas)
{
    QStringList formulas;
    for (const RplReaction* r : chemical())
        for (const auto* side : {&r->reactants, &r->products})
            for (const RplTerm& t : *side)
                if (!formulas.contains(ascii(t.item.label)))
                    formulas << ascii(t.item.label);
    const auto out = python(QStringLiteral("import sys, periodictable as p\n"
                                           "for f in sys.argv[1:]:\n"
                                           "    print(f, ' '.join('%s:%d' % (str(e), n) for e, n in "
                                           "sorted(p.formula(f).atoms.items(), key=lambda a: str(a[0]))))\n"),
                            formulas);
    ZIRVEL_REQUIRE_PEER(out.has_value(), "python3-periodictable");
    std::map<QString, std::map<QString, int>> table;
    for (const QString& line : out->split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        for (int i = 1; i < parts.size(); ++i)
            table[parts[0]][parts[i].section(':', 0, 0)] = parts[i].section(':', 1).toInt();
    }
    EXPECT_EQ(table.size(), size_t(formulas.size()));
    for (const RplReaction* r : chemical())
        for (const auto* side : {&r->reactants, &r->products})
            for (const RplTerm& t : *side) {
                std::map<QString, int> drawn;
                for (const BceAtom& a : t.item.molecule->atoms)
                    ++drawn[a.symbol];
                EXPECT_EQ(drawn, table[ascii(t.item.label)]) << t.item.label.toStdString();
            }
}

// Every amount vector 0 … 8 of every reaction.
TEST(RplOutside, LimitingRunsAndLeftoversEqualExactFractions)
{
    QByteArray input;
    std::vector<QString> model;
    for (size_t ri = 0; ri < rplReactions().size(); ++ri) {
        const RplReaction& r = rplReactions()[ri];
        for (int a = 0; a <= kMaxAmount; ++a)
            for (int b = 0; b <= kMaxAmount; ++b) {
                const std::vector<int> amounts = {a, b};
                input += QByteArray::number(r.reactants[0].coef) + ' ' + QByteArray::number(r.reactants[1].coef) +
                         ' ' + QByteArray::number(a) + ' ' + QByteArray::number(b) + '\n';
                const std::optional<int> lim = limitingIndex(r, amounts);
                const std::vector<int> left = rplLeftovers(r, amounts);
                model.push_back(QStringLiteral("%1 %2 %3 %4")
                                    .arg(lim ? QString::number(*lim) : QStringLiteral("-"))
                                    .arg(rplRuns(r, amounts))
                                    .arg(left[0])
                                    .arg(left[1]));

                // Atoms in equal atoms in the products and leftovers.
                if (!r.reactants[0].item.molecule)
                    continue;
                std::map<QString, int> in, out;
                const int runs = rplRuns(r, amounts);
                for (size_t i = 0; i < r.reactants.size(); ++i)
                    for (const BceAtom& atom : r.reactants[i].item.molecule->atoms) {
                        in[atom.symbol] += amounts[i];
                        out[atom.symbol] += left[i];
                    }
                for (const RplTerm& t : r.products)
                    for (const BceAtom& atom : t.item.molecule->atoms)
                        out[atom.symbol] += runs * t.coef;
                EXPECT_EQ(in, out) << ri << ": " << a << ", " << b;
            }
    }
    const auto out = python(QStringLiteral(
        "import sys\n"
        "from fractions import Fraction\n"
        "for line in sys.stdin:\n"
        "    k0, k1, a0, a1 = map(int, line.split())\n"
        "    r = [Fraction(a0, k0), Fraction(a1, k1)]\n"
        "    low = min(r)\n"
        "    lim = str(r.index(low)) if r.count(low) == 1 else '-'\n"
        "    n = min(a0 // k0, a1 // k1)\n"
        "    print(lim, n, a0 - n * k0, a1 - n * k1)\n"), {}, input);
    ZIRVEL_REQUIRE_PEER(out.has_value(), "python3");
    const QStringList lines = out->split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(model.size()));
    for (size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(model[i], lines[qsizetype(i)]) << input.split('\n')[qsizetype(i)].toStdString();
}
