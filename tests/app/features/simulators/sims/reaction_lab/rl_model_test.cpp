#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::rl;

namespace {
std::vector<std::pair<QString, qint64>> counts(const QString& f)
{
    return rlParse(f).items();
}
}  // namespace

TEST(RlModel, ParseFormulas)
{
    using V = std::vector<std::pair<QString, qint64>>;
    struct Case {
        QString formula;
        V expected;
    };
    const Case cases[] = {
        {"(NH4)2SO4", V{{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
        {"Ca(OH)2", V{{"Ca", 1}, {"O", 2}, {"H", 2}}},
        {"Ca3(PO4)2", V{{"Ca", 3}, {"P", 2}, {"O", 8}}},
        {"K4[Fe(CN)6]", V{{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"Na[Al(OH)4]", V{{"Na", 1}, {"Al", 1}, {"O", 4}, {"H", 4}}},
        {"CuSO4·5H2O", V{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},  // water of crystallisation
        {"Na2CO3.10H2O", V{{"Na", 2}, {"C", 1}, {"O", 13}, {"H", 20}}},
        {"2CaSO4·H2O", V{{"Ca", 1}, {"S", 1}, {"O", 5}, {"H", 2}}},  // the leading coefficient stays skipped
        {"Na[Al(OH)4]·2H2O", V{{"Na", 1}, {"Al", 1}, {"O", 6}, {"H", 8}}},
        {"2H2O", V{{"H", 2}, {"O", 1}}},
        {"", V{}},
        {"Ca(OH", V{{"Ca", 1}, {"O", 1}, {"H", 1}}},  // an unclosed group runs to the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(counts(c.formula), c.expected) << c.formula.toStdString();
    // Counts from outside text saturate rather than overflow.
    EXPECT_EQ(rlParse("H999999999999999999999").count("H"), 1'000'000'000'000LL);
    EXPECT_EQ(rlParse("(H9999999)9999999").count("H"), 1'000'000'000'000LL);
    EXPECT_EQ(rlSub("Fe2(SO4)3"), QString::fromUtf8("Fe₂(SO₄)₃"));
    EXPECT_EQ(rlSub("NaCl"), "NaCl");
}

TEST(RlModel, FormulasAndNamesFromIons)
{
    struct Case {
        const char *cation, *anion, *formula, *name;
    };
    const Case cases[] = {
        {"Al", "SO4", "Al2(SO4)3", "хөнгөн цагааны сульфат"},
        {"NH4", "PO4", "(NH4)3PO4", "аммонийн фосфат"},
        {"Fe3", "O", "Fe2O3", "төмрийн (III) оксид"},
        {"Ca", "OH", "Ca(OH)2", "кальцийн гидроксид"},
        {"H", "CH3COO", "HCH3COO", "цууны хүчил"},
        {"H", "O", "H2O", "ус"},
        {"H", "OH", "H2O", "ус"},
        {"Fe2", "Cl", "FeCl2", "төмрийн (II) хлорид"},
        {"Fe3", "Cl", "FeCl3", "төмрийн (III) хлорид"},
        {"H", "HCO3", "HHCO3", "устөрөгчийн гидрокарбонат"},
        {"H", "S", "H2S", "устөрөгчийн сульфид"},
        {"Ca", "CO3", "CaCO3", "кальцийн карбонат"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rlFormulaOf(c.cation, c.anion), QString::fromUtf8(c.formula)) << c.formula;
        EXPECT_EQ(rlNameOf(c.cation, c.anion), QString::fromUtf8(c.name)) << c.formula;
    }
    EXPECT_EQ(rlNames().size(), 271u);
    EXPECT_EQ(rlGcd(0, 0), 1);
    EXPECT_EQ(rlGcd(-4, 6), 2);
}

TEST(RlModel, Balance)
{
    using L = std::vector<QString>;
    using C = std::optional<std::vector<qint64>>;
    struct Case {
        L reactants, products;
        C expected;
    };
    const Case cases[] = {
        {{"H2", "O2"}, {"H2O"}, std::vector<qint64>{2, 1, 2}},
        {{"Al", "O2"}, {"Al2O3"}, std::vector<qint64>{4, 3, 2}},
        {{"CH4", "O2"}, {"CO2", "H2O"}, std::vector<qint64>{1, 2, 1, 2}},
        {{"Cu", "HNO3"}, {"Cu(NO3)2", "NO", "H2O"}, std::vector<qint64>{3, 8, 3, 2, 4}},
        {{"C8H18", "O2"}, {"CO2", "H2O"}, std::vector<qint64>{2, 25, 16, 18}},
        {{"KMnO4", "HCl"}, {"KCl", "MnCl2", "Cl2", "H2O"}, std::vector<qint64>{2, 16, 2, 2, 5, 8}},
        {{"H2", "O2"}, {"H2O", "H2O2"}, std::vector<qint64>{3, 2, 2, 1}},  // bounded search
        {{"NaOH", "HCl"}, {"NaCl"}, std::nullopt},
        {{"NaCl"}, {"NaCl"}, std::vector<qint64>{1, 1}},
        {{"NaCl"}, {}, std::nullopt},
        {{"xy"}, {"zz"}, std::vector<qint64>{1, 1}},  // no elements: every column free
        {{"AgNO3"}, {"Ag", "NO2", "O2"}, std::vector<qint64>{2, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        const auto got = rlBalance(c.reactants, c.products);
        EXPECT_EQ(got, c.expected) << c.reactants.front().toStdString();
    }
}

TEST(ChemAppearance, LookupsAndFallbacks)
{
    EXPECT_EQ(chemStandardTable().size(), 161u);
    const auto cuso4 = chemOf(QString::fromUtf8("CuSO₄"));
    ASSERT_TRUE(cuso4.has_value());
    EXPECT_EQ(cuso4->argb, 0xFF4FC3F7u);
    EXPECT_EQ(cuso4->look, ChemLook::solution);
    EXPECT_TRUE(chemOf(QString::fromUtf8("CuSO4↓")).has_value());
    EXPECT_FALSE(chemOf("").has_value());

    struct Case {
        const char* formula;
        quint32 color;
    };
    for (const Case& c : {Case{"Cu2O", 0xFF4FC3F7}, Case{"FeBr3", 0xFFA5D6A7},
                          Case{"Fe2(CO3)3", 0xFFC79237}, Case{"Fe2O3", 0xFFA1553A},
                          Case{"Xe", 0xFFBFE3F5}})
        EXPECT_EQ(chemColor(c.formula), c.color) << c.formula;
    EXPECT_EQ(chemColor("Xe", 0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(chemColorName("H2S"), QString::fromUtf8("өнгөгүй, ялзарсан үнэртэй"));
    EXPECT_FALSE(chemColorName("He").has_value());

    EXPECT_EQ(chemFlameColor("KCl"), 0xFFB06CE8u);
    EXPECT_EQ(chemFlameColor("CaCO3"), 0xFFFF7A26u);
    EXPECT_EQ(chemFlameColorName("CuSO4"), QString::fromUtf8("ногоон цэнхэр"));
    EXPECT_EQ(chemFlameColor("MgO"), 0xFFFFFFFFu);
    EXPECT_FALSE(chemFlameColor("ZnCl2").has_value());
    EXPECT_FALSE(chemFlameColor("").has_value());

    EXPECT_EQ(redCabbageColor(2.5), 0xFFE03131u);
    EXPECT_EQ(redCabbageColor(7.0), 0xFF7048E8u);
    EXPECT_EQ(redCabbageColorNameMn(7.0), QString::fromUtf8("нил"));
    EXPECT_EQ(redCabbageColor(14.0), 0xFF94C11Fu);
}
