// The stability table against outside data: the nuclides with a natural abundance in Debian's
// python3-periodictable and the decay modes of the Blue Obelisk data (bodr).
#include "app/features/simulators/sims/build_a_nucleus/model/nucleus_stability.h"
#include "support/outside_peer.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zirvel::ban;

namespace {

// Decay modes of bodr's isotopes, by "Be7".
std::map<QString, std::set<QString>> readDecays(bool* ok)
{
    std::map<QString, std::set<QString>> out;
    QFile file(QStringLiteral("/usr/share/bodr/isotopes.xml"));
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"isotope") {
            id = xml.attributes().value("id").toString();
            continue;
        }
        const QString ref = xml.attributes().value("dictRef").toString();
        if (ref.endsWith("Decay"))
            out[id].insert(ref.mid(3));
    }
    return out;
}

}  // namespace

TEST(NucleusStabilityOutside, StableCellsAreTheNaturalNuclidesAndDecaysSitOnTheirSides)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import periodictable as p\n"
                        "for z in range(1, 11):\n"
                        "    for i in p.elements[z]:\n"
                        "        if i.abundance > 0 and i.isotope - z <= 12:\n"
                        "            print(z, i.isotope - z)\n"});
    const bool ran = python.waitForStarted(5000) && python.waitForFinished(30000) &&
                     python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(ran, "python3-periodictable");
    std::set<std::pair<int, int>> natural, stable;
    for (const QString& line :
         QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList zn = line.split(' ');
        natural.insert({zn[0].toInt(), zn[1].toInt()});
    }
    for (int z = 1; z <= 10; ++z)
        for (int n = 0; n <= 12; ++n)
            if (stabilityFor(z, n) == NucState::stable)
                stable.insert({z, n});
    EXPECT_EQ(stable.size(), 20u);
    EXPECT_EQ(stable, natural);

    for (int z = 1; z <= 10; ++z) {
        int lowStable = 99, highStable = -1;
        for (int n = 0; n <= 12; ++n)
            if (stabilityFor(z, n) == NucState::stable) {
                lowStable = std::min(lowStable, n);
                highStable = std::max(highStable, n);
            }
        for (int n = 0; n <= 12; ++n) {
            const NucState s = stabilityFor(z, n);
            if (s == NucState::betaMinus)
                EXPECT_GT(n, highStable) << z << ", " << n;
            if (s == NucState::betaPlus || s == NucState::protonEmission)
                EXPECT_LT(n, lowStable) << z << ", " << n;
        }
    }
}

TEST(NucleusStabilityOutside, DecayModesAgreeWithBodrSaveBerylliumSeven)
{
    bool ok = false;
    const auto decays = readDecays(&ok);
    ZIRVEL_REQUIRE_PEER(ok, "bodr");
    const struct {
        const char* id;
        int z, n;
        const char* mode;
    } rows[] = {
        {"H3", 1, 2, "betaminusDecay"},  {"Be10", 4, 6, "betaminusDecay"},
        {"C14", 6, 8, "betaminusDecay"}, {"C11", 6, 5, "betaplusDecay"},
        {"F18", 9, 9, "betaplusDecay"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(decays.at(row.id).count(row.mode)) << row.id;
        EXPECT_EQ(stabilityFor(row.z, row.n),
                  QString(row.mode) == "betaminusDecay" ? NucState::betaMinus : NucState::betaPlus)
            << row.id;
    }
    // The known difference: beryllium-7 decays by electron capture there, β⁺ in the table.
    EXPECT_TRUE(decays.at("Be7").count("ecDecay"));
    EXPECT_FALSE(decays.at("Be7").count("betaplusDecay"));
    EXPECT_EQ(stabilityFor(4, 3), NucState::betaPlus);
}
