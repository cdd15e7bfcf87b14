#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microbe {
namespace {

McCurveRun fullRun(McCurveParams params)
{
    return McCurveRun{params, mcSimulateCurve(params), 24};
}

std::vector<McCurvePoint>
labelled(std::initializer_list<std::tuple<McPhase, double, double>> stretches)
{
    std::vector<McCurvePoint> points;
    for (const auto& [phase, from, to] : stretches) {
        for (int k = int(std::lround(from / 0.05)); k <= int(std::lround(to / 0.05)); ++k)
            points.push_back({k * 0.05, 1, 1, 0, phase});
    }
    return points;
}

void expectSpans(const std::vector<McPhaseSpan>& got,
                 std::initializer_list<std::tuple<McPhase, double, double>> want)
{
    ASSERT_EQ(got.size(), want.size());
    size_t k = 0;
    for (const auto& [phase, start, end] : want) {
        EXPECT_EQ(got[k].phase, phase) << k;
        EXPECT_NEAR(got[k].start, start, 1e-9) << k;
        EXPECT_NEAR(got[k].end, end, 1e-9) << k;
        ++k;
    }
}

TEST(McCurve, TemperatureFactorPeaksAt37AndEndsAt47)
{
    const std::pair<double, double> rows[] = {{-3, 0},      {0, 0},  {20, 0.4429},
                                              {25, 0.6474}, {37, 1}, {40, 0.9489},
                                              {45, 0.4678}, {47, 0}, {60, 0}};
    for (const auto& [temp, factor] : rows)
        EXPECT_NEAR(mcTempFactor(temp), factor, 5e-5) << temp;
    EXPECT_FALSE((McCurveParams{McGen::min20, 47, McFood::mid}.effectiveGenMinutes()));
    const McCurveParams warm{McGen::min20, 25, McFood::mid};
    EXPECT_NEAR(*warm.effectiveGenMinutes(), 30.9, 0.05);
    EXPECT_NEAR(warm.muMax(), std::log(2.0) * 3 * mcTempFactor(25), 1e-12);
}

TEST(McCurve, MiddleFoodAt37DegreesPassesAllFourPhases)
{
    const McCurveRun run = fullRun({McGen::min20, 37, McFood::mid});
    ASSERT_EQ(run.points.size(), 481u);
    EXPECT_EQ(run.points.front().n, 1);
    EXPECT_EQ(run.points.front().foodLeft, 1);
    EXPECT_EQ(run.points.front().waste, 0);
    EXPECT_NEAR(run.points.back().t, 24, 1e-9);
    expectSpans(run.spans(), {{McPhase::lag, 0, 0.65},
                              {McPhase::exp, 0.7, 3.55},
                              {McPhase::stationary, 3.6, 7.95},
                              {McPhase::death, 8.0, 24}});
    EXPECT_NEAR(run.peak(), 400.3, 0.05);
    EXPECT_EQ(run.seen().size(), 4u);
}

TEST(McCurve, FoodSetsTheStationaryLevel)
{
    const std::pair<McFood, double> rows[] = {
        {McFood::low, 200.0}, {McFood::mid, 400.3}, {McFood::high, 801.6}};
    for (const auto& [food, peak] : rows)
        EXPECT_NEAR(fullRun({McGen::min20, 37, food}).peak(), peak, 0.05) << int(food);
}

TEST(McCurve, ColdBrothStaysInLagAndNeverLevelsOff)
{
    const McCurveRun run = fullRun({McGen::min30, 10, McFood::mid});
    const auto spans = run.spans();
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().phase, McPhase::lag);
    EXPECT_NEAR(spans.front().end, 8.25, 1e-9);
    EXPECT_FALSE(run.hasSeen(McPhase::stationary));
}

TEST(McCurve, HotBrothOnlyDies)
{
    const McCurveRun run = fullRun({McGen::min20, 47, McFood::mid});
    for (const auto& p : run.points) {
        EXPECT_EQ(p.phase, McPhase::death);
        EXPECT_NEAR(p.n, std::exp(-0.15 * p.t), 0.002 * std::exp(-0.15 * p.t));
    }
}

TEST(McCurve, ShortStretchesFoldIntoTheSpanBefore)
{
    const auto points = labelled({{McPhase::lag, 0, 2.0},
                                  {McPhase::exp, 2.05, 8.0},
                                  {McPhase::stationary, 8.05, 8.2},
                                  {McPhase::exp, 8.25, 9.0},
                                  {McPhase::stationary, 9.05, 20.0},
                                  {McPhase::death, 20.05, 24.0}});
    expectSpans(mcPhaseSpans(points, 24), {{McPhase::lag, 0, 2.0},
                                           {McPhase::exp, 2.05, 9.0},
                                           {McPhase::stationary, 9.05, 20.0},
                                           {McPhase::death, 20.05, 24.0}});
    expectSpans(mcPhaseSpans(points, 8.1), {{McPhase::lag, 0, 2.0}, {McPhase::exp, 2.05, 8.1}});
    // However short, the first span stays.
    expectSpans(mcPhaseSpans(points, 0), {{McPhase::lag, 0, 0}});
    EXPECT_TRUE(mcPhaseSpans({}, 24).empty());
    EXPECT_TRUE(mcPhaseSpans(labelled({{McPhase::lag, 1, 2}}), 0.5).empty());

    McCurveRun early{{}, labelled({{McPhase::lag, 1, 2}}), 0.5};
    EXPECT_TRUE(early.seen().empty());
    EXPECT_EQ(early.peak(), 0);
}

TEST(McCurve, NowPicksTheNearestPoint)
{
    McCurveRun run = fullRun({});
    const std::pair<double, double> rows[] = {
        {0, 0}, {0.024, 0}, {0.026, 0.05}, {24, 24}, {30, 24}};
    for (const auto& [t, pointT] : rows) {
        run.t = t;
        EXPECT_NEAR(run.now().t, pointT, 1e-9) << t;
    }
}

TEST(McCurve, LabStartsPausesAndKeepsThePreviousRun)
{
    McCurveLab lab;
    lab.advance(1);
    EXPECT_FALSE(lab.run);
    lab.startOrPause();
    ASSERT_TRUE(lab.run);
    EXPECT_TRUE(lab.running);
    lab.advance(0.5);
    lab.startOrPause();
    EXPECT_FALSE(lab.running);
    lab.advance(1);
    EXPECT_EQ(lab.run->t, 0.5);

    // Equal settings change nothing; others drop a run shorter than an hour.
    lab.setParams(lab.params);
    EXPECT_TRUE(lab.run);
    lab.setParams({McGen::min20, 37, McFood::low});
    EXPECT_FALSE(lab.run);
    EXPECT_FALSE(lab.prev);

    lab.startOrPause();
    lab.advance(23);
    lab.advance(2);
    EXPECT_EQ(lab.run->t, 24);
    EXPECT_FALSE(lab.running);
    lab.setParams({McGen::min20, 37, McFood::high});
    ASSERT_TRUE(lab.prev);
    EXPECT_EQ(lab.prev->params.food, McFood::low);
    lab.startOrPause();
    lab.advance(24);
    lab.startOrPause();  // on a finished run: a new one, the finished one kept
    EXPECT_TRUE(lab.running);
    EXPECT_EQ(lab.run->t, 0);
    EXPECT_EQ(lab.prev->params.food, McFood::high);
    lab.reset();
    EXPECT_FALSE(lab.run || lab.prev || lab.running);
}

}  // namespace
}  // namespace zirvel::microbe
