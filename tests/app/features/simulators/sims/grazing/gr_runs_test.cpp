#include "app/features/simulators/sims/grazing/model/gr_runs.h"

#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

TEST(GrRunsTest, BestStartingHerdOfEachSeries)
{
    EXPECT_EQ(grCarryBest(0), 130);
    EXPECT_EQ(grCarryBest(1), 150);
    EXPECT_EQ(grCarryBest(2), 140);
    const GrDecision keep{GrHerdPolicy::keep, GrPlan::all, false};
    for (auto [herd, kept] : {std::pair{130, 0.624}, std::pair{140, 0.559}}) {
        GrYearsRun run(0, herd);
        for (int i = 0; i < 10; ++i)
            run.step(keep);
        EXPECT_NEAR(grMinCoverKeep(run), kept, 1e-3) << herd;
    }
}

TEST(GrRunsTest, GrowingHerdWearsThePastureDown)
{
    GrYearsRun run(0, 160);
    EXPECT_EQ(run.coverSeries(), std::vector<double>{0.85});
    EXPECT_EQ(run.herdSeries(), std::vector<int>{160});
    EXPECT_EQ(run.nextRain(), GrRain::normal);
    int belowQuarter = 0;
    int atFloor = 0;
    for (int year = 1; year <= kGrYears; ++year) {
        ASSERT_TRUE(run.step(GrDecision{}));
        const double cover = run.pasture()->cover();
        if (!belowQuarter && cover < 0.25)
            belowQuarter = year;
        if (!atFloor && cover <= 0.02 + 1e-12)
            atFloor = year;
    }
    const std::vector<int> herds = run.herdSeries();
    ASSERT_EQ(herds.size(), 21u);
    EXPECT_EQ(std::vector<int>(herds.begin(), herds.begin() + 4), (std::vector<int>{160, 181, 204, 222}));
    EXPECT_EQ(belowQuarter, 10);
    EXPECT_EQ(atFloor, 16);
    EXPECT_EQ(run.herd(), 25);
    EXPECT_EQ(run.coverSeries().size(), 21u);
    EXPECT_FALSE(run.nextRain().has_value());
}

TEST(GrRunsTest, StepOnAFinishedRunChangesNothing)
{
    GrYearsRun run(2, 100);
    while (!run.finished())
        run.step(GrDecision{});
    const GrPastureRef pasture = run.pasture();
    EXPECT_EQ(run.step(GrDecision{}), nullptr);
    EXPECT_EQ(run.results().size(), 20u);
    EXPECT_EQ(run.decisions().size(), 20u);
    EXPECT_EQ(run.pasture(), pasture);
}

TEST(GrRunsTest, SeriesWeather)
{
    struct Case {
        int index;
        std::vector<int> zudYears;
        std::vector<GrRain> zudRain;
    };
    const Case cases[] = {
        {0, {9, 16}, {GrRain::dry, GrRain::good}},
        {1, {6, 15}, {GrRain::normal, GrRain::dry}},
        {2, {12}, {GrRain::dry}},
        {-1, {12}, {GrRain::dry}},  // wraps to series 2
        {4, {6, 15}, {GrRain::normal, GrRain::dry}},
    };
    for (const Case& c : cases) {
        const auto years = grSeries(c.index);
        std::vector<int> zud;
        std::vector<GrRain> rain;
        for (int i = 0; i < kGrYears; ++i) {
            if (years[size_t(i)].winter == GrWinter::zud) {
                zud.push_back(i + 1);
                rain.push_back(years[size_t(i)].rain);
            }
        }
        EXPECT_EQ(zud, c.zudYears) << c.index;
        EXPECT_EQ(rain, c.zudRain) << c.index;
    }
    EXPECT_EQ(GrYearsRun(1, 100).nextRain(), GrRain::good);
}

TEST(GrRunsTest, RestingTakesTheThinnerHalfElseTurns)
{
    GrYearsRun run(0, 100);
    EXPECT_EQ(run.restHalfFor(0), 1);
    EXPECT_EQ(run.restHalfFor(1), 0);
    // After a rest year half A (grazed) is thinner than the rested half B, so A rests next.
    run.step(GrDecision{GrHerdPolicy::keep, GrPlan::rest, false});
    ASSERT_LT(run.pasture()->halfA.cover, run.pasture()->halfB.cover);
    EXPECT_EQ(run.restHalfFor(1), 0);
    EXPECT_EQ(run.restHalfFor(2), 0);
}

TEST(GrRunsTest, RotationPlansAfterFourYears)
{
    struct Case {
        int herd;
        GrPlan plan;
        double cover;
    };
    const Case cases[] = {
        {100, GrPlan::all, 0.747},
        {100, GrPlan::rotate, 0.813},
        {150, GrPlan::all, 0.452},
        {150, GrPlan::rotate, 0.594},
    };
    for (const Case& c : cases) {
        GrRotationRun run(c.herd, c.plan);
        EXPECT_DOUBLE_EQ(run.condition(), 1);
        run.runAll();
        EXPECT_EQ(run.results().size(), 4u);
        EXPECT_NEAR(run.pasture()->cover(), c.cover, 1e-3) << c.herd << " " << int(c.plan);
    }
    GrRotationRun rest(100, GrPlan::rest);
    rest.runAll();
    EXPECT_NEAR(rest.pasture()->halfA.cover, 0.353, 1e-3);
    EXPECT_NEAR(rest.pasture()->halfB.cover, 0.906, 1e-3);
    EXPECT_NEAR(rest.condition(), 0.315, 1e-3);
    // The herd is the same every year.
    for (const GrYearResultRef& r : rest.results())
        EXPECT_EQ(r->herd(), 100);
}

TEST(GrRunsTest, PredictionJudgedByTheOutcome)
{
    const GrPastureRef start = GrPasture::of(0.7, 0.7);
    GrYearInput in;
    in.goatShare = 0.4;
    in.herd = 120;
    const GrYearResultRef thinned = grStep(start, in);
    in.herd = 80;
    const GrYearResultRef kept = grStep(start, in);
    ASSERT_TRUE(thinned->thinned());
    ASSERT_FALSE(kept->thinned());
    EXPECT_TRUE((GrOneYearRun{thinned, GrPrediction::thin, 0}.predictionRight()));
    EXPECT_FALSE((GrOneYearRun{thinned, GrPrediction::recover, 0}.predictionRight()));
    EXPECT_TRUE((GrOneYearRun{kept, GrPrediction::recover, 0}.predictionRight()));
    EXPECT_FALSE((GrOneYearRun{kept, GrPrediction::thin, 0}.predictionRight()));
}

TEST(GrRunsTest, LargestHerdThatKeepsTheStartPasture)
{
    EXPECT_EQ(grMaxHerdNoThinning(0.4), 116);
    EXPECT_EQ(grMaxHerdNoThinning(0.0), 128);
    EXPECT_EQ(grMaxHerdNoThinning(0.8), 105);
}

}  // namespace
}  // namespace zirvel::grazing
