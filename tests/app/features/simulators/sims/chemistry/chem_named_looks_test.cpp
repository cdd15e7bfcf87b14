#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

QStringList keysOf(const std::vector<ChemNamedLook>& table)
{
    QStringList keys;
    for (const ChemNamedLook& row : table)
        keys << row.key;
    return keys;
}

}  // namespace

// The keys the labs read, and the rows shared between tables agreeing with each other.
TEST(ChemNamedLooks, KeysAndSharedRows)
{
    EXPECT_EQ(keysOf(everydayLooks()), (QStringList{"water", "alcohol", "oil", "salt", "sugar",
                                                    "sand", "iron", "vinegar", "dishSoap"}));
    EXPECT_EQ(keysOf(kitchenChem()), (QStringList{"water", "vinegar", "dishSoap"}));
    EXPECT_EQ(keysOf(funLabChem()),
              (QStringList{"lemonJuice", "milk", "soapyWater", "washingPowder",
                           "bakingSodaSolution", "oliveOil", "coconutOil", "sunflowerOil",
                           "naohPellets", "naohSolution", "soapBatter", "dryIce"}));
    for (const ChemNamedLook& k : kitchenChem()) {
        const auto every = chemNamedLook(everydayLooks(), k.key);
        ASSERT_TRUE(every) << k.key.toStdString();
        EXPECT_EQ(every->argb, k.appearance.argb);
        EXPECT_EQ(every->nameMn, k.appearance.nameMn);
        EXPECT_EQ(every->look, k.appearance.look);
    }
    const auto vinegar = chemNamedLook(kitchenChem(), QStringLiteral("vinegar"));
    ASSERT_TRUE(vinegar);
    EXPECT_EQ(vinegar->argb, 0xFFF1EBC2u);
    EXPECT_EQ(vinegar->look, ChemLook::solution);
    EXPECT_EQ(chemNamedLook(funLabChem(), QStringLiteral("dryIce"))->look, ChemLook::solid);
    EXPECT_FALSE(chemNamedLook(funLabChem(), QStringLiteral("water")));
}
