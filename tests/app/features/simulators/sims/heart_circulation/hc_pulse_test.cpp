#include "app/features/simulators/sims/heart_circulation/model/hc_pulse.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace zirvel::heartcirc;

// A person resting at the given rate (the first seed that makes one).
HcPulse personAt(double rest)
{
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        HcPulse pulse(seed);
        if (pulse.restBpm() == rest)
            return pulse;
    }
    ADD_FAILURE() << "no seed rests at " << rest;
    return HcPulse(0);
}

void runFor(HcPulse& pulse, double seconds, double dt = 1.0 / 60)
{
    for (double t = 0; t < seconds - 1e-9; t += dt)
        pulse.advance(dt);
}

// A whole count with the given taps; returns the finished count.
HcCount count(HcPulse& pulse, int taps)
{
    pulse.startCount();
    for (int i = 0; i < taps; ++i)
        pulse.tap();
    runFor(pulse, 15.05);
    EXPECT_FALSE(pulse.counting());
    return *pulse.last();
}

TEST(HcPulseTest, TheSeedFixesARestingRateFrom64To80)
{
    std::set<double> rates;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        const HcPulse pulse(seed);
        EXPECT_EQ(pulse.restBpm(), HcPulse(seed).restBpm());
        rates.insert(pulse.restBpm());
    }
    EXPECT_EQ(*rates.begin(), 64);
    EXPECT_EQ(*rates.rbegin(), 80);
    EXPECT_EQ(rates.size(), 17u);
}

TEST(HcPulseTest, ARestingCountMatchesTheRate)
{
    HcPulse pulse = personAt(72);
    runFor(pulse, 0.55, 0.001);
    ASSERT_EQ(pulse.beatTimes().size(), 1u);
    EXPECT_NEAR(pulse.beatTimes().front(), 0.542, 1e-3);
    const HcCount rest = count(pulse, 18);
    EXPECT_EQ(rest.condition, HcCondition::rest);
    EXPECT_EQ(rest.actual, 18);
    EXPECT_TRUE(rest.accurate());
    EXPECT_EQ(rest.perMinute(), 72);
    // Beat times cover the last five seconds only.
    EXPECT_GE(pulse.beatTimes().front(), pulse.time() - 5);
}

TEST(HcPulseTest, AfterARunThePulseIsHighAndFallsBack)
{
    HcPulse pulse = personAt(72);
    pulse.run();
    pulse.startCount();
    EXPECT_FALSE(pulse.counting()) << "no count while running";
    const auto beats = pulse.beatTimes();
    runFor(pulse, 1.0);
    EXPECT_EQ(pulse.beatTimes(), beats) << "no beats while running";
    runFor(pulse, 1.1);
    ASSERT_TRUE(pulse.sinceRun());
    EXPECT_EQ(pulse.runPeak(), 126);
    const HcCount after = count(pulse, 30);
    EXPECT_EQ(after.condition, HcCondition::afterRun);
    // 72 + 54 × 6 × (1 − e^(−1/6)) = 121.7 a minute over the 15 s: about 30 beats.
    EXPECT_NEAR(after.actual, 121.7 / 4, 1);
    EXPECT_TRUE(after.accurate());

    runFor(pulse, 200);
    const HcCount late = count(pulse, 0);
    EXPECT_EQ(late.condition, HcCondition::afterRun) << "still after the run, near rest";
    EXPECT_LT(pulse.rate(), 80);

    pulse.sit();
    EXPECT_EQ(pulse.rate(), 72);
    EXPECT_EQ(count(pulse, 18).condition, HcCondition::rest);
    EXPECT_EQ(pulse.runCounts().size(), 2u);
}

TEST(HcPulseTest, CountsKeepTheNewestThreeAndInterruptionsLeaveNoTrace)
{
    HcPulse pulse = personAt(72);
    for (int taps : {10, 11, 12, 13})
        count(pulse, taps);
    ASSERT_EQ(pulse.restCounts().size(), 3u);
    EXPECT_EQ(pulse.restCounts().front().tapped, 11);
    EXPECT_TRUE(pulse.runCounts().empty());

    pulse.startCount();
    pulse.tap();
    runFor(pulse, 5);
    pulse.run();
    EXPECT_FALSE(pulse.counting());
    runFor(pulse, 20);
    EXPECT_EQ(pulse.restCounts().size(), 3u);
    EXPECT_TRUE(pulse.runCounts().empty()) << "the count the run interrupted is gone";

    const int tapped = pulse.tapped();
    pulse.tap();
    EXPECT_EQ(pulse.tapped(), tapped) << "a tap outside a count is ignored";
    pulse.clearResults();
    EXPECT_TRUE(pulse.restCounts().empty());
    EXPECT_FALSE(pulse.last());
}

TEST(HcPulseTest, AccuracyAndAverage)
{
    struct Row {
        int tapped, actual;
        bool accurate;
    };
    for (const Row& row : {Row{18, 18, true}, Row{18, 19, true}, Row{18, 17, true},
                           Row{18, 20, false}, Row{20, 18, false}})
        EXPECT_EQ((HcCount{HcCondition::rest, row.tapped, row.actual}.accurate()), row.accurate)
            << row.tapped << " of " << row.actual;

    const auto c = [](int tapped) { return HcCount{HcCondition::rest, tapped, tapped}; };
    EXPECT_FALSE(HcPulse::average({}));
    EXPECT_EQ(HcPulse::average({c(17), c(18), c(18)}), 71);
    EXPECT_EQ(HcPulse::average({c(17), c(18)}), 70);
    EXPECT_EQ(HcPulse::average({c(18)}), 72);
}

}  // namespace
