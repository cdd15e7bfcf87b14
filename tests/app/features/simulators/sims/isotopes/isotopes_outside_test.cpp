#include "app/features/simulators/sims/isotopes/model/iso_elements.h"
#include "app/features/simulators/sims/period_group/model/period_group_table.h"
#include "support/outside_peer.h"

#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

// The isotope screen's masses, abundances and stability against python3-periodictable and
// bodr's isotope list.
namespace zirvel {
namespace {

struct PeerIsotope {
    double mass = 0;
    double abundance = 0;
};
struct PeerElement {
    double weight = 0;
    std::map<int, PeerIsotope> isotopes;
};

// Z 1 … 20 from python3-periodictable: the atomic weight and every isotope's mass and abundance.
std::map<int, PeerElement> periodictable(bool* ok)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import periodictable as p\n"
                                 "for z in range(1, 21):\n"
                                 "    e = p.elements[z]\n"
                                 "    print(z, 0, repr(e.mass), 0)\n"
                                 "    for a in e.isotopes:\n"
                                 "        print(z, a, repr(e[a].mass), repr(e[a].abundance))\n")});
    *ok = python.waitForStarted(5000) && python.waitForFinished(20000) && python.exitCode() == 0;
    std::map<int, PeerElement> out;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() != 4)
            continue;
        PeerElement& e = out[f[0].toInt()];
        if (f[1] == u"0")
            e.weight = f[2].toDouble();
        else
            e.isotopes[f[1].toInt()] = {f[2].toDouble(), f[3].toDouble()};
    }
    return out;
}

// "H3", "C14": the isotopes bodr gives a half-life.
std::set<QString> bodrUnstable(bool* ok)
{
    std::set<QString> out;
    QFile file(QStringLiteral("/usr/share/bodr/isotopes.xml"));
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("isotope"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.attributes().value(QLatin1String("dictRef")) == QLatin1String("bo:halfLife"))
            out.insert(id);
    }
    return out;
}

// The lightest and heaviest mass number bodr lists for each element, by symbol.
std::map<QString, std::pair<int, int>> bodrMassRange(bool* ok)
{
    std::map<QString, std::pair<int, int>> out;
    QFile file(QStringLiteral("/usr/share/bodr/isotopes.xml"));
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("isotope"))
            continue;
        const QString symbol = xml.attributes().value(QLatin1String("elementType")).toString();
        const int a = xml.attributes().value(QLatin1String("number")).toInt();
        auto [it, fresh] = out.try_emplace(symbol, a, a);
        it->second = {std::min(it->second.first, a), std::max(it->second.second, a)};
    }
    return out;
}

QString tag(const IsoElement& e, int a)
{
    return QString::fromLatin1(e.symbol) + QString::number(a);
}

// Every listed mass to five decimals, every average within 0.001 of the atomic weight, the most
// abundant isotope of Z 1 … 20 as the period table's mass numbers, and the abundances the screen
// reads, apart from the listed ones.
TEST(IsotopesOutside, MassesAndAbundancesArePeriodictables)
{
    bool ok = false;
    const std::map<int, PeerElement> peer = periodictable(&ok);
    ZIRVEL_REQUIRE_PEER(ok && peer.size() == 20, "python3-periodictable");
    // Older or newer survey figures than periodictable's, and the traces it lists as 0.
    const std::set<QString> differing{QStringLiteral("N14"), QStringLiteral("N15"),
                                      QStringLiteral("H3"), QStringLiteral("C14")};
    std::set<QString> differ;
    int listed = 0;
    for (const IsoElement& e : isoElements()) {
        const PeerElement& p = peer.at(e.z);
        SCOPED_TRACE(e.symbol);
        EXPECT_NEAR(e.averageMass(), p.weight, 0.001);
        for (const Isotope& i : e.isotopes) {
            ++listed;
            ASSERT_TRUE(p.isotopes.count(i.massNumber)) << i.massNumber;
            const PeerIsotope& q = p.isotopes.at(i.massNumber);
            EXPECT_NEAR(i.mass, q.mass, 0.5e-5 + 1e-9) << i.massNumber;
            const QString shown = isoAbundanceText(i.abundance);
            const QString theirs = q.abundance > 0 ? isoAbundanceText(q.abundance) : QString();
            if (shown != theirs)
                differ.insert(tag(e, i.massNumber));
        }
    }
    EXPECT_EQ(listed, 22);
    EXPECT_EQ(differ, differing);

    for (int z = 1; z <= 20; ++z) {
        int best = 0;
        double most = -1;
        for (const auto& [a, q] : peer.at(z).isotopes)
            if (q.abundance > most) {
                most = q.abundance;
                best = a;
            }
        EXPECT_EQ(kPgMassNumbers[size_t(z - 1)], best) << "Z " << z;
    }
}

// Tritium and carbon-14 decay and read unstable; every other listed isotope is stable in bodr
// and on the screen.
TEST(IsotopesOutside, StabilityIsBodrs)
{
    bool ok = false;
    const std::set<QString> unstable = bodrUnstable(&ok);
    ZIRVEL_REQUIRE_PEER(ok, "bodr");
    std::set<QString> shownUnstable;
    for (const IsoElement& e : isoElements())
        for (const Isotope& i : e.isotopes) {
            const QString t = tag(e, i.massNumber);
            EXPECT_EQ(i.stable, !unstable.count(t)) << t.toStdString();
            if (!i.stable)
                shownUnstable.insert(t);
        }
    EXPECT_EQ(shownUnstable, (std::set<QString>{QStringLiteral("H3"), QStringLiteral("C14")}));
}

// The neutron stepper reaches exactly the nuclides bodr lists: none lighter, none heavier.
TEST(IsotopesOutside, TheStepperStopsAtBodrsLightestAndHeaviestNuclide)
{
    bool ok = false;
    const auto range = bodrMassRange(&ok);
    ZIRVEL_REQUIRE_PEER(ok && !range.empty(), "bodr");
    for (int index = 0; index < int(isoElements().size()); ++index) {
        IsotopeState s;
        s.selectElement(index);
        const IsoElement& e = s.element();
        SCOPED_TRACE(e.symbol);
        const auto it = range.find(QString::fromLatin1(e.symbol));
        ASSERT_NE(it, range.end());
        for (int i = 0; i < 40; ++i)
            s.stepNeutrons(-1);
        EXPECT_EQ(s.massNumber(), it->second.first);
        for (int i = 0; i < 40; ++i)
            s.stepNeutrons(+1);
        EXPECT_EQ(s.massNumber(), std::min(it->second.second, e.z + IsotopeState::kMostNeutrons));
    }
}

}  // namespace
}  // namespace zirvel
