// The molecule catalogue against Debian's python3-periodictable and the CRC Handbook; the metal
// densities against the peer.
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;

namespace {

// Runs a python program over arguments; each output line is "key value".
std::map<QString, QString> askPeriodictable(const QString& program, const QStringList& args,
                                            bool* ran)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", program} + args);
    *ran = python.waitForStarted(5000) && python.waitForFinished(30000)
           && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    std::map<QString, QString> out;
    for (const QString& line :
         QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            out[line.left(space)] = line.mid(space + 1);
    }
    return out;
}

QString asciiDigits(QString formula)
{
    static const QString sub = QString::fromUtf8("₀₁₂₃₄₅₆₇₈₉");
    for (int d = 0; d < 10; ++d)
        formula.replace(sub[d], QChar('0' + d));
    return formula;
}

}  // namespace

TEST(LabOutside, MoleculeCountsMatchTheirFormulas)
{
    QStringList formulas;
    for (const MolDef& s : molDefs())
        formulas << asciiDigits(s.formula);
    bool ran = false;
    const auto atoms = askPeriodictable(
        "import sys, periodictable as p\n"
        "for f in sys.argv[1:]:\n"
        "    a = p.formula(f).atoms\n"
        "    print(f, ','.join('%s:%d' % (str(e), n) for e, n in sorted(a.items(), key=str)))\n",
        formulas, &ran);
    ZIRVEL_REQUIRE_PEER(ran, "python3-periodictable");
    ASSERT_EQ(atoms.size(), size_t(formulas.size()));
    for (const MolDef& s : molDefs()) {
        const QString f = asciiDigits(s.formula);
        std::map<QString, int> theirs;
        for (const QString& pair : atoms.at(f).split(',')) {
            const QStringList kv = pair.split(':');
            theirs[kv[0]] = kv[1].toInt();
        }
        std::map<QString, int> counts(s.counts.begin(), s.counts.end());
        std::map<QString, int> tally;
        for (const MolAtom& a : s.atoms)
            ++tally[a.symbol];
        EXPECT_EQ(counts, theirs) << f.toStdString();
        EXPECT_EQ(tally, theirs) << f.toStdString();
    }
}

TEST(LabOutside, ExactlyTheMetalsLighterThanWaterFloat)
{
    QStringList metals;
    for (const LabMetalDensity& m : kMetalDensity)
        metals << QString::fromUtf16(m.formula.data(), m.formula.size());
    bool ran = false;
    const auto densities = askPeriodictable("import sys, periodictable as p\n"
                                            "for s in sys.argv[1:]:\n"
                                            "    print(s, getattr(p, s).density)\n",
                                            metals, &ran);
    ZIRVEL_REQUIRE_PEER(ran, "python3-periodictable");
    int checked = 0;
    for (const QString& metal : metals) {
        bool known = false;
        const double density = densities.count(metal) ? densities.at(metal).toDouble(&known) : 0;
        if (!known)
            continue;  // the package has no density for it (francium, radium)
        EXPECT_EQ(metalFloats(metal), density < 1) << metal.toStdString() << " " << density;
        ++checked;
    }
    EXPECT_GE(checked, 17);
}

// The melting and boiling points the molecule cards print, against the CRC Handbook of Chemistry
// and Physics (97th ed., "Physical constants of inorganic compounds" and "… organic compounds"),
// to the card's whole degrees (within 3 °C: the handbook's own rounding and older editions).
// Salt boils at 1465 °C, not the 1413 °C of older tables.
TEST(LabOutside, MoleculeCardsMeltAndBoilWhereTheHandbookSays)
{
    struct Row {
        const char* formula;
        double melts, boils;
    };
    const Row rows[] = {
        {"H₂", -259.2, -252.9},  {"Cl₂", -101.5, -34.0}, {"HCl", -114.2, -85.1},
        {"HF", -83.4, 20.0},     {"H₂O", 0.0, 100.0},    {"NH₃", -77.7, -33.3},
        {"CH₄", -182.5, -161.5}, {"O₂", -218.8, -183.0}, {"N₂", -210.0, -195.8},
        {"NaCl", 801, 1465},     {"KCl", 771, 1420},     {"NaOH", 318, 1388},
        {"MgCl₂", 714, 1412},    {"CaCl₂", 775, 1935},   {"NaBr", 747, 1390},
        {"KOH", 406, 1327},
    };
    static const QRegularExpression numbers(QString::fromUtf8("(−?\\d+(?:[.,]\\d+)?)°C.*?(−?\\d+(?:[.,]\\d+)?)°C"));
    for (const Row& r : rows) {
        const QString formula = QString::fromUtf8(r.formula);
        const auto def = std::find_if(molDefs().begin(), molDefs().end(),
                                      [&](const MolDef& d) { return d.formula == formula; });
        ASSERT_NE(def, molDefs().end()) << r.formula;
        const QString phase = molPhaseText(*def);
        const QRegularExpressionMatch m = numbers.match(phase);
        ASSERT_TRUE(m.hasMatch()) << r.formula << ": " << phase.toStdString();
        const auto value = [](QString s) {
            return s.replace(QString::fromUtf8("−"), "-").replace(u',', u'.').toDouble();
        };
        EXPECT_NEAR(value(m.captured(1)), r.melts, 3) << r.formula << " melts";
        EXPECT_NEAR(value(m.captured(2)), r.boils, 3) << r.formula << " boils";
    }
}

// An ionic card pairs its lattice energy with the crystal's own ion distance: the sum of the
// ions' radii in six-fold coordination (R. D. Shannon, Acta Cryst. A32, 751, 1976: Na⁺ 0.102,
// K⁺ 0.138, Mg²⁺ 0.072, Ca²⁺ 0.100, F⁻ 0.133, Cl⁻ 0.181, Br⁻ 0.196, O²⁻ 0.140 nm), within 0.006 nm of
// what the card prints (the measured 0.231 nm of NaF and 0.314 nm of KCl lie 0.004 and 0.005 below
// their sums).
TEST(LabOutside, IonDistancesAreTheCrystals)
{
    const std::map<QString, double> radius = {
        {QStringLiteral("Na⁺"), 0.102}, {QStringLiteral("K⁺"), 0.138}, {QStringLiteral("Mg²⁺"), 0.072}, {QStringLiteral("Ca²⁺"), 0.100},
        {QStringLiteral("F⁻"), 0.133},  {QStringLiteral("Cl⁻"), 0.181},  {QStringLiteral("Br⁻"), 0.196},
        {QStringLiteral("O²⁻"), 0.140}};
    static const QRegularExpression pair(QString::fromUtf8("^(\\S+)–(\\S+)$"));
    int checked = 0;
    for (const MolDef& d : molDefs()) {
        if (d.bondFacts.kind != MolBondKind::lattice)
            continue;
        SCOPED_TRACE(d.formula.toStdString() + ": " + d.bondFacts.pair.toStdString());
        const QRegularExpressionMatch m = pair.match(d.bondFacts.pair);
        ASSERT_TRUE(m.hasMatch());
        ASSERT_TRUE(radius.count(m.captured(1)) && radius.count(m.captured(2)));
        EXPECT_NEAR(d.bondFacts.nm, radius.at(m.captured(1)) + radius.at(m.captured(2)), 0.006);
        ++checked;
    }
    EXPECT_EQ(checked, 8);
}
