#include "app/features/simulators/sims/substance_intro/model/lens_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::si {

namespace {

double length(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

}  // namespace

const std::vector<SiStuff>& siStuffs()
{
    static const std::vector<SiStuff> table = {
        {QStringLiteral("Чулуу"), QStringLiteral("🪨"), QStringLiteral("Хатуу — бөөмс нягт, эмх цэгцтэй"),
         SiPhase::solid, 0, 0.0, 0.045, 0xFF868E96},
        {QStringLiteral("Ус"), QStringLiteral("💧"), QStringLiteral("Шингэн — бөөмс сул холбоотой"),
         SiPhase::liquid, 44, 0.004, 0.045, 0xFF4DABF7},
        {QStringLiteral("Агаар"), QStringLiteral("💨"), QStringLiteral("Хий — бөөмс сийрэг, хурдан"),
         SiPhase::gas, 14, 0.03, 0.035, 0xFF9BB4C4},
    };
    return table;
}

bool lensKeep(QPointF& position, QPointF& velocity, double limit)
{
    const QPointF d = position - kLensCentre;
    const double len = length(d);
    if (len <= limit)
        return false;
    const QPointF n = d / len;
    position = kLensCentre + n * limit;
    const double out = dot(velocity, n);
    if (out > 0)
        velocity -= 2 * out * n;
    return true;
}

std::vector<QPointF> lensLattice(double radius)
{
    std::vector<QPointF> sites;
    const double a = 2.12 * radius;
    const double rowStep = std::sqrt(3.0) / 2 * a;
    for (int row = 0; row * rowStep <= 1; ++row) {
        const double y = row * rowStep;
        for (double x = row % 2 == 0 ? 0 : a / 2; x <= 1; x += a)
            if (length(QPointF(x, y) - kLensCentre) < kLensReach + radius)
                sites.emplace_back(x, y);
    }
    return sites;
}

LensModel::LensModel()
    : m_start(platform::time::monotonicUs())
{
    rebuild();
}

void LensModel::select(int index)
{
    m_selected = std::clamp(index, 0, int(siStuffs().size()) - 1);
    rebuild();
}

double LensModel::secondsSinceStart() const
{
    const platform::time::Micros us = platform::time::monotonicUs() - m_start;
    return double(us / 1000) / 1000.0;
}

bool LensModel::isFree(QPointF p, double minimum) const
{
    for (const QPointF& q : m_pos)
        if (length(p - q) < minimum)
            return false;
    return true;
}

QPointF LensModel::randomVelocity()
{
    const double x = (m_rng.nextDouble() - 0.5) * stuff().speed;
    const double y = (m_rng.nextDouble() - 0.5) * stuff().speed;
    return {x, y};
}

void LensModel::rebuild()
{
    const SiStuff& s = stuff();
    const double r = s.radius;
    m_pos.clear();
    m_vel.clear();
    m_home.clear();
    m_phase.clear();
    if (s.phase == SiPhase::solid) {
        m_home = lensLattice(r);
        m_pos = m_home;
        m_vel.assign(m_pos.size(), QPointF());
    } else {
        const bool gas = s.phase == SiPhase::gas;
        const int attempts = gas ? 2000 : 6000;
        const double minimum = (gas ? 5.0 : 2.05) * r;
        for (int i = 0; i < attempts && int(m_pos.size()) < s.count; ++i) {
            const double x = m_rng.nextDouble();
            const double v = m_rng.nextDouble();
            const QPointF p(x, gas ? v : r + 0.3 + 0.7 * v);
            if (length(p - kLensCentre) > kLensReach - r || !isFree(p, minimum))
                continue;
            m_pos.push_back(p);
        }
        for (std::size_t i = 0; i < m_pos.size(); ++i)
            m_vel.push_back(randomVelocity());
    }
    for (std::size_t i = 0; i < m_pos.size(); ++i)
        m_phase.push_back(2 * std::numbers::pi * m_rng.nextDouble());
}

int LensModel::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

void LensModel::moveLiquid(std::size_t i)
{
    const SiStuff& s = stuff();
    const double r = s.radius, v = s.speed;
    const double d1 = m_rng.nextDouble();
    const double d2 = m_rng.nextDouble();
    QPointF vel = 0.92 * m_vel[i] + 0.6 * v * QPointF(d1 - 0.5, d2 - 0.5) + QPointF(0, 0.00035);
    const double len = length(vel);
    if (len > v)
        vel *= v / len;
    QPointF p = m_pos[i] + vel;
    if (p.y() < r + 0.3) {
        p.setY(r + 0.3);
        vel.setY(std::abs(vel.y()));
    }
    lensKeep(p, vel, kLensReach - r);
    m_pos[i] = p;
    m_vel[i] = vel;
}

void LensModel::separatePairs()
{
    const double two = 2 * stuff().radius;
    for (std::size_t j = 0; j < m_pos.size(); ++j) {
        for (std::size_t k = j + 1; k < m_pos.size(); ++k) {
            const QPointF d = m_pos[k] - m_pos[j];
            const double len = length(d);
            if (len <= 0 || len >= two)
                continue;
            const QPointF push = d / len * ((two - len) / 2);
            m_pos[j] -= push;
            m_pos[k] += push;
        }
    }
}

void LensModel::step()
{
    const SiStuff& s = stuff();
    switch (s.phase) {
    case SiPhase::gas:
        for (std::size_t i = 0; i < m_pos.size(); ++i) {
            m_pos[i] += m_vel[i];
            lensKeep(m_pos[i], m_vel[i], kLensReach - s.radius);
        }
        break;
    case SiPhase::liquid:
        for (std::size_t i = 0; i < m_pos.size(); ++i)
            moveLiquid(i);
        separatePairs();
        break;
    case SiPhase::solid: {
        const double t = secondsSinceStart();
        for (std::size_t i = 0; i < m_pos.size(); ++i)
            m_pos[i] = m_home[i]
                       + kTremble * QPointF(std::sin(17 * t + m_phase[i]), std::cos(14 * t + 1.3 * m_phase[i]));
        break;
    }
    }
}

}  // namespace zirvel::si
