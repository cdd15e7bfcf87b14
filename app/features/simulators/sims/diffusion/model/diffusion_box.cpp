#include "app/features/simulators/sims/diffusion/model/diffusion_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::df {

DiffusionSim::DiffusionSim(platform::app::RandomSource& rng)
    : m_rng(&rng)
{
}

double DiffusionSim::rand(double low, double high)
{
    return low + m_rng->nextDouble() * (high - low);
}

DiffParticle DiffusionSim::spawn(bool blue)
{
    double low = kDiffEdge, high = 1 - kDiffEdge;
    if (divided)
        (blue ? high : low) = blue ? kDiffBlueLimit : kDiffRedLimit;
    const double x = rand(low, high);
    const double y = rand(kDiffEdge, 1 - kDiffEdge);
    const double angle = 2 * std::numbers::pi * m_rng->nextDouble();
    return {QPointF(x, y), QPointF(std::cos(angle), std::sin(angle)), blue};
}

void DiffusionSim::reset(int blue, int red)
{
    particles.clear();
    divided = true;
    for (int i = 0; i < blue; ++i)
        particles.push_back(spawn(true));
    for (int i = 0; i < red; ++i)
        particles.push_back(spawn(false));
}

void DiffusionSim::step(double dt, double speed)
{
    constexpr double lo = kDiffEdge, hi = 1 - kDiffEdge;
    for (DiffParticle& p : particles) {
        double x = p.position.x() + p.velocity.x() * speed * dt;
        double y = p.position.y() + p.velocity.y() * speed * dt;
        double vx = p.velocity.x(), vy = p.velocity.y();
        if (x < lo) {
            x = lo;
            vx = std::abs(vx);
        } else if (x > hi) {
            x = hi;
            vx = -std::abs(vx);
        }
        if (y < lo) {
            y = lo;
            vy = std::abs(vy);
        } else if (y > hi) {
            y = hi;
            vy = -std::abs(vy);
        }
        if (divided) {
            if (p.blue && x > kDiffBlueLimit) {
                x = kDiffBlueLimit;
                vx = -std::abs(vx);
            } else if (!p.blue && x < kDiffRedLimit) {
                x = kDiffRedLimit;
                vx = std::abs(vx);
            }
        }
        p.position = {x, y};
        p.velocity = {vx, vy};
    }
}

void DiffusionSim::setCount(bool blue, int target)
{
    target = std::max(target, 0);
    const auto n = int(std::count_if(particles.begin(), particles.end(),
                                     [blue](const DiffParticle& p) { return p.blue == blue; }));
    for (int i = n; i < target; ++i)
        particles.push_back(spawn(blue));
    // The oldest of the kind go first; the list keeps its order.
    int drop = n - target;
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [&drop, blue](const DiffParticle& p) {
                                       if (drop <= 0 || p.blue != blue)
                                           return false;
                                       --drop;
                                       return true;
                                   }),
                    particles.end());
}

int DiffusionSim::count(bool blue, bool left) const
{
    return int(std::count_if(particles.begin(), particles.end(), [=](const DiffParticle& p) {
        return p.blue == blue && (p.position.x() < kDiffHalf) == left;
    }));
}

double diffSpeed(double kelvin)
{
    return 0.32 * std::sqrt(kelvin / 300);
}

int DiffFrames::tick(DiffusionSim& sim, platform::time::Micros elapsed, double speed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        sim.step(platform::time::kFrameSeconds, speed);
    return steps;
}

}  // namespace zirvel::df
