// Outside checks of what the learner reads in the nomenclature simulator: the catalogue's
// formulas and functional groups against RDKit (Debian python3-rdkit), the English names of the
// catalogue and of every molecule the builder makes read back through OPSIN (libopsin-java) to
// the same structure, and the boiling points against handbook values written here. Missing
// tools fail the checks on CI.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"
#include "platform/app/random.h"

#include "../organic/org_outside_tools.h"
#include "../organic/org_test_print.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <QHash>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

using namespace zirvel;
using namespace zirvel::on;
namespace outside = zirvel::org::outside;

namespace {

const QString kHere =
    QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/organic_nomenclature/external");

struct Facts {
    QString formula;
    QString canonical;
    QStringList groups;
};

std::vector<Facts> rdkitFacts(const QStringList& smiles)
{
    std::vector<Facts> out;
    for (const QString& line : outside::runLines(QStringLiteral("/usr/bin/python3"),
                                                 {QStringLiteral("on_facts.py")}, smiles, kHere)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        out.push_back({f.value(0), f.value(1), f.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts)});
    }
    return out;
}

// RDKit writes formulas in plain digits.
QString plainDigits(const QString& formula)
{
    QString out;
    for (QChar c : formula)
        out += c.unicode() >= 0x2080 && c.unicode() <= 0x2089 ? QChar(u'0' + (c.unicode() - 0x2080)) : c;
    return out;
}

QStringList groupWords(const QStringList& classKeys)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("карбон хүчил"), QStringLiteral("acid")},
        {QStringLiteral("нийлмэл эфир"), QStringLiteral("ester")},
        {QStringLiteral("альдегид"), QStringLiteral("aldehyde")},
        {QStringLiteral("кетон"), QStringLiteral("ketone")},
        {QStringLiteral("спирт"), QStringLiteral("alcohol")},
        {QStringLiteral("амин"), QStringLiteral("amine")},
        {QStringLiteral("энгийн эфир"), QStringLiteral("ether")},
        {QStringLiteral("галоген нэгдэл"), QStringLiteral("halogen")},
    };
    QStringList out;
    for (const QString& k : classKeys)
        out << words.value(k);
    return out;
}

bool requireRdkit()
{
    return outside::haveRdkit();
}

}  // namespace

TEST(OnOutsideCheck, CatalogueFormulasAndGroupsAgreeWithRdkit)
{
    ZIRVEL_REQUIRE_PEER(requireRdkit(), "/usr/bin/python3 with python3-rdkit");
    const auto& rows = onCompounds();
    QStringList smiles;
    for (const auto& c : rows)
        smiles << c.smiles;
    const std::vector<Facts> facts = rdkitFacts(smiles);
    ASSERT_EQ(facts.size(), rows.size());
    std::map<QString, int> byFormula;
    QStringList groupDifferences;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id.toStdString());
        ASSERT_FALSE(facts[i].canonical.isEmpty());
        EXPECT_EQ(facts[i].formula, plainDigits(rows[i].formula));
        ++byFormula[facts[i].formula];
        if (groupWords(onFunctionalClassesOfMol(*onCatalogMol(rows[i]))) != facts[i].groups)
            groupDifferences << rows[i].id;
    }
    int shared = 0, inShared = 0;
    for (const auto& [f, n] : byFormula)
        if (n > 1) {
            ++shared;
            inShared += n;
        }
    std::cout << "[ counts   ] RDKit: " << shared << " shared formulas over " << inShared << " rows, C4H10O on "
              << byFormula["C4H10O"] << "; groups differ on " << groupDifferences.join(", ").toStdString() << "\n";
    EXPECT_EQ(shared, 28);
    EXPECT_EQ(inShared, 89);
    EXPECT_EQ(byFormula["C4H10O"], 7);
    // The class rule reads nitrobenzene's two oxygens as OH; SMARTS sees a nitro group.
    EXPECT_EQ(groupDifferences, QStringList{QStringLiteral("ar-nitrobenzene")});
}

namespace {

struct Built {
    QString structure;  // our structure string of the built molecule
    QString formula;
    QString name;       // English
    std::vector<const org::OrgCompound*> sameStructure;
    std::vector<const org::OrgCompound*> catalogMatches;
};

std::vector<OnBuildRecipe> builderRecipes(int twoSubstituentSample)
{
    std::vector<OnBuildRecipe> out;
    const OnSkeleton skeletons[] = {OnSkeleton::alkane, OnSkeleton::alkene, OnSkeleton::alkyne, OnSkeleton::cyclo};
    const OnGroup groups[] = {OnGroup::none,    OnGroup::hydroxyl, OnGroup::aldehyde, OnGroup::ketone,
                              OnGroup::carboxyl, OnGroup::amine,   OnGroup::chloro,   OnGroup::bromo};
    const OnSubst substs[] = {OnSubst::methyl, OnSubst::ethyl, OnSubst::chloro, OnSubst::bromo, OnSubst::hydroxy};
    for (int n = 1; n <= 8; ++n)
        for (OnSkeleton sk : skeletons) {
            const int bonds = sk == OnSkeleton::alkene || sk == OnSkeleton::alkyne ? std::max(1, n - 1) : 1;
            for (int b = 1; b <= bonds; ++b)
                for (OnGroup g : groups)
                    for (int gp = 1; gp <= (g == OnGroup::none ? 1 : n); ++gp) {
                        out.push_back({n, sk, b, g, gp, {}});
                        for (OnSubst s : substs)
                            for (int sp = 1; sp <= n; ++sp)
                                out.push_back({n, sk, b, g, gp, {{s, sp}}});
                    }
        }
    platform::app::SeededRandom random(20261231);
    for (int k = 0; k < twoSubstituentSample; ++k) {
        const int n = int(random.intInRange(1, 8));
        OnBuildRecipe recipe{n,
                         skeletons[random.nextInt(4)],
                         int(random.intInRange(1, std::max(1, n - 1))),
                         groups[random.nextInt(8)],
                         int(random.intInRange(1, n)),
                         {{substs[random.nextInt(5)], int(random.intInRange(1, n))},
                          {substs[random.nextInt(5)], int(random.intInRange(1, n))}}};
        out.push_back(recipe);
    }
    return out;
}

}  // namespace

TEST(OnOutsideCheck, NamesOfCatalogueAndBuiltMoleculesReadBackThroughOpsin)
{
    const QString jar = outside::opsinJar();
    ZIRVEL_REQUIRE_PEER(!jar.isEmpty(), "java with libopsin-java");
    ZIRVEL_REQUIRE_PEER(requireRdkit(), "/usr/bin/python3 with python3-rdkit");
    L10n::current().setTable(QStringLiteral("en"), {});

    std::vector<Built> molecules;
    for (const auto& c : onCompounds())
        molecules.push_back({c.smiles, c.formula, c.localName(), {}, {}});
    const size_t catalogueRows = molecules.size();
    const std::vector<OnBuildRecipe> recipes = builderRecipes(3000);
    std::set<QString> seenSmiles;
    int accepted = 0;
    for (const OnBuildRecipe& recipe : recipes) {
        const OnBuildResult r = onBuild(recipe);
        if (!r.ok())
            continue;
        ++accepted;
        const QString smiles = onComposeSmiles(recipe.clamped());
        if (!seenSmiles.insert(smiles).second)
            continue;
        molecules.push_back({smiles, r.formula, r.name, r.sameStructure, r.catalogMatches});
    }

    QStringList structures;
    for (const Built& m : molecules)
        structures << m.structure;
    const std::vector<Facts> ours = rdkitFacts(structures);
    ASSERT_EQ(ours.size(), molecules.size());

    // Distinct molecules by RDKit's canonical form; each is named once.
    std::map<QString, size_t> firstOf;
    for (size_t i = 0; i < molecules.size(); ++i)
        firstOf.emplace(ours[i].canonical, i);
    QStringList names, unnamed;
    std::vector<size_t> named;
    for (const auto& [canonical, i] : firstOf) {
        if (molecules[i].name.isEmpty()) {
            unnamed << molecules[i].structure;
            continue;
        }
        names << molecules[i].name;
        named.push_back(i);
    }
    const QStringList parsed = outside::runLines(QStringLiteral("java"),
                                                 {QStringLiteral("-jar"), jar, QStringLiteral("-osmi")}, names,
                                                 kHere);
    ASSERT_EQ(parsed.size(), names.size());
    const std::vector<Facts> theirs = rdkitFacts(parsed);
    ASSERT_EQ(theirs.size(), parsed.size());
    QStringList readFaults;
    for (size_t k = 0; k < named.size(); ++k)
        if (theirs[k].canonical != ours[named[k]].canonical)
            readFaults << molecules[named[k]].structure + QStringLiteral(" → ") + names[int(k)]
                              + QStringLiteral(" → ")
                              + (parsed[int(k)].isEmpty() ? QStringLiteral("(unreadable)") : parsed[int(k)]);

    // The builder's formula and its same-structure test against RDKit.
    QStringList formulaFaults, sameFaults;
    QHash<QString, QString> canonicalOfRow;
    for (size_t i = 0; i < catalogueRows; ++i)
        canonicalOfRow.insert(onCompounds()[i].id, ours[i].canonical);
    for (size_t i = catalogueRows; i < molecules.size(); ++i) {
        if (ours[i].formula != plainDigits(molecules[i].formula))
            formulaFaults << molecules[i].structure;
        for (const org::OrgCompound* row : molecules[i].catalogMatches) {
            const bool same = std::find(molecules[i].sameStructure.begin(), molecules[i].sameStructure.end(), row)
                              != molecules[i].sameStructure.end();
            if (same != (canonicalOfRow.value(row->id) == ours[i].canonical))
                sameFaults << molecules[i].structure + QStringLiteral(" vs ") + row->smiles;
        }
    }
    // Every same-formula pair of catalogue rows too.
    int pairs = 0;
    for (size_t i = 0; i < catalogueRows; ++i)
        for (size_t j = i + 1; j < catalogueRows; ++j) {
            const auto& a = onCompounds()[i];
            const auto& b = onCompounds()[j];
            if (a.formula != b.formula)
                continue;
            ++pairs;
            if (onSameStructure(*onCatalogMol(a), *onCatalogMol(b)) != (ours[i].canonical == ours[j].canonical))
                sameFaults << a.smiles + QStringLiteral(" vs ") + b.smiles;
        }
    L10n::current().setTable(QStringLiteral("mn"), {});
    std::cout << "[ counts   ] " << recipes.size() << " recipes, " << accepted << " built, "
              << molecules.size() - catalogueRows << " distinct structure strings; " << firstOf.size()
              << " distinct molecules with the catalogue, " << names.size() << " English names read back, "
              << readFaults.size() << " wrong, " << unnamed.size() << " unnamed; " << pairs
              << " same-formula catalogue pairs\n";
    for (const QString& f : readFaults.mid(0, 30))
        ADD_FAILURE() << "reads back wrong: " << f.toStdString();
    EXPECT_TRUE(readFaults.isEmpty()) << readFaults.size();
    // Every catalogue row has a name; built molecules the namer does not cover stay unnamed and
    // are only counted.
    for (size_t i = 0; i < catalogueRows; ++i)
        EXPECT_FALSE(molecules[i].name.isEmpty()) << molecules[i].structure.toStdString();
    EXPECT_TRUE(formulaFaults.isEmpty()) << formulaFaults.mid(0, 10).join(", ").toStdString();
    EXPECT_TRUE(sameFaults.isEmpty()) << sameFaults.mid(0, 10).join(", ").toStdString();
}

TEST(OnOutsideCheck, BoilingPointsAgreeWithHandbookValues)
{
    // Normal boiling points, °C (CRC Handbook of Chemistry and Physics).
    const std::pair<const char*, double> handbook[] = {
        {"alk-methane", -161.5},        {"alk-ethane", -88.6},          {"alk-propane", -42.1},
        {"alk-butane", -0.5},           {"alk-pentane", 36.1},          {"alk-hexane", 68.7},
        {"alk-heptane", 98.4},          {"alk-octane", 125.6},          {"alk-2m-propane", -11.7},
        {"alk-22dm-propane", 9.5},      {"ene-ethene", -103.7},         {"cyc-hexane", 80.7},
        {"hal-chloromethane", -24.1},   {"hal-dichloromethane", 39.6},  {"hal-trichloromethane", 61.2},
        {"hal-tetrachloromethane", 76.7}, {"hal-iodomethane", 42.4},    {"hal-bromoethane", 38.5},
        {"ol-methanol", 64.6},          {"ol-ethanol", 78.3},           {"ol-propan-1-ol", 97.2},
        {"ol-hexan-1-ol", 157.0},       {"eth-ethoxyethane", 34.5},     {"ald-ethanal", 20.1},
        {"ket-propanone", 56.1},        {"acid-methanoic", 101.0},      {"acid-ethanoic", 117.9},
        {"est-ethyl-ethanoate", 77.1},  {"amn-methylamine", -6.3},      {"ar-benzene", 80.1},
        {"ar-toluene", 110.6},          {"ar-phenol", 181.8},           {"ar-aniline", 184.1},
        {"ar-nitrobenzene", 210.9},
    };
    QStringList far;
    for (const auto& [id, bp] : handbook) {
        const org::OrgCompound* c = onCompoundById(QString::fromLatin1(id));
        ASSERT_NE(c, nullptr) << id;
        ASSERT_TRUE(c->bp.has_value()) << id;
        if (std::abs(*c->bp - bp) > 3.0)
            far << QString::fromLatin1(id);
    }
    EXPECT_TRUE(far.isEmpty()) << far.join(", ").toStdString();

    // The builder's estimate for worked cases; differences above 10 °C are listed, not hidden.
    struct Worked {
        OnBuildRecipe recipe;
        const char* what;
        double handbook;
    };
    const Worked worked[] = {
        {{4, OnSkeleton::alkane, 1, OnGroup::none, 1, {{OnSubst::methyl, 2}}}, "2-methylbutane", 27.8},
        {{5, OnSkeleton::alkane, 1, OnGroup::ketone, 3, {}}, "pentan-3-one", 101.7},
        {{8, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 1, {}}, "octan-1-ol", 195.0},
    };
    QStringList over;
    for (const Worked& w : worked) {
        const OnBuildResult r = onBuild(w.recipe);
        ASSERT_TRUE(r.ok() && r.bp) << w.what;
        std::cout << "[ estimate ] " << w.what << " " << *r.bp << " °C, handbook " << w.handbook << " °C\n";
        if (std::abs(*r.bp - w.handbook) > 10.0)
            over << QString::fromLatin1(w.what);
    }
    // ±25 °C per CH₂ from hexan-1-ol overshoots the long alcohols.
    EXPECT_EQ(over, QStringList{QStringLiteral("octan-1-ol")});
}
