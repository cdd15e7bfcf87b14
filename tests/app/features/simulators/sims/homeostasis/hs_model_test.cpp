#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel::homeostasis;

HsLoop oneEffectorLoop(double delayMin)
{
    return HsLoop({{QStringLiteral("up"), +1, 0, 1, 1}}, delayMin, 0.0, 10.0);
}

TEST(HsLoop, SensesTheReadingDelayMinutesOld)
{
    struct Case {
        const char* name;
        double delay;
        std::vector<std::pair<double, double>> readings;  // (t, value), stepped in order
        double sensed;
    };
    const Case cases[] = {
        {"no delay acts on the reading just recorded", 0, {{0, 1}, {1, 2}, {2, 7}}, 7},
        {"a history newer than the delay gives its oldest reading", 5, {{0, 1}, {1, 2}, {2, 7}}, 1},
        {"between two records it interpolates", 1.5, {{0, 1}, {1, 3}, {2, 7}}, 2},
        {"exactly on a record it takes that record", 1, {{0, 1}, {1, 3}, {2, 7}}, 3},
        {"a clock set back starts the history again", 1, {{5, 1}, {6, 3}, {2, 9}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsLoop loop = oneEffectorLoop(c.delay);
        for (const auto& [t, v] : c.readings)
            loop.step(t, v, 0.1);
        EXPECT_DOUBLE_EQ(loop.sensed, c.sensed);
    }
}

TEST(HsLoop, ClockSetBackClearsTheOldRecords)
{
    HsLoop loop = oneEffectorLoop(1);
    loop.step(5, 1, 0.1);
    loop.step(6, 3, 0.1);
    loop.step(2, 9, 0.1);
    EXPECT_EQ(loop.historyT, std::vector<double>{2});
    EXPECT_EQ(loop.historyV, std::vector<double>{9});
}

TEST(HsLoop, EffectorDriveFollowsSignThresholdStrengthAndEnabled)
{
    // Reading 9 against set point 10: error −1. Levels after one step of dt = tau × ln 2 move
    // halfway to the drive.
    struct Case {
        const char* name;
        HsEffector effector;
        bool positive;
        double strength;
        double level;
    };
    const double halfway = std::log(2.0);
    const Case cases[] = {
        {"raiser works below the set point", {"e", +1, 0, 2, 1}, false, 1, 0.25},
        {"lowerer rests below the set point", {"e", -1, 0, 2, 1}, false, 1, 0},
        {"threshold takes off the first part", {"e", +1, 0.5, 2, 1}, false, 1, 0.125},
        {"strength saturates sooner", {"e", +1, 0, 2, 1}, false, 4, 0.5},
        {"positive feedback turns it round", {"e", -1, 0, 2, 1}, true, 1, 0.25},
        {"a disabled effector has no drive", {"e", +1, 0, 2, 1, false}, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsLoop loop({c.effector}, 0, 9, 10, c.positive, c.strength);
        loop.step(0, 9, halfway);
        EXPECT_NEAR(loop.effectors[0].level, c.level, 1e-12);
    }
}

TEST(HsThermo, StartsAtRestWithOneSample)
{
    const HsThermo t;
    EXPECT_EQ(t.coreC, 36.9);
    EXPECT_EQ(t.coldMin, 0);
    ASSERT_EQ(t.samples.size(), 1u);
    EXPECT_EQ(t.samples[0].t, 0);
    EXPECT_EQ(t.samples[0].v, 36.9);
    for (const HsEffector& e : t.loop.effectors)
        EXPECT_EQ(e.level, 0) << e.name.toStdString();
}

TEST(HsThermo, AdvanceSplitsIntoStepsOfAtMostAFiftiethOfAMinute)
{
    HsThermo byAdvance({-20});
    HsThermo bySteps({-20});
    byAdvance.advance(0.12);
    bySteps.step(0.05);
    bySteps.step(0.05);
    bySteps.step(0.02);
    EXPECT_DOUBLE_EQ(byAdvance.coreC, bySteps.coreC);
    EXPECT_DOUBLE_EQ(byAdvance.shiver(), bySteps.shiver());
    EXPECT_NEAR(byAdvance.timeMin, 0.12, 1e-12);

    HsThermo idle({-20});
    idle.advance(0);
    idle.advance(-1);
    EXPECT_EQ(idle.timeMin, 0);
    EXPECT_EQ(idle.coreC, 36.9);
}

TEST(HsThermo, CoreStopsAtItsLimits)
{
    struct Case {
        const char* name;
        double envC;
        HsActivity activity;
        double limit;
    };
    const Case cases[] = {
        {"positive feedback in freezing air", -30, HsActivity::rest, 35},
        {"positive feedback running in hot air", 45, HsActivity::run, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsThermo t = HsThermo::loopLab(1, true, HsStrength::strong);
        t.envC = c.envC;
        t.wind = HsWind::strong;
        t.activity = c.activity;
        t.humid = true;
        t.advance(120);
        EXPECT_EQ(t.coreC, c.limit);
    }
}

TEST(HsThermo, ColdMinutesCountAtMinusTenAndResetInWarmerAir)
{
    HsThermo t({-10, HsWind::none, HsClothes::winter});
    t.advance(3);
    EXPECT_NEAR(t.coldMin, 3, 1e-9);
    t.envC = -9.9;
    t.step(0.05);
    EXPECT_EQ(t.coldMin, 0);
    t.envC = -10;
    t.step(0.05);
    EXPECT_NEAR(t.coldMin, 0.05, 1e-12);
}

TEST(HsThermo, HotAirDuringAColdWindRestoresTheAirSavedFirst)
{
    HsThermo t({12, HsWind::light, HsClothes::warm});
    t.applyStimulus(HsStimulus::coldWind);
    EXPECT_EQ(t.envC, -10);
    EXPECT_EQ(t.wind, HsWind::strong);
    t.advance(5);
    t.applyStimulus(HsStimulus::hotAir);
    EXPECT_EQ(t.envC, 45);
    EXPECT_EQ(t.wind, HsWind::light);
    EXPECT_EQ(t.baseEnvC, 12);
    t.advance(14.9);
    EXPECT_EQ(t.stimulus, HsStimulus::hotAir);
    t.advance(0.2);
    EXPECT_FALSE(t.stimulus.has_value());
    EXPECT_EQ(t.envC, 12);
    EXPECT_EQ(t.wind, HsWind::light);
}

TEST(HsThermo, SamplesEveryHalfMinuteInASixtyMinuteWindow)
{
    HsThermo t;
    t.advance(90);
    ASSERT_GE(t.samples.size(), 3u);
    EXPECT_LE(t.samples[0].t, t.timeMin - 60);
    EXPECT_GE(t.samples[1].t, t.timeMin - 60);
    EXPECT_NEAR(t.samples[2].t - t.samples[1].t, 0.5, 1e-6);
    EXPECT_EQ(t.samples.size(), 122u);
}

TEST(HsSwings, CountsBandDepartures)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        int swings;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"inside the band", {37.0, 37.19, 36.81}, 0},
        {"up, a dip inside, down, up", {37.0, 37.3, 37.25, 36.7, 37.3}, 3},
        {"the band edges count", {37.2, 36.8}, 2},
        {"staying above counts once", {37.5, 37.6, 37.1, 37.4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hsSwings(c.values), c.swings);
    }
}

TEST(HsModeForSlug, PicksTheStartMode)
{
    struct Case {
        const char* slug;
        HsMode mode;
    };
    const Case cases[] = {
        {"", HsMode::thermo},
        {"bio-8-bie-dulaan", HsMode::thermo},
        {"bio-9-Glukoz-zohitsuulga", HsMode::glucose},
        {"glyukoz", HsMode::glucose},
        {"INSULIN-ba-glukagon", HsMode::glucose},
        {"glukoz-ergeh-holboo", HsMode::glucose},
        {"ergeh-holboo", HsMode::loop},
        {"helbelzel", HsMode::loop},
        {"hoorolt", HsMode::loop},
        {"Helhee", HsMode::loop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        EXPECT_EQ(hsModeForSlug(QString::fromUtf8(c.slug)), c.mode);
    }
}

TEST(HsThermoState, ClassifiesTheCore)
{
    EXPECT_EQ(hsThermoState(35.99), HsThermoState::losingHeat);
    EXPECT_EQ(hsThermoState(36.0), HsThermoState::normal);
    EXPECT_EQ(hsThermoState(37.5), HsThermoState::normal);
    EXPECT_EQ(hsThermoState(37.51), HsThermoState::overheating);
}

// ---- Teaching numbers the screen prints ----

TEST(HsThermo, SettlesWhereTheLearnerReadsIt)
{
    struct Case {
        const char* name;
        HsThermoOptions options;
        HsActivity activity;
        double coreAfter240;
    };
    const Case cases[] = {
        {"24 °C in light clothes", {24}, HsActivity::rest, 37.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsThermo t(c.options);
        t.activity = c.activity;
        t.advance(240);
        EXPECT_NEAR(t.coreC, c.coreAfter240, 0.05);
    }
}

TEST(HsThermo, DelayedFeedbackSwingsAroundTheSetPoint)
{
    struct Case {
        const char* name;
        double delay;
        int swings;
    };
    for (const Case& c : {Case{"delay 5", 5, 4}, Case{"delay 1", 1, 1}}) {
        SCOPED_TRACE(c.name);
        HsThermo t = HsThermo::loopLab(c.delay);
        t.applyStimulus(HsStimulus::coldWind);
        t.advance(60);
        EXPECT_EQ(t.swings(), c.swings);
    }
}

// Positive feedback runs away in the direction the stimulus pushed: the loop starts at its set
// point, so hot air warms the body to the upper limit and a cold wind cools it to the lower one,
// and neither ever moves the other way first.
TEST(HsThermo, PositiveFeedbackRunsAwayWithTheStimulus)
{
    struct Case {
        const char* name;
        HsStimulus stimulus;
        double limit;
        double withinMin;
    };
    const Case cases[] = {
        {"a cold wind", HsStimulus::coldWind, 35, 10},
        {"hot air", HsStimulus::hotAir, 39, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsThermo lab = HsThermo::loopLab(1, true);
        EXPECT_EQ(lab.coreC, 37);
        lab.applyStimulus(c.stimulus);
        const double way = c.limit > 37 ? 1 : -1;
        double reachedAt = -1;
        for (int i = 1; i <= 240 && reachedAt < 0; ++i) {
            lab.advance(0.25);
            EXPECT_GE(way * (lab.coreC - 37), -1e-9) << "at " << lab.timeMin << " min";
            if (lab.coreC == c.limit)
                reachedAt = lab.timeMin;
        }
        EXPECT_GT(reachedAt, 0);
        EXPECT_LE(reachedAt, c.withinMin);
        lab.advance(60);
        EXPECT_EQ(lab.coreC, c.limit);
    }
}

TEST(HsGlucose, SettlesToTheFastingValueOfEachBody)
{
    struct Case {
        const char* name;
        HsBody body;
        double fasting;
    };
    const Case cases[] = {
        {"healthy", HsBody::healthy, 4.70},
        {"no insulin", HsBody::noInsulin, 12.00},
        {"poor response", HsBody::lowResponse, 7.49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsGlucose g;
        g.setBody(c.body);
        EXPECT_NEAR(g.bloodGlucose, c.fasting, 0.005);
        EXPECT_EQ(g.timeMin, 0);
        ASSERT_EQ(g.samples.size(), 1u);
        EXPECT_FALSE(g.mealAtMin.has_value());
        EXPECT_EQ(g.peak, g.bloodGlucose);
        EXPECT_EQ(g.liverGlycogen, 0.75);
        EXPECT_EQ(g.muscleGlycogen, 0.7);
    }
}

TEST(HsGlucose, MealCurvesOfTheThreeBodies)
{
    // The healthy curve peaks near 31 min and is back under 7.8 (the two-hour cut of a glucose
    // tolerance test) at 2 h; the others are still at or above the diabetes cut of 11.1.
    struct Case {
        const char* name;
        HsBody body;
        double at2h;
    };
    const Case cases[] = {
        {"healthy", HsBody::healthy, 5.44},
        {"no insulin", HsBody::noInsulin, 15.96},
        {"poor response", HsBody::lowResponse, 12.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HsGlucose g;
        g.setBody(c.body);
        g.eat(HsFood::meal);
        double peakAt = 0;
        double highest = 0;
        while (g.timeMin < 120 - 1e-9) {
            g.advance(0.25);
            if (g.bloodGlucose > highest) {
                highest = g.bloodGlucose;
                peakAt = g.timeMin;
            }
        }
        EXPECT_NEAR(g.bloodGlucose, c.at2h, 0.005);
        EXPECT_EQ(g.peak, highest);
        if (c.body == HsBody::healthy) {
            EXPECT_NEAR(g.peak, 6.93, 0.005);
            EXPECT_NEAR(peakAt, 31, 0.5);
        }
    }
}

TEST(HsGlucose, BodiesWithoutInsulinOrWithPoorResponse)
{
    HsGlucose none;
    none.setBody(HsBody::noInsulin);
    none.eat(HsFood::glucoseDrink);
    none.advance(30);
    EXPECT_EQ(none.insulin(), 0);
    EXPECT_EQ(none.cellUptake(), 0);
    EXPECT_EQ(none.liverStore(), 0);
    EXPECT_EQ(none.suppress(), 1);

    HsGlucose poor;
    poor.setBody(HsBody::lowResponse);
    poor.eat(HsFood::glucoseDrink);
    poor.advance(30);
    EXPECT_LE(poor.insulin(), 0.5);
    // The cells and the liver answer the insulin there is at a quarter of a healthy body's rate.
    const double insulin = poor.insulin();
    EXPECT_GT(insulin, 0.1);
    EXPECT_NEAR(poor.cellUptake(), 0.25 * 0.022 * insulin * poor.bloodGlucose, 1e-12);
    EXPECT_NEAR(poor.liverStore(), 0.25 * 0.06 * insulin * (poor.bloodGlucose - 4), 1e-12);
}

TEST(HsGlucose, StaysWithinItsLimits)
{
    HsGlucose high;
    high.setBody(HsBody::noInsulin);
    for (int i = 0; i < 10; ++i)
        high.eat(HsFood::glucoseDrink);
    high.advance(90);
    EXPECT_EQ(high.bloodGlucose, 25);

    HsGlucose low;
    low.loop.effector(u"glucagon").enabled = false;
    low.liverGlycogen = 0;
    low.bloodGlucose = 2.6;
    low.run();
    low.advance(20);
    EXPECT_EQ(low.bloodGlucose, 2.5);
    EXPECT_GE(low.stomach, 0);
    EXPECT_GE(low.gut, 0);
}

// The screen advances the models by its frame time; the sub-steps fall differently at each rate.
TEST(HsModels, TenSecondsAgreeAtThirtySixtyAndOneFortyFourHertz)
{
    double core[3];
    double glucose[3];
    const int rates[] = {30, 60, 144};
    for (int r = 0; r < 3; ++r) {
        HsThermo t({-15, HsWind::light, HsClothes::warm});
        HsGlucose g;
        g.eat(HsFood::meal);
        const double dt = 1.0 / rates[r];
        for (int frame = 0; frame < 10 * rates[r]; ++frame) {
            t.advance(2 * dt);
            g.advance(5 * dt);
        }
        core[r] = t.coreC;
        glucose[r] = g.bloodGlucose;
    }
    for (int r = 1; r < 3; ++r) {
        SCOPED_TRACE(rates[r]);
        EXPECT_NEAR(core[r], core[0], 0.005);
        EXPECT_NEAR(glucose[r], glucose[0], 0.01);
    }
}

}  // namespace
