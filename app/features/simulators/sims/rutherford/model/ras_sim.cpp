#include "app/features/simulators/sims/rutherford/model/ras_sim.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

RasSim::RasSim(platform::app::RandomSource& random)
    : m_random(&random)
{
}

int RasSim::frame(int protons, bool traces, double dt, double speed)
{
    const int steps = m_stepper.advance(std::min(dt, kLongestFrame));
    m_mostSubSteps = 0;
    for (int i = 0; i < steps; ++i)
        step(protons, traces, platform::time::kFrameSeconds, speed);
    return steps;
}

void RasSim::step(int protons, bool traces, double dt, double speed)
{
    m_spawnClock += dt;
    if (m_spawnClock > kSpawnPeriod) {
        m_spawnClock = 0;
        add({launchX(*m_random), kLaunchY}, {0, -speed});
    }
    const double k = protons * kForcePerProton;
    std::vector<RasAlpha> kept;
    kept.reserve(m_alphas.size());
    for (RasAlpha& a : m_alphas) {
        m_mostSubSteps = std::max(m_mostSubSteps, advance(a, dt, k));
        if (traces) {
            a.trail.push_back(a.pos);
            if (int(a.trail.size()) > kTrailPoints)
                a.trail.pop_front();
        }
        if (inKeepZone(a.pos))
            kept.push_back(std::move(a));
    }
    m_alphas = std::move(kept);
}

int RasSim::advance(RasAlpha& alpha, double dt, double k)
{
    double t = 0;
    int steps = 0;
    while (t < dt && steps < kMostSubSteps) {
        const double dx = alpha.pos.x() - kNucleusX;
        const double dy = alpha.pos.y() - kNucleusY;
        const double r = std::hypot(dx, dy);
        alpha.nearest = std::min(alpha.nearest, r);
        const double rc = std::max(r, kDistanceFloor);
        const double s = std::max(std::hypot(alpha.vel.x(), alpha.vel.y()), kSpeedFloor);
        const double h = std::min(kSubStepShare * rc / s, dt - t);
        const QPointF u = r >= 1e-9 ? QPointF(dx / r, dy / r) : QPointF(0, -1);
        alpha.vel += u * (k / (rc * rc) * h);
        alpha.pos += alpha.vel * h;
        t += h;
        ++steps;
    }
    alpha.nearest =
        std::min(alpha.nearest, std::hypot(alpha.pos.x() - kNucleusX, alpha.pos.y() - kNucleusY));
    return steps;
}

double RasSim::launchX(platform::app::RandomSource& random)
{
    return 0.14 + 0.72 * random.nextDouble();
}

bool RasSim::inKeepZone(QPointF pos)
{
    return pos.x() > kKeepLow && pos.x() < kKeepHigh && pos.y() > kKeepLow && pos.y() < kKeepHigh;
}

void RasSim::clear()
{
    m_alphas.clear();
    m_spawnClock = 0;
}

void RasSim::clearTrails()
{
    for (RasAlpha& a : m_alphas)
        a.trail.clear();
}

RasAlpha& RasSim::add(QPointF pos, QPointF vel)
{
    RasAlpha a;
    a.pos = pos;
    a.vel = vel;
    a.serial = m_nextSerial++;
    m_alphas.push_back(std::move(a));
    return m_alphas.back();
}

double RasSim::femtometresPerUnit()
{
    const double top = rasSpeed(1);
    return kCoulombMeVFm * top * top / (kTopAlphaMeV * kForcePerProton);
}

double rasSpeed(double energy)
{
    return 0.3 + 0.38 * energy;
}

const char* rasEnergyWord(double energy)
{
    if (energy < 0.34)
        return "бага";
    if (energy >= 0.67)
        return "их";
    return "дунд";
}

}  // namespace zirvel
