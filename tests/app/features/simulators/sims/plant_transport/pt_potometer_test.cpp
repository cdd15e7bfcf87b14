#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::plant {
namespace {

using platform::app::ScriptedRandom;

PtCond cond(PtLight light, bool fan = false, bool bag = false, int temp = 20)
{
    return {light, fan, bag, temp};
}

// A table of one reading per condition, each reading given.
PtTable tableOf(std::initializer_list<std::pair<PtCond, std::vector<int>>> rows)
{
    PtTable t;
    for (const auto& [c, readings] : rows)
        for (int mm : readings)
            EXPECT_EQ(t.add(c, mm), PtAdd::added);
    return t;
}

TEST(PtPotometer, MeanUptakeAtRoomTemperatureForEveryLightAirAndFan)
{
    struct Row {
        PtLight light;
        double still, fan, bag;
    };
    const Row rows[] = {{PtLight::dark, 1.2, 2.7, 0.4},
                        {PtLight::dim, 12, 27, 4},
                        {PtLight::bright, 21, 47.25, 7}};
    for (const Row& r : rows) {
        EXPECT_NEAR(ptMeanMm(cond(r.light)), r.still, 1e-12) << int(r.light);
        EXPECT_NEAR(ptMeanMm(cond(r.light, true)), r.fan, 1e-12) << int(r.light);
        // Inside the bag the fan changes nothing.
        EXPECT_NEAR(ptMeanMm(cond(r.light, false, true)), r.bag, 1e-12) << int(r.light);
        EXPECT_NEAR(ptMeanMm(cond(r.light, true, true)), r.bag, 1e-12) << int(r.light);
    }
    EXPECT_EQ(ptTempFactor(20), 1.0);
    // Saturation vapour pressure 4.243, 1.228 and 2.339 kPa at 30, 10 and 20 °C (FAO-56).
    EXPECT_NEAR(ptTempFactor(30), 4.243 / 2.339, 0.002);
    EXPECT_NEAR(ptTempFactor(10), 1.228 / 2.339, 0.002);
    EXPECT_NEAR(ptMeanMm(cond(PtLight::dim, false, false, 30)), 12 * ptTempFactor(30), 1e-12);
}

TEST(PtPotometer, ReadingsScatterAroundTheMeanAndNeverGoBelowZero)
{
    EXPECT_NEAR(ptReadingSd(cond(PtLight::dark)), 0.472, 1e-12);
    EXPECT_NEAR(ptReadingSd(cond(PtLight::dim)), 1.12, 1e-12);

    // u1 = e^-0.5 makes the radius exactly 1; u2 turns it to +1 or −1.
    const double one = std::exp(-0.5);
    ScriptedRandom up({one, 0.0});
    EXPECT_EQ(ptReading(cond(PtLight::dim), up), 13);  // 12 + 1.12
    EXPECT_EQ(up.draws(), 2);
    ScriptedRandom down({one, 0.5});
    EXPECT_EQ(ptReading(cond(PtLight::bright, true), down), 44);  // 47.25 − 3.235
    // A zero draw is raised to 1e-9 (a finite 6.4 sd), and far below the mean in the dark the
    // reading comes out as 0, not negative.
    ScriptedRandom zero({0.0, 0.5});
    EXPECT_EQ(ptReading(cond(PtLight::dark), zero), 0);

    // Seeded: the dark readings average near their mean and none is negative.
    platform::app::SeededRandom seeded(7);
    double sum = 0, sumSq = 0;
    constexpr int n = 40000;
    for (int i = 0; i < n; ++i) {
        const double g = ptGauss(seeded);
        sum += g;
        sumSq += g * g;
        EXPECT_GE(ptReading(cond(PtLight::dark), seeded), 0);
    }
    EXPECT_NEAR(sum / n, 0, 0.02);
    EXPECT_NEAR(sumSq / n, 1, 0.03);
}

// The directions school books give for the rate of transpiration (Campbell Biology, the chapter
// on resource acquisition and transport in vascular plants; the potometer practical of the GCSE
// biology courses): it rises with light intensity, temperature and air movement and falls with
// humidity; in the dark the stomata close and uptake nearly stops.
TEST(PtPotometer, UptakeFollowsTheTextbookFactorsOfTranspiration)
{
    const PtCond room = PtCond::room();
    EXPECT_LT(ptMeanMm(cond(PtLight::dark)), ptMeanMm(room));
    EXPECT_LT(ptMeanMm(room), ptMeanMm(cond(PtLight::bright)));
    EXPECT_GT(ptMeanMm(room.withFan(true)), ptMeanMm(room));
    EXPECT_LT(ptMeanMm(room.withBag(true)), ptMeanMm(room));
    EXPECT_LT(ptMeanMm(cond(PtLight::dark)), 0.15 * ptMeanMm(room));
    double last = 0;
    for (int t = 10; t <= 30; t += 5) {
        EXPECT_GT(ptMeanMm(room.withTemp(t)), last) << t;
        last = ptMeanMm(room.withTemp(t));
    }
    // The help's figures in mm per five minutes: room 12, fan 27, bright 21, bag 4.
    EXPECT_EQ(ptMeanMm(room), 12);
    EXPECT_EQ(ptMeanMm(room.withFan(true)), 27);
    EXPECT_EQ(ptMeanMm(cond(PtLight::bright)), 21);
    EXPECT_NEAR(ptMeanMm(room.withBag(true)), 4, 1e-12);
    // 12 mm of a 0.5 mm capillary hold π·0.25·12 mm³.
    EXPECT_NEAR(ptVolumeMm3(12), 9.42477796, 1e-8);
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(bioNum(ptVolumeMm3(12), 1), QStringLiteral("9,4"));
}

TEST(PtPotometer, ConditionsCompareByKeyAndKeepTheOfferedTemperatures)
{
    EXPECT_EQ(PtCond::room().key(), QStringLiteral("dim|false|false|20"));
    EXPECT_EQ(cond(PtLight::bright, true, false, 25).key(), QStringLiteral("bright|true|false|25"));
    EXPECT_TRUE(cond(PtLight::dim).isRoom());
    EXPECT_FALSE(cond(PtLight::dim, false, false, 25).isRoom());
    EXPECT_EQ(PtCond::room().withTemp(35).temp, 30);
    EXPECT_EQ(PtCond::room().withTemp(5).temp, 10);
    EXPECT_EQ(cond(PtLight::dark, true).withLight(PtLight::dim).withFan(false), PtCond::room());
}

TEST(PtPotometer, ARunStopsWhereTheBubbleReachesTheEndOfTheTube)
{
    struct Case {
        double start;
        int reading;
        double stop, end;
    };
    const Case cases[] = {
        {190, 20, 0.5, 200},  // ends half-way through the run
        {150, 50, 1, 200},    // lands exactly on 200: a whole run
        {0, 12, 1, 12},
        {200, 10, 0, 200},
        {20, 0, 1, 20},
    };
    for (const Case& c : cases) {
        const PtRun run{PtCond::room(), c.start, c.reading};
        EXPECT_DOUBLE_EQ(run.stopFraction(), c.stop) << c.start << " + " << c.reading;
        EXPECT_DOUBLE_EQ(run.positionAt(1), c.end) << c.start << " + " << c.reading;
        EXPECT_DOUBLE_EQ(run.positionAt(2), c.end);
        EXPECT_DOUBLE_EQ(run.positionAt(-1), c.start);
    }
    EXPECT_DOUBLE_EQ((PtRun{PtCond::room(), 100, 40}.positionAt(0.25)), 110);
}

TEST(PtPotometer, TheTableHoldsThreeReadingsOfEightConditions)
{
    PtTable t;
    const PtCond room = PtCond::room();
    EXPECT_EQ(t.add(room, 12), PtAdd::added);
    EXPECT_EQ(t.add(room, 11), PtAdd::added);
    EXPECT_EQ(t.add(room, 14), PtAdd::added);
    EXPECT_EQ(t.add(room, 13), PtAdd::full);
    EXPECT_EQ(t.countFor(room), 3);
    ASSERT_NE(t.rowFor(room), nullptr);
    EXPECT_DOUBLE_EQ(*t.rowFor(room)->meanExact(), 37.0 / 3);
    EXPECT_EQ(*t.rowFor(room)->mean(), 12);

    const int temps[] = {10, 15, 25, 30};
    for (int temp : temps)
        EXPECT_EQ(t.add(room.withTemp(temp), 5), PtAdd::added);
    EXPECT_EQ(t.add(cond(PtLight::dark), 1), PtAdd::added);
    EXPECT_EQ(t.add(cond(PtLight::bright), 21), PtAdd::added);
    EXPECT_EQ(t.add(room.withFan(true), 27), PtAdd::added);
    ASSERT_EQ(t.rows().size(), 8u);
    EXPECT_EQ(t.add(room.withBag(true), 4), PtAdd::tableFull);
    EXPECT_EQ(t.rows().size(), 8u);
    EXPECT_EQ(t.countFor(room.withBag(true)), 0);
    // A known condition still takes readings in a full table.
    EXPECT_EQ(t.add(room.withFan(true), 26), PtAdd::added);
    // Rows stay in the order first measured.
    EXPECT_EQ(t.rows().front().cond, room);
    EXPECT_EQ(t.rows().back().cond, room.withFan(true));

    // Halves round away from zero.
    PtTable half = tableOf({{room, {12, 13}}});
    EXPECT_EQ(*half.rowFor(room)->mean(), 13);
    const PtRow empty{room, {}};
    EXPECT_FALSE(empty.mean().has_value());
    t.clear();
    EXPECT_TRUE(t.isEmpty());
}

TEST(PtPotometer, FairTestVerdicts)
{
    const PtCond room = PtCond::room();
    const PtCond fan = room.withFan(true);
    const PtCond bright = cond(PtLight::bright);
    struct Case {
        const char* name;
        PtTable table;
        PtFairState state;
        std::vector<PtVar> vars;
    };
    const Case cases[] = {
        {"empty", PtTable{}, PtFairState::empty, {}},
        {"one row", tableOf({{room, {12}}}), PtFairState::single, {}},
        {"one variable", tableOf({{room, {12}}, {fan, {27}}}), PtFairState::fair, {PtVar::wind}},
        {"light and fan at once", tableOf({{room, {12}}, {bright.withFan(true), {47}}}),
         PtFairState::unfair, {PtVar::light, PtVar::wind}},
        {"each from the room", tableOf({{room, {12}}, {fan, {27}}, {bright, {21}}}),
         PtFairState::fairMulti, {PtVar::light, PtVar::wind}},
        // Each variable is isolated somewhere, but the last row is two steps from all others.
        {"a row linked to none",
         tableOf({{room, {12}}, {fan, {27}}, {bright, {21}}, {bright.withFan(true).withTemp(30), {99}}}),
         PtFairState::unfair, {PtVar::light, PtVar::wind, PtVar::temp}},
    };
    for (const Case& c : cases) {
        const PtFair f = ptFair(c.table);
        EXPECT_EQ(f.state, c.state) << c.name;
        EXPECT_EQ(f.vars, c.vars) << c.name;
    }
}

TEST(PtPotometer, FactorsAreProvenOnlyByClearDifferencesInOneVariable)
{
    const PtCond room = PtCond::room();
    // Room 12 against the fan 27 proves wind.
    const PtFactorFinds wind = ptFactorFinds(tableOf({{room, {12}}, {room.withFan(true), {27}}}));
    EXPECT_TRUE(wind.wind);
    EXPECT_EQ(wind.faster(), 1);
    // A bag row of 11 against 12 without: a difference below 2 mm proves nothing.
    const PtFactorFinds small = ptFactorFinds(tableOf({{room.withBag(true), {11}}, {room, {12}}}));
    EXPECT_FALSE(small.bag);
    EXPECT_EQ(small.slower(), 0);
    // 2 mm more, but not 30 % more.
    const PtFactorFinds weak = ptFactorFinds(tableOf({{room, {20}}, {room.withFan(true), {25}}}));
    EXPECT_FALSE(weak.wind);
    // Light and fan changed together prove neither.
    const PtFactorFinds both = ptFactorFinds(tableOf({{room, {12}}, {cond(PtLight::bright, true), {47}}}));
    EXPECT_EQ(both.faster(), 0);

    const PtFactorFinds all = ptFactorFinds(tableOf({{room, {12, 13}},
                                                     {cond(PtLight::bright), {21}},
                                                     {room.withTemp(30), {36}},
                                                     {room.withFan(true), {27}},
                                                     {room.withBag(true), {4}},
                                                     {cond(PtLight::dark), {1}}}));
    EXPECT_TRUE(all.light && all.warmth && all.wind && all.bag && all.dark);
    EXPECT_EQ(all.faster(), 3);
    EXPECT_EQ(all.slower(), 2);
    // Bright against dark also shows that darkness slows uptake; dim against dark is not light.
    const PtFactorFinds dark = ptFactorFinds(tableOf({{cond(PtLight::dark), {1}}, {cond(PtLight::bright), {21}}}));
    EXPECT_TRUE(dark.dark);
    EXPECT_FALSE(dark.light);
    // A cooler row that is faster proves no warmth.
    const PtFactorFinds cool = ptFactorFinds(tableOf({{room.withTemp(30), {5}}, {room, {12}}}));
    EXPECT_FALSE(cool.warmth);
}

TEST(PtPotometer, PairsNeedTheirReadingsAndComeInTableOrder)
{
    const PtCond room = PtCond::room();
    const PtTable t = tableOf({{room.withFan(true), {27, 26}}, {room, {12, 11, 13}}});
    const auto noFanFirst = [](const PtRow& a, const PtRow& b) { return !a.cond.fan && b.cond.fan; };
    EXPECT_FALSE(ptPair(t, PtVar::wind, noFanFirst, 3).has_value());
    const auto pair = ptPair(t, PtVar::wind, noFanFirst, 2);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->first->cond, room);
    EXPECT_EQ(pair->second->cond, room.withFan(true));
    const auto any = ptPair(t, PtVar::wind, [](const PtRow&, const PtRow&) { return true; });
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->first->cond, room.withFan(true));
    EXPECT_FALSE(ptPair(t, PtVar::light, [](const PtRow&, const PtRow&) { return true; }).has_value());
}

}  // namespace
}  // namespace zirvel::plant
