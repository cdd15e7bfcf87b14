// Seconds left, urgent timers, the hot/cold lock and heat table.
#include "app/features/duel/areas/duel_area_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

constexpr qint64 kNow = 5'000'000;

TEST(DuelAreaRules, SecondsLeftRoundUpAndStayBetweenZeroAndNinetyNine)
{
    const std::pair<std::optional<qint64>, int> cases[] = {
        {std::nullopt, 0}, {kNow, 0},        {kNow - 2500, 0},    {kNow + 1, 1},
        {kNow + 1000, 1},  {kNow + 1001, 2}, {kNow + 99'500, 99}, {kNow + 500'000, 99}};
    for (auto [deadline, secs] : cases)
        EXPECT_EQ(duelSecondsLeft(deadline, kNow), secs) << deadline.value_or(-1) - kNow;
}

TEST(DuelAreaRules, TimersTurnUrgentAtTheirOwnThresholds)
{
    EXPECT_FALSE(cardsTimerUrgent(4));
    EXPECT_TRUE(cardsTimerUrgent(3));
    EXPECT_TRUE(cardsTimerUrgent(0));  // past the deadline: 0 in red
    EXPECT_FALSE(hotColdTimerUrgent(6));
    EXPECT_TRUE(hotColdTimerUrgent(5));
}

TEST(DuelAreaRules, TheLockCountsWholeSecondsUpAndNeverShowsZeroWhileItHolds)
{
    EXPECT_EQ(hotColdLockSeconds(kNow + 1200, kNow), 2);
    EXPECT_EQ(hotColdLockSeconds(kNow + 1000, kNow), 1);
    EXPECT_EQ(hotColdLockSeconds(kNow + 300, kNow), 1);
    EXPECT_EQ(hotColdLockSeconds(kNow, kNow), 1);
    EXPECT_EQ(hotColdLockText(kNow + 1200, kNow), u"2с");
}

TEST(DuelAreaRules, HeatsOutsideTheTableReadAsCold)
{
    EXPECT_EQ(hotColdHeat(7).word, u"Хүйтэн!");
    EXPECT_EQ(hotColdHeat(7).fill, QColor::fromRgba(0xFF3D84C6));
    EXPECT_EQ(hotColdHeat(-1).word, u"Хүйтэн!");
    EXPECT_EQ(hotColdHeat(0).word, u"Олсон!");
    EXPECT_EQ(hotColdHeat(4).word, u"Халуун!");
    // Light blue at 45 % over white, with ink text.
    EXPECT_EQ(hotColdHeat(2).fill, QColor(0xAF, 0xDB, 0xF3));
    EXPECT_EQ(hotColdHeat(2).text, QColor::fromRgba(0xFF2A1F1D));
    EXPECT_EQ(hotColdStripHeight(400), 40);
    EXPECT_EQ(hotColdStripHeight(401), 50);
}

}  // namespace
}  // namespace zirvel
