#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"
#include "app/features/simulators/sims/period_group/model/period_group_table.h"
#include "app/features/simulators/sims/periodic_trends/model/trend_lists.h"
#include "app/features/simulators/sims/sim_bodr.h"
#include "support/outside_peer.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>

// The numbers the period, trend and Lewis screens show, against Debian's bodr element data.
namespace zirvel {
namespace {

std::map<QString, QString> bodr(const char* dictRef)
{
    return bodrScalars(QString::fromLatin1(dictRef));
}

bool haveBodr()
{
    return QFile::exists(QString::fromLatin1(kBodrElements));
}

// Electrons per shell from bodr's configuration, its noble-gas core opened ("Ar 3d5 4s1").
std::vector<int> bodrShells(const QString& symbol, const std::map<QString, QString>& configs)
{
    std::vector<int> shells;
    const auto it = configs.find(symbol);
    if (it == configs.end())
        return shells;
    for (const QString& part : it->second.split(u' ', Qt::SkipEmptyParts)) {
        if (part.size() >= 2 && part[0].isDigit() && part[1].isLetter()) {
            const int n = part[0].digitValue();
            const int count = part.mid(2).toInt();
            if (int(shells.size()) < n)
                shells.resize(size_t(n), 0);
            shells[size_t(n - 1)] += count;
        } else {
            const std::vector<int> core = bodrShells(part, configs);
            if (shells.size() < core.size())
                shells.resize(core.size(), 0);
            for (size_t i = 0; i < core.size(); ++i)
                shells[i] += core[i];
        }
    }
    return shells;
}

QString shellsText(int z, const std::vector<int>& shells)
{
    QString out = QStringLiteral("+%1").arg(z);
    for (int n : shells)
        out += QStringLiteral(" )%1").arg(n);
    return out;
}

// The shells, period, group and dots of every element the three screens list.
TEST(PeriodicOutside, ShellsPeriodsGroupsAndDotsAreBodrs)
{
    ZIRVEL_REQUIRE_PEER(haveBodr(), "bodr");
    const auto configs = bodr("bo:electronicConfiguration");
    const auto periods = bodr("bo:period");
    const auto groups = bodr("bo:group");
    for (const LewisElement& e : kLewisElements) {
        const QString symbol = QString::fromLatin1(e.symbol);
        SCOPED_TRACE(e.symbol);
        const std::vector<int> shells = bodrShells(symbol, configs);
        ASSERT_FALSE(shells.empty());
        EXPECT_EQ(QString::fromLatin1(e.shells), shellsText(e.z, shells)) << "the info card";
        EXPECT_EQ(e.valence, shells.back()) << "the dots are the outer shell's electrons";
        EXPECT_EQ(QString::number(e.period), periods.at(symbol));
        if (e.z <= 20) {
            EXPECT_EQ(shellCounts(e.z), shells) << "the atom drawn";
            const BoaElement b = *boaElement(e.z);
            EXPECT_EQ(QString::number(b.period), periods.at(symbol));
            // bodr numbers the main groups 1 … 8.
            EXPECT_EQ(QString::number(b.group <= 2 ? b.group : b.group - 10), groups.at(symbol));
            EXPECT_EQ(int(shellCounts(e.z).size()), b.period) << "period = shells";
        }
    }
}

// Ionisation energies (eV × 96.4853 kJ/mol), Pauling values (none for the noble gases) and the
// metal classes as the trend panel reads them.
TEST(PeriodicOutside, TrendValuesAreBodrs)
{
    ZIRVEL_REQUIRE_PEER(haveBodr(), "bodr");
    const auto ionisation = bodr("bo:ionization");
    const auto pauling = bodr("bo:electronegativityPauling");
    const auto families = bodr("bo:family");
    for (const BoaElement& e : kBoaElements) {
        const QString symbol = QString::fromLatin1(e.symbol);
        SCOPED_TRACE(e.symbol);
        const TrendText ion = trendValueText(Trend::Ionization, e.z);
        ASSERT_EQ(ion.source, QStringLiteral("{0} кЖ/моль"));
        EXPECT_NEAR(ion.args.value(0).toDouble(), ionisation.at(symbol).toDouble() * 96.4853, 1.0);

        const TrendText en = trendValueText(Trend::Electroneg, e.z);
        if (pauling.count(symbol))
            EXPECT_EQ(en.args.value(0), QString::number(pauling.at(symbol).toDouble(), 'f', 2));
        else
            EXPECT_EQ(en.source, QStringLiteral("тодорхойлогдоогүй"));

        const QString family = families.at(symbol);
        const QString expected = family == QLatin1String("Metalloids") ? QStringLiteral("хагас металл")
                                 : family == QLatin1String("Alkali_Earth")
                                         || family == QLatin1String("Alkaline_Earth")
                                         || family == QLatin1String("Other_Metal")
                                     ? QStringLiteral("металл")
                                     : QStringLiteral("металл бус");
        EXPECT_EQ(trendValueText(Trend::Metal, e.z).source, expected) << family.toStdString();
    }
}

// The radius read in nanometres is the calculated atomic radius it is titled, against its table
// (E. Clementi, D. L. Raimondi, W. P. Reinhardt, J. Chem. Phys. 47, 1300, 1967, in pm), and not a
// school table's covalent radius, which bodr gives larger (fluorine 0.71 Å against 42 pm).
TEST(PeriodicOutside, TheRadiusIsTheCalculatedOneItsTitleNames)
{
    ZIRVEL_REQUIRE_PEER(haveBodr(), "bodr");
    const int clementi[20] = {53, 31, 167, 112, 87, 67, 56, 48, 42, 38,
                              190, 145, 118, 111, 98, 88, 79, 71, 243, 194};
    for (int z = 1; z <= 20; ++z)
        EXPECT_EQ(trendValueText(Trend::Radius, z).args.value(0),
                  QString::number(clementi[z - 1] / 1000.0, 'f', 3))
            << "Z " << z;
    EXPECT_EQ(QString::fromUtf8(trendLook(Trend::Radius).title), QStringLiteral("Тооцоолсон атомын радиус"));
    const auto covalent = bodr("bo:radiusCovalent");
    EXPECT_GT(covalent.at(QStringLiteral("F")).toDouble() * 100, 1.3 * clementi[8]);  // Å to pm
}

// The radius read in nanometres falls across each period and grows down each group, as bodr's
// covalent radii do.
TEST(PeriodicOutside, RadiiRunAsBodrsCovalentRadii)
{
    ZIRVEL_REQUIRE_PEER(haveBodr(), "bodr");
    const auto covalent = bodr("bo:radiusCovalent");
    const auto shown = [](int z) {
        const TrendText t = trendValueText(Trend::Radius, z);
        EXPECT_EQ(t.source, QStringLiteral("{0} нм"));
        return t.args.value(0).toDouble();
    };
    const auto radius = [&](int z) {
        return covalent.at(QString::fromLatin1(boaElement(z)->symbol)).toDouble();
    };
    int pairs = 0;
    for (const BoaElement& a : kBoaElements) {
        for (const BoaElement& b : kBoaElements) {
            const bool across = a.period == b.period && a.z + 1 == b.z;
            const bool down = a.group == b.group && b.period == a.period + 1;
            if (!across && !down)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 → %2").arg(a.symbol, b.symbol).toStdString());
            ++pairs;
            if (across) {
                EXPECT_LT(shown(b.z), shown(a.z));
                EXPECT_LT(radius(b.z), radius(a.z));
            } else {
                EXPECT_GT(shown(b.z), shown(a.z));
                EXPECT_GT(radius(b.z), radius(a.z));
            }
        }
    }
    EXPECT_EQ(pairs, 16 + 12);
}

}  // namespace
}  // namespace zirvel
