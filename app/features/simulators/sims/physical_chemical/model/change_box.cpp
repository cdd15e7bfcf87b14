#include "app/features/simulators/sims/physical_chemical/model/change_box.h"

#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"

#include <algorithm>

namespace zirvel::pc {

ChangeBox::ChangeBox()
{
    for (int i = 0; i < kChangeCount; ++i)
        m_centres.emplace_back(0.2 + 0.2 * (i % 4), 0.28 + 0.22 * (i / 4));
    m_blue = m_centres;
}

void ChangeBox::set(bool chemical)
{
    m_chemical = chemical;
    m_progress = 0;
}

void ChangeBox::step()
{
    m_progress = std::clamp(m_progress + 0.02, 0.0, 1.0);
    if (m_chemical)
        return;
    for (QPointF& p : m_blue)
        p = dm::walkDot(p, 0.012, kWanderBand, m_rng);
}

int ChangeBox::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel::pc
