// The flame colours and the wavelengths the lab's notes quote, and the amounts on the dish,
// against published tables.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"
#include "platform/app/random.h"
#include "support/test_env.h"

#include <QColor>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

using namespace zirvel;
using namespace zirvel::ft;

namespace {

// A band of hues in degrees, running clockwise from `from` to `to` (so 330 to 12 wraps through
// red); `white` is a flame with no hue at all.
struct Band {
    const char* name;
    double from, to;
    bool white = false;
    bool holds(QColor c) const
    {
        if (white)
            return c.hsvSaturationF() < 0.1 && c.valueF() > 0.9;
        if (c.hsvSaturationF() < 0.35)
            return false;
        const double h = c.hsvHueF() * 360;
        return from <= to ? h >= from && h <= to : h >= from || h <= to;
    }
};

const Band kCrimson{"crimson / red", 330, 12};
const Band kBrickRed{"brick red / orange-red", 8, 35};
const Band kOrange{"orange", 15, 40};
const Band kGold{"golden / orange-yellow", 28, 50};
const Band kYellow{"yellow", 40, 60};
const Band kYellowGreen{"yellow-green / apple green", 62, 105};
const Band kBlueGreen{"blue-green", 155, 195};
const Band kBlueViolet{"blue-violet", 225, 255};
const Band kViolet{"lilac / violet", 255, 300};
const Band kWhite{"white", 0, 0, true};

// Flame colours of school flame-test tables: RSC Education, "Flame tests" practical (Li, Na, K,
// Ca, Sr, Ba, Cu); Housecroft & Sharpe, Inorganic Chemistry, 5th ed., chapters 11 and 12 (Rb
// red-violet, Cs blue-violet, Ra crimson, Mg brilliant white, no flame colour of its own); iron
// filings in a flame throw orange-gold sparks.
const std::map<QString, Band> kPublished = {
    {"Li", kCrimson},   {"Na", kYellow},      {"K", kViolet},       {"Rb", kViolet},
    {"Cs", kBlueViolet}, {"Ca", kBrickRed},   {"Sr", kCrimson},     {"Ba", kYellowGreen},
    {"Ra", kCrimson},   {"Cu", kBlueGreen},   {"Fe", kGold},        {"Mg", kWhite},
};

// Every colour name the lab and the kit show, and the band it names.
const std::map<QString, Band> kNames = {
    {"час улаан", kCrimson},       {"улаан ягаан", kCrimson},   {"шар", kYellow},
    {"нил ягаан", kViolet},        {"тод нил ягаан", kViolet},  {"хөх ягаан", kBlueViolet},
    {"тоосгон улаан", kBrickRed},  {"улбар шар", kOrange},      {"шаргал ногоон", kYellowGreen},
    {"ногоон цэнхэр", kBlueGreen}, {"алтлаг оч", kGold},        {"цагаан гэрэлтэх", kWhite},
};

QString symbolOf(const QString& ion)
{
    QString s;
    for (const QChar c : ion)
        if (c.isLetter())
            s += c;
    return s;
}

void expectInBands(const QString& what, const QString& symbol, quint32 color, const QString& name)
{
    SCOPED_TRACE(what.toStdString());
    const QColor c = QColor::fromRgba(color);
    ASSERT_TRUE(kPublished.count(symbol)) << symbol.toStdString();
    const Band& published = kPublished.at(symbol);
    EXPECT_TRUE(published.holds(c)) << c.name().toStdString() << " hue " << c.hsvHue()
                                    << " is not " << published.name;
    ASSERT_TRUE(kNames.count(name.toLower())) << name.toStdString();
    const Band& named = kNames.at(name.toLower());
    EXPECT_TRUE(named.holds(c)) << name.toStdString() << " names " << named.name << ", not "
                                << c.name().toStdString();
}

}  // namespace

TEST(FlameTestOutside, FlameColoursFitThePublishedTableAndTheirNames)
{
    for (const FtSalt& salt : ftSalts())
        expectInBands(salt.id, symbolOf(salt.ion), salt.color, salt.colorName);
    ASSERT_EQ(flameTable().size(), 12u);
    for (const FlameEntry& e : flameTable())
        expectInBands(e.symbol, e.symbol, e.color, e.nameMn);
    // The lab keeps words of its own for two flames; both name the same band as the kit's word
    // or a band the published colour lies in.
    EXPECT_EQ(ftSaltById(QStringLiteral("cacl2"))->colorName, QStringLiteral("УЛБАР ШАР"));
    EXPECT_EQ(chemFlameColorName(QStringLiteral("Ca")), QStringLiteral("тоосгон улаан"));
    EXPECT_EQ(ftSaltById(QStringLiteral("srcl2"))->colorName, QStringLiteral("УЛААН ЯГААН"));
    EXPECT_EQ(chemFlameColorName(QStringLiteral("Sr")), QStringLiteral("час улаан"));
}

TEST(FlameTestOutside, QuotedWavelengthsAreStrongLinesOrMolecularBands)
{
    // Strong lines in air, nm: NIST Atomic Spectra Database (Kramida et al., ASD 5.11), Li I,
    // Na I, K I and Cu I persistent lines.
    const std::map<QString, std::vector<double>> lines = {
        {"licl", {670.8}},
        {"nacl", {589.0, 589.6}},
        {"kcl", {766.5, 769.9, 404.4}},
        {"cuso4", {510.6, 515.3, 521.8}},
    };
    // No atomic line: the colour of calcium and barium flames comes from the band systems of
    // CaOH (orange, 620-626 nm) and of BaOH and BaCl (green, 505-535 nm) (Pearse & Gaydon, The
    // Identification of Molecular Spectra, 4th ed.).
    const std::map<QString, std::pair<double, double>> bands = {
        {"cacl2", {620, 626}},
        {"bacl2", {505, 535}},
    };
    static const QRegularExpression number(QStringLiteral("(\\d{3})(?:-(\\d{3}))?"));
    int quoted = 0;
    for (const FtSalt& salt : ftSalts()) {
        SCOPED_TRACE(salt.id.toStdString());
        auto it = number.globalMatch(salt.note);
        while (it.hasNext()) {
            const auto m = it.next();
            ++quoted;
            const double a = m.captured(1).toDouble();
            if (bands.count(salt.id)) {
                const auto [lo, hi] = bands.at(salt.id);
                EXPECT_TRUE(a >= lo && a <= hi) << a;
                continue;
            }
            ASSERT_TRUE(lines.count(salt.id)) << "a wavelength with no line to check: " << a;
            const std::vector<double>& strong = lines.at(salt.id);
            if (!m.captured(2).isEmpty()) {
                // A range holds every strong line of the element.
                const double b = m.captured(2).toDouble();
                for (double l : strong)
                    EXPECT_TRUE(l >= a && l <= b) << l << " outside " << a << "-" << b;
                continue;
            }
            double nearest = 1e9;
            for (double l : strong)
                nearest = std::min(nearest, std::abs(l - a));
            EXPECT_LE(nearest, 0.5) << a;
        }
    }
    EXPECT_EQ(quoted, 7);  // 671; 589; 766 and 404; 622; 524; 510-530
}

namespace {

// The amount a row of the dish's card states, in mol ("2,57 ммоль" → 0.00257).
double molesOf(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(ммоль|моль)"));
    const auto m = amount.match(text);
    if (!m.hasMatch())
        return -1;
    const double value = QString(m.captured(1)).replace(u',', u'.').toDouble();
    return m.captured(2) == QStringLiteral("ммоль") ? value / 1000 : value;
}

}  // namespace

// What the dish holds after a few drops, against a 0.05 mL burette drop: ethanol at its CRC
// density (0.7893 g/mL at 20 °C) and molar mass (46.07 g/mol), a salt solution at 1 mol/L. The
// card rounds to 0.01 mmol.
TEST(FlameTestOutside, TheDishHoldsWhatItsDropsHold)
{
    test_support::TestEnv env;
    const double dropMl = 0.05;
    const double ethanolMolPerDrop = dropMl * 0.7893 / 46.07;
    struct Case {
        const char* id;
        int drops;
        double molPerDrop;
    };
    for (const Case& c : {Case{"ethanol", 1, ethanolMolPerDrop}, Case{"ethanol", 3, ethanolMolPerDrop},
                          Case{"ethanol", 12, ethanolMolPerDrop}, Case{"nacl", 1, dropMl * 1e-3},
                          Case{"cuso4", 4, dropMl * 1e-3}}) {
        SCOPED_TRACE(std::string(c.id) + " × " + std::to_string(c.drops));
        platform::app::SeededRandom rng(3);
        FlameTestLab lab(rng);
        if (QString::fromUtf8(c.id) != kFtEthanol) {
            lab.setTab(1);
            lab.select(QString::fromUtf8(c.id));
        }
        for (int i = 0; i < c.drops; ++i)
            lab.drip();
        const std::vector<FtAmountRow> rows = lab.amountRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(molesOf(rows.front().amount), c.drops * c.molPerDrop, 0.5e-5) << rows.front().amount.toStdString();
    }
}

// Burning ethanol goes: the dish's amount falls while the flame burns, the flame shrinks with it,
// and it goes out with the last of the ethanol, leaving the dish empty.
TEST(FlameTestOutside, TheEthanolBurnsAway)
{
    test_support::TestEnv env;
    platform::app::SeededRandom rng(4);
    FlameTestLab lab(rng);
    for (int i = 0; i < 3; ++i)
        lab.drip();
    lab.ignite();
    ASSERT_TRUE(lab.lit());
    const double start = molesOf(lab.amountRows().front().amount);
    const int startFlame = lab.stageInputs().ethanol;
    lab.burn(6.0);
    EXPECT_TRUE(lab.lit());
    EXPECT_LT(molesOf(lab.amountRows().front().amount), start);
    EXPECT_LT(lab.stageInputs().ethanol, startFlame);
    lab.burn(600.0);
    EXPECT_FALSE(lab.lit());
    EXPECT_TRUE(lab.amountRows().empty());
    EXPECT_EQ(lab.ethanol(), 0);
    // Unlit ethanol stays where it is.
    lab.drip();
    lab.burn(60.0);
    EXPECT_EQ(lab.ethanol(), 1);
}
