// The bonding simulators' numbers and words beside outside data: Debian's bodr (groups, electron
// configurations, families, melting points, Pauling electronegativities), python3-periodictable
// (formulas, crystal structures) and RDKit (bond orders, UFF bond angles).
#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"
#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"
#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"
#include "app/features/simulators/sims/metal_nonmetal/model/materials.h"
#include "app/features/simulators/sims/molecule_models/model/molecule_models.h"
#include "app/features/simulators/sims/molecule_models/view/molecule_models_screen.h"
#include "sim_bodr.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;

namespace {

// Subscript digits as ASCII, for the outside tools.
QString ascii(QString formula)
{
    const QString subs = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    for (int d = 0; d < 10; ++d)
        formula.replace(subs[d], QChar(u'0' + d));
    return formula;
}

// Outer-shell electrons of a configuration such as "Ne 3s2 3p5": the s and p electrons of the
// highest shell.
int outerElectrons(const QString& configuration)
{
    static const QRegularExpression term(QStringLiteral("(\\d)([spdf])(\\d+)"));
    int shell = 0, count = 0;
    for (const auto& m : term.globalMatch(configuration)) {
        const int n = m.captured(1).toInt();
        if (n > shell) {
            shell = n;
            count = 0;
        }
        if (n == shell
            && (m.captured(2) == QLatin1String("s") || m.captured(2) == QLatin1String("p")))
            count += m.captured(3).toInt();
    }
    return count;
}

// Runs a python3 script on `input`; its standard output, or a null string when it did not run.
QString runPython(const QString& script, const QString& input)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!python.waitForStarted(5000))
        return {};
    python.write(input.toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    return QString::fromUtf8(python.readAllStandardOutput());
}

}  // namespace

TEST(BondingOutside, IonChargesFollowTheGroupAndEveryNonMetalEndsWithEightOuterElectrons)
{
    test_support::TestEnv env;
    const auto groups = bodrScalars(QStringLiteral("bo:group"));
    const auto configurations = bodrScalars(QStringLiteral("bo:electronicConfiguration"));
    ZIRVEL_REQUIRE_PEER(!groups.empty() && !configurations.empty(), "bodr");
    for (const ib::IonPair& pair : ib::ionPairs()) {
        SCOPED_TRACE(pair.formula.toStdString());
        // bodr numbers the main groups 1 to 8.
        const int metalGroup = groups.at(pair.metal).toInt();
        const int nonMetalGroup = groups.at(pair.nonMetal).toInt();
        EXPECT_EQ(pair.lost, metalGroup);
        EXPECT_EQ(pair.anionCharge(), 8 - nonMetalGroup);
        EXPECT_EQ(pair.nonMetalOuter, outerElectrons(configurations.at(pair.nonMetal)));
        EXPECT_EQ(pair.nonMetalOuter + pair.anionCharge(), 8);
        // The charges as the summary writes them.
        EXPECT_EQ(ib::ionRowTitle(pair.metal, pair.lost, true, 1),
                  pair.metal + ib::ionChargeText(metalGroup, true));
        EXPECT_EQ(ib::ionRowTitle(pair.nonMetal, pair.anionCharge(), false, 1),
                  pair.nonMetal + ib::ionChargeText(8 - nonMetalGroup, false));
        // Charges balance.
        EXPECT_EQ(pair.metalCount * pair.lost, pair.nonMetalCount * pair.anionCharge());
    }
}

TEST(BondingOutside, TheCircuitsMetalsAndTheMeltingPointsShownAreBodrs)
{
    test_support::TestEnv env;
    const auto families = bodrScalars(QStringLiteral("bo:family"));
    const auto points = bodrPoints();
    ZIRVEL_REQUIRE_PEER(!families.empty() && !points.empty(), "bodr");
    const std::map<QString, QString> elementOf = {
        {QStringLiteral("Төмөр"), QStringLiteral("Fe")},
        {QStringLiteral("Зэс"), QStringLiteral("Cu")},
        {QStringLiteral("Алт"), QStringLiteral("Au")},
        {QStringLiteral("Хүхэр"), QStringLiteral("S")},
    };
    int elements = 0;
    for (const mnm::Material& m : mnm::materials()) {
        const auto it = elementOf.find(m.name);
        if (it == elementOf.end())
            continue;  // wood and rubber are no elements
        ++elements;
        const QString family = families.at(it->second);
        const bool metal =
            family != QLatin1String("Non-Metal") && family != QLatin1String("Halogen")
            && family != QLatin1String("Noble Gas") && family != QLatin1String("Metalloid");
        EXPECT_EQ(m.metal, metal) << it->second.toStdString() << " " << family.toStdString();
    }
    EXPECT_EQ(elements, 4);

    // The lattice facts that give an element's melting point.
    const struct {
        const char* symbol;
        lat::LatticeMode mode;
    } melts[] = {{"Cu", lat::LatticeMode::copper}, {"C", lat::LatticeMode::diamond}};
    static const QRegularExpression number(QStringLiteral("= (\\d+)°C"));
    for (const auto& c : melts) {
        const auto& table = lat::lattices();
        const auto it =
            std::find_if(table.begin(), table.end(), [&](auto& l) { return l.mode == c.mode; });
        ASSERT_NE(it, table.end());
        const auto m = number.match(it->fact);
        ASSERT_TRUE(m.hasMatch()) << it->fact.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), points.at(QString::fromUtf8(c.symbol)).meltK - 273.15,
                    2)
            << c.symbol;
    }
}

TEST(BondingOutside, FormulasParseToThePairsCountsAndMetalExamplesHaveTheirLattice)
{
    QString input;
    for (const ib::IonPair& p : ib::ionPairs())
        input += QStringLiteral("formula\t%1\t%2\t%3\t%4\t%5\n")
                     .arg(ascii(p.formula), p.metal)
                     .arg(p.metalCount)
                     .arg(p.nonMetal)
                     .arg(p.nonMetalCount);
    // The examples each metallic lattice names, and diamond's carbon.
    const std::map<lat::LatticeMode, QString> symmetry = {
        {lat::LatticeMode::hexPack, QStringLiteral("hcp")},
        {lat::LatticeMode::bodyCubic, QStringLiteral("bcc")},
        {lat::LatticeMode::faceCubic, QStringLiteral("fcc")},
        {lat::LatticeMode::diamond, QStringLiteral("diamond")},
    };
    static const QRegularExpression symbol(QStringLiteral("\\b([A-Z][a-z]?)\\b"));
    int examples = 0;
    for (const lat::Lattice& l : lat::lattices()) {
        const auto it = symmetry.find(l.mode);
        if (it == symmetry.end())
            continue;
        const QString from = l.mode == lat::LatticeMode::diamond ? l.formula : l.fact;
        for (const auto& m : symbol.globalMatch(from)) {
            input += QStringLiteral("lattice\t%1\t%2\n").arg(m.captured(1), it->second);
            ++examples;
        }
    }
    EXPECT_EQ(examples, 10);  // Zn Mg Cd, Cr Fe W, Al Cu Ag, C
    const QString script =
        QStringLiteral("import periodictable as p, sys\n"
                       "bad = 0\n"
                       "for line in sys.stdin.read().splitlines():\n"
                       "    f = line.split('\\t')\n"
                       "    if f[0] == 'formula':\n"
                       "        a = {str(k): v for k, v in p.formula(f[1]).atoms.items()}\n"
                       "        ok = a == {f[2]: int(f[3]), f[4]: int(f[5])}\n"
                       "    else:\n"
                       "        s = p.elements.symbol(f[1]).crystal_structure['symmetry'].lower()\n"
                       "        ok = s == f[2]\n"
                       "    if not ok:\n"
                       "        bad += 1\n"
                       "        print(line)\n"
                       "print('checked', bad)\n");
    const QString out = runPython(script, input);
    ZIRVEL_REQUIRE_PEER(!out.isNull(), "python3-periodictable");
    EXPECT_TRUE(out.endsWith(QStringLiteral("checked 0\n"))) << out.toStdString();
}

TEST(BondingOutside, BondWordsAnglesAndTheIonicOnesAgreeWithRdkitAndPauling)
{
    test_support::TestEnv env;
    const auto pauling = bodrScalars(QStringLiteral("bo:electronegativityPauling"));
    ZIRVEL_REQUIRE_PEER(!pauling.empty(), "bodr");
    // Connectivity only; the ionic compounds are written as bonded pairs so their largest
    // difference can be read.
    const std::map<QString, const char*> smiles = {
        {"H₂", "[H][H]"}, {"O₂", "O=O"},     {"N₂", "N#N"},        {"Cl₂", "ClCl"},
        {"HCl", "Cl"},    {"H₂O", "O"},      {"H₂S", "S"},         {"CO", "[C-]#[O+]"},
        {"CO₂", "O=C=O"}, {"SO₂", "O=S=O"},  {"SO₃", "O=S(=O)=O"}, {"NH₃", "N"},
        {"CH₄", "C"},     {"C₂H₆", "CC"},    {"C₂H₄", "C=C"},      {"C₂H₂", "C#C"},
        {"CH₂O", "C=O"},  {"NaOH", "[Na]O"}, {"NaCl", "[Na]Cl"},   {"MgCl₂", "Cl[Mg]Cl"},
    };
    QString input;
    for (const MolDef* mol : mm::moleculeModels())
        input += QStringLiteral("%1\t%2\n")
                     .arg(ascii(mol->formula), QString::fromUtf8(smiles.at(mol->formula)));
    QString table;
    for (const auto& [symbol, value] : pauling)
        table += symbol + QLatin1Char('=') + value + QLatin1Char(' ');
    // Per molecule: the highest bond order, the angle at the centre in the UFF geometry (when the
    // centre has two or more neighbours) and the largest electronegativity difference of a bond.
    const QString script = QStringLiteral(
        "import sys\n"
        "from rdkit import Chem\n"
        "from rdkit.Chem import AllChem, rdMolTransforms as T\n"
        "en = dict(kv.split('=') for kv in sys.argv[1].split())\n"
        "for line in sys.stdin.read().splitlines():\n"
        "    f, s = line.split('\\t')\n"
        "    m = Chem.AddHs(Chem.MolFromSmiles(s))\n"
        "    order = max(b.GetBondTypeAsDouble() for b in m.GetBonds())\n"
        "    diff = max(abs(float(en[b.GetBeginAtom().GetSymbol()]) - "
        "float(en[b.GetEndAtom().GetSymbol()])) for b in m.GetBonds())\n"
        "    angle = -1\n"
        "    centre = max(m.GetAtoms(), key=lambda a: a.GetDegree())\n"
        "    if centre.GetDegree() >= 2 and m.GetNumAtoms() <= 5:\n"
        "        AllChem.EmbedMolecule(m, randomSeed=7)\n"
        "        AllChem.UFFOptimizeMolecule(m, maxIters=2000)\n"
        "        n = [a.GetIdx() for a in centre.GetNeighbors()]\n"
        "        angle = T.GetAngleDeg(m.GetConformer(), n[0], centre.GetIdx(), n[1])\n"
        "    print(f, order, round(angle, 2), round(diff, 2), sep='\\t')\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, table});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000), "python3-rdkit");
    python.write(input.toUtf8());
    python.closeWriteChannel();
    ZIRVEL_REQUIRE_PEER(python.waitForFinished(60000) && python.exitCode() == 0, "python3-rdkit");
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto models = mm::moleculeModels();
    ASSERT_EQ(lines.size(), qsizetype(models.size()));
    const std::map<int, QString> word = {{1, QStringLiteral("дан")},
                                         {2, QStringLiteral("давхар")},
                                         {3, QStringLiteral("гурвалсан")}};
    double largestCovalent = 0;
    for (size_t i = 0; i < models.size(); ++i) {
        const MolDef& mol = *models[i];
        const QStringList f = lines[qsizetype(i)].split(QLatin1Char('\t'));
        SCOPED_TRACE(lines[qsizetype(i)].toStdString());
        ASSERT_EQ(f.size(), 4);
        const double diff = f[3].toDouble();
        const bool ionic = diff > 1.7;
        EXPECT_EQ(mol.bondType == QStringLiteral("ион"), ionic);
        if (ionic) {
            EXPECT_EQ(mm::moleculeBondText(mol), QStringLiteral("ионы холбоо"));
            continue;
        }
        largestCovalent = std::max(largestCovalent, diff);
        EXPECT_EQ(mm::moleculeBondText(mol),
                  word.at(int(f[1].toDouble())) + QStringLiteral(" ковалент"));
        if (!mol.angle.isEmpty()) {
            const double shown = QString(mol.angle).remove(QChar(u'°')).toDouble();
            ASSERT_GT(f[2].toDouble(), 0);
            EXPECT_NEAR(shown, f[2].toDouble(), 1.5);
        }
    }
    EXPECT_NEAR(largestCovalent, 1.24, 0.005);  // O–H
}
