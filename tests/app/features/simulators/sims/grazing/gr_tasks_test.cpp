#include "app/features/simulators/sims/grazing/model/gr_tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirvel::grazing {
namespace {

GrOneYearRun oneYear(int herd, double goats, GrRain rain, GrWinter winter = GrWinter::normal,
                     int number = 0)
{
    GrYearInput in;
    in.herd = herd;
    in.goatShare = goats;
    in.rain = rain;
    in.winter = winter;
    return GrOneYearRun{grStep(GrPasture::of(0.7, 0.7), in), GrPrediction::thin, number};
}

GrYearsRun yearsRun(int series, int herd, const GrDecision& decision, int years)
{
    GrYearsRun run(series, herd);
    for (int i = 0; i < years; ++i)
        run.step(decision);
    return run;
}

GrRotationRow row(int herd, GrPlan plan)
{
    GrRotationRun run(herd, plan);
    run.runAll();
    return GrRotationRow{herd, plan, run.pasture(), run.condition()};
}

const GrDecision kKeep{GrHerdPolicy::keep, GrPlan::all, false};
const GrYearsRun kFresh(0, 160);

struct OneYearCase {
    std::string name;
    GrTask task;
    std::vector<GrOneYearRun> runs;
    bool ok;
    GrHint hint;
};

TEST(GrTasksTest, OneYearChecks)
{
    const OneYearCase cases[] = {
        {"capacity: nothing run", GrTask::capacity, {}, false, GrHint::capacityNoRun},
        {"capacity: only a dry year", GrTask::capacity, {oneYear(110, 0.4, GrRain::dry)}, false,
         GrHint::capacityNoRun},
        {"capacity: 110 with goats", GrTask::capacity, {oneYear(110, 0.4, GrRain::normal)}, true,
         GrHint::none},
        {"capacity: 100 with goats is too few", GrTask::capacity,
         {oneYear(100, 0.4, GrRain::normal)}, false, GrHint::capacityTooFew},
        {"capacity: 120 with goats thins", GrTask::capacity, {oneYear(120, 0.4, GrRain::normal)},
         false, GrHint::capacityThinned},
        {"capacity: 110 without goats is too few", GrTask::capacity,
         {oneYear(110, 0, GrRain::normal)}, false, GrHint::capacityTooFew},
        {"capacity: 120 without goats", GrTask::capacity, {oneYear(120, 0, GrRain::normal)}, true,
         GrHint::none},
        {"capacity: an earlier good run still counts", GrTask::capacity,
         {oneYear(110, 0.4, GrRain::normal), oneYear(200, 0.4, GrRain::normal)}, true,
         GrHint::none},
        {"drought: nothing run", GrTask::droughtZud, {oneYear(100, 0.4, GrRain::normal)}, false,
         GrHint::droughtNoRun},
        {"drought: normal then dry, 100", GrTask::droughtZud,
         {oneYear(100, 0.4, GrRain::normal, GrWinter::zud),
          oneYear(100, 0.4, GrRain::dry, GrWinter::zud)},
         true, GrHint::none},
        {"drought: dry first, then normal", GrTask::droughtZud,
         {oneYear(100, 0.4, GrRain::dry, GrWinter::zud),
          oneYear(100, 0.4, GrRain::normal, GrWinter::zud)},
         true, GrHint::none},
        {"drought: goat shares may differ", GrTask::droughtZud,
         {oneYear(100, 0.0, GrRain::normal, GrWinter::zud),
          oneYear(100, 0.8, GrRain::dry, GrWinter::zud)},
         true, GrHint::none},
        {"drought: 40 is too small a herd", GrTask::droughtZud,
         {oneYear(40, 0.4, GrRain::normal, GrWinter::zud),
          oneYear(40, 0.4, GrRain::dry, GrWinter::zud)},
         false, GrHint::droughtNowDry},
        {"drought: herds differ", GrTask::droughtZud,
         {oneYear(100, 0.4, GrRain::normal, GrWinter::zud),
          oneYear(120, 0.4, GrRain::dry, GrWinter::zud)},
         false, GrHint::droughtNowDry},
        {"drought: only a dry zud", GrTask::droughtZud,
         {oneYear(100, 0.4, GrRain::dry, GrWinter::zud)}, false, GrHint::droughtFirstNormal},
    };
    for (const OneYearCase& c : cases) {
        const GrTaskCheck check = grCheckTask(c.task, c.runs, {}, kFresh);
        EXPECT_EQ(check.ok, c.ok) << c.name;
        EXPECT_EQ(check.hint, c.hint) << c.name;
    }
}

TEST(GrTasksTest, TwentyYearChecks)
{
    struct Case {
        std::string name;
        GrTask task;
        GrYearsRun run;
        bool ok;
        GrHint hint;
        int years = 0;
        double share = 0;
    };
    GrYearsRun broken(0, 120);
    broken.step(kKeep);
    broken.step(kKeep.withOtor(true));
    for (int i = 0; i < 8; ++i)
        broken.step(kKeep);
    const GrDecision grow{};
    const GrDecision keepOtor{GrHerdPolicy::keep, GrPlan::all, true};
    const Case cases[] = {
        {"carry: no year", GrTask::carry, GrYearsRun(0, 130), false, GrHint::carryNoYear},
        {"carry: 130 is the best", GrTask::carry, yearsRun(0, 130, kKeep, 10), true, GrHint::none},
        {"carry: 120 is within ten", GrTask::carry, yearsRun(0, 120, kKeep, 10), true,
         GrHint::none},
        {"carry: 110 keeps the cover but is too few", GrTask::carry, yearsRun(0, 110, kKeep, 10),
         false, GrHint::carryMore},
        {"carry: 140 lets the cover fall", GrTask::carry, yearsRun(0, 140, kKeep, 10), false,
         GrHint::carryCoverFell, 0, 0.559},
        {"carry: three years so far", GrTask::carry, yearsRun(0, 130, kKeep, 3), false,
         GrHint::carryProgress, 3},
        {"carry: otor once among ten", GrTask::carry, broken, false, GrHint::carryRestart},
        {"carry: growing herd", GrTask::carry, yearsRun(0, 130, grow, 2), false,
         GrHint::carryRestart},
        {"zud: no year", GrTask::zudLoss, GrYearsRun(0, 160), false, GrHint::zudNoYear},
        {"zud: before the first zud", GrTask::zudLoss, yearsRun(0, 160, grow, 8), false,
         GrHint::zudContinue},
        {"zud: year 9 from 160 growing takes 38%", GrTask::zudLoss, yearsRun(0, 160, grow, 9),
         false, GrHint::zudLost, 0, 68.0 / 180},
        {"zud: by year 16 the herd is too small", GrTask::zudLoss, yearsRun(0, 160, grow, 16),
         false, GrHint::zudNeedHerd},
        {"zud: kept at 120 with otor", GrTask::zudLoss, yearsRun(0, 120, keepOtor, 9), true,
         GrHint::none},
    };
    for (const Case& c : cases) {
        const GrTaskCheck check = grCheckTask(c.task, {}, {}, c.run);
        EXPECT_EQ(check.ok, c.ok) << c.name;
        EXPECT_EQ(check.hint, c.hint) << c.name;
        EXPECT_EQ(check.years, c.years) << c.name;
        EXPECT_NEAR(check.share, c.share, 1e-3) << c.name;
    }
    // The zud of year 9 from 160 growing: 68 of 180.
    const GrYearsRun run = yearsRun(0, 160, grow, 9);
    EXPECT_EQ(run.results()[8]->herd(), 180);
    EXPECT_EQ(run.results()[8]->lost, 68);
    EXPECT_EQ(run.results()[8]->input.winter, GrWinter::zud);
    const GrYearsRun later = yearsRun(0, 160, grow, 16);
    EXPECT_EQ(later.results()[15]->herd(), 64);
    // The kept herd with otor: 5 of 120 in the zud.
    const GrYearsRun kept = yearsRun(0, 120, keepOtor, 9);
    EXPECT_EQ(kept.results()[8]->herd(), 120);
    EXPECT_EQ(kept.results()[8]->lost, 5);
}

TEST(GrTasksTest, RotationCheck)
{
    struct Case {
        std::string name;
        std::vector<GrRotationRow> rows;
        bool ok;
    };
    const Case cases[] = {
        {"no rows", {}, false},
        {"both plans at 100", {row(100, GrPlan::all), row(100, GrPlan::rotate)}, true},
        {"rotate first", {row(100, GrPlan::rotate), row(100, GrPlan::all)}, true},
        {"both plans at 90", {row(90, GrPlan::all), row(90, GrPlan::rotate)}, false},
        {"different herds", {row(100, GrPlan::all), row(150, GrPlan::rotate)}, false},
        {"only one plan", {row(150, GrPlan::all)}, false},
    };
    for (const Case& c : cases) {
        const GrTaskCheck check = grCheckTask(GrTask::rotation, {}, c.rows, kFresh);
        EXPECT_EQ(check.ok, c.ok) << c.name;
        EXPECT_EQ(check.hint, c.ok ? GrHint::none : GrHint::rotationBoth) << c.name;
    }
}

TEST(GrTasksTest, TaskModes)
{
    EXPECT_EQ(grTaskMode(GrTask::capacity), GrMode::oneYear);
    EXPECT_EQ(grTaskMode(GrTask::droughtZud), GrMode::oneYear);
    EXPECT_EQ(grTaskMode(GrTask::carry), GrMode::years);
    EXPECT_EQ(grTaskMode(GrTask::zudLoss), GrMode::years);
    EXPECT_EQ(grTaskMode(GrTask::rotation), GrMode::rotation);
}

}  // namespace
}  // namespace zirvel::grazing
