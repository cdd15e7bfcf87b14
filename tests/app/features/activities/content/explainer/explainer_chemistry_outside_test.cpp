// The concept animations' particle counts against Debian's periodictable package: the atom is
// the common lithium isotope with as many electrons as protons, sodium and chlorine have the
// outer shells and charges the bond shows, and hydrogen brings one electron each to H₂.
#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/covalent_build.h"

#include "shell_fill.h"
#include "support/outside_peer.h"

#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

struct ElementFacts {
    int number = 0;
    QList<int> ions;
};

TEST(ExplainerChemistryOutside, CountsAndChargesAgreeWithThePeriodicTable)
{
    const char* script =
        "import periodictable as p\n"
        "li = p.Li[7]\n"
        "print('Li7', li.number, li.isotope, li.abundance, max(p.Li[i].abundance for i in "
        "p.Li.isotopes))\n"
        "for e in (p.H, p.Li, p.Na, p.Cl):\n"
        "    print(e.symbol, e.number, *e.ions)\n";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000), "python3-periodictable");
    ZIRVEL_REQUIRE_PEER(python.waitForFinished(30000) && python.exitCode() == 0,
                        "python3-periodictable");
    QMap<QString, ElementFacts> elements;
    QStringList isotope;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f.size() < 2)
            continue;
        if (f[0] == QLatin1String("Li7")) {
            isotope = f;
            continue;
        }
        ElementFacts facts{f[1].toInt(), {}};
        for (int i = 2; i < f.size(); ++i)
            facts.ions << f[i].toInt();
        elements.insert(f[0], facts);
    }
    ASSERT_EQ(isotope.size(), 5) << isotope.join(' ').toStdString();
    ASSERT_EQ(elements.size(), 4);

    // Lithium-7 is the common isotope (92.41 %), and the finished atom is neutral.
    const AtomScene atom = atomScene(QSizeF(519, 568), 0.3, 1, 5);
    EXPECT_EQ(int(atom.protons.size()), isotope[1].toInt());
    EXPECT_EQ(int(atom.protons.size() + atom.neutrons.size()), isotope[2].toInt());
    EXPECT_NEAR(isotope[3].toDouble(), 92.41, 0.01);
    EXPECT_EQ(isotope[3], isotope[4]);
    EXPECT_EQ(atom.electrons.size(), atom.protons.size());
    EXPECT_EQ(elements["Li"].number, 3);

    // Sodium has one outer electron, chlorine seven; the one that moves leaves Na⁺ and Cl⁻,
    // both charges the periodic table lists.
    const ElementFacts na = elements["Na"];
    const ElementFacts cl = elements["Cl"];
    EXPECT_EQ(shellFill(na.number), (std::vector<int>{2, 8, 1}));
    EXPECT_EQ(shellFill(cl.number), (std::vector<int>{2, 8, 7}));
    EXPECT_EQ(shellFill(na.number - 1).back(), 8);
    EXPECT_EQ(shellFill(cl.number + 1).back(), 8);
    EXPECT_TRUE(na.ions.contains(1));
    EXPECT_TRUE(cl.ions.contains(-1));
    const BondScene salt = bondScene(QSizeF(519, 568), 0.3, 1, 4);
    EXPECT_NEAR(salt.transfer, 1, 1e-9);
    EXPECT_NEAR(salt.badges, 1, 1e-9);

    // Each hydrogen brings its one electron: H₂ shares two.
    const CovalentScene h2 = covalentScene(QSizeF(519, 568), 0.3, 1, 4);
    EXPECT_EQ(int(h2.electrons.size()), 2 * elements["H"].number);
}

}  // namespace
}  // namespace zirvel::explainer
