#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"

#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::membrane {

BmDiffusion::BmDiffusion(std::uint64_t seed)
    : BmDiffusion(std::make_unique<platform::app::SeededRandom>(seed))
{
}

BmDiffusion::BmDiffusion(std::unique_ptr<platform::app::RandomSource> rng) : m_rng(std::move(rng))
{
    reset();
}

void BmDiffusion::reset()
{
    particles.clear();
    samples.clear();
    passedRight = 0;
    passedLeft = 0;
    time = 0;
    balancedFor = 0;
    sinceSample = 0;
    equilibriumAt.reset();
    sampleEvery = 0.25;
    const int l = std::clamp(left, 0, kBmMaxPerSide);
    const int r = std::clamp(right, 0, kBmMaxPerSide);
    if (kinds != BmKinds::large) {
        _spawn(l, false, true);
        _spawn(r, false, false);
    }
    if (kinds != BmKinds::small) {
        const double d = kinds == BmKinds::both ? 3 : 2;
        _spawn(int(std::lround(l / d)), true, true);
        _spawn(int(std::lround(r / d)), true, false);
    }
    _record();
}

void BmDiffusion::_spawn(int n, bool large, bool onLeft)
{
    const double r = large ? kBmLargeRadius : kBmSmallRadius;
    const double o = onLeft ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        BmParticle p;
        p.large = large;
        p.x = o + r + 0.02 + m_rng->nextDouble() * (1 - 2 * r - 0.04);
        p.y = r + m_rng->nextDouble() * (1 - 2 * r);
        const double theta = m_rng->nextDouble() * 2 * std::numbers::pi;
        p.dx = std::cos(theta);
        p.dy = std::sin(theta);
        particles.push_back(p);
    }
}

double BmDiffusion::speedFactor() const
{
    return std::sqrt(dl::dlTempFactor(dl::DlMedium::water, tempC));
}

int BmDiffusion::substeps(double dt) const
{
    const double n = std::ceil(speedFactor() * kBmBaseSpeed * dt / kBmSubstepTravel);
    return n >= 1 ? int(n) : 1;
}

void BmDiffusion::step(double dt)
{
    const int n = substeps(dt);
    const std::vector<double> centres = poreCenters();
    const double baseSpeed = speedFactor() * kBmBaseSpeed;
    for (int i = 0; i < n; ++i)
        _substep(dt / n, centres, baseSpeed);
    time += dt;
    sinceSample += dt;
    if (sinceSample >= sampleEvery) {
        sinceSample = 0;
        _record();
    }
    _checkEquilibrium(dt);
}

void BmDiffusion::_substep(double h, const std::vector<double>& centres, double baseSpeed)
{
    for (BmParticle& p : particles) {
        if (m_rng->nextDouble() < h / kBmTurnTime) {
            const double theta = m_rng->nextDouble() * 2 * std::numbers::pi;
            p.dx = std::cos(theta);
            p.dy = std::sin(theta);
        }
        const double speed = p.large ? kBmLargeSpeed * baseSpeed : baseSpeed;
        const double r = p.large ? kBmLargeRadius : kBmSmallRadius;
        const double x0 = p.x;
        const double y0 = p.y;
        double y1 = y0 + speed * p.dy * h;
        if (y1 < r) {
            y1 = 2 * r - y1;
            p.dy = -p.dy;
        } else if (y1 > 1 - r) {
            y1 = 2 * (1 - r) - y1;
            p.dy = -p.dy;
        }
        double x1 = x0 + speed * p.dx * h;
        if (x1 < r) {
            x1 = 2 * r - x1;
            p.dx = -p.dx;
        } else if (x1 > 2 - r) {
            x1 = 2 * (2 - r) - x1;
            p.dx = -p.dx;
        }
        const bool fromLeft = x0 < 1;
        if (fromLeft == (x1 < 1)) {
            p.x = x1;
            p.y = y1;
            continue;
        }
        if (!p.large) {
            const double yc = y0 + (y1 - y0) * (1 - x0) / (x1 - x0);
            const bool throughPore = std::any_of(centres.begin(), centres.end(), [yc](double c) {
                return std::abs(yc - c) <= kBmPoreHalf;
            });
            if (throughPore) {
                ++(fromLeft ? passedRight : passedLeft);
                p.x = x1;
                p.y = y1;
                continue;
            }
        }
        // Bounced back by the membrane; a reflection that lands on the line itself is nudged back
        // onto the particle's own side.
        x1 = 2 - x1;
        if ((x1 < 1) != fromLeft)
            x1 = fromLeft ? 0.9999 : 1.0001;
        p.dx = -p.dx;
        p.x = x1;
        p.y = y1;
    }
}

void BmDiffusion::_record()
{
    samples.push_back({time, smallLeft(), smallRight()});
    if (int(samples.size()) <= kBmMaxSamples)
        return;
    std::vector<BmSample> kept;
    kept.reserve(samples.size() / 2 + 1);
    for (size_t i = 0; i < samples.size(); i += 2)
        kept.push_back(samples[i]);
    samples = std::move(kept);
    sampleEvery *= 2;
}

void BmDiffusion::_checkEquilibrium(double dt)
{
    if (equilibriumAt)
        return;
    const int a = smallLeft();
    const int b = smallRight();
    if (a + b == 0)
        return;
    const int tolerance = std::max(2, int(std::lround(0.15 * (a + b))));
    if (std::abs(a - b) > tolerance)
        balancedFor = 0;
    else
        balancedFor += dt;
    if (balancedFor >= kBmSettleSeconds)
        equilibriumAt = time - balancedFor;
}

int BmDiffusion::_count(bool large, bool onLeft) const
{
    return int(std::count_if(particles.begin(), particles.end(), [&](const BmParticle& p) {
        return p.large == large && (p.x < 1) == onLeft;
    }));
}

int BmDiffusion::smallLeft() const { return _count(false, true); }
int BmDiffusion::smallRight() const { return _count(false, false); }
int BmDiffusion::largeLeft() const { return _count(true, true); }
int BmDiffusion::largeRight() const { return _count(true, false); }

std::vector<double> BmDiffusion::poreCenters() const
{
    std::vector<double> centres;
    for (int i = 0; i < pores; ++i)
        centres.push_back((i + 0.5) / pores);
    return centres;
}

}  // namespace zirvel::membrane
