// Outside checks of the nomenclature lab's catalogue: every formula against the atom counts of
// Debian's python3-periodictable and the reaction lab's own parser, and the Roman numeral in a
// name against the charge of the compound's cation. A missing tool fails the check on CI.
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include "support/outside_peer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::nomen;

namespace {

using Counts = std::map<QString, qint64>;

QString plainDigits(const QString& formula)
{
    QString out;
    for (QChar c : formula)
        out += c.unicode() >= 0x2080 && c.unicode() <= 0x2089 ? QChar(u'0' + (c.unicode() - 0x2080)) : c;
    return out;
}

Counts parseCounts(const QString& text)
{
    Counts out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = part.split(QLatin1Char(':'));
        out[kv.value(0)] = kv.value(1).toLongLong();
    }
    return out;
}

// periodictable's atom counts of each formula given, in order.
std::vector<Counts> periodictableCounts(const QStringList& formulas, bool* ok)
{
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, periodictable as p\n"
                        "for line in sys.stdin.read().split():\n"
                        "    atoms = p.formula(line).atoms\n"
                        "    print(','.join('%s:%d' % (str(k), v) for k, v in atoms.items()))\n")},
        formulas.join(QLatin1Char('\n')).toUtf8(), {}, ok);
    std::vector<Counts> out;
    for (const QString& line : lines)
        out.push_back(parseCounts(line));
    return out;
}

Counts plus(Counts a, const Counts& b, qint64 times)
{
    for (const auto& [element, n] : b)
        a[element] += n * times;
    return a;
}

int romanValue(const QString& roman)
{
    static const std::map<QString, int> kValues = {{"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4},
                                                   {"V", 5}, {"VI", 6}, {"VII", 7}};
    const auto it = kValues.find(roman);
    return it == kValues.end() ? -1 : it->second;
}

}  // namespace

TEST(NomenOutside, FormulasHoldExactlyTheirIonsByPeriodictableAndTheReactionParser)
{
    QStringList formulas;
    std::vector<const NomenCompound*> split;
    for (const NomenCompound& c : nomenCompounds()) {
        if (c.cation.isEmpty())
            continue;
        split.push_back(&c);
        formulas << plainDigits(c.formula) << nomenIon(c.cation)->symbol << nomenIon(c.anion)->symbol;
    }
    ASSERT_EQ(split.size(), 70u);
    bool ok = false;
    const std::vector<Counts> peer = periodictableCounts(formulas, &ok);
    ZIRVEL_REQUIRE_PEER(ok && peer.size() == size_t(formulas.size()), "python3-periodictable");
    int agree = 0;
    for (size_t i = 0; i < split.size(); ++i) {
        const NomenCompound& c = *split[i];
        const Counts whole = peer[3 * i];
        const Counts parts = plus(plus({}, peer[3 * i + 1], c.cationCount), peer[3 * i + 2], c.anionCount);
        EXPECT_EQ(whole, parts) << c.formula.toStdString();
        Counts ours;
        const auto parsed = rl::rlParse(plainDigits(c.formula));
        for (const auto& [element, n] : parsed.items())
            ours[element] = n;
        EXPECT_EQ(ours, whole) << c.formula.toStdString();
        agree += whole == parts && ours == whole ? 1 : 0;
    }
    EXPECT_EQ(agree, 70);
}

TEST(NomenOutside, TheRomanNumeralInANameIsTheCationsCharge)
{
    static const QRegularExpression numeral(QStringLiteral("\\(([IVX]+)\\)"));
    int named = 0;
    for (const NomenCompound& c : nomenCompounds()) {
        const auto match = numeral.match(c.name);
        if (!match.hasMatch())
            continue;
        ++named;
        const auto cation = nomenIon(c.cation);
        ASSERT_TRUE(cation) << c.name.toStdString();
        EXPECT_EQ(romanValue(match.captured(1)), cation->charge) << c.name.toStdString();
    }
    EXPECT_EQ(named, 19);
}

// An acid's note never calls it by the name of another species: a polyprotic acid's "hydrogen
// sulfate", "hydrogen carbonate" or "hydrogen phosphate" is the acid anion HSO₄⁻, HCO₃⁻ or
// HPO₄²⁻ (IUPAC), not H₂SO₄, H₂CO₃ or H₃PO₄. The anion names are the reaction lab's.
TEST(NomenOutside, NoAcidIsNamedAfterItsAcidAnion)
{
    int polyprotic = 0;
    for (const NomenCompound& c : nomenCompounds()) {
        if (c.group != QStringLiteral("хүчил") || c.cationCount < 2)
            continue;
        ++polyprotic;
        const QString anion = c.anion.section(u':', 0, 0);
        const rl::RlIon* ion = rl::anionOf(anion);
        if (!ion)
            continue;
        EXPECT_FALSE(c.note.contains(QStringLiteral("Устөрөгчийн ") + ion->name, Qt::CaseInsensitive))
            << c.formula.toStdString() << ": " << c.note.toStdString();
    }
    EXPECT_GE(polyprotic, 4);
}
