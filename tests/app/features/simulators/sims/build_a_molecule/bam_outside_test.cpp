#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "support/outside_peer.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <map>

// The molecule builder's cards against outside references: each formula's atoms as
// python3-periodictable reads the formula, the bond angle a card prints against measured
// geometries, and the melting and boiling points against the CRC Handbook.
namespace zirvel {
namespace {

// "H₂O" → "H2O", as the peer reads formulas.
QString plainFormula(const QString& formula)
{
    QString out;
    for (const QChar c : formula) {
        const int sub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉").indexOf(c);
        out += sub >= 0 ? QChar(u'0' + sub) : c;
    }
    return out;
}

// The formulas' atoms from python3-periodictable: "H2O H 2 O 1" a line.
std::map<QString, std::map<QString, int>> peerAtoms(const QStringList& formulas, bool* ok)
{
    QString script = QStringLiteral("import sys, periodictable as p\n"
                                    "for f in sys.stdin.read().split():\n"
                                    "    a = p.formula(f).atoms\n"
                                    "    print(f, ' '.join('%s %d' % (str(e), n) for e, n in a.items()))\n");
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script},
        formulas.join(u'\n').toUtf8(), {}, ok);
    std::map<QString, std::map<QString, int>> out;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        for (int i = 1; i + 1 < f.size(); i += 2)
            out[f[0]][f[i]] = f[i + 1].toInt();
    }
    return out;
}

TEST(BamOutside, EveryCardsAtomsAreItsFormulasAsThePeriodicTablePackageReadsIt)
{
    if (!test_support::havePeerProgram(QStringLiteral("python3"))
        && test_support::missingPeersMaySkip())
        GTEST_SKIP() << "python3 not installed";
    QStringList formulas;
    for (const MolDef& def : molDefs())
        formulas << plainFormula(def.formula);
    bool ok = false;
    const auto peer = peerAtoms(formulas, &ok);
    ASSERT_TRUE(ok) << "python3-periodictable did not answer";
    ASSERT_EQ(peer.size(), molDefs().size());
    for (const MolDef& def : molDefs()) {
        const QString plain = plainFormula(def.formula);
        SCOPED_TRACE(plain.toStdString());
        std::map<QString, int> counted;
        for (const auto& [element, n] : def.counts)
            counted[element] += n;
        int placed = 0;
        for (const auto& [element, n] : counted)
            placed += n;
        EXPECT_EQ(counted, peer.at(plain)) << "the card's atom counts";
        EXPECT_EQ(int(def.atoms.size()), placed) << "the atoms drawn";
    }
}

// Measured bond angles at the central atom (NIST CCCBDB, experimental geometries), and the
// school's ideal angle where the card names the ideal shape (formaldehyde's H–C–H is 116.5°, the
// card prints the trigonal 120° the lesson teaches). A card may round to the degree.
TEST(BamOutside, TheBondAnglesAreTheMeasuredOnes)
{
    const std::map<QString, double> measured{
        {QStringLiteral("H2O"), 104.5},  {QStringLiteral("H2S"), 92.1},
        {QStringLiteral("NH3"), 106.7},  {QStringLiteral("CH4"), 109.47},
        {QStringLiteral("CO2"), 180.0},  {QStringLiteral("SO2"), 119.5},
        {QStringLiteral("SO3"), 120.0},  {QStringLiteral("CH2O"), 116.5},
    };
    const std::map<QString, double> tolerance{{QStringLiteral("CH2O"), 4.0}};
    int checked = 0;
    for (const MolDef& def : molDefs()) {
        if (def.angle.isEmpty())
            continue;
        const QString plain = plainFormula(def.formula);
        SCOPED_TRACE(plain.toStdString());
        ASSERT_TRUE(measured.count(plain)) << "no measured angle listed";
        const double shown = QString(def.angle).remove(u'°').toDouble();
        const auto t = tolerance.find(plain);
        EXPECT_NEAR(shown, measured.at(plain), t == tolerance.end() ? 0.8 : t->second);
        ++checked;
    }
    EXPECT_EQ(checked, 8);
}

// Melting and boiling points (°C) from the CRC Handbook of Chemistry and Physics, 97th ed.,
// "Physical constants of inorganic compounds" and "… of organic compounds"; a sublimation
// point as its boiling point. Molecular substances within 4 °C; the salts and oxides, melting
// above 300 °C where references differ by tens of kelvin (MgO 2825–2852 °C), within 30 °C.
TEST(BamOutside, TheMeltingAndBoilingPointsAreTheHandbooks)
{
    struct Points {
        double melt;  // NaN: none printed (a sublimation or a decomposition)
        double boil;
    };
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const std::map<QString, Points> crc{
        {QStringLiteral("H2"), {-259.16, -252.87}},  {QStringLiteral("Cl2"), {-101.5, -34.04}},
        {QStringLiteral("HCl"), {-114.17, -85.05}},  {QStringLiteral("HF"), {-83.36, 19.5}},
        {QStringLiteral("H2O"), {0.0, 100.0}},       {QStringLiteral("H2S"), {-85.5, -59.55}},
        {QStringLiteral("NH3"), {-77.73, -33.33}},   {QStringLiteral("CH4"), {-182.47, -161.48}},
        {QStringLiteral("C2H6"), {-182.79, -88.6}},  {QStringLiteral("NaOH"), {323.0, 1388.0}},
        {QStringLiteral("KOH"), {406.0, 1327.0}},    {QStringLiteral("H2O2"), {-0.43, 150.2}},
        {QStringLiteral("O2"), {-218.79, -182.95}},  {QStringLiteral("CO2"), {none, -78.46}},
        {QStringLiteral("SO2"), {-75.5, -10.05}},    {QStringLiteral("SO3"), {16.8, 45.0}},
        {QStringLiteral("C2H4"), {-169.15, -103.7}}, {QStringLiteral("CH2O"), {-92.0, -19.1}},
        {QStringLiteral("N2"), {-210.0, -195.79}},   {QStringLiteral("CO"), {-205.02, -191.5}},
        {QStringLiteral("C2H2"), {none, -84.0}},     {QStringLiteral("C3H4"), {-102.7, -23.2}},
        {QStringLiteral("HCN"), {-13.29, 26.0}},     {QStringLiteral("NaCl"), {800.7, 1465.0}},
        {QStringLiteral("KCl"), {771.0, 1420.0}},    {QStringLiteral("NaF"), {996.0, 1704.0}},
        {QStringLiteral("MgO"), {2825.0, 3600.0}},   {QStringLiteral("CaO"), {2613.0, 2850.0}},
        {QStringLiteral("MgCl2"), {714.0, 1412.0}},  {QStringLiteral("CaCl2"), {775.0, 1935.0}},
        {QStringLiteral("NaBr"), {747.0, 1390.0}},
    };
    static const QRegularExpression number(QStringLiteral("(−?[0-9]+(?:[.,][0-9]+)?)\\s*°C"));
    int checked = 0;
    for (const MolDef& def : molDefs()) {
        const QString plain = plainFormula(def.formula);
        const auto row = crc.find(plain);
        if (row == crc.end())
            continue;  // Ca(OH)₂ prints only the heat at which it decomposes
        const QString phase = molPhaseText(def);
        SCOPED_TRACE(plain.toStdString() + " " + phase.toStdString());
        std::vector<double> shown;
        for (auto m = number.globalMatch(phase); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(u'−', u'-').replace(u',', u'.');
            shown.push_back(text.toDouble());
        }
        const double tol = row->second.melt > 300 ? 30.0 : 4.0;
        if (std::isnan(row->second.melt)) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NEAR(shown[0], row->second.boil, tol);
        } else {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_NEAR(shown[0], row->second.melt, tol) << "melting";
            EXPECT_NEAR(shown[1], row->second.boil, row->second.melt > 300 ? 30.0 : 4.0)
                << "boiling";
        }
        ++checked;
    }
    EXPECT_EQ(checked, int(crc.size()));
}

// A molecule the naming labs' catalogue and the molecule cards both show melts and boils at the
// same temperatures in both, the CRC Handbook's (97th ed.) to the tenth a card prints: methane
// −182.5 and −161.5 °C, ethane −182.8 and −88.6 °C.
TEST(BamOutside, TheNamingLabsAndTheCardsShowTheSameTemperatures)
{
    const std::map<QString, std::pair<double, double>> crc{
        {QStringLiteral("CH₄"), {-182.5, -161.5}}, {QStringLiteral("C₂H₆"), {-182.8, -88.6}},
        {QStringLiteral("C₂H₄"), {-169.2, -103.8}}, {QStringLiteral("C₃H₄"), {-102.7, -23.2}},
        {QStringLiteral("CH₂O"), {-92.0, -19.1}},
    };
    static const QRegularExpression number(QStringLiteral("(−?[0-9]+(?:[.,][0-9]+)?)\\s*°C"));
    int checked = 0;
    for (const auto& row : crc) {
        const QString& formula = row.first;
        const auto& points = row.second;
        SCOPED_TRACE(formula.toStdString());
        const auto def = std::find_if(molDefs().begin(), molDefs().end(),
                                      [&](const MolDef& d) { return d.formula == formula; });
        ASSERT_NE(def, molDefs().end());
        std::vector<double> card;
        const QString phase = molPhaseText(*def);
        for (auto m = number.globalMatch(phase); m.hasNext();)
            card.push_back(m.next().captured(1).replace(u'−', u'-').replace(u',', u'.').toDouble());
        ASSERT_EQ(card.size(), 2u) << phase.toStdString();
        EXPECT_NEAR(card[0], points.first, 0.06) << "the card's melting point";
        EXPECT_NEAR(card[1], points.second, 0.06) << "the card's boiling point";
        for (const org::OrgCompound& c : on::onCompounds()) {
            if (c.formula != formula || c.id.startsWith(QStringLiteral("eth-")))
                continue;
            ASSERT_TRUE(c.bp && c.mp) << c.id.toStdString();
            EXPECT_NEAR(*c.mp, points.first, 0.06) << c.id.toStdString() << " melting";
            EXPECT_NEAR(*c.bp, points.second, 0.06) << c.id.toStdString() << " boiling";
            ++checked;
        }
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace zirvel
