// Outside checks of the membrane models against textbook physics, computed with Boost: the van 't
// Hoff equation with the CODATA gas constant, water moving toward the lower water potential with
// equilibria found by Boost's TOMS 748 root finder, the Boyle–van 't Hoff law of the red cell, the
// osmotic-fragility range of human red cells (0.45–0.50 % NaCl, Dacie and Lewis, Practical
// Haematology), Fick's law for the particle box (exponential decay of the difference between the
// sides, fitted with Boost's least squares), and the isotonic point of potato tissue found in school
// practicals (about 0.25–0.35 mol/dm³ sucrose).
#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <boost/math/statistics/linear_regression.hpp>
#include <boost/math/tools/roots.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace zirvel::membrane {
namespace {

// CODATA 2018: R = N_A k, exact.
constexpr double kCodataR = 6.02214076e23 * 1.380649e-23;
constexpr double kNaClMolarMass = 58.44;  // g/mol

// ψ = −iφCRT for NaCl at 25 °C, in kPa.
double vantHoffPsi(double pct)
{
    const double molPerM3 = pct * 10 / kNaClMolarMass * 1000;
    return -2 * 0.93 * molPerM3 * kCodataR * 298.15 / 1000;
}

double rootOn(const auto& f, double lo, double hi)
{
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(f, lo, hi, boost::math::tools::eps_tolerance<double>(50), iterations);
    return (a + b) / 2;
}

// Water potential of each cell computed from its own description: the plant cell's contents are
// 0.85 of its volume at 0.9 % strength, with a wall pressing 7000 kPa per unit volume above 1; the
// red cell's are 0.6 of its volume, without a wall.
double plantPsi(double v)
{
    return -kBmPi0 * 0.85 / (v - 0.15) + (v > 1 ? (v - 1) * 7000 : 0);
}

double rbcPsi(double v)
{
    return -kBmPi0 * 0.6 / (v - 0.4);
}

TEST(BmOutside, SolutionPotentialFollowsVantHoff)
{
    EXPECT_NEAR(vantHoffPsi(0.9), -710.05, 0.05);
    EXPECT_NEAR(vantHoffPsi(5), -3944.73, 0.3);
    for (double pct : {0.1, 0.5, 0.9, 2.0, 5.0, 10.0})
        EXPECT_NEAR(bmSolutionPsi(pct) / vantHoffPsi(pct), 1, 1e-4) << pct << " %";
}

TEST(BmOutside, WaterMovesTowardTheLowerPotentialUntilThePotentialsMeet)
{
    platform::app::SeededRandom rng(2024);
    for (int i = 0; i < 400; ++i) {
        const double pct = 6 * rng.nextDouble();
        const double psiOut = bmSolutionPsi(pct);

        BmPlantCell plant{0.2 + 1.3 * rng.nextDouble()};
        const double plantPull = psiOut - plantPsi(plant.v);
        plant.step(0.05, pct);
        if (std::abs(plantPull) > 1e-6)
            EXPECT_EQ(plant.rate > 0, plantPull > 0) << pct << " % from v " << plant.v;
        const double plantRoot = rootOn([&](double v) { return plantPsi(v) - psiOut; }, 0.1501, 1.6);
        EXPECT_NEAR(BmPlantCell::equilibriumV(psiOut), plantRoot, 1e-9) << pct << " %";

        BmRedCell rbc{0.45 + 1.05 * rng.nextDouble()};
        const double rbcPull = psiOut - rbcPsi(rbc.v);
        rbc.step(0.05, pct);
        if (std::abs(rbcPull) > 1e-6)
            EXPECT_EQ(rbc.rate > 0, rbcPull > 0) << pct << " % from v " << rbc.v;
        if (pct > 0.01) {
            const double rbcRoot = rootOn([&](double v) { return rbcPsi(v) - psiOut; }, 0.4 + 1e-9, 1e3);
            EXPECT_NEAR(BmRedCell::equilibriumV(psiOut), rbcRoot, 1e-9) << pct << " %";
        }
    }
}

TEST(BmOutside, TheRedCellFollowsBoyleVantHoff)
{
    // (V − inactive volume) × outside osmotic pressure stays the same once the cell has settled.
    std::vector<double> products;
    for (double pct : {0.5, 0.9, 2.0, 5.0}) {
        BmRedCell rbc;
        for (int i = 0; i < 60 * 30; ++i)
            rbc.step(1.0 / 60, pct);
        ASSERT_FALSE(rbc.burst) << pct << " %";
        products.push_back((rbc.v - 0.4) * -vantHoffPsi(pct));
    }
    for (double p : products)
        EXPECT_NEAR(p / products[1], 1, 1e-9);
    EXPECT_NEAR(products[1], 0.6 * -vantHoffPsi(0.9), 1e-6);
}

TEST(BmOutside, RedCellsBurstWithinTheOsmoticFragilityRange)
{
    const double threshold =
        rootOn([](double pct) { return BmRedCell::equilibriumV(bmSolutionPsi(pct)) - kBmRbcBurstV; }, 0.1, 0.9);
    EXPECT_NEAR(threshold, 0.9 * 0.6 / 1.15, 1e-9);
    EXPECT_GE(threshold, 0.45);
    EXPECT_LE(threshold, 0.50);
    for (double pct : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.9, 2.0, 5.0}) {
        BmRedCell rbc;
        for (int i = 0; i < 60 * 60 && !rbc.burst; ++i)
            rbc.step(1.0 / 60, pct);
        EXPECT_EQ(rbc.burst, pct < threshold) << pct << " %";
    }
}

struct FickRun {
    int left = 60, right = 0, pores = 5;
    double tempC = 25;
    int hz = 60;
    int seeds = 300;
    double seconds = 20;
};

struct FickResult {
    std::vector<double> t, gap;  // mean (left − right) of the small particles, every 0.5 s
    double netFlux = 0;          // mean (passedRight − passedLeft)
    double netFluxSpread = 0;    // its standard error
    double meanLeft = 0;         // at the end
};

FickResult runFick(const FickRun& r)
{
    const int every = r.hz / 2;
    const int steps = int(std::lround(r.seconds * r.hz));
    FickResult out;
    out.gap.assign(size_t(steps / every) + 1, 0);
    std::vector<double> flux;
    for (int seed = 1; seed <= r.seeds; ++seed) {
        BmDiffusion d{std::uint64_t(seed)};
        d.left = r.left;
        d.right = r.right;
        d.pores = r.pores;
        d.tempC = r.tempC;
        d.reset();
        out.gap[0] += d.smallLeft() - d.smallRight();
        for (int i = 1; i <= steps; ++i) {
            d.step(1.0 / r.hz);
            if (i % every == 0)
                out.gap[size_t(i / every)] += d.smallLeft() - d.smallRight();
        }
        flux.push_back(d.passedRight - d.passedLeft);
        out.meanLeft += d.smallLeft();
    }
    for (size_t i = 0; i < out.gap.size(); ++i) {
        out.gap[i] /= r.seeds;
        out.t.push_back(0.5 * double(i));
    }
    out.meanLeft /= r.seeds;
    double sum = 0, sq = 0;
    for (double f : flux) {
        sum += f;
        sq += f * f;
    }
    out.netFlux = sum / r.seeds;
    out.netFluxSpread = std::sqrt((sq / r.seeds - out.netFlux * out.netFlux) / r.seeds);
    return out;
}

// The decay rate of the gap between t0 and t1 (per second), from a straight line through ln(gap).
double decayRate(const FickResult& f, double t0, double t1)
{
    std::vector<double> x, y;
    for (size_t i = 0; i < f.t.size(); ++i) {
        if (f.t[i] >= t0 - 1e-9 && f.t[i] <= t1 + 1e-9 && f.gap[i] > 0) {
            x.push_back(f.t[i]);
            y.push_back(std::log(f.gap[i]));
        }
    }
    const auto [intercept, slope] = boost::math::statistics::simple_ordinary_least_squares(x, y);
    (void)intercept;
    return -slope;
}

TEST(BmOutside, TheGapBetweenTheSidesDecaysExponentially)
{
    const FickResult f = runFick({.seeds = 200});
    const double early = decayRate(f, 0.5, 8);
    const double late = decayRate(f, 8, 20);
    EXPECT_NEAR(late / early, 1, 0.15) << early << " then " << late << " /s";
    // An independent implementation of the same walk gave 0.072 /s.
    EXPECT_NEAR(decayRate(f, 0.5, 20), 0.072, 0.072 * 0.15);
}

TEST(BmOutside, MorePoresAndWarmerWaterSpeedUpDiffusion)
{
    // Rates of an independent implementation of the same walk.
    const struct {
        int pores;
        double tempC, rate;
    } cases[] = {{1, 25, 0.016}, {10, 25, 0.129}, {5, 5, 0.051}, {5, 60, 0.125}};
    for (const auto& c : cases) {
        const double rate = decayRate(runFick({.pores = c.pores, .tempC = c.tempC, .seeds = 100, .seconds = 10}), 0.5, 10);
        EXPECT_NEAR(rate / c.rate, 1, 0.15) << c.pores << " pores at " << c.tempC << " °C: " << rate << " /s";
    }
}

TEST(BmOutside, TheFittedRateDoesNotDependOnTheFrameRate)
{
    const FickRun base{.seeds = 100, .seconds = 10};
    const double at60 = decayRate(runFick(base), 0.5, 10);
    for (int hz : {30, 144}) {
        FickRun r = base;
        r.hz = hz;
        EXPECT_NEAR(decayRate(runFick(r), 0.5, 10) / at60, 1, 0.10) << hz << " Hz";
    }
}

TEST(BmOutside, EqualSidesStayEqualAndUnequalOnesEvenOut)
{
    const FickResult equal = runFick({.left = 30, .right = 30, .seeds = 100, .seconds = 10});
    EXPECT_LE(std::abs(equal.netFlux), 3 * equal.netFluxSpread + 1e-9) << "net flux " << equal.netFlux;
    EXPECT_NEAR(equal.meanLeft, 30, 1);

    // Long after the start, 60 particles split 30 to 30 on average.
    double sum = 0;
    int n = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        BmDiffusion d{std::uint64_t(seed)};
        d.left = 60;
        d.reset();
        for (int i = 1; i <= 120 * 60; ++i) {
            d.step(1.0 / 60);
            if (i >= 100 * 60 && i % 30 == 0) {
                sum += d.smallLeft();
                ++n;
            }
        }
    }
    EXPECT_NEAR(sum / n, 30, 1);
}

TEST(BmOutside, PotatoRunsCrossZeroNearTheirHiddenIsotonicPoint)
{
    double worst = 0, lowest = 1, highest = 0, sum = 0;
    for (std::uint64_t seed = 1; seed <= 10000; ++seed) {
        const double ci = 0.22 + 0.1 * platform::app::SeededRandom(seed).nextDouble();
        const double crossing = bmPotatoRun(seed).crossing();
        worst = std::max(worst, std::abs(crossing - ci));
        lowest = std::min(lowest, crossing);
        highest = std::max(highest, crossing);
        sum += crossing;
    }
    EXPECT_LE(worst, 0.02);
    // The hidden points span 0.22–0.32 mol/dm³; on average they sit where practicals find them.
    EXPECT_GE(sum / 10000, 0.25);
    EXPECT_LE(sum / 10000, 0.35);
    EXPECT_GE(lowest, 0.20);
    EXPECT_LE(highest, 0.35);
}

}  // namespace
}  // namespace zirvel::membrane
