// Outside checks of the outbreak model against the theory of epidemics over thousands of seeded
// outbreaks: the basic reproduction number, the final size of major outbreaks and their share
// (z = 1 − e^(−Rz), solved with Boost.Math's Lambert W and as the limit of the SIR equations), the
// peak of the five-stage SIR equations integrated with Boost.Odeint, herd immunity about the
// threshold 1 − 1/R₀, and the contact counts held to Boost.Math's Poisson distribution.
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"
#include "tests/support/outside_peer.h"

#include <gtest/gtest.h>

#if __has_include(<boost/numeric/odeint.hpp>) && __has_include(<boost/math/special_functions/lambert_w.hpp>)
#define INF_HAVE_BOOST 1
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/special_functions/lambert_w.hpp>
#include <boost/numeric/odeint.hpp>
#else
#define INF_HAVE_BOOST 0
#endif

#include <array>
#include <cmath>
#include <vector>

namespace zirvel::infection {
namespace {

#if INF_HAVE_BOOST

// Outbreaks per condition: 5000, or 2000 under the address sanitizer, where the model runs
// about ten times slower; every figure below holds at both counts.
#if defined(__SANITIZE_ADDRESS__)
#define INF_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INF_SANITIZED 1
#endif
#endif
#ifdef INF_SANITIZED
constexpr int kRuns = 2000;
#else
constexpr int kRuns = 5000;
#endif

InfConfig herd(int pct, int r0)
{
    InfConfig c = InfConfig::herdDefault();
    c.vaccinePct = pct;
    c.r0 = r0;
    return c;
}

struct Outbreaks {
    int runs = 0;
    double meanTotal = 0;
    int major = 0;               // total above 20 % of the infectable
    double majorShare = 0;       // of the infectable, mean over the major ones
    double majorPeak = 0;
    double majorPeakDay = 0;
};

Outbreaks run(const InfConfig& config, int runs = kRuns)
{
    Outbreaks out;
    out.runs = runs;
    for (int i = 0; i < runs; ++i) {
        InfOutbreak o(config, std::uint64_t(InfLab::seedOf(4242, i)));
        int infectable = 0;
        for (const InfPerson& p : o.people())
            infectable += p.vaccinated ? 0 : 1;
        while (!o.finished())
            o.step();
        out.meanTotal += o.totalInfected();
        if (o.totalInfected() > 0.2 * infectable) {
            ++out.major;
            out.majorShare += double(o.totalInfected()) / infectable;
            out.majorPeak += o.peak();
            out.majorPeakDay += o.peakDay();
        }
    }
    out.meanTotal /= runs;
    if (out.major > 0) {
        out.majorShare /= out.major;
        out.majorPeak /= out.major;
        out.majorPeakDay /= out.major;
    }
    return out;
}

// The root z > 0 of z = 1 − e^(−Rz) for R > 1: z = 1 + W₀(−R e^(−R)) / R. The same number is
// the chance that one case starts a major outbreak, 1 − q with q = e^(−R(1 − q)).
double finalSize(double r)
{
    return 1 + boost::math::lambert_w0(-r * std::exp(-r)) / r;
}

// The five one-day stages of an infection (two latent, three ill) as SIR equations over a
// population of n with the model's stage weights. Each stage is split into kSub equal parts in
// a row, so that, as in the model, a stage lasts close to one whole day (a single part per stage
// would let a fifth of the cases leave a stage within a quarter of a day, which flattens the
// peak by a fifth). x = {S, the 5 × kSub parts}.
constexpr int kSub = 8;
using Stages = std::array<double, 1 + 5 * kSub>;

struct StageSystem {
    double r0;
    double n;
    void operator()(const Stages& x, Stages& dx, double) const
    {
        static constexpr std::array<double, 5> kWeights = {0.0, 0.7, 1.0, 0.8, 0.5};
        double weighted = 0;
        for (int i = 0; i < 5 * kSub; ++i)
            weighted += kWeights[std::size_t(i / kSub)] * x[std::size_t(1 + i)];
        const double infections = r0 / 3 * weighted / (n - 1) * x[0];
        dx[0] = -infections;
        dx[1] = infections - kSub * x[1];
        for (int i = 2; i <= 5 * kSub; ++i)
            dx[std::size_t(i)] = kSub * (x[std::size_t(i - 1)] - x[std::size_t(i)]);
    }
};

struct Peak {
    double height = 0;
    double day = 0;
    double finalShare = 0;
};

// The equations from one case at the start of its second latent day among `susceptible`
// people, to day 400: the largest ill count (stages 3 to 5), its day, and the share infected in
// the end.
Peak stagePeak(double r0, double n, double susceptible)
{
    namespace odeint = boost::numeric::odeint;
    Stages x{};
    x[0] = susceptible;
    x[1 + kSub] = 1;
    Peak peak;
    auto stepper = odeint::make_dense_output(1e-9, 1e-9, odeint::runge_kutta_dopri5<Stages>());
    odeint::integrate_const(stepper, StageSystem{r0, n}, x, 0.0, 400.0, 0.01, [&](const Stages& s, double t) {
        double ill = 0;
        for (int i = 2 * kSub; i < 5 * kSub; ++i)
            ill += s[std::size_t(1 + i)];
        if (ill > peak.height) {
            peak.height = ill;
            peak.day = t;
        }
    });
    peak.finalShare = (susceptible + 1 - x[0]) / (susceptible + 1);
    return peak;
}

// Only the index case can infect on days 1 and 2 (a new case's weight is 0 on its first latent
// day), with the weights 0.7 and 1 of the total 3; two days are cheap, so many outbreaks.
TEST(InfOutside, TheIndexCaseInfectsRZeroTimesItsFirstTwoDaysWeight)
{
    for (const int r0 : {2, 4}) {
        double sum = 0;
        const int runs = 10 * kRuns;
        for (int i = 0; i < runs; ++i) {
            InfOutbreak o(herd(0, r0), std::uint64_t(InfLab::seedOf(77, i)));
            o.step();
            o.step();
            sum += o.newByDay()[1] + o.newByDay()[2];
        }
        const double expected = r0 * 1.7 / 3;
        EXPECT_NEAR(sum / runs, expected, 0.05 * expected) << "R₀ " << r0;
    }
}

TEST(InfOutside, MajorOutbreaksReachTheFinalSizeOfTheTheory)
{
    struct Case {
        InfConfig config;
        double r;  // R times the share that can be infected
    };
    InfConfig room;
    const Case cases[] = {{herd(0, 2), 2}, {herd(0, 4), 4}, {room, 3}, {herd(50, 4), 2}};
    for (const Case& c : cases) {
        const double z = finalSize(c.r);
        // The equations' limit agrees with the closed form (a large population, one case).
        EXPECT_NEAR(stagePeak(c.r, 1e6, 1e6 - 1).finalShare, z, 0.005) << c.r;
        const Outbreaks o = run(c.config);
        ASSERT_GT(o.major, 0);
        EXPECT_NEAR(o.majorShare, z, 0.05) << c.config.key().toStdString() << " theory " << z;
    }
    EXPECT_NEAR(finalSize(2), 0.797, 0.001);
    EXPECT_NEAR(finalSize(4), 0.980, 0.001);
    EXPECT_NEAR(finalSize(3), 0.940, 0.001);
}

TEST(InfOutside, MajorOutbreaksComeAsOftenAsOneCaseEscapesExtinction)
{
    const Outbreaks o = run(herd(0, 2));
    EXPECT_NEAR(double(o.major) / o.runs, finalSize(2), 0.04);
}

TEST(InfOutside, ThePeakFollowsTheStageEquationsAWholeDayStepBehind)
{
    struct Case {
        int r0;
        double height;  // of the equations
        double day;
    };
    for (const Case& c : {Case{4, 40.5, 11.1}, Case{10, 67.1, 7.5}}) {
        const Peak theory = stagePeak(c.r0, 96, 95);
        EXPECT_NEAR(theory.height, c.height, 0.05 * c.height) << "R₀ " << c.r0;
        EXPECT_NEAR(theory.day, c.day, 1.0) << "R₀ " << c.r0;
        const Outbreaks o = run(herd(0, c.r0));
        EXPECT_NEAR(o.majorPeak, theory.height, 0.15 * theory.height) << "R₀ " << c.r0;
        EXPECT_GE(o.majorPeakDay, theory.day) << "R₀ " << c.r0;
        EXPECT_LE(o.majorPeakDay, theory.day + 3) << "R₀ " << c.r0;
    }
}

// Above 1 − 1/R₀ chains die out; well below it they spread. At the threshold itself the chains
// are critical and their mean size grows with the population, so it is still above 4.
TEST(InfOutside, HerdImmunityStopsSpreadAboveTheThreshold)
{
    struct Case {
        int r0;
        int pct;
        double atMost;
        double atLeast;
    };
    for (const Case& c : {Case{4, 50, 1e9, 10}, Case{4, 75, 1e9, 4}, Case{4, 80, 4, 0}, Case{10, 50, 1e9, 10},
                          Case{10, 90, 4, 0}}) {
        const Outbreaks o = run(herd(c.pct, c.r0));
        EXPECT_LE(o.meanTotal, c.atMost) << "R₀ " << c.r0 << " at " << c.pct << " %";
        EXPECT_GE(o.meanTotal, c.atLeast) << "R₀ " << c.r0 << " at " << c.pct << " %";
    }
}

TEST(InfOutside, ContactCountsArePoisson)
{
    constexpr int kDraws = 100000;
    for (const double lambda : {0.7, 1.0, 3.3}) {
        platform::app::SeededRandom rng(std::uint64_t(lambda * 1000));
        std::vector<int> counts(40, 0);
        double sum = 0;
        double squares = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int k = infPoisson(rng, lambda);
            ++counts[std::size_t(std::min(k, 39))];
            sum += k;
            squares += double(k) * k;
        }
        const double mean = sum / kDraws;
        const double variance = squares / kDraws - mean * mean;
        EXPECT_NEAR(mean, lambda, 0.02 * lambda);
        EXPECT_NEAR(variance, lambda, 0.02 * lambda);

        // Chi-square over the counts whose expected number is at least 5, the rest in one tail.
        const boost::math::poisson_distribution<double> expected(lambda);
        double chi = 0;
        int bins = 0;
        double seen = 0;
        double cdf = 0;
        for (int k = 0;; ++k) {
            const double e = kDraws * boost::math::pdf(expected, k);
            if (e < 5)
                break;
            chi += (counts[std::size_t(k)] - e) * (counts[std::size_t(k)] - e) / e;
            seen += counts[std::size_t(k)];
            cdf += e;
            ++bins;
        }
        const double tailSeen = kDraws - seen;
        const double tailExpected = kDraws - cdf;
        chi += (tailSeen - tailExpected) * (tailSeen - tailExpected) / tailExpected;
        const boost::math::chi_squared_distribution<double> df(bins);
        EXPECT_LT(chi, boost::math::quantile(df, 0.999)) << "λ " << lambda << " over " << bins + 1 << " bins";
    }
}

#else

TEST(InfOutside, NeedsBoostMathAndOdeint)
{
    ZIRVEL_REQUIRE_PEER(false, "Boost.Math and Boost.Odeint (libboost1.81-dev)");
}

#endif

}  // namespace
}  // namespace zirvel::infection
