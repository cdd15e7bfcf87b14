// The scattering lab's nucleus against python3-periodictable: the neutrons it draws for each
// proton count of the slider are those of the element's most abundant isotope; where the element
// has no stable one, of its longest-lived (NUBASE2020, F. G. Kondev et al., Chinese Physics C 45,
// 030001, 2021).
#include "app/features/simulators/sims/rutherford/model/ras_sim.h"
#include "app/features/simulators/sims/rutherford/view/ras_painter.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

namespace zirvel {
namespace {

// Z 20 … 100: the mass number of the most abundant isotope, 0 where periodictable lists none.
std::map<int, int> mostAbundant(bool* ok)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import periodictable as p\n"
                                 "for z in range(20, 101):\n"
                                 "    e = p.elements[z]\n"
                                 "    best = max(e.isotopes, key=lambda a: e[a].abundance or 0)\n"
                                 "    print(z, best if (e[best].abundance or 0) > 0 else 0)\n")});
    *ok = python.waitForStarted(5000) && python.waitForFinished(20000) && python.exitCode() == 0;
    std::map<int, int> out;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() == 2)
            out[f[0].toInt()] = f[1].toInt();
    }
    return out;
}

TEST(RasOutside, TheNucleusHoldsTheElementsOwnNeutrons)
{
    bool ok = false;
    const std::map<int, int> peer = mostAbundant(&ok);
    ZIRVEL_REQUIRE_PEER(ok && peer.size() == 81, "python3-periodictable");
    // The longest-lived isotope of the elements without a stable one (NUBASE2020); technetium-98
    // and -97 live about as long, 98 is the one the standard tables quote.
    const std::map<int, int> longestLived = {
        {43, 98},  {61, 145}, {84, 209}, {85, 210}, {86, 222}, {87, 223}, {88, 226}, {89, 227},
        {91, 231}, {93, 237}, {94, 244}, {95, 243}, {96, 247}, {97, 247}, {98, 251}, {99, 252},
        {100, 257}};
    int checked = 0;
    for (int z = 20; z <= 100; ++z) {
        const auto lived = longestLived.find(z);
        const int a = lived != longestLived.end() ? lived->second : peer.at(z);
        ASSERT_GT(a, 0) << z << " has neither an abundance nor a listed half-life";
        EXPECT_EQ(rasNeutrons(z), a - z) << "Z " << z;
        ++checked;
    }
    EXPECT_EQ(checked, 81);
    // The named cases: calcium-40 with 20, silver-107 with 60, gold-197 with 118.
    EXPECT_EQ(rasNeutrons(20), 20);
    EXPECT_EQ(rasNeutrons(47), 60);
    EXPECT_EQ(rasNeutrons(79), 118);
}

// The nucleus is larger on the stage than the scale of the paths makes it, and the stage says by
// how much. That scale comes from the head-on turning point d = kZe²/(½mv²), k·e² = 1.44 MeV·fm,
// with the slider's top at 7.7 MeV (the alphas of the gold-foil experiment, H. Geiger and
// E. Marsden, Phil. Mag. 25, 604, 1913): the drawn radius over the stated enlargement is a
// nucleus's 1.2 · A^⅓ fm (the school nuclear radius, r₀ = 1.2 fm) within 5 %, and the gold alpha's
// closest approach at the top reads 29.5 fm. At that true size every head-on alpha turns outside
// the nucleus, lightest element and fastest alpha included, as in life.
TEST(RasOutside, TheNucleusIsDrawnAtTheEnlargementTheStageStates)
{
    // The gold-foil alpha on gold: 2 · 79 · 1.44 / 7.7 MeV.
    const double top = rasSpeed(1);
    EXPECT_NEAR(2 * 79 * RasSim::kForcePerProton / (top * top) * RasSim::femtometresPerUnit(), 29.5, 0.1);
    for (int z = 20; z <= 100; ++z) {
        const int a = z + rasNeutrons(z);
        const int enlarged = rasNucleusEnlargement(a);
        EXPECT_EQ(enlarged, 15) << z;
        const double trueFm = 1.2 * std::cbrt(double(a));
        const double drawnFm = rasNucleusDrawnRadius(a) * RasSim::femtometresPerUnit();
        EXPECT_NEAR(drawnFm / enlarged / trueFm, 1, 0.05) << z;
        for (double energy : {0.0, 0.5, 1.0}) {
            const double v = rasSpeed(energy);
            const double closest = 2 * z * RasSim::kForcePerProton / (v * v);
            EXPECT_GT(closest, rasNucleusDrawnRadius(a) / enlarged) << z << " at " << energy;
        }
    }
}

}  // namespace
}  // namespace zirvel
