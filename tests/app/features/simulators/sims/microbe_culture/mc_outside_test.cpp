// Outside checks of the microbe culture lab against textbook microbiology: the cardinal
// temperature model with inflection (Rosso et al., J. Theor. Biol. 1993) written anew for any
// minimum temperature, the doubling law of the exponential phase N = N0 · 2^(t/g), the batch
// yield of a closed flask, first-order death, and the plate counts a class finds for skin
// bacteria, which grow from about 0 to 45 °C and not near 50 °C.
#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::microbe {
namespace {

// Rosso's model for cardinal temperatures tMin < tOpt < tMax.
double rosso(double t, double tMin, double tOpt, double tMax)
{
    if (t <= tMin || t >= tMax)
        return 0;
    const double num = (t - tMax) * (t - tMin) * (t - tMin);
    const double den =
        (tOpt - tMin) * ((tOpt - tMin) * (t - tOpt) - (tOpt - tMax) * (tOpt + tMin - 2 * t));
    return num / den;
}

// The hour at which the run's count first reaches `n`, interpolated on ln N.
double hourReaching(const std::vector<McCurvePoint>& points, double n)
{
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].n >= n) {
            const double a = std::log(points[i - 1].n);
            const double b = std::log(points[i].n);
            return points[i - 1].t + (std::log(n) - a) / (b - a) * (points[i].t - points[i - 1].t);
        }
    }
    return NAN;
}

TEST(McOutside, TemperatureFactorIsRossosModel)
{
    const std::pair<double, double> published[] = {
        {20, 0.4429}, {25, 0.6474}, {40, 0.9489}, {45, 0.4678}};
    for (const auto& [t, gamma] : published)
        EXPECT_NEAR(rosso(t, 0, 37, 47), gamma, 5e-5) << t;
    for (double t = -5; t <= 55; t += 0.5)
        EXPECT_NEAR(mcTempFactor(t), rosso(t, 0, 37, 47), 1e-12) << t;
    EXPECT_EQ(mcTempFactor(0), 0);
    EXPECT_EQ(mcTempFactor(47), 0);
}

TEST(McOutside, ExponentialPhaseDoublesEveryGeneration)
{
    const auto points = mcSimulateCurve({McGen::min20, 37, McFood::mid});
    for (double n = 4; n <= 64; n *= 2) {
        const double minutes = (hourReaching(points, 2 * n) - hourReaching(points, n)) * 60;
        EXPECT_NEAR(minutes, 20, 0.4) << n << " to " << 2 * n;
    }
    double steepest = 0;
    for (size_t i = 1; i < points.size(); ++i)
        steepest = std::max(steepest, std::log(points[i].n / points[i - 1].n)
                                          / (points[i].t - points[i - 1].t));
    const double muMax = std::log(2.0) / (20.0 / 60);
    EXPECT_NEAR(steepest, muMax, 0.02 * muMax);

    // At 25 °C a doubling takes the slower generation time.
    const auto warm = mcSimulateCurve({McGen::min20, 25, McFood::mid});
    const double g = 20 / rosso(25, 0, 37, 47);
    const double minutes = (hourReaching(warm, 32) - hourReaching(warm, 16)) * 60;
    EXPECT_NEAR(minutes, g, 0.02 * g);

    // Three doublings an hour for g = 20 min, two for 30 min.
    for (auto [gen, times] : {std::pair{McGen::min20, 8.0}, std::pair{McGen::min30, 4.0}}) {
        const auto run = mcSimulateCurve({gen, 37, McFood::high});
        double best = 0;
        for (size_t i = 0; i + 20 < run.size(); ++i)
            best = std::max(best, run[i + 20].n / run[i].n);
        EXPECT_NEAR(best, times, 0.05 * times) << int(gen);
    }
}

TEST(McOutside, ABatchCultureLevelsOffAtItsYieldAndThenDies)
{
    for (McFood food : {McFood::low, McFood::mid, McFood::high}) {
        const auto points = mcSimulateCurve({McGen::min20, 37, food});
        std::vector<McPhase> order;
        for (const auto& p : points)
            if (order.empty() || order.back() != p.phase)
                order.push_back(p.phase);
        EXPECT_EQ(order, (std::vector<McPhase>{McPhase::lag, McPhase::exp, McPhase::stationary,
                                               McPhase::death}))
            << int(food);
        double top = 0;
        for (const auto& p : points)
            top = std::max(top, p.n);
        // One unit of food makes one unit of bacteria, on top of the one million sown.
        EXPECT_NEAR(top, mcFoodLevel(food), 0.01 * mcFoodLevel(food)) << int(food);
    }
    for (const auto& p : mcSimulateCurve({McGen::min20, 47, McFood::mid})) {
        const double expected = std::exp(-0.15 * p.t);
        EXPECT_NEAR(p.n, expected, 0.002 * expected) << p.t;
    }
}

TEST(McOutside, PlateCountsMatchWhatAClassFinds)
{
    const std::pair<double, int> counts[] = {{10, 10}, {20, 20}, {30, 32}, {35, 44},
                                             {40, 56}, {45, 21}, {50, 0},  {60, 0}};
    for (const auto& [temp, count] : counts) {
        McCulture c;
        for (McPlate& p : c.plates)
            p.temp = temp;
        c.seal();
        c.start();
        c.advance(48);
        EXPECT_EQ(c.count(1), count) << temp;
        EXPECT_EQ(c.count(0), 0) << temp;
        if (count > 0)
            EXPECT_LT(c.count(3), c.count(1)) << temp;
    }
    // The fridge slows bacteria but does not kill them: at 10 °C colonies still appear, fewer
    // and later than at 25 °C.
    EXPECT_GT(mcTableCount(10), 0);
    EXPECT_LT(mcTableCount(10), mcTableCount(25));
    EXPECT_LT(mcColonyRate(10), mcColonyRate(25));
}

}  // namespace
}  // namespace zirvel::microbe
