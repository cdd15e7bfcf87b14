#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"

#include <algorithm>

namespace zirvel::dm {

QPointF walkDot(QPointF p, double width, const QRectF& band, platform::app::RandomSource& rng)
{
    const double x = p.x() + (rng.nextDouble() - 0.5) * width;
    const double y = p.y() + (rng.nextDouble() - 0.5) * width;
    return {std::clamp(x, band.left(), band.right()), std::clamp(y, band.top(), band.bottom())};
}

void scatterDots(std::vector<QPointF>& dots, int count, QPointF centre, QSizeF spread,
                 platform::app::RandomSource& rng)
{
    for (int i = 0; i < count; ++i) {
        const double x = centre.x() + (rng.nextDouble() - 0.5) * spread.width();
        const double y = centre.y() + (rng.nextDouble() - 0.5) * spread.height();
        dots.emplace_back(x, y);
    }
}

DyeDrop::DyeDrop()
{
    drop();
}

void DyeDrop::drop()
{
    scatterDots(m_dots, kPerDrop, {0.16, 0.5}, {0.06, 0.12}, m_rng);
    if (m_dots.size() > size_t(kMostDots))
        m_dots.erase(m_dots.begin(), m_dots.end() - kMostDots);
}

void DyeDrop::step()
{
    for (QPointF& dot : m_dots)
        dot = walkDot(dot, kStep, kBand, m_rng);
}

int DyeDrop::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

}  // namespace zirvel::dm
