#include "app/features/simulators/sims/property_tester/model/property_tester.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pt;

namespace {

const PtMaterial& named(const char* name)
{
    for (const PtMaterial& m : ptMaterials())
        if (m.name == QString::fromUtf8(name))
            return m;
    ADD_FAILURE() << name;
    return ptMaterials().front();
}

}  // namespace

TEST(PropertyTester, IronAloneIsMagneticAndOpensFirst)
{
    ASSERT_EQ(ptMaterials().size(), 6u);
    EXPECT_EQ(ptMaterials().front().name, QStringLiteral("Төмөр"));
    int magnetic = 0;
    for (const PtMaterial& m : ptMaterials())
        magnetic += m.magnetic ? 1 : 0;
    EXPECT_EQ(magnetic, 1);
    EXPECT_TRUE(named("Төмөр").magnetic);
    EXPECT_EQ(ptMagnetText(true), QStringLiteral("Соронзонд татагдана"));
    EXPECT_EQ(ptMagnetText(false), QStringLiteral("Татагдахгүй"));
}

TEST(PropertyTester, ConductivityRanksCopperAluminiumIronThenTheInsulators)
{
    const double cu = named("Зэс").conductivity;
    const double al = named("Хөнгөн цагаан").conductivity;
    const double fe = named("Төмөр").conductivity;
    const double wood = named("Мод").conductivity;
    const double glass = named("Шил").conductivity;
    const double rubber = named("Резин").conductivity;
    EXPECT_GT(cu, al);
    EXPECT_GT(al, fe);
    EXPECT_GT(fe, wood);
    EXPECT_EQ(wood, glass);
    EXPECT_GT(glass, rubber);
    EXPECT_DOUBLE_EQ(ptFill(cu), 1.0);
}

TEST(PropertyTester, NoBarIsNarrowerThanASliver)
{
    const std::pair<double, const char*> cases[] = {
        {0.02, "2%"}, {0.0, "2%"}, {-1, "2%"}, {0.05, "5%"}, {1.0, "100%"}, {1.4, "100%"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ptPercent(value), QString::fromUtf8(text)) << value;
    for (const PtMaterial& m : ptMaterials())
        for (const PtBar& bar : ptBars(m))
            EXPECT_GE(ptFill(bar.value), kPtMinFill) << m.name.toStdString();
    const auto bars = ptBars(named("Резин"));
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1].label, QStringLiteral("Цахилгаан дамжуулалт"));
    EXPECT_EQ(ptPercent(bars[1].value), QStringLiteral("2%"));
}
