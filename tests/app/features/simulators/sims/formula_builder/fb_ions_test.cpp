#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

const FbIon& ion(const char* key)
{
    const FbIon* found = fbIonByKey(QString::fromUtf8(key));
    if (!found)
        ADD_FAILURE() << "no ion " << key;
    static const FbIon none{};
    return found ? *found : none;
}

TEST(FbIons, KeysNameOneTableEntryBySymbolAndCharge)
{
    struct Case {
        const char* key;
        const FbIon* expected;
    };
    const Case cases[] = {
        {"SO4:-2", &kFbAnions[10]},
        {"SO₄:-2", &kFbAnions[10]},
        {"N:-3", &kFbAnions[14]},
        {"N:5", &kFbNonMetalCations[5]},
        {"Na:+1", &kFbCations[2]},
        {"Fe:2", &kFbCations[12]},
        {"Fe:3", &kFbCations[14]},
        {"NH4:1", &kFbCations[5]},
        {"so4:-2", nullptr},  // case counts
        {"Cl:1", nullptr},
        {"O:0", nullptr},
        {"Na", nullptr},
        {"Na:1.0", nullptr},
        {"Na: 1", nullptr},
        {"Na:", nullptr},
        {"Na:-", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fbIonByKey(QString::fromUtf8(c.key)), c.expected) << c.key;
}

TEST(FbIons, CompoundsTakeTheirFormulaNameAndKindFromTheCrissCross)
{
    test_support::TestEnv env;
    struct Case {
        const char* cation;
        const char* anion;
        const char* formula;
        const char* key;
        const char* name;
        const char* kindId;
        const char* kindWord;
    };
    const Case cases[] = {
        {"Li:1", "F:-1", "LiF", "LiF", "литийн фторид", "salt", "давс"},
        {"Al:3", "O:-2", "Al₂O₃", "Al₂O₃", "хөнгөн цагааны оксид", "oxide", "оксид"},
        {"Fe:3", "SO4:-2", "Fe₂(SO₄)₃", "Fe₂(SO₄)₃", "төмрийн(III) сульфат", "salt", "давс"},
        {"Cu:2", "OH:-1", "Cu(OH)₂", "Cu(OH)₂", "зэсийн(II) гидроксид", "base", "суурь"},
        {"Ca:2", "PO4:-3", "Ca₃(PO₄)₂", "Ca₃(PO₄)₂", "кальцийн фосфат", "salt", "давс"},
        {"NH4:1", "SO4:-2", "(NH₄)₂SO₄", "(NH₄)₂SO₄", "аммонийн сульфат", "salt", "давс"},
        {"NH4:1", "OH:-1", "NH₄OH", "NH₄OH", "аммонийн гидроксид", "base", "суурь"},
        // Kept as the tables have it: ammonium with the oxide ion counts as an oxide.
        {"NH4:1", "O:-2", "(NH₄)₂O", "(NH₄)₂O", "аммонийн оксид", "oxide", "оксид"},
        {"H:1", "O:-2", "H₂O", "H₂O", "ус", "water", "ус"},
        {"H:1", "OH:-1", "H₂O", "H₂O", "ус", "water", "ус"},
        {"H:1", "N:-3", "NH₃", "H₃N", "аммиак", "hydride", ""},
        {"H:1", "P:-3", "PH₃", "H₃P", "фосфин", "hydride", ""},
        {"H:1", "HCO3:-1", "H₂CO₃", "HHCO₃", "нүүрсний хүчил", "acid", "хүчил"},
        {"H:1", "Cl:-1", "HCl", "HCl", "давсны хүчил", "acid", "хүчил"},
        {"H:1", "S:-2", "H₂S", "H₂S", "хүхэрт устөрөгчийн хүчил", "acid", "хүчил"},
        {"C:4", "O:-2", "CO₂", "CO₂", "нүүрстөрөгчийн(IV) оксид", "oxide", "оксид"},
        {"N:5", "O:-2", "N₂O₅", "N₂O₅", "азотын(V) оксид", "oxide", "оксид"},
        // Kept as the tables have it: a non-metal chloride is named and counted as a salt.
        {"C:4", "Cl:-1", "CCl₄", "CCl₄", "нүүрстөрөгчийн(IV) хлорид", "salt", "давс"},
    };
    for (const Case& c : cases) {
        const FbCompound compound(ion(c.cation), ion(c.anion));
        const QString what = QString::fromUtf8(c.cation) + " " + QString::fromUtf8(c.anion);
        EXPECT_EQ(compound.formula(), QString::fromUtf8(c.formula)) << what.toStdString();
        EXPECT_EQ(compound.nameKey(), QString::fromUtf8(c.key)) << what.toStdString();
        EXPECT_EQ(compound.name(), QString::fromUtf8(c.name)) << what.toStdString();
        EXPECT_EQ(compound.kindId(), QString::fromUtf8(c.kindId)) << what.toStdString();
        EXPECT_EQ(compound.kindMn(), QString::fromUtf8(c.kindWord)) << what.toStdString();
    }
    EXPECT_EQ(FbCompound(ion("H:1"), ion("N:-3")).kind(), QString());
}

TEST(FbIons, TheNameTableHoldsEveryPairOnceAsAssembled)
{
    const QHash<QString, QString>& names = fbNames();
    EXPECT_EQ(names.size(), 264);
    QSet<QString> keys;
    for (const FbIon& cation : kFbCations)
        for (const FbIon& anion : kFbAnions)
            keys.insert(FbCompound(cation, anion).nameKey());
    for (const FbIon& cation : kFbNonMetalCations)
        keys.insert(FbCompound(cation, ion("O:-2")).nameKey());
    EXPECT_EQ(keys.size(), 264);
    for (const QString& key : keys)
        EXPECT_TRUE(names.contains(key)) << key.toStdString();
    for (const FbIon& cation : kFbCations)
        for (const FbIon& anion : kFbAnions) {
            const FbCompound c(cation, anion);
            EXPECT_EQ(names.value(c.nameKey()), c.assembled()) << c.nameKey().toStdString();
        }
    for (const char* key : {"CO", "CO₂", "N₂O", "NO", "NO₂", "N₂O₅", "SO₂", "SO₃", "P₂O₅", "SiO₂"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(key))) << key;
}

// Every pair of cation and anion of the tables, the non-metal cations included.
std::vector<FbCompound> everyPair()
{
    std::vector<FbCompound> out;
    for (const auto* table : {static_cast<const FbIon*>(kFbCations.data()),
                              static_cast<const FbIon*>(kFbNonMetalCations.data())}) {
        const size_t n = table == kFbCations.data() ? kFbCations.size() : kFbNonMetalCations.size();
        for (size_t i = 0; i < n; ++i)
            for (const FbIon& anion : kFbAnions)
                out.emplace_back(table[i], anion);
    }
    return out;
}

TEST(FbIons, EveryPairIsNeutralReducedAndSmall)
{
    const std::vector<FbCompound> pairs = everyPair();
    ASSERT_EQ(pairs.size(), 25u * 17u);
    int largest = 0;
    QString largestAt;
    QHash<QString, int> formulas;
    for (const FbCompound& c : pairs) {
        EXPECT_EQ(c.cation.charge * c.cationCount + c.anion.charge * c.anionCount, 0);
        EXPECT_EQ(fbGcd(c.cationCount, c.anionCount), 1);
        for (int count : {c.cationCount, c.anionCount})
            if (count > largest) {
                largest = count;
                largestAt = c.formula();
            }
        ++formulas[c.formula()];
    }
    EXPECT_EQ(largest, 6);
    EXPECT_EQ(largestAt, QStringLiteral("SF₆"));
    QStringList shared;
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it)
        if (it.value() > 1)
            shared << it.key();
    shared.sort();
    EXPECT_EQ(shared, QStringList({"H₂CO₃", "H₂O"}));
    EXPECT_EQ(fbSubscript(0), QStringLiteral("₀"));
    EXPECT_EQ(fbSubscript(12), QStringLiteral("₁₂"));
}

// An independent reader of formulas counts the atoms of every formula the tables give, and
// finds what the counts of the pair put there.
TEST(FbIons, AnOutsideFormulaReaderCountsTheCrissCrossAtoms)
{
    const std::vector<FbCompound> pairs = everyPair();
    auto ascii = [](QString text) {
        for (QChar& c : text)
            if (c.unicode() >= u'₀' && c.unicode() <= u'₉')
                c = QChar(u'0' + (c.unicode() - u'₀'));
        return text;
    };
    // The atoms of one ion written as a plain formula, times its count.
    auto ionAtoms = [&](const FbIon& ion, int count) {
        return QStringLiteral("(%1)%2").arg(ascii(ion.symbol.toString())).arg(count);
    };
    QString script = QStringLiteral(
        "import periodictable as p, sys\n"
        "bad = 0\n"
        "for line in sys.stdin.read().splitlines():\n"
        "    shown, expected = line.split('\\t')\n"
        "    a = {str(k): v for k, v in p.formula(shown).atoms.items()}\n"
        "    b = {str(k): v for k, v in p.formula(expected).atoms.items()}\n"
        "    if a != b:\n"
        "        bad += 1\n"
        "        print(shown, a, b)\n"
        "print('checked', bad)\n");
    QString input;
    for (const FbCompound& c : pairs)
        input += ascii(c.formula()) + QLatin1Char('\t') + ionAtoms(c.cation, c.cationCount)
                 + ionAtoms(c.anion, c.anionCount) + QLatin1Char('\n');
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000), "python3-periodictable");
    python.write(input.toUtf8());
    python.closeWriteChannel();
    ZIRVEL_REQUIRE_PEER(python.waitForFinished(30000) && python.exitCode() == 0,
                        "python3-periodictable");
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_TRUE(out.endsWith(QStringLiteral("checked 0\n"))) << out.toStdString();
}

}  // namespace
}  // namespace zirvel
