// The four labs' clocks, bath programmes and value curves. Expected values are worked by hand
// from closed forms (written in each case), never read back from the code under test.
#include "app/features/simulators/sims/fermentation/model/fm_labs.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

FmFlask flask(FmYeast y, FmSugar s, FmAir a, std::vector<FmTempStep> steps)
{
    FmFlask f;
    f.yeast = y;
    f.sugar = s;
    f.air = a;
    f.steps = std::move(steps);
    return f;
}

FmFlask liveAt(int temp)
{
    return flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, temp}});
}

double gasOf(const FmFlask& f, double t)
{
    return fmCurveAt(fmGasCurve(f, 1), t);
}

TEST(FmGas, CurvesMatchTheirWorkedValues)
{
    const struct {
        const char* name;
        FmFlask flask;
        double at;
        double ml;
    } cases[] = {
        {"35 °C for 20 min: 2 ml/min", liveAt(35), 20, 40},
        {"20 °C for 20 min: 0.5 ml/min", liveAt(20), 20, 10},
        {"4 °C for 20 min: 0.05 ml/min", liveAt(4), 20, 1},
        {"60 °C stops at 1.75 × 3.5 / 2", liveAt(60), 3.5, 3.0625},
        {"60 °C stays stopped", liveAt(60), 20, 3.0625},
        {"60 °C half-way: 1.75(t − t²/7)", liveAt(60), 1.75, 1.75 * (1.75 - 1.75 * 1.75 / 7)},
        {"oil layer: 0.6 of the gas", flask(FmYeast::live, FmSugar::more, FmAir::oil, {{0, 35}}),
         20, 24},
        {"little sugar: half the gas",
         flask(FmYeast::live, FmSugar::little, FmAir::open, {{0, 35}}), 20, 20},
        {"between samples: linear", liveAt(35), 7.03, 14.06},
        {"cold then warm, at the move",
         flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, 4}, {4, 35}}), 4, 0.2},
        {"cold then warm, 4 min later",
         flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, 4}, {4, 35}}), 8, 8.2},
        {"hot for 4 min, then warm",
         flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, 60}, {4, 35}}), 20, 3.0625},
        // Two minutes at 60 °C leave activity 1 − 40/70 = 3/7; the heat phase gives
        // 1.75 × (2 − 4/7) = 2.5 ml, then 18 min at 2 ml/min × 3/7.
        {"hot for 2 min, then warm",
         flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, 60}, {2, 35}}), 20,
         2.5 + 36.0 * 3 / 7},
        {"before the start", liveAt(35), -1, 0},
        {"past the end", liveAt(35), 25, 40},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gasOf(c.flask, c.at), c.ml, 1e-9) << c.name;
    EXPECT_NEAR(2.5 + 36.0 * 3 / 7, 17.93, 0.005);
}

TEST(FmGas, FlasksThatCannotFermentMakeNoGasAtAnyBath)
{
    const FmFlask dead[] = {
        flask(FmYeast::boiled, FmSugar::more, FmAir::open, {{0, 35}}),
        flask(FmYeast::none, FmSugar::more, FmAir::oil, {{0, 20}}),
        flask(FmYeast::live, FmSugar::none, FmAir::open, {{0, 35}, {5, 60}}),
    };
    for (const FmFlask& f : dead) {
        for (int temp : {4, 20, 35, 60}) {
            FmFlask g = f;
            g.steps = {{0, temp}};
            for (double t : {0.0, 3.0, 20.0})
                EXPECT_EQ(gasOf(g, t), 0) << int(f.yeast) << " " << temp << " " << t;
        }
    }
}

// The curve equals the closed form r(T)·k·t, band by band, at every time of the run, not only at
// the worked points.
TEST(FmGas, CurveFollowsTheClosedFormThroughTheRun)
{
    for (int temp : {4, 20, 35, 50}) {
        const double r = temp <= 4 ? 0.05 : temp <= 20 ? 0.5 : temp <= 35 ? 2.0 : 1.75;
        for (double t = 0; t <= 20; t += 0.37)
            EXPECT_NEAR(gasOf(liveAt(temp), t), r * t, 1e-9) << temp << " at " << t;
    }
    // Past the samples the lookup is linear, so the quadratic heat phase is checked on them.
    for (int k = 0; k <= 400; k += 3) {
        const double t = k * 0.05;
        const double h = std::min(t, 3.5);
        EXPECT_NEAR(gasOf(liveAt(60), t), 1.75 * (h - h * h / 7), 1e-9) << t;
    }
}

TEST(FmGas, RateIsTheSlopeOfTheLastHalfMinute)
{
    FmYeastLab lab;
    EXPECT_EQ(lab.rate(0), 0);
    for (double t : {0.2, 1.0, 10.0, 19.5}) {
        lab.setTime(t);
        EXPECT_NEAR(lab.rate(0), 2.0, 1e-9) << t;
    }
    lab.flasks[0].steps = {{0, 60}};
    lab.setTime(10);
    EXPECT_NEAR(lab.rate(0), 0, 1e-9);
}

TEST(FmRand, MatchesTheCheckValuesExactly)
{
    EXPECT_NEAR(fmRand(7, 0, 1), 0.92372078, 5e-9);
    EXPECT_NEAR(fmRand(7, 0, 2), 0.25346673, 5e-9);
    // Results are whole multiples of 2^-24.
    const double u = fmRand(7, 0, 1) * 16777216.0;
    EXPECT_EQ(u, std::floor(u));
    FmYeastLab lab;
    EXPECT_EQ(lab.repMult(0, 0), 1);
    EXPECT_NEAR(lab.repMult(0, 1), 1.050846, 5e-7);
    EXPECT_NEAR(lab.repMult(0, 2), 0.970416, 5e-7);
}

TEST(FmRepeats, ResetRenewsTheRepeatsButNeverTheFirstRun)
{
    FmYeastLab lab;
    lab.repeats = 3;
    lab.setTime(20);
    const double exact = lab.gas(0, 0);
    const double rep1 = lab.gas(0, 1);
    EXPECT_NEAR(rep1, 40 * 1.050846, 1e-4);
    EXPECT_NEAR(lab.mean(0), (40 + 40 * lab.repMult(0, 1) + 40 * lab.repMult(0, 2)) / 3, 1e-9);
    EXPECT_EQ(lab.gases(0).size(), 3u);
    lab.reset();
    lab.setTime(20);
    EXPECT_EQ(lab.run, 1);
    EXPECT_EQ(lab.gas(0, 0), exact);
    EXPECT_NE(lab.gas(0, 1), rep1);
    EXPECT_NEAR(lab.gas(0, 1), 40 * lab.repMult(0, 1), 1e-9);
}

TEST(FmRepeats, CurveKeysNameTheConfigurationAndTheCacheStaysBounded)
{
    FmYeastLab lab;
    EXPECT_EQ(lab.key(0, 0), QStringLiteral("0|0|0|0|2|0|0.000:35"));
    lab.flasks[3].steps = {{0, 4}, {4.25, 35}};
    EXPECT_EQ(lab.key(3, 2), QStringLiteral("3|2|0|0|2|1|0.000:4,4.250:35"));
    for (int k = 0; k < 120; ++k) {
        lab.reset();
        for (int i = 0; i < 4; ++i)
            lab.curve(i, 1);
        EXPECT_LE(lab.cachedCurves(), 201);
    }
    // A cached curve answers for its own configuration after the cache emptied.
    lab.setTime(20);
    EXPECT_NEAR(lab.gas(0, 1), 40 * lab.repMult(0, 1), 1e-9);
}

TEST(FmYeastLab, KilledAlcoholAndLimeTests)
{
    FmYeastLab lab;
    lab.flasks[1] = liveAt(60);
    lab.flasks[2] = flask(FmYeast::live, FmSugar::more, FmAir::open, {{0, 60}, {3, 35}});
    lab.setTime(3.45);
    EXPECT_FALSE(lab.killed(1));
    lab.setTime(3.5);
    EXPECT_TRUE(lab.killed(1));
    EXPECT_FALSE(lab.killed(2));  // moved out after 3 min
    EXPECT_FALSE(lab.killed(0));

    lab.setTime(3.3);  // oil flask: 0.6 × 2 × 3.3 = 3.96 ml
    EXPECT_TRUE(lab.alcohol(3));
    lab.setTime(1.6);  // 1.92 ml
    EXPECT_FALSE(lab.alcohol(3));
    EXPECT_FALSE(lab.alcohol(0));

    const struct {
        const char* name;
        int flask;
        double at;
        double gas;
        bool cloudy;
    } tests[] = {
        {"1.2 ml at 0.6 min", 0, 0.6, 1.2, true},
        {"0.8 ml at 0.4 min", 0, 0.4, 0.8, false},
        {"1.4 ml at 0.7 min", 0, 0.7, 1.4, true},
    };
    for (const auto& c : tests) {
        lab.setTime(c.at);
        const FmLimeTest t = lab.testLime(c.flask);
        EXPECT_NEAR(t.gas, c.gas, 1e-9) << c.name;
        EXPECT_EQ(t.cloudy(), c.cloudy) << c.name;
        EXPECT_EQ(lab.limeTests.at(c.flask).at, c.at) << c.name;
    }
    // The 4 °C flask sums 400 small intervals to just below 1 ml: its lime water stays clear.
    lab.flasks[1] = liveAt(4);
    lab.setTime(20);
    EXPECT_NEAR(lab.testLime(1).gas, 1, 1e-12);
    EXPECT_FALSE(lab.limeTests.at(1).cloudy());
}

TEST(FmYeastLab, BathProgrammes)
{
    FmYeastLab lab;
    lab.setTemp(0, 4);
    ASSERT_EQ(lab.flasks[0].steps.size(), 1u);
    EXPECT_EQ(lab.flasks[0].steps[0].temp, 4);

    lab.setTime(4);
    lab.setTemp(0, 35);
    ASSERT_EQ(lab.flasks[0].steps.size(), 2u);
    EXPECT_EQ(lab.flasks[0].steps[1].at, 4);
    EXPECT_EQ(lab.flasks[0].tempAt(3.9), 4);
    EXPECT_EQ(lab.flasks[0].tempAt(4), 35);
    EXPECT_TRUE(lab.flasks[0].moved());

    // Again at the same moment: the step is replaced, and setting it back removes it.
    lab.setTemp(0, 20);
    ASSERT_EQ(lab.flasks[0].steps.size(), 2u);
    EXPECT_EQ(lab.flasks[0].steps[1].temp, 20);
    lab.setTemp(0, 4);
    EXPECT_EQ(lab.flasks[0].steps.size(), 1u);

    // The present temperature again mid-run adds no step; the lime test goes either way.
    lab.setTime(6);
    lab.testLime(1);
    lab.setTemp(1, 35);
    EXPECT_EQ(lab.flasks[1].steps.size(), 1u);
    EXPECT_FALSE(lab.limeTests.count(1));

    // Moving the time back keeps the programme.
    lab.setTemp(2, 60);
    lab.setTime(1);
    EXPECT_EQ(lab.flasks[2].steps.size(), 2u);
}

TEST(FmYeastLab, ClockStatesAndTheirLimeTests)
{
    FmYeastLab lab;
    EXPECT_TRUE(lab.editable());
    lab.start();
    EXPECT_TRUE(lab.running);
    EXPECT_FALSE(lab.editable());
    lab.setTime(25);
    EXPECT_EQ(lab.time, 20);
    EXPECT_FALSE(lab.running);
    lab.start();
    EXPECT_FALSE(lab.running);

    lab.setTime(8);
    lab.testLime(0);
    lab.setTime(15);
    lab.testLime(1);
    lab.setTime(5);
    EXPECT_FALSE(lab.limeTests.count(0));
    EXPECT_FALSE(lab.limeTests.count(1));
    lab.setTime(3);
    lab.testLime(2);
    lab.setTime(15);
    EXPECT_EQ(lab.limeTests.size(), 1u);

    lab.flasks[0].steps = {{0, 4}, {4, 35}};
    lab.repeats = 3;
    lab.flasks[1].air = FmAir::oil;
    lab.pair = {2, 3};
    lab.reset();
    EXPECT_TRUE(lab.editable());
    EXPECT_EQ(lab.run, 1);
    EXPECT_TRUE(lab.limeTests.empty());
    ASSERT_EQ(lab.flasks[0].steps.size(), 1u);
    EXPECT_EQ(lab.flasks[0].steps[0].temp, 4);
    EXPECT_EQ(lab.repeats, 3);
    EXPECT_EQ(lab.flasks[1].air, FmAir::oil);
    EXPECT_EQ(lab.pair, (std::vector<int>{2, 3}));
}

TEST(FmOtherLabs, ValuesAtTheirWorkedTimes)
{
    const auto jar = [](bool g, bool s, bool t) { return FmJar{g, s, t}; };
    const struct {
        const char* name;
        FmJar jar;
        double at24, at48, at72;
    } jars[] = {
        {"germinating, sterile, thermos", jar(true, true, true), 22.81, 24.26, 25.0},
        {"boiled, sterile, thermos", jar(false, true, true), 20.0, 20.0, 20.0},
        {"germinating, sterile, glass", jar(true, true, false), 20.28, 20.43, 20.5},
        {"boiled, unwashed, thermos", jar(false, false, true), 20.0, 21.06, 23.0},
        {"germinating, unwashed, thermos", jar(true, false, true), 22.81, 24.68, 26.2},
    };
    for (const auto& c : jars) {
        EXPECT_NEAR(fmJarTemp(c.jar, 24), c.at24, 0.005) << c.name;
        EXPECT_NEAR(fmJarTemp(c.jar, 48), c.at48, 0.005) << c.name;
        EXPECT_NEAR(fmJarTemp(c.jar, 72), c.at72, 1e-9) << c.name;
    }
    // The thermos formula: 20 + 5/(1 − e⁻²)(1 − e^(−t/36)).
    EXPECT_NEAR(fmJarTemp(jar(true, true, true), 10), 20 + 5.7825882 * (1 - std::exp(-10.0 / 36)),
                1e-6);

    const struct {
        const char* name;
        FmMilk milk;
        double at;
        double ph;
        FmMilkState state;
    } milks[] = {
        {"42 °C at 5 h", {true, 42}, 5, 4.6, FmMilkState::yogurt},
        {"42 °C at 3.5 h", {true, 42}, 3.5, 5.15, FmMilkState::thickening},
        {"42 °C at the start", {true, 42}, 0, 6.6, FmMilkState::liquid},
        {"no starter", {false, 42}, 8, 6.6, FmMilkState::liquid},
        {"80 °C kills the bacteria", {true, 80}, 8, 6.6, FmMilkState::liquid},
        {"20 °C at 8 h", {true, 20}, 8, 6.0, FmMilkState::liquid},
        {"4 °C at 7 h", {true, 4}, 7, 6.55, FmMilkState::liquid},
        {"past the table", {true, 42}, 9, 4.4, FmMilkState::yogurt},
    };
    for (const auto& c : milks) {
        EXPECT_NEAR(fmMilkPh(c.milk, c.at), c.ph, 1e-9) << c.name;
        EXPECT_EQ(fmMilkState(fmMilkPh(c.milk, c.at)), c.state) << c.name;
    }
    EXPECT_EQ(fmThickness(5.4), 0);
    EXPECT_NEAR(fmThickness(4.9), 0.5, 1e-9);
    EXPECT_EQ(fmThickness(4.4), 1);
}

// The dough walk of 0.05 min intervals, as a reference for the closed form the lab uses.
double doughWalk(const FmDough& d, double t)
{
    if (!d.yeast)
        return 100;
    const double r = d.temp <= 4 ? 0.05 : d.temp <= 20 ? 0.5 : d.temp <= 35 ? 2.0 : 1.75;
    double v = 100;
    double act = 1;
    for (double c = 0; c < t - 1e-9; c += 0.05) {
        const double e = std::min(t - c, 0.05);
        if (d.temp < 60) {
            v += r * e;
        } else {
            const double next = std::max(0.0, act - e / 3.5);
            v += 1.75 * (act + next) / 2 * e;
            act = next;
        }
    }
    return v;
}

TEST(FmOtherLabs, DoughVolumes)
{
    const struct {
        const char* name;
        FmDough dough;
        double at;
        double ml;
    } cases[] = {
        {"35 °C at 40 min", {true, 35}, 40, 180},
        {"20 °C at 40 min", {true, 20}, 40, 120},
        {"4 °C at 40 min", {true, 4}, 40, 102},
        {"60 °C stops after 3.5 min", {true, 60}, 3.5, 103.0625},
        {"60 °C at 40 min", {true, 60}, 40, 103.0625},
        {"no leaven", {false, 35}, 40, 100},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fmDoughVolume(c.dough, c.at), c.ml, 1e-9) << c.name;
    for (int temp : {4, 20, 35, 60})
        for (double t = 0; t <= 40; t += 0.73)
            EXPECT_NEAR(fmDoughVolume({true, temp}, t), doughWalk({true, temp}, t), 1e-9)
                << temp << " at " << t;
}

TEST(FmPairs, DefaultsAreFairAndPairsToggleOldestOut)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    FmYeastLab yeast;
    FmThermosLab thermos;
    FmYogurtLab yogurt;
    FmDoughLab dough;
    const struct {
        const char* name;
        const FmLab* lab;
        const char* word;
    } defaults[] = {
        {"yeast", &yeast, "элсэн чихэр"},
        {"thermos", &thermos, "үр"},
        {"yogurt", &yogurt, "температур"},
        {"dough", &dough, "исгэгч"},
    };
    for (const auto& c : defaults) {
        EXPECT_EQ(c.lab->fairness(), FmFairness::fair) << c.name;
        EXPECT_EQ(c.lab->verdict(), QString::fromUtf8("Зөвхөн %1 ялгаатай — шударга туршилт")
                                        .arg(QString::fromUtf8(c.word)))
            << c.name;
    }

    yeast.pair = {0, 0};
    EXPECT_EQ(yeast.fairness(), FmFairness::same);
    EXPECT_EQ(yeast.verdict(), QString::fromUtf8("Нөхцөл ижил — энэ бол давталт"));
    yeast.flasks[1].air = FmAir::oil;
    yeast.pair = {0, 1};
    EXPECT_EQ(yeast.fairness(), FmFairness::unfair);
    EXPECT_EQ(
        yeast.verdict(),
        QString::fromUtf8("Элсэн чихэр, агаар ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй"));

    // Same bath now, different programmes: temperature differs.
    yeast.flasks[2] = yeast.flasks[0];
    yeast.flasks[2].steps = {{0, 4}, {3, 35}};
    yeast.pair = {0, 2};
    EXPECT_EQ(yeast.pairFactors(), std::vector<FmYeastFactor>{FmYeastFactor::temp});

    yeast.pair = {1};
    EXPECT_FALSE(yeast.fairness());
    EXPECT_EQ(yeast.verdict(), QString::fromUtf8("Харьцуулах хоёр савыг дээд мөрөөс сонго"));

    const struct {
        std::vector<int> pair;
        int tap;
        std::vector<int> out;
    } toggles[] = {
        {{0, 1}, 2, {1, 2}}, {{0, 1}, 1, {0}}, {{}, 3, {3}}, {{2}, 0, {2, 0}}, {{1, 2}, 2, {1}},
    };
    for (const auto& c : toggles) {
        const std::vector<int> before = c.pair;
        EXPECT_EQ(fmTogglePair(c.pair, c.tap), c.out);
        EXPECT_EQ(c.pair, before);
    }
}

}  // namespace
