#include "app/features/eesh/pick/eesh_pick_rules.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

EeshVariantInfo variant(const char* name, int attempts = 0, std::optional<int> best = std::nullopt)
{
    EeshVariantInfo v;
    v.variant = QString::fromLatin1(name);
    v.attempts = attempts;
    v.bestPercent = best;
    return v;
}

EeshYearInfo year(int y, std::vector<EeshVariantInfo> variants, bool forecast = false)
{
    EeshYearInfo out;
    out.year = y;
    out.variants = std::move(variants);
    out.forecast = forecast;
    return out;
}

}  // namespace

TEST(EeshPickRulesTest, FirstUntouchedVariantElseTheNewestYearsFirst)
{
    EeshCatalog c;
    // A variant graded once without a counted attempt is touched too.
    c.years = {year(2025, {variant("A", 1), variant("B", 0, 40)}),
               year(2024, {variant("A", 2, 70), variant("C")})};
    EeshPickChoice pick = eeshDefaultPick(c);
    EXPECT_EQ(pick.year, 2024);
    EXPECT_EQ(pick.variant, QStringLiteral("C"));

    c.years[1].variants[1].attempts = 1;
    pick = eeshDefaultPick(c);
    EXPECT_EQ(pick.year, 2025);
    EXPECT_EQ(pick.variant, QStringLiteral("A"));

    c.years = {year(2026, {}, true), year(2025, {variant("A", 1)})};
    pick = eeshDefaultPick(c);
    EXPECT_EQ(pick.year, 2026);
    EXPECT_FALSE(pick.variant);
    EXPECT_FALSE(eeshPickCanStart(pick, false));

    EXPECT_FALSE(eeshDefaultPick(EeshCatalog{}).year);
}

TEST(EeshPickRulesTest, ForecastYearsComeFirst)
{
    EeshCatalog c;
    c.years = {year(2025, {variant("A")}), year(2026, {variant("A")}, true),
               year(2024, {variant("A")})};
    const auto order = eeshPickYearOrder(c);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->year, 2026);
    EXPECT_EQ(order[1]->year, 2025);
    EXPECT_EQ(order[2]->year, 2024);
}

TEST(EeshPickRulesTest, GridColumnsAndChipSides)
{
    // 600 wide, label 60: three columns would leave chips of 27.8, so two at full size.
    EeshGridDims d = eeshPickGrid(600, 60, 54);
    EXPECT_EQ(d.columns, 2);
    EXPECT_DOUBLE_EQ(d.chipSize, 44);
    EXPECT_DOUBLE_EQ(d.columnWidth, 292);

    d = eeshPickGrid(1000, 60, 54);
    EXPECT_EQ(d.columns, 3);
    EXPECT_DOUBLE_EQ(d.chipSize, 44);

    // Too narrow for two full columns: the compact look keeps two.
    d = eeshPickGrid(410, 60, 54);
    EXPECT_EQ(d.columns, 2);
    EXPECT_DOUBLE_EQ(d.yearFontSize, 16);
    EXPECT_DOUBLE_EQ(d.chipGap, 4);
    EXPECT_DOUBLE_EQ(d.chipSize, 33.5);

    // Narrower still: one column, chips never below 32 nor above 44.
    EXPECT_EQ(eeshPickGrid(380, 60, 54).columns, 1);
    EXPECT_DOUBLE_EQ(eeshPickGrid(380, 60, 54).chipSize, 44);
    d = eeshPickGrid(200, 60, 54);
    EXPECT_EQ(d.columns, 1);
    EXPECT_DOUBLE_EQ(d.chipSize, 32);

    const EeshGridDims full = eeshPickGrid(1000, 60, 54);
    EXPECT_DOUBLE_EQ(eeshFitChipSide(4, 500, full), 44);
    EXPECT_DOUBLE_EQ(eeshFitChipSide(4, 180, full), 40.5);
    EXPECT_DOUBLE_EQ(eeshFitChipSide(8, 180, full), 32);
    EXPECT_DOUBLE_EQ(eeshFitChipSide(0, 10, full), 44);
}

TEST(EeshPickRulesTest, StartNeedsYearAndVariantAndIdle)
{
    EXPECT_TRUE(eeshPickCanStart({2025, QStringLiteral("A")}, false));
    EXPECT_FALSE(eeshPickCanStart({2025, QStringLiteral("A")}, true));
    EXPECT_FALSE(eeshPickCanStart({std::nullopt, QStringLiteral("A")}, false));
    EXPECT_FALSE(eeshPickCanStart({2025, std::nullopt}, false));
}
