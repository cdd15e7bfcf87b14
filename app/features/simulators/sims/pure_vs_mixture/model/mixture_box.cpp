#include "app/features/simulators/sims/pure_vs_mixture/model/mixture_box.h"

#include "app/features/simulators/sims/common/model/particle_walls.h"

namespace zirvel::pm {

MixtureBox::MixtureBox()
{
    for (int i = 0; i < kMixCount; ++i) {
        const double r1 = m_rng.nextDouble();
        const double r2 = m_rng.nextDouble();
        const double r3 = m_rng.nextDouble();
        const double r4 = m_rng.nextDouble();
        m_ps.push_back({.x = 0.08 + 0.84 * r1,
                        .y = 0.12 + 0.76 * r2,
                        .vx = (r3 - 0.5) * 0.008,
                        .vy = (r4 - 0.5) * 0.008,
                        .kind = i % 3});
    }
}

void MixtureBox::step()
{
    for (MixParticle& p : m_ps) {
        p.x += p.vx;
        p.y += p.vy;
        bounceInside(p.x, p.vx, kMixLeft, kMixRight);
        bounceInside(p.y, p.vy, kMixTop, kMixBottom);
    }
    m_spacing.apply(m_ps.size(), kMixDrawn, false, [this](size_t i) {
        MixParticle& p = m_ps[i];
        return DiscRefs{p.x, p.y, p.vx, p.vy};
    });
}

int MixtureBox::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

quint32 mixColour(const MixParticle& p, bool pure)
{
    static constexpr quint32 kinds[] = {0xFF4DABF7, 0xFFFF8C42, 0xFF51CF66};
    return pure ? kinds[0] : kinds[p.kind % 3];
}

}  // namespace zirvel::pm
