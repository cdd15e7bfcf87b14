#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::membrane {

namespace {

constexpr double kPlantInert = 0.15;
constexpr double kPlantWall = 7000;
constexpr double kPlantLow = 0.1501;
constexpr double kPlantHigh = 1.6;
constexpr double kPlantTau = 1.4;
constexpr double kRbcInert = 0.4;
constexpr double kRbcTau = 1.0;
constexpr double kRbcCap = 2;

// The part of the way to the target covered in dt with time constant tau.
double approach(double dt, double tau)
{
    return 1 - std::exp(-dt / tau);
}

double round2(double x)
{
    return std::round(100 * x) / 100;
}

}  // namespace

BmTonicity bmTonicity(double pct)
{
    if (pct < 0.9 - 0.05)
        return BmTonicity::hypo;
    if (pct <= 0.9 + 0.05)
        return BmTonicity::iso;
    return BmTonicity::hyper;
}

double BmPlantCell::psiS(double v)
{
    return -kBmPi0 * (1 - kPlantInert) / (v - kPlantInert);
}

double BmPlantCell::turgorAt(double v)
{
    return v > 1 ? (v - 1) * kPlantWall : 0;
}

double BmPlantCell::psi(double v)
{
    return psiS(v) + turgorAt(v);
}

double BmPlantCell::equilibriumV(double psiOut)
{
    if (psiOut <= psi(kPlantLow))
        return kPlantLow;
    double lo = kPlantLow;
    double hi = kPlantHigh;
    for (int i = 0; i < 60; ++i) {
        const double m = (lo + hi) / 2;
        if (psiOut <= psi(m))
            hi = m;
        else
            lo = m;
    }
    return (lo + hi) / 2;
}

void BmPlantCell::step(double dt, double pct)
{
    const double target = equilibriumV(bmSolutionPsi(pct));
    const double change = (target - v) * approach(dt, kPlantTau);
    v += change;
    rate = dt > 0 ? change / dt : 0;
}

BmPlantState BmPlantCell::state() const
{
    if (v >= 1.025)
        return BmPlantState::turgid;
    if (v >= 0.985)
        return BmPlantState::flaccid;
    return BmPlantState::plasmolysed;
}

double BmRedCell::equilibriumV(double psiOut)
{
    if (psiOut > -0.000001)
        return std::numeric_limits<double>::infinity();
    return kBmPi0 * (1 - kRbcInert) / -psiOut + kRbcInert;
}

void BmRedCell::step(double dt, double pct)
{
    if (burst) {
        rate = 0;
        return;
    }
    const double target = std::min(equilibriumV(bmSolutionPsi(pct)), kRbcCap);
    const double change = (target - v) * approach(dt, kRbcTau);
    v += change;
    rate = dt > 0 ? change / dt : 0;
    if (v >= kBmRbcBurstV)
        burst = true;
}

void BmRedCell::renew()
{
    v = 1;
    burst = false;
    rate = 0;
}

BmRbcState BmRedCell::state() const
{
    if (burst)
        return BmRbcState::burst;
    if (v > 1.1)
        return BmRbcState::swollen;
    if (v >= 0.92)
        return BmRbcState::normal;
    return BmRbcState::crenated;
}

BmPotatoRun bmPotatoRun(std::uint64_t seed)
{
    platform::app::SeededRandom rng(seed);
    return bmPotatoRun(rng);
}

BmPotatoRun bmPotatoRun(platform::app::RandomSource& rng)
{
    BmPotatoRun run;
    const double ci = 0.22 + 0.1 * rng.nextDouble();
    for (int i = 0; i < kBmTubes; ++i) {
        const double c = kBmSucrose[size_t(i)];
        const double m0 = round2(2.3 + 0.3 * rng.nextDouble());
        // Tissue gains up to 14 % in water below the isotonic point and loses toward 18.2 % above.
        const double f = c <= ci ? 14 * (ci - c) / ci : -18.2 * (1 - std::exp(-(c - ci) / 0.25));
        const double noise = (rng.nextDouble() - 0.5) * 0.8;
        run.before[size_t(i)] = m0;
        run.after[size_t(i)] = round2(m0 * (1 + (f + noise) / 100));
    }
    return run;
}

std::array<double, kBmTubes> BmPotatoRun::pct() const
{
    std::array<double, kBmTubes> p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (after[i] - before[i]) / before[i] * 100;
    return p;
}

double BmPotatoRun::crossing() const
{
    return bmZeroCrossing(pct());
}

double bmZeroCrossing(const std::array<double, kBmTubes>& p)
{
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] >= 0 && p[i + 1] < 0) {
            const double c0 = kBmSucrose[i];
            const double c1 = kBmSucrose[i + 1];
            return c0 + (c1 - c0) * p[i] / (p[i] - p[i + 1]);
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        if (std::abs(p[i]) < std::abs(p[best]))
            best = i;
    }
    return kBmSucrose[best];
}

bool bmIsotonicOk(double guess, double crossing)
{
    return std::abs(guess - crossing) <= 0.03;
}

double bmSnapGuess(double c)
{
    return std::round(200 * std::clamp(c, 0.0, 0.6)) / 200;
}

double bmTissuePsi(double crossing)
{
    return -crossing * 8.31 * 298;
}

}  // namespace zirvel::membrane
