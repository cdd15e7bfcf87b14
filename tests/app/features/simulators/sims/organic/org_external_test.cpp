// Outside checks against independent tools, installed by scripts/setup.sh: an npm chemistry
// library for formulas and hydrogens (in tests/app/features/simulators/sims/organic/external), the name-to-structure
// parser of the Debian package libopsin-java for the English names, and RDKit (python3-rdkit) to
// tell whether two structure strings are one molecule. Missing, they fail the check on CI.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"

#include "org_example_tables.h"
#include "org_generated.h"
#include "org_outside_tools.h"
#include "org_test_print.h"
#include "support/outside_peer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include "zirvel_source_dir.h"

using namespace zirvel;
using namespace zirvel::org;

namespace {

const QString kExternal = outside::organicExternalDir();

QStringList run(const QString& program, const QStringList& args, const QStringList& input)
{
    return outside::runLines(program, args, input, kExternal);
}

bool haveOcl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
           && QFileInfo::exists(kExternal + QStringLiteral("/node_modules/openchemlib"));
}

QString opsinJar()
{
    return outside::opsinJar();
}

std::vector<QJsonObject> oclFacts(const QStringList& smiles)
{
    std::vector<QJsonObject> out;
    for (const QString& line :
         run(QStringLiteral("node"), {QStringLiteral("ocl_facts.js")}, smiles))
        out.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    return out;
}

std::map<QString, int> countsOf(const QString& formula)
{
    // Subscript digits back to ASCII first.
    QString plain;
    for (QChar c : formula)
        plain +=
            c.unicode() >= 0x2080 && c.unicode() <= 0x2089 ? QChar('0' + c.unicode() - 0x2080) : c;
    std::map<QString, int> counts;
    static const QRegularExpression part(QStringLiteral("([A-Z][a-z]?)(\\d*)"));
    for (auto it = part.globalMatch(plain); it.hasNext();) {
        const auto m = it.next();
        counts[m.captured(1)] += m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    }
    return counts;
}

QStringList exampleStructures()
{
    QStringList out;
    for (const auto& c : testdata::condensedCases())
        out << c.smiles;
    for (const auto& c : testdata::nameCases())
        out << c.smiles;
    out << QStringLiteral("[O-][N+](=O)c1ccccc1") << QStringLiteral("[NH4+]")
        << QStringLiteral("[CH4]") << QStringLiteral("CCCCCCCCCC")
        << QStringLiteral("c1ccc2ccccc2c1") << QStringLiteral("C[C+](C)C")
        << QStringLiteral("C[C-](C)C") << QStringLiteral("C1CC1C1CC1");
    // Benzene and ring namer examples.
    for (const char* s : {"Nc1ccccc1",
                          "C=Cc1ccccc1",
                          "O=Cc1ccccc1",
                          "CC(=O)c1ccccc1",
                          "Clc1ccccc1",
                          "COc1ccccc1",
                          "Cc1ccccc1C",
                          "Cc1cccc(C)c1",
                          "Cc1ccc(O)cc1",
                          "OC(=O)c1ccccc1O",
                          "OC(=O)c1cccc(O)c1",
                          "CC(=O)Oc1ccccc1C(=O)O",
                          "CC(=O)Oc1cccc(C(=O)O)c1",
                          "OC(=O)c1ccc(C(=O)O)cc1",
                          "Nc1cccc(N)c1",
                          "Oc1ccccc1Cl",
                          "OC(=O)c1cccc([N+](=O)[O-])c1",
                          "Brc1ccc(Cl)cc1",
                          "C1CCC(CC1)c1ccccc1",
                          "CCC(=O)c1ccccc1",
                          "CC1(C)CCCCC1",
                          "CC1CCCCC1C",
                          "ClC1CCCC1Br",
                          "CC1CCCCC1=O",
                          "OC1CCCCC1O",
                          "C1=CCCCC1",
                          "ClC1C=CCCC1",
                          "OC1C=CCCC1",
                          "OCC1CCCCC1",
                          "C=CC1CCCCC1",
                          "CC(C)C(C)(CC)CC",
                          "O=CCC=O",
                          "CC(=O)CC(C)=O",
                          "CC(C)CO",
                          "C=CC(C)O",
                          "C#CC(C)(C)C",
                          "CC(C)(C)CC(C)O",
                          "CC(C)C(=O)OCC",
                          "CCCCOC(=O)C",
                          "c1ccccc1C(=O)OC",
                          "CCN(CC)CC",
                          "CC(C)N"})
        out << QString::fromUtf8(s);
    out.removeDuplicates();
    return out;
}

// Structures whose reading differs on purpose: a bracket atom keeps its valence-based
// hydrogens on top of the written ones ([CH3] is CH4 here, a methyl radical there).
const QStringList kBracketHydrogenDifferences = {QStringLiteral("[CH3]")};

}  // namespace

TEST(OrgOutsideCheck, FormulasAndHydrogensAgreeWithAChemistryLibrary)
{
    ZIRVEL_REQUIRE_PEER(haveOcl(), "node with openchemlib (in " << kExternal.toStdString() << ")");
    QStringList smiles = exampleStructures();
    smiles << kBracketHydrogenDifferences;
    const std::vector<QJsonObject> facts = oclFacts(smiles);
    ASSERT_EQ(facts.size(), size_t(smiles.size()));
    for (int k = 0; k < smiles.size(); ++k) {
        SCOPED_TRACE(smiles[k].toStdString());
        const OrgMol mol = orgParse(smiles[k]);
        const bool known = kBracketHydrogenDifferences.contains(smiles[k]);
        ASSERT_FALSE(facts[size_t(k)].contains(QStringLiteral("error")));
        const bool sameFormula =
            countsOf(mol.molecularFormula())
            == countsOf(facts[size_t(k)].value(QStringLiteral("formula")).toString());
        std::vector<int> ours;
        for (int i = 0; i < int(mol.atoms.size()); ++i) {
            if (mol.atoms[size_t(i)].el == QLatin1String("H"))
                continue;
            int h = mol.implicitH(i);
            for (int nb : mol.adjacency()[size_t(i)])
                h += mol.atoms[size_t(nb)].el == QLatin1String("H") ? 1 : 0;
            ours.push_back(h);
        }
        std::vector<int> theirs;
        for (const auto& v : facts[size_t(k)].value(QStringLiteral("hs")).toArray())
            theirs.push_back(v.toInt());
        if (known) {
            EXPECT_FALSE(sameFormula && ours == theirs) << "a listed difference has gone";
        } else {
            EXPECT_TRUE(sameFormula) << mol.molecularFormula().toStdString();
            EXPECT_EQ(ours, theirs);
        }
    }
}

namespace {

struct Named {
    QString structure;
    QString name;
};

// English names of the generated molecules (each written four ways) and of the examples. Names
// that differ between writings of one molecule, in any of four languages with different word
// orders, are collected as faults.
std::vector<Named> namesOfGenerated(int molecules, int* writings, QStringList* orderFaults)
{
    const std::vector<testdata::GenMol> mols = testdata::generateMolecules(molecules, 20240611);
    std::mt19937 rng(7);
    std::vector<Named> out;
    const char* codes[] = {"en", "mn", "ru", "de"};
    std::vector<QStringList> ways;
    for (const auto& m : mols)
        ways.push_back(testdata::writeWays(m, 4, rng));
    for (const char* code : codes) {
        L10n::current().setTable(QString::fromLatin1(code), {});
        for (const QStringList& w : ways) {
            QStringList names;
            for (const QString& s : w)
                names << orgName(orgParse(s));
            if (QString::fromLatin1(code) == QLatin1String("en")) {
                *writings += int(w.size());
                out.push_back({w.front(), names.front()});
            }
            for (int k = 1; k < names.size(); ++k) {
                if (names[k] != names.front()) {
                    *orderFaults << QString::fromLatin1(code) + QStringLiteral(": ") + w.front()
                                        + QStringLiteral(" → ") + names.front()
                                        + QStringLiteral(", but ") + w[k] + QStringLiteral(" → ")
                                        + names[k];
                    break;
                }
            }
        }
    }
    L10n::current().setTable(QStringLiteral("en"), {});
    for (const QString& s : exampleStructures()) {
        const QString name = orgName(orgParse(s));
        if (!name.isEmpty())
            out.push_back({s, name});
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    return out;
}

}  // namespace

// Every English name the namer gives to a few thousand made-up molecules reads back, through an
// independent name-to-structure parser, to the molecule it was given for; and no name depends on
// how the structure string orders the atoms.
TEST(OrgOutsideCheck, EnglishNamesReadBackToTheSameStructure)
{
    const QString jar = opsinJar();
    const bool rdkit = outside::haveRdkit();
    ZIRVEL_REQUIRE_PEER(!jar.isEmpty(), "java with libopsin-java");
    ZIRVEL_REQUIRE_PEER(rdkit, "/usr/bin/python3 with python3-rdkit");
    int writings = 0;
    QStringList orderFaults;
    const std::vector<Named> all = namesOfGenerated(3300, &writings, &orderFaults);
    std::vector<Named> named;
    QStringList unnamed;
    for (const Named& n : all) {
        if (n.name.isEmpty())
            unnamed << n.structure + QLatin1Char('\t');
        else
            named.push_back(n);
    }
    QStringList names;
    for (const Named& n : named)
        names << n.name;
    const QStringList parsed =
        run(QStringLiteral("java"), {QStringLiteral("-jar"), jar, QStringLiteral("-osmi")}, names);
    ASSERT_EQ(parsed.size(), names.size());
    QStringList pairs;
    for (int k = 0; k < names.size(); ++k)
        pairs << named[size_t(k)].structure + QLatin1Char('\t') + parsed[k];
    const QStringList canon = run(QStringLiteral("/usr/bin/python3"),
                                  {QStringLiteral("same_structure.py")}, pairs + unnamed);
    ASSERT_EQ(canon.size(), pairs.size() + unnamed.size());
    std::set<QString> generated;
    for (const QString& line : canon)
        generated.insert(line.section(QLatin1Char('\t'), 0, 0));
    QStringList readFaults;
    std::set<QString> distinct;
    for (int k = 0; k < pairs.size(); ++k) {
        const QStringList both = canon[k].split(QLatin1Char('\t'));
        distinct.insert(both.value(0));
        if (both.value(0).isEmpty() || both.value(0) != both.value(1)) {
            readFaults << named[size_t(k)].structure + QStringLiteral(" → ") + names[k]
                              + QStringLiteral(" → ")
                              + (parsed[k].isEmpty() ? QStringLiteral("(unreadable)") : parsed[k]);
        }
    }
    std::cout << "[ counts   ] " << writings << " writings of 3300 generated molecules ("
              << generated.size() << " distinct structures) and the examples; " << named.size()
              << " English names (" << distinct.size() << " distinct structures) read back, "
              << readFaults.size() << " wrong; " << orderFaults.size()
              << " molecules named differently by atom order\n";
    // How the names spread over the kinds of compound the namer knows.
    const std::pair<const char*, const char*> kinds[] = {
        {"amines", "amine$"},
        {"esters", " \\S*(oate|carboxylate)$"},
        {"acids", "oic acid$"},
        {"alcohols", "ol$"},
        {"ketones", "one$"},
        {"aldehydes", "al$"},
        {"alkenes/alkynes", "(ene|yne)"},
        {"rings", "cyclo"},
        {"benzene names", "(benz|toluene|phenol|aniline|xylene|cresol|styrene|salicyl)"},
        {"halogens", "(fluoro|chloro|bromo|iodo)"},
        {"nitro", "nitro"},
        {"ethers", "oxy"},
        {"inner-carbon groups", "-yl"},
        {"sec/tert", "(sec|tert)-"},
        {"past octa-", "(nona|deca|undeca|dodeca|trideca|tetradeca)(fluoro|chloro|bromo)"},
    };
    std::cout << "[ kinds    ]";
    for (const auto& [kind, pattern] : kinds) {
        const QRegularExpression re(QString::fromLatin1(pattern));
        std::set<QString> hits;
        for (const QString& n : names) {
            if (re.match(n).hasMatch())
                hits.insert(n);
        }
        std::cout << " " << kind << " " << hits.size() << ";";
    }
    std::cout << " (distinct names)\n";
    RecordProperty("named", int(named.size()));
    RecordProperty("distinctNamed", int(distinct.size()));
    for (const QString& f : readFaults.mid(0, 40))
        ADD_FAILURE() << "reads back wrong: " << f.toStdString();
    EXPECT_TRUE(readFaults.isEmpty()) << readFaults.size() << " names read back wrong";
    for (const QString& f : orderFaults.mid(0, 40))
        ADD_FAILURE() << "depends on atom order: " << f.toStdString();
    EXPECT_TRUE(orderFaults.isEmpty()) << orderFaults.size() << " molecules";
}
