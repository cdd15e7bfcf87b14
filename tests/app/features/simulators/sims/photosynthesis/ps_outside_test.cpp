// Outside checks of the pondweed model against textbook plant physiology: the inverse square law
// of a lamp, the non-rectangular hyperbola of the light response (its smaller root found again
// by Boost.Math's TOMS 748 solver), limiting factors, a Q10 of 2 for respiration, the light
// compensation point that the hydrogencarbonate indicator shows, and the spread of the counts.
#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include "platform/app/random.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#if __has_include(<boost/math/tools/toms748_solve.hpp>)
#include <boost/math/tools/toms748_solve.hpp>
#define PS_HAVE_BOOST_MATH 1
#endif

namespace zirvel::photosynthesis {
namespace {

PsConditions at(PsChange change)
{
    return PsConditions{}.copyWith(change);
}

// The LED under its shield barely warms the water: light and carbon dioxide act alone.
PsConditions led(int distance, int soda = 10, int temp = 25)
{
    return at({.distance = distance, .lamp = PsLamp::led, .soda = soda, .temp = temp});
}

TEST(PsOutside, LightFallsWithTheSquareOfTheDistance)
{
    for (int d = 2; d <= 40; ++d)
        EXPECT_NEAR(led(d).lightPercent() * d * d, 2500, 1e-9) << d;
    EXPECT_DOUBLE_EQ(led(5).lightPercent(), 100);
    for (int d = 2; d <= 20; ++d)
        EXPECT_NEAR(led(2 * d).lightPercent() / led(d).lightPercent(), 0.25, 1e-12) << d;
    // Where light limits, the rate follows it: four times the light, almost four times the rate.
    const double ratio = psGross(led(20)) / psGross(led(40));
    EXPECT_NEAR(ratio, 3.986, 0.001);
    EXPECT_LT(ratio, 4);
}

// The filters against the action spectrum of photosynthesis at equal photon flux (K. J. McCree,
// Agricultural Meteorology 9, 191–216, 1972; Taiz & Zeiger, Plant Physiology, ch. 7): green
// drives 0.7–0.8 of what red does, white light (a mix) a little less than red. Read as the
// bubbles a learner counts: the mean a minute where light limits (the lamp far, the bench's
// 10 cm) and where it hardly does (2 cm, the rate near its ceiling).
TEST(PsOutside, FiltersFollowTheActionSpectrum)
{
    struct Row {
        int distance;
        double greenLow, greenHigh;  // green's share of red's gross rate
    };
    const Row rows[] = {{40, 0.70, 0.80}, {20, 0.70, 0.80}, {10, 0.70, 0.85}, {2, 0.70, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        const double red = psGross(at({.distance = r.distance, .light = PsLight::red}));
        const double green = psGross(at({.distance = r.distance, .light = PsLight::green}));
        const double white = psGross(at({.distance = r.distance, .light = PsLight::white}));
        EXPECT_GE(green / red, r.greenLow);
        EXPECT_LE(green / red, r.greenHigh);
        EXPECT_LE(white, red);
        EXPECT_GE(white / red, 0.85);
    }
    // At the bench's 10 cm the green filter still leaves the weed giving off oxygen: far more
    // bubbles than respiration uses up.
    EXPECT_GT(psMeanBubbles(at({.light = PsLight::green})), 0.6 * psMeanBubbles(at({.light = PsLight::red})));
}

#ifdef PS_HAVE_BOOST_MATH

TEST(PsOutside, GrossIsTheSmallerRootOfTheNonRectangularHyperbola)
{
    int checked = 0;
    for (int soda = 0; soda <= 10; soda += 2) {
        for (int temp = 5; temp <= 45; temp += 5) {
            const PsConditions c = led(40, soda, temp);
            const double pm = psMaxRate(c);
            for (double light : {0.3, 1.0, 2.5, 6.0, 15.0, 25.0, 60.0, 150.0, 400.0, 625.0}) {
                const double a = 0.96 * light;
                const double got = psGrossAt(c, light);
                EXPECT_LE(got, std::min(a, pm) + 1e-12);
                if (pm <= 0) {
                    EXPECT_EQ(got, 0);
                    continue;
                }
                // 0.96 P² − (0.96 L + Pm) P + 0.96 L Pm: positive at 0, negative at min(a, Pm).
                const auto f = [&](double p) { return 0.96 * p * p - (a + pm) * p + a * pm; };
                std::uintmax_t iterations = 200;
                const auto [lo, hi] = boost::math::tools::toms748_solve(
                    f, 0.0, std::min(a, pm), boost::math::tools::eps_tolerance<double>(50), iterations);
                EXPECT_NEAR(got, (lo + hi) / 2, 1e-9) << soda << " " << temp << " " << light;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 400);
    // Light-limited at the start of the curve, carbon-dioxide- or heat-limited at its top.
    const PsConditions c = led(40);
    EXPECT_NEAR(psGrossAt(c, 0.01) / (0.96 * 0.01), 1, 1e-3);
    EXPECT_NEAR(psGrossAt(c, 1e6) / psMaxRate(c), 1, 1e-3);
}

#else

TEST(PsOutside, GrossIsTheSmallerRootOfTheNonRectangularHyperbola)
{
    ZIRVEL_REQUIRE_PEER(false, "Boost.Math (libboost1.81-dev)");
}

#endif

TEST(PsOutside, TheScarcestFactorLimits)
{
    // Bright light: carbon dioxide limits.
    EXPECT_NEAR(psGross(led(2, 2)), 38.3, 0.05);
    EXPECT_NEAR(psGross(led(2, 10)), 56.7, 0.05);
    // Dim light: more hydrogencarbonate hardly helps.
    for (int d : {20, 40})
        EXPECT_LT(psGross(led(d, 10)) / psGross(led(d, 2)), 1.01) << d;
    // Temperature matters at high light, hardly at low light.
    EXPECT_NEAR(psGross(led(2, 10, 10)), 24.1, 0.05);
    EXPECT_NEAR(psGross(led(2, 10, 25)), 56.7, 0.05);
    EXPECT_NEAR(psGross(led(2, 10, 40)), 18.6, 0.05);
    EXPECT_EQ(psGross(led(2, 10, 50)), 0);
    EXPECT_NEAR(psGross(led(40, 10, 10)), 1.50, 0.005);
    EXPECT_NEAR(psGross(led(40, 10, 45)), 1.47, 0.005);
}

TEST(PsOutside, RespirationDoublesEveryTenDegreesUpTo40)
{
    for (int t = 5; t <= 30; ++t) {
        const PsConditions cool = at({.lampOn = false, .temp = t});
        const PsConditions warm = at({.lampOn = false, .temp = t + 10});
        EXPECT_NEAR(psRespiration(warm) / psRespiration(cool), 2, 1e-12) << t;
    }
}

TEST(PsOutside, TheIndicatorShowsTheLightCompensationPoint)
{
    EXPECT_EQ(psColourOf(psIndicatorShift(at({.lampOn = false}))), PsColour::yellow);
    EXPECT_EQ(psColourOf(psIndicatorShift(at({.distance = 5}))), PsColour::purple);
    EXPECT_GT(psNet(at({.distance = 28})), 0);
    EXPECT_LT(psNet(at({.distance = 29})), 0);
    for (int d = 2; d <= 40; ++d) {
        const PsColour colour = psColourOf(psIndicatorShift(at({.distance = d})));
        EXPECT_EQ(colour == PsColour::red, d >= 26 && d <= 32) << d;
        EXPECT_EQ(colour == PsColour::purple, d < 26) << d;
    }
}

TEST(PsOutside, CountsScatterAsTheirSpreadPlusRounding)
{
    platform::app::SeededRandom random(2027);
    for (const PsConditions& c : {PsConditions{}, led(2)}) {
        const double m = psMeanBubbles(c);
        constexpr int kCounts = 100000;
        double sum = 0;
        double squares = 0;
        for (int i = 0; i < kCounts; ++i) {
            const double n = psCount(c, random);
            sum += n;
            squares += n * n;
        }
        const double mean = sum / kCounts;
        const double sd = std::sqrt(squares / kCounts - mean * mean);
        const double spread = 0.05 * m + 0.5;
        EXPECT_NEAR(mean / m, 1, 0.01) << m;
        EXPECT_NEAR(sd / std::sqrt(spread * spread + 1.0 / 12), 1, 0.03) << m;
    }
    EXPECT_NEAR(psMeanBubbles(led(2)), 53.6, 0.05);
}

}  // namespace
}  // namespace zirvel::photosynthesis
