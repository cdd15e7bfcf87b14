// Outside checks against independent tools, run only where they are installed: an npm chemistry
// library for formulas and hydrogens (npm install in tests/app/organic/external), and the
// name-to-structure parser of the Debian package libopsin-java for the English names.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/organic/org_namer.h"

#include "org_example_tables.h"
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

#include <map>

using namespace zirvel;
using namespace zirvel::org;

namespace {

const QString kExternal = QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/organic/external");

QStringList run(const QString& program, const QStringList& args, const QStringList& input)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setWorkingDirectory(kExternal);
    p.start();
    if (!p.waitForStarted(10000))
        return {};
    p.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(120000);
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool haveOcl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
           && QFileInfo::exists(kExternal + QStringLiteral("/node_modules/openchemlib"));
}

QString opsinJar()
{
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty())
        return {};
    const QStringList jars = QDir(QStringLiteral("/usr/share/java"))
                                 .entryList({QStringLiteral("opsin-cli*.jar")}, QDir::Files);
    return jars.isEmpty() ? QString() : QStringLiteral("/usr/share/java/") + jars.front();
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

TEST(OrgOutsideCheck, EnglishNamesParseBackToTheSameStructure)
{
    const QString jar = opsinJar();
    ZIRVEL_REQUIRE_PEER(!jar.isEmpty(), "java with libopsin-java");
    ZIRVEL_REQUIRE_PEER(haveOcl(), "node with openchemlib");
    QStringList smiles;
    QStringList names;
    L10n::current().setTable(QStringLiteral("en"), {});
    for (const QString& s : exampleStructures()) {
        const QString name = orgName(orgParse(s));
        if (!name.isEmpty()) {
            smiles << s;
            names << name;
        }
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    ASSERT_GT(names.size(), 40);
    const QStringList parsed =
        run(QStringLiteral("java"), {QStringLiteral("-jar"), jar, QStringLiteral("-osmi")}, names);
    ASSERT_EQ(parsed.size(), names.size());
    QStringList both = smiles;
    both << parsed;
    const std::vector<QJsonObject> facts = oclFacts(both);
    ASSERT_EQ(facts.size(), size_t(both.size()));
    for (int k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(QString(smiles[k] + QStringLiteral(" -> ") + names[k]).toStdString());
        EXPECT_FALSE(parsed[k].isEmpty()) << "the name does not parse";
        EXPECT_EQ(facts[size_t(k)].value(QStringLiteral("idcode")).toString(),
                  facts[size_t(k + names.size())].value(QStringLiteral("idcode")).toString())
            << "read back as " << parsed[k].toStdString();
    }
}
