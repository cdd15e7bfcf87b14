#include "app/features/simulators/sims/exercise/model/ex_lab.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirvel::exercise {
namespace {

// A hand count: taps as given, beats as the wrist gave them over the 15 s window.
void handCount(ExPulseLab& lab, int taps, double dt = 1.0 / 60)
{
    lab.startCount();
    for (int i = 0; i < taps; ++i)
        lab.tap();
    while (lab.counting)
        lab.advance(dt);
}

TEST(ExPulseLabTest, FriendsCountsFollowTheRecoveryMinuteByMinute)
{
    struct Case {
        const char* name;
        ExPerson person;
        int restCount;
        int restBpm;
        std::vector<int> after;
        int recovered;
    } const cases[] = {
        {"trained", ExPerson::trained, 13, 52, {39, 27, 19, 15, 13, 13, 13, 13, 13}, 4},
        {"untrained", ExPerson::untrained, 18, 72, {40, 33, 28, 25, 24, 23, 21, 20, 18}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExPulseLab lab(c.person);
        EXPECT_FALSE(lab.canRun());
        lab.doRun();
        EXPECT_FALSE(lab.ran);
        lab.autoCount();
        ASSERT_EQ(lab.restCounts.size(), 1u);
        EXPECT_EQ(lab.restCounts[0].counted, c.restCount);
        EXPECT_FALSE(lab.restCounts[0].byHand);
        EXPECT_EQ(lab.restBpm(), c.restBpm);
        ASSERT_TRUE(lab.canRun());
        lab.doRun();
        EXPECT_EQ(lab.run.phase, ExPhase::recovery);
        EXPECT_EQ(lab.run.time, 240);
        EXPECT_EQ(*lab.run.stopAt, 240);
        lab.doRun();  // once only
        EXPECT_EQ(lab.run.time, 240);
        std::vector<int> after;
        for (int k = 0; k < 9; ++k) {
            lab.autoCount();
            after.push_back(lab.afterCounts.at(k).counted);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(lab.recoveredMinute(), c.recovered);
        EXPECT_FALSE(lab.handAfter());
        // The table is full: neither counting nor the friend changes it.
        lab.autoCount();
        lab.startCount();
        EXPECT_FALSE(lab.counting);
        EXPECT_EQ(lab.afterCounts.size(), 9u);
    }
}

TEST(ExPulseLabTest, MinuteZeroNeverCountsAsRecovered)
{
    ExPulseLab lab(ExPerson::trained);
    lab.autoCount();
    lab.doRun();
    lab.afterCounts[0] = ExCount{13, 13, false};
    EXPECT_EQ(lab.recoveredMinute(), std::nullopt);
}

TEST(ExPulseLabTest, HandCountIsFiledOnlyWithinTwoBeats)
{
    struct Case {
        const char* name;
        int counted;
        int actual;
        bool filed;
    } const cases[] = {
        {"three over", 20, 17, false},
        {"two over", 19, 17, true},
        {"three under", 14, 17, false},
        {"exact", 17, 17, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExPulseLab lab(ExPerson::untrained);
        lab.startCount();
        lab.taps = c.counted;
        lab.beats = c.actual;
        lab.countTime = 15.4;
        lab.advance(0.1);
        EXPECT_FALSE(lab.counting);
        ASSERT_TRUE(lab.lastCount);
        EXPECT_EQ(lab.lastCount->counted, c.counted);
        EXPECT_EQ(lab.lastCount->actual, c.actual);
        EXPECT_TRUE(lab.lastCount->byHand);
        EXPECT_EQ(lab.restCounts.size(), c.filed ? 1u : 0u);
    }
}

TEST(ExPulseLabTest, HandCountSeesTheBeatsOfItsWindowOnly)
{
    // At 70 bpm with the first beat 0.6 of a beat away, the 15 s window holds 17 beats (17.9 of
    // the phase); the beats of the extra half second for the last tap do not count.
    ExPulseLab lab(ExPerson::untrained);
    handCount(lab, 18);
    ASSERT_TRUE(lab.lastCount);
    EXPECT_EQ(lab.lastCount->actual, 17);
    EXPECT_EQ(lab.restCounts.size(), 1u);
    EXPECT_EQ(lab.restBpm(), 72);
    // The wrist picture keeps the beats of the last 4 s.
    ASSERT_FALSE(lab.beatTimes.empty());
    EXPECT_GE(lab.beatTimes.front(), lab.clock - 4);
    EXPECT_GE(lab.beatTimes.size(), 4u);
    EXPECT_LE(lab.beatTimes.size(), 5u);
}

TEST(ExPulseLabTest, RestRateAveragesTheLatestThreeCounts)
{
    ExPulseLab lab(ExPerson::trained);
    for (const int n : {12, 13, 13, 14}) {
        lab.startCount();
        lab.taps = n;
        lab.beats = n;
        lab.countTime = 15.5;
        lab.advance(0.01);
    }
    ASSERT_EQ(lab.restCounts.size(), 3u);
    EXPECT_EQ(lab.restCounts.front().counted, 13);
    EXPECT_EQ(lab.restBpm(), 53);
}

TEST(ExPulseLabTest, AfterRunCountWatchesTheRecoveryFromItsMinute)
{
    ExPulseLab lab(ExPerson::untrained);
    lab.autoCount();
    lab.doRun();
    lab.minute = 2;
    lab.startCount();
    EXPECT_EQ(lab.run.time, 360);
    // Fifteen and a half real seconds later the run has stepped as many whole seconds.
    for (int i = 0; i < 31; ++i)
        lab.advance(0.5);
    EXPECT_FALSE(lab.counting);
    EXPECT_EQ(lab.run.time, 375);
    ASSERT_TRUE(lab.lastCount);
    EXPECT_TRUE(lab.lastCount->byHand);
    EXPECT_EQ(lab.afterCounts.count(2), 0u);  // no taps: not filed, same minute again
    EXPECT_EQ(lab.minute, 2);
    // A stall of 3 s steps the run three times, not once.
    lab.startCount();
    lab.advance(3.0);
    EXPECT_EQ(lab.run.time, 378);
}

TEST(ExPulseLabTest, ResetStartsOverButKeepsTheClock)
{
    ExPulseLab lab(ExPerson::trained);
    lab.autoCount();
    lab.advance(2.0);
    lab.doRun();
    lab.autoCount();
    const double clock = lab.clock;
    lab.reset();
    EXPECT_FALSE(lab.ran);
    EXPECT_EQ(lab.run.phase, ExPhase::ready);
    EXPECT_TRUE(lab.restCounts.empty());
    EXPECT_TRUE(lab.afterCounts.empty());
    EXPECT_FALSE(lab.lastCount);
    EXPECT_EQ(lab.clock, clock);
    EXPECT_FALSE(lab.canRun());
}

TEST(ExCellTest, OxygenSupplyDecidesEachGlucosesFate)
{
    struct Case {
        const char* name;
        double o2;
        std::vector<ExFate> fates;
        int atp;
        int lactic;
    } const cases[] = {
        {"full oxygen", 1.0, std::vector<ExFate>(5, ExFate::aerobic), 160, 0},
        {"no oxygen", 0.0, std::vector<ExFate>(5, ExFate::anaerobic), 10, 10},
        {"two fifths",
         0.4,
         {ExFate::anaerobic, ExFate::anaerobic, ExFate::aerobic, ExFate::anaerobic,
          ExFate::aerobic},
         70,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExCell cell;
        cell.o2 = c.o2;
        std::vector<ExFate> fates;
        for (int i = 0; i < 5; ++i)
            fates.push_back(cell.breakGlucose());
        EXPECT_EQ(fates, c.fates);
        EXPECT_EQ(cell.atp, c.atp);
        EXPECT_EQ(cell.lactic, c.lactic);
        EXPECT_EQ(cell.peakLactic, c.lactic);
    }
}

TEST(ExCellTest, WorkingCellBreaksAGlucoseEveryNinthOfASecondAfterAFifth)
{
    ExCell cell;
    cell.advance(1.0);
    EXPECT_TRUE(cell.events.empty());
    cell.setWorking(true);
    std::vector<double> times;
    for (int i = 0; i < 130; ++i) {
        cell.advance(1.0 / 60);
        if (cell.events.size() > times.size())
            times.push_back(cell.time);
    }
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[0], 1.2, 1.0 / 60);
    EXPECT_NEAR(times[1], 2.1, 1.0 / 60);
    EXPECT_NEAR(times[2], 3.0, 1.0 / 60);
    // Glucoses older than 2.2 s leave the picture.
    cell.advance(2.3);
    EXPECT_EQ(cell.events.size(), 2u);  // the one at 3.0 and the one due at 3.9
    for (const ExCellEvent& e : cell.events)
        EXPECT_LE(cell.time - e.time, 2.2);
}

TEST(ExCellTest, RestingClearsLacticAcidOnlyWithHalfTheOxygen)
{
    struct Case {
        const char* name;
        double o2;
        int lacticLeft;
    } const cases[] = {
        {"half oxygen", 0.5, 0},
        {"two fifths", 0.4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExCell cell;
        cell.o2 = 0;
        for (int i = 0; i < 3; ++i)
            cell.breakGlucose();
        cell.o2 = c.o2;
        for (int i = 0; i < 180; ++i)
            cell.advance(1.0 / 60);
        EXPECT_EQ(cell.lactic, c.lacticLeft);
        EXPECT_EQ(cell.cleared, 6 - c.lacticLeft);
        if (c.lacticLeft > 0)
            EXPECT_EQ(cell.clearCarry, 0);
    }
}

TEST(ExCellTest, ResetKeepsTheOxygenSupply)
{
    ExCell cell;
    cell.o2 = 0.3;
    cell.setWorking(true);
    cell.advance(3);
    cell.reset();
    EXPECT_EQ(cell.o2, 0.3);
    EXPECT_FALSE(cell.working);
    EXPECT_EQ(cell.atp, 0);
    EXPECT_TRUE(cell.events.empty());
    EXPECT_EQ(cell.nextGlucose, 0.2);
}

}  // namespace
}  // namespace zirvel::exercise
