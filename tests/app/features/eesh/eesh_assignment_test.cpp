#include "app/features/eesh/eesh_assignment.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(EeshAssignment, TitlesByKind)
{
    struct Row {
        const char* name;
        const char* kind;
        std::vector<int> years;
        std::optional<int> year;
        std::optional<QString> variant;
        const char* title;
    };
    const Row rows[] = {
        {"mix over unsorted years", "mix", {2019, 2023, 2021}, {}, {}, "Холимог ЭЕШ · 2019–2023"},
        {"mix over one year", "mix", {2021, 2021}, {}, {}, "Холимог ЭЕШ · 2021"},
        {"mix without years", "mix", {}, 2020, {}, "Холимог ЭЕШ"},
        {"mini with a year", "mini", {2019}, 2022, {}, "Мини шалгалт · 2022"},
        {"mini without a year", "mini", {2019}, {}, {}, "Мини шалгалт"},
        {"full with year and variant", "full", {}, 2021, QStringLiteral("A"), "2021 оны A хувилбар"},
        {"full without a variant", "full", {}, 2021, {}, "Бүтэн шалгалт"},
        {"unknown kind reads as full", "", {}, 2018, QStringLiteral("B"), "2018 оны B хувилбар"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(eeshAssignmentTitle(QString::fromUtf8(r.kind), r.years, r.year, r.variant),
                  QString::fromUtf8(r.title))
            << r.name;
    EXPECT_EQ(eeshYearSpan({}), QString());
}

TEST(EeshAssignment, MinutesRoundHalfAwayFromZeroAndNeedAPositiveLimit)
{
    const std::pair<std::optional<int>, std::optional<int>> rows[] = {
        {std::nullopt, std::nullopt}, {0, std::nullopt}, {-60, std::nullopt}, {29, 0},
        {30, 1}, {89, 1}, {90, 2}, {6000, 100}, {2147483647, 35791394}};
    for (const auto& [seconds, minutes] : rows)
        EXPECT_EQ(eeshMinutes(seconds), minutes) << seconds.value_or(-1);
}

TEST(EeshAssignment, LocationsEncodeTheServerIds)
{
    EXPECT_EQ(eeshAssignmentLocation("a 1&b", "chem", "chem"), "/eesh?assignment=a%201%26b");
    EXPECT_EQ(eeshAssignmentLocation("a7", "chem", "bio&x"),
              "/eesh?subject=bio%26x&assignment=a7");
    EXPECT_EQ(eeshAssignmentLocation("a/b#c", "", "bio"), "/eesh?subject=bio&assignment=a%2Fb%23c");
}
