#include "app/features/simulators/sims/equilibrium_mini/model/equilibrium_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::eqm {

EquilibriumBox::EquilibriumBox()
{
    for (int i = 0; i < kParticles; ++i) {
        const double x = m_rng.nextDouble();
        const double y = m_rng.nextDouble();
        const double angle = m_rng.nextDouble() * 2 * std::numbers::pi;
        m_pos[size_t(i)] = QPointF(x, y);
        m_dir[size_t(i)] = QPointF(std::cos(angle), std::sin(angle));
        m_isB[size_t(i)] = m_rng.nextDouble() < m_cond;
    }
}

int EquilibriumBox::target() const
{
    return std::clamp(int(std::lround(m_cond * kParticles)), kFewest, kParticles - kFewest);
}

int EquilibriumBox::bCount() const
{
    return int(std::count(m_isB.begin(), m_isB.end(), true));
}

void EquilibriumBox::place(int index, QPointF position, QPointF direction)
{
    m_pos[size_t(index)] = position;
    m_dir[size_t(index)] = direction;
}

void EquilibriumBox::step()
{
    for (int i = 0; i < kParticles; ++i) {
        QPointF& p = m_pos[size_t(i)];
        QPointF& d = m_dir[size_t(i)];
        p += 0.02 * d;
        if (p.x() < kEqLeft || p.x() > kEqRight) {
            d.setX(-d.x());
            p.setX(std::clamp(p.x(), kEqLeft, kEqRight));
        }
        if (p.y() < kEqTop || p.y() > kEqBottom) {
            d.setY(-d.y());
            p.setY(std::clamp(p.y(), kEqTop, kEqBottom));
        }
    }
    m_spacing.apply(size_t(kParticles), kEqDrawn, true, [this](size_t i) {
        return DiscRefs{m_pos[i].rx(), m_pos[i].ry(), m_dir[i].rx(), m_dir[i].ry()};
    });
    if (++m_ticks % kReactionEvery != 0)
        return;
    const int goal = target();
    const int b = bCount();
    if (b != goal) {
        // Forward turns the first A, backward the first B.
        const bool forward = b < goal;
        const auto it = std::find(m_isB.begin(), m_isB.end(), !forward);
        *it = forward;
        return;
    }
    const auto i = size_t(m_rng.nextInt(kParticles));
    const auto j = size_t(m_rng.nextInt(kParticles));
    std::swap(m_isB[i], m_isB[j]);
}

int EquilibriumBox::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel::eqm
