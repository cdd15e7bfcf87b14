// The molecule catalogue and the metal densities against Debian's python3-periodictable.
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "support/outside_peer.h"

#include <QProcess>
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
