#include "app/features/simulators/sims/photosynthesis/model/ps_table.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

PsConditions at(PsChange change)
{
    return PsConditions{}.copyWith(change);
}

struct PsTableTest : testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    PsTable table;
    void rows(std::initializer_list<PsConditions> list, int count = 10)
    {
        for (const PsConditions& c : list)
            table.add(c, count);
    }
};

TEST_F(PsTableTest, RowsRefuseAFourthRepeatAndAnEleventhSetUp)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.add(PsConditions{}, 20 + i), PsAdd::added);
    EXPECT_EQ(table.add(PsConditions{}, 99), PsAdd::full);
    EXPECT_EQ(table.countsFor(PsConditions{}), 3);
    for (int d = 2; d <= 10; ++d)
        EXPECT_EQ(table.add(at({.distance = d * 3}), 5), PsAdd::added) << d;
    ASSERT_EQ(table.rows().size(), 10u);
    EXPECT_EQ(table.add(at({.distance = 40}), 5), PsAdd::tableFull);
    EXPECT_EQ(table.rows().size(), 10u);
    EXPECT_EQ(table.countsFor(at({.distance = 40})), 0);
    // The rows already there still take their repeats.
    EXPECT_EQ(table.add(at({.distance = 6}), 7), PsAdd::added);
    table.clear();
    EXPECT_TRUE(table.rows().empty());
}

TEST_F(PsTableTest, MeansRoundHalvesUp)
{
    PsRow a{PsConditions{}, {1, 2}};
    EXPECT_EQ(a.mean(), 2);
    PsRow b{PsConditions{}, {20, 21, 23}};
    EXPECT_EQ(b.mean(), 21);
    EXPECT_NEAR(*b.meanExact(), 21.333, 0.001);
    EXPECT_FALSE(PsRow{}.mean().has_value());
}

TEST_F(PsTableTest, VerdictsOfTheFairTest)
{
    EXPECT_EQ(psFair(table).state, PsFairState::empty);
    EXPECT_EQ(psFair(table).text(), u("Нөхцлөө тохируулаад 1 минут тоол."));
    rows({at({.distance = 5}), at({.distance = 10}), at({.distance = 20})});
    EXPECT_EQ(table.varied(), std::vector<PsVar>{PsVar::light});
    EXPECT_EQ(psFair(table).state, PsFairState::fair);
    EXPECT_EQ(psFair(table).text(), u("Өөрчилсөн: чийдэнгийн зай — бусад нь тогтмол."));
    EXPECT_EQ(psColumns(table), (std::vector<PsCol>{PsCol::distance, PsCol::inv}));

    // Without the shield the hot lamp warms the near rows: 27, 26 and 25 °C.
    table.clear();
    rows({at({.distance = 5, .shield = false}), at({.distance = 10, .shield = false}),
          at({.distance = 20, .shield = false})});
    EXPECT_EQ(table.varied(), (std::vector<PsVar>{PsVar::light, PsVar::temp}));
    EXPECT_EQ(psFair(table).state, PsFairState::unfair);
    EXPECT_EQ(psFair(table).text(), u("Чийдэнгийн зай ба температур хамт өөрчлөгдсөн — шударга туршилт биш."));

    table.clear();
    rows({PsConditions{}, at({.soda = 6}), at({.temp = 35})});
    EXPECT_EQ(psFair(table).state, PsFairState::fairMulti);
    EXPECT_EQ(psFair(table).text(), u("Сода, температур тус тусдаа өөрчлөгдсөн — шударга."));
    EXPECT_EQ(psColumns(table), (std::vector<PsCol>{PsCol::distance, PsCol::soda, PsCol::temp}));
}

TEST_F(PsTableTest, TheShieldCountsOnlyThroughTheRoundedWater)
{
    rows({at({.distance = 10}), at({.distance = 10, .shield = false})});
    EXPECT_EQ(table.varied(), std::vector<PsVar>{PsVar::temp});  // 25 against 26 °C
    table.clear();
    rows({at({.distance = 20}), at({.distance = 20, .shield = false})});
    EXPECT_TRUE(table.varied().empty());
    EXPECT_EQ(psFair(table).state, PsFairState::single);
}

TEST_F(PsTableTest, ConstantsLineNamesWhatDidNotChange)
{
    EXPECT_FALSE(psConstantsText(table).has_value());
    rows({PsConditions{}, at({.soda = 6})});
    EXPECT_EQ(psConstantsText(table), u("Тогтмол: зай 10 см · 25 °C · цагаан гэрэл"));
    EXPECT_EQ(psSodaText(2), u("0,2%"));
    EXPECT_EQ(psSodaText(10), u("1,0%"));
}

TEST_F(PsTableTest, GraphSeriesGroupByEverythingButTheX)
{
    rows({at({.distance = 5}), at({.distance = 10})});
    std::vector<PsSeries> one = psSeries(table, PsVar::light);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].label, QString());
    ASSERT_EQ(one[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(one[0].points[0].x, 0.01);  // sorted: 10 cm before 5 cm
    EXPECT_DOUBLE_EQ(one[0].points[1].x, 0.04);

    table.add(at({.distance = 5, .soda = 6}), 30);
    table.add(at({.distance = 5, .soda = 6}), 34);
    const std::vector<PsSeries> two = psSeries(table, PsVar::light);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].label, u("сода 0,2%"));
    EXPECT_EQ(two[1].label, u("сода 0,6%"));
    EXPECT_EQ(two[1].points[0].lo, 30);
    EXPECT_EQ(two[1].points[0].hi, 34);
    EXPECT_DOUBLE_EQ(two[1].points[0].mean, 32);

    // Five groups draw four.
    table.clear();
    for (int s = 0; s < 5; ++s)
        table.add(at({.soda = s}), 5);
    EXPECT_EQ(psSeries(table, PsVar::light).size(), 4u);
    EXPECT_EQ(psSeries(table, PsVar::soda).size(), 1u);
}

TEST_F(PsTableTest, NiceMaxTakesTheFirstStepThatHolds)
{
    const std::vector<double> steps{10, 20, 40, 60};
    EXPECT_EQ(psNiceMax(steps, 20.0000000001), 20);
    EXPECT_EQ(psNiceMax(steps, 20.1), 40);
    EXPECT_EQ(psNiceMax(steps, 75), 60);
    // The graph's own steps reach a hot unshielded bath and the densest counts.
    EXPECT_EQ(psNiceMax({50, 60, 70}, 65), 70);
    EXPECT_EQ(psNiceMax({10, 20, 40, 60, 80}, 66), 80);
}

TEST_F(PsTableTest, GraphAxesReachTheHottestWaterAndTheLargestCount)
{
    EXPECT_EQ(psGraphYMax({}), 40);
    EXPECT_EQ(psGraphXMax({}, PsVar::light), 0.04);
    EXPECT_EQ(psGraphXMax({}, PsVar::temp), 50);
    table.add(at({.distance = 10}), 23);
    EXPECT_EQ(psGraphYMax(psSeries(table, PsVar::light)), 40);
    // A 50 °C bath at 2 cm without the shield is 65 °C; 66 bubbles fit under 80.
    table.add(at({.distance = 2, .shield = false, .temp = 50}), 66);
    EXPECT_EQ(psGraphXMax(psSeries(table, PsVar::temp), PsVar::temp), 70);
    EXPECT_EQ(psGraphYMax(psSeries(table, PsVar::temp)), 80);
    EXPECT_EQ(psGraphXMax(psSeries(table, PsVar::light), PsVar::light), 0.25);
}

}  // namespace
}  // namespace zirvel::photosynthesis
