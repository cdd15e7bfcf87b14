#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include <gtest/gtest.h>

#include <string>

namespace zirvel::grazing {
namespace {

GrYearInput input(int herd, double goats = 0.4, GrRain rain = GrRain::normal,
                  GrWinter winter = GrWinter::normal, GrPlan plan = GrPlan::all)
{
    GrYearInput in;
    in.herd = herd;
    in.goatShare = goats;
    in.rain = rain;
    in.winter = winter;
    in.plan = plan;
    return in;
}

TEST(GrYearTest, DefaultYearThinsTheStartPasture)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    const GrYearResultRef r = grStep(start, input(120));
    EXPECT_NEAR(2 * start->halfA.grass(GrRain::normal), 238, 1e-9);
    EXPECT_NEAR(r->eatenShare, 0.5042, 1e-3);
    EXPECT_NEAR(r->after->halfA.roots, 0.6854, 1e-3);
    EXPECT_NEAR(r->after->cover(), 0.6927, 1e-3);
    EXPECT_NEAR(r->condition, 0.9917, 1e-3);
    EXPECT_TRUE(r->thinned());
    EXPECT_EQ(r->lost, 2);
    EXPECT_EQ(r->born, 18);
    EXPECT_EQ(r->herdAfter, 136);
    // The step never changes the pasture it was given.
    EXPECT_EQ(r->before, start);
    EXPECT_DOUBLE_EQ(start->halfA.cover, 0.7);
}

TEST(GrYearTest, DrySummerLeavesTheHerdThinForAZud)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    const GrYearResultRef dry = grStep(start, input(100, 0.4, GrRain::dry, GrWinter::zud));
    EXPECT_DOUBLE_EQ(dry->eatenShare, 0.8);
    EXPECT_NEAR(dry->condition, 0.595, 1e-3);
    EXPECT_EQ(dry->lost, 14);
    const GrYearResultRef normal = grStep(start, input(100, 0.4, GrRain::normal, GrWinter::zud));
    EXPECT_EQ(normal->lost, 4);
}

TEST(GrYearTest, NoHerdAndNegativeHerdGrazeNothing)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    for (int herd : {0, -30}) {
        SCOPED_TRACE(herd);
        const GrYearResultRef r = grStep(start, input(herd));
        EXPECT_EQ(r->herd(), 0);
        EXPECT_EQ(r->eatenShare, 0);
        EXPECT_DOUBLE_EQ(r->grassPerHead, 9.99);
        EXPECT_DOUBLE_EQ(r->condition, 1);
        EXPECT_EQ(r->lost, 0);
        EXPECT_EQ(r->born, 0);
        EXPECT_EQ(r->herdAfter, 0);
        EXPECT_EQ(r->lossFraction(), 0);
        // A grazed half with nothing eaten gets back half of its missing roots, more than resting.
        EXPECT_NEAR(r->after->halfA.roots, 0.85, 1e-12);
    }
}

TEST(GrYearTest, RestedHalfOffersNothingAndRecovers)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    GrYearInput in = input(300, 0.4, GrRain::normal, GrWinter::normal, GrPlan::rest);
    in.restHalf = 1;
    const GrYearResultRef r = grStep(start, in);
    EXPECT_DOUBLE_EQ(r->eatenShare, 0.8);  // everyone eats from half A
    EXPECT_NEAR(r->after->halfB.roots, 0.7 + 0.3 * 0.35, 1e-12);
    EXPECT_LT(r->after->halfA.roots, 0.7);
    // Past the 80% cap the pasture outcome no longer depends on the herd.
    in.herd = 400;
    EXPECT_DOUBLE_EQ(grStep(start, in)->after->halfA.cover, r->after->halfA.cover);
}

TEST(GrYearTest, OtorHalvesWhatTheHerdEatsAndLiftsItsCondition)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    GrYearInput in = input(200, 0.4, GrRain::dry);
    const GrYearResultRef home = grStep(start, in);
    in.otor = true;
    const GrYearResultRef away = grStep(start, in);
    // A dry summer grows 119 rations: at home 200 animals find 0.2975 of a full ration each and
    // no young are born; away they need half as much here, so 0.595, lifted to 0.7975.
    EXPECT_NEAR(home->condition, 0.2975, 1e-12);
    EXPECT_EQ(home->born, 0);
    EXPECT_NEAR(away->grassPerHead, 0.595, 1e-12);
    EXPECT_NEAR(away->condition, 0.7975, 1e-12);
    EXPECT_DOUBLE_EQ(away->eatenShare, 0.8);
    EXPECT_LT(away->lost, home->lost);
    EXPECT_GT(away->born, 0);
}

TEST(GrYearTest, WinterAndSpringRatesAtTheirEnds)
{
    struct Case {
        std::string name;
        double got;
        double want;
    };
    const Case cases[] = {
        {"normal winter, full condition", grWinterLossFraction(GrWinter::normal, 1), 0.02},
        {"normal winter, no condition", grWinterLossFraction(GrWinter::normal, 0), 0.10},
        {"zud, full condition", grWinterLossFraction(GrWinter::zud, 1), 0.04},
        {"zud, no condition", grWinterLossFraction(GrWinter::zud, 0), 0.44},
        {"zud, condition above 1 is full", grWinterLossFraction(GrWinter::zud, 1.5), 0.04},
        {"young below 0.4", grGrowthFraction(0.39), 0},
        {"young at 0.6", grGrowthFraction(0.6), 0.075},
        {"young from 0.8", grGrowthFraction(0.8), 0.15},
        {"young at 1", grGrowthFraction(1), 0.15},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-12) << c.name;
}

TEST(GrYearTest, StagesAndPercentTexts)
{
    EXPECT_EQ(grStageFor(0.75), GrStage::good);
    EXPECT_EQ(grStageFor(0.7499), GrStage::medium);
    EXPECT_EQ(grStageFor(0.5), GrStage::medium);
    EXPECT_EQ(grStageFor(0.25), GrStage::poor);
    EXPECT_EQ(grStageFor(0.2499), GrStage::bare);
    EXPECT_EQ(grPct(0.005), QStringLiteral("1%"));
    EXPECT_EQ(grPct(0.004), QStringLiteral("0%"));
    EXPECT_EQ(grPct(0.504), QStringLiteral("50%"));
    EXPECT_EQ(grPct(2.38), QStringLiteral("238%"));
    EXPECT_EQ(grCoverChange(*GrPasture::of(0.7, 0.7), *GrPasture::of(0.693, 0.7)),
              QStringLiteral("70% → 69%"));
}

}  // namespace
}  // namespace zirvel::grazing
