#include "app/features/eesh/eesh_assignment.h"
#include "app/features/eesh/eesh_subject.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zirvel;

TEST(EeshSubject, FullMinutesFromTheLimitElseBySubject)
{
    const std::tuple<const char*, std::optional<int>, int> rows[] = {
        {"bio", std::nullopt, 80}, {"bio", 5400, 90}, {"chem", 0, 100}, {"chem", std::nullopt, 100},
        {"chem", 89, 1}, {"chem", 90, 2}, {"bio", -60, 80}};
    for (const auto& [subject, limit, minutes] : rows)
        EXPECT_EQ(eeshFullMinutes(subject, limit), minutes) << subject << " " << limit.value_or(-1);
}

TEST(EeshSubject, RawTargetStartsNearTheCurrentScore)
{
    const std::pair<std::optional<double>, int> rows[] = {
        {std::nullopt, 60}, {47.4, 45}, {3, 10}, {47.5, 50}, {97.6, 100}, {250, 100},
        {std::numeric_limits<double>::quiet_NaN(), 60}, {-40, 10}};
    for (const auto& [raw, start] : rows)
        EXPECT_EQ(eeshRawTargetStart(raw), start) << raw.value_or(-1);
}

TEST(EeshSubject, RawTargetLineReachedOrShort)
{
    EXPECT_EQ(eeshRawTargetResultText(80, 80), QString::fromUtf8("Зорилго 80 / 100 · хүрсэн"));
    EXPECT_EQ(eeshRawTargetResultText(91, 80), QString::fromUtf8("Зорилго 80 / 100 · хүрсэн"));
    EXPECT_EQ(eeshRawTargetResultText(73, 80), QString::fromUtf8("Зорилго 80 / 100 · 7 оноо дутуу"));
}

TEST(EeshSubject, AssignmentNotificationsLeadToTheHubOfTheirSubject)
{
    const std::pair<QVariantMap, const char*> rows[] = {
        {{{"subject", "chem"}}, "/eesh"},
        {{{"subject", ""}}, "/eesh"},
        {{}, "/eesh"},
        {{{"subject", 7}}, "/eesh"},
        {{{"subject", "bio"}, {"assignmentId", "a1"}}, "/eesh?subject=bio"},
        {{{"subject", "b&o"}}, "/eesh?subject=b%26o"},
    };
    for (const auto& [payload, location] : rows)
        EXPECT_EQ(eeshAssignmentPushLocation(payload), location) << location;
}
