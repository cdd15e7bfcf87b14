#include "app/features/simulators/sims/diffusion_rate/model/ink_race.h"

#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"

namespace zirvel::dr {

InkRace::InkRace()
{
    drop();
}

void InkRace::drop()
{
    m_cold.clear();
    m_hot.clear();
    for (int i = 0; i < kDots; ++i) {
        dm::scatterDots(m_cold, 1, {0.5, 0.5}, {0.08, 0.08}, m_rng);
        dm::scatterDots(m_hot, 1, {0.5, 0.5}, {0.08, 0.08}, m_rng);
    }
}

void InkRace::step()
{
    for (size_t i = 0; i < m_cold.size(); ++i) {
        m_cold[i] = dm::walkDot(m_cold[i], kColdStep, kBand, m_rng);
        m_hot[i] = dm::walkDot(m_hot[i], kHotStep, kBand, m_rng);
    }
}

int InkRace::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel::dr
