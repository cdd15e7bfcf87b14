// The reaction catalogue against outside tools installed by scripts/setup.sh: RDKit reads every
// structure to the kit's atoms, periodictable reads the formulas of species drawn only as text,
// and each species' element counts match; every equation the learner reads balances by those
// counts, and Debian's chemeq accepts the ones it can read. The English name the kit gives each
// species reads back, through libopsin-java's parser, to the species' own structure.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "app/features/simulators/sims/organic_mechanism/data/om_reactions.h"

#include "../organic/org_outside_tools.h"
#include "../sim_chemeq.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::om;

namespace {

QString externalDir()
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/organic_mechanism/external");
}

QString countsLine(const std::map<QString, int>& counts)
{
    QStringList parts;
    for (const auto& [el, n] : counts) {
        if (n)
            parts << QStringLiteral("%1:%2").arg(el).arg(n);
    }
    return parts.join(QLatin1Char(' '));
}

std::map<QString, int> asMap(const org::OrgCounts& counts)
{
    return {counts.begin(), counts.end()};
}

// "S <structure> <implicit H>/<bonded hydrogens>|…", the kit's view of each atom.
QString structureLine(const QString& structure)
{
    const org::OrgMol mol = org::orgParse(structure);
    QStringList atoms;
    for (int i = 0; i < int(mol.atoms.size()); ++i) {
        QStringList hs;
        for (int n : mol.adjacency()[size_t(i)]) {
            if (mol.atoms[size_t(n)].el == QLatin1String("H"))
                hs << QString::number(n);
        }
        atoms << QString::number(mol.implicitH(i)) + QLatin1Char('/') + hs.join(QLatin1Char(','));
    }
    return QStringLiteral("S ") + structure + QLatin1Char(' ') + atoms.join(QLatin1Char('|'));
}

std::vector<const OmSpecies*> speciesOf(const OmReaction& r)
{
    std::vector<const OmSpecies*> all;
    for (const auto* list : {&r.reactants, &r.products, &r.byproducts}) {
        for (const OmSpecies& s : *list)
            all.push_back(&s);
    }
    if (r.reagent)
        all.push_back(&*r.reagent);
    return all;
}

}  // namespace

TEST(OmOutsideCheck, RdkitAndPeriodictableReadTheCataloguesAtoms)
{
    ZIRVEL_REQUIRE_PEER(org::outside::haveRdkit(), "/usr/bin/python3 with python3-rdkit");
    QStringList input;
    QStringList what;
    QStringList expected;
    for (const OmReaction& r : omReactions()) {
        for (const OmSpecies* s : speciesOf(r)) {
            const std::map<QString, int> counts = asMap(s->elementCounts);
            if (!s->structure.isEmpty()) {
                input << structureLine(s->structure);
                what << r.id + QStringLiteral(": species ") + s->structure;
                expected << countsLine(counts);
            }
            input << QStringLiteral("F ") + s->formula;
            what << r.id + QStringLiteral(": formula ") + s->formula;
            expected << countsLine(counts);
        }
        QStringList scenes = r.startStructures + r.productStructures;
        for (const OmStep& step : r.steps)
            scenes += step.structures;
        for (const QString& structure : scenes) {
            input << structureLine(structure);
            what << r.id + QStringLiteral(": scene ") + structure;
            expected << countsLine(asMap(org::orgParse(structure).atomCounts()));
        }
    }
    const QStringList got = org::outside::runLines(QStringLiteral("/usr/bin/python3"),
                                                   {QStringLiteral("om_formulas.py")}, input, externalDir());
    ASSERT_EQ(got.size(), input.size());
    QStringList faults;
    for (int i = 0; i < got.size(); ++i) {
        if (got[i] != expected[i])
            faults << what[i] + QStringLiteral(": ") + got[i] + QStringLiteral(" ≠ ") + expected[i];
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(input.size(), 500);
}

TEST(OmOutsideCheck, EveryEquationBalancesAndChemeqAgrees)
{
    // By the element counts, with n = 1 for the polymers and [O], [H] counted as atoms.
    QStringList unbalanced;
    QStringList equations;
    for (const OmReaction& r : omReactions()) {
        std::map<QString, int> left;
        std::map<QString, int> right;
        auto add = [](std::map<QString, int>& side, const OmSpecies& s) {
            for (const auto& [el, n] : s.elementCounts)
                side[el] += n * s.coef;
        };
        for (const OmSpecies& s : r.reactants)
            add(left, s);
        if (r.reagent)
            add(left, *r.reagent);
        for (const auto* list : {&r.products, &r.byproducts}) {
            for (const OmSpecies& s : *list)
                add(right, s);
        }
        if (left != right)
            unbalanced << r.id + QStringLiteral(": ") + countsLine(left) + QStringLiteral(" → ") + countsLine(right);
        if (r.type == QStringLiteral("полимержих"))  // l10n: source only
            continue;
        auto side = [](const std::vector<const OmSpecies*>& list) {
            QStringList terms;
            for (const OmSpecies* s : list) {
                QStringList atoms;
                for (const auto& [el, n] : s->elementCounts)
                    atoms << (n == 1 ? el : el + QString::number(n));
                terms << (s->coef == 1 ? QString() : QString::number(s->coef)) + atoms.join(QString());
            }
            return terms.join(QStringLiteral(" + "));
        };
        std::vector<const OmSpecies*> l;
        std::vector<const OmSpecies*> rr;
        for (const OmSpecies& s : r.reactants)
            l.push_back(&s);
        if (r.reagent)
            l.push_back(&*r.reagent);
        for (const auto* list : {&r.products, &r.byproducts}) {
            for (const OmSpecies& s : *list)
                rr.push_back(&s);
        }
        equations << side(l) + QStringLiteral(" -> ") + side(rr);
    }
    EXPECT_TRUE(unbalanced.isEmpty()) << unbalanced.join(QLatin1Char('\n')).toStdString();

    QStringList refused;
    for (const QString& eq : equations) {
        bool started = false;
        const QString verdict = chemeqSays(eq, &started);
        ZIRVEL_REQUIRE_PEER(started, "chemeq");
        if (verdict != QLatin1String("OK"))
            refused << eq + QStringLiteral(" → ") + verdict;
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(equations.size(), 55);
}

// Species named in English by the kit: OPSIN reads the name to a structure, and RDKit finds it
// the same molecule as the kit's structure, with the species' element counts. A species the kit
// cannot name is listed (its screen shows the translated catalogue name instead).
TEST(OmOutsideCheck, EnglishSpeciesNamesReadBackToTheirStructures)
{
    const QString jar = org::outside::opsinJar();
    ZIRVEL_REQUIRE_PEER(!jar.isEmpty(), "java with libopsin-java");
    ZIRVEL_REQUIRE_PEER(org::outside::haveRdkit(), "/usr/bin/python3 with python3-rdkit");
    L10n::current().setTable(QStringLiteral("en"), {});
    std::set<QString> seen;
    QStringList structures;
    QStringList names;
    QStringList expected;
    QStringList unnamed;
    for (const OmReaction& r : omReactions()) {
        for (const OmSpecies* s : speciesOf(r)) {
            if (s->structure.isEmpty() || !seen.insert(s->structure).second)
                continue;
            const QString name = org::orgName(org::orgParse(s->structure));
            if (name.isEmpty()) {
                unnamed << s->structure;
                continue;
            }
            structures << s->structure;
            names << name;
            const std::map<QString, int> counts = asMap(s->elementCounts);
            EXPECT_EQ(counts, asMap(org::orgParse(s->structure).atomCounts())) << s->structure.toStdString();
            expected << countsLine(counts);
        }
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QStringList read = org::outside::runLines(
        QStringLiteral("java"), {QStringLiteral("-jar"), jar, QStringLiteral("-osmi")}, names, externalDir());
    ASSERT_EQ(read.size(), names.size());
    QStringList input;
    QStringList faults;
    for (int i = 0; i < names.size(); ++i) {
        if (read[i].trimmed().isEmpty())
            faults << structures[i] + QStringLiteral(" → ") + names[i] + QStringLiteral(" → (unreadable)");
        input << QStringLiteral("N ") + structureLine(structures[i]).mid(2) + QLatin1Char(' ')
                     + (read[i].trimmed().isEmpty() ? QStringLiteral("*") : read[i].trimmed());
    }
    const QStringList got = org::outside::runLines(QStringLiteral("/usr/bin/python3"),
                                                   {QStringLiteral("om_formulas.py")}, input, externalDir());
    ASSERT_EQ(got.size(), input.size());
    for (int i = 0; i < got.size(); ++i) {
        if (!read[i].trimmed().isEmpty() && got[i] != expected[i])
            faults << structures[i] + QStringLiteral(" → ") + names[i] + QStringLiteral(" → ") + read[i]
                          + QStringLiteral(": ") + got[i] + QStringLiteral(" ≠ ") + expected[i];
    }
    std::cout << "[ names    ] " << names.size() << " species named and read back, " << unnamed.size()
              << " left to the catalogue name: " << unnamed.join(QStringLiteral(", ")).toStdString() << "\n";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(names.size(), 40);
}
