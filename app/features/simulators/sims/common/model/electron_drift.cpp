#include "app/features/simulators/sims/common/model/electron_drift.h"

#include "app/features/simulators/sims/common/model/particle_walls.h"
#include "platform/app/random.h"

namespace zirvel {

ElectronDrift::ElectronDrift(int count, DriftWalls walls, platform::app::RandomSource& rng)
    : m_walls(walls)
{
    for (int i = 0; i < count; ++i) {
        const double x = rng.nextDouble();
        const double y = rng.nextDouble();
        const double dx = (rng.nextDouble() - 0.5) * 0.03;
        const double dy = (rng.nextDouble() - 0.5) * 0.03;
        m_positions.emplace_back(x, y);
        m_steps.emplace_back(dx, dy);
    }
}

void ElectronDrift::step()
{
    for (size_t i = 0; i < m_positions.size(); ++i) {
        QPointF& p = m_positions[i];
        QPointF& v = m_steps[i];
        p += v;
        bounceInside(p.rx(), v.rx(), m_walls.left, m_walls.right);
        bounceInside(p.ry(), v.ry(), m_walls.top, m_walls.bottom);
    }
}

int ElectronDrift::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel
