#include "app/features/simulators/sims/gas_pressure/model/gas_pressure_box.h"

#include <algorithm>
#include <cmath>

namespace zirvel::gpr {

GasPressureBox::GasPressureBox()
{
    platform::app::SeededRandom rng(9);
    for (int i = 0; i < kParticles; ++i) {
        const double u1 = rng.nextDouble();
        const double u2 = rng.nextDouble();
        const double u3 = rng.nextDouble();
        const double u4 = rng.nextDouble();
        m_pos[size_t(i)] = QPointF(0.05 + 0.85 * u1, 0.08 + 0.84 * u2);
        m_vel[size_t(i)] = QPointF((u3 - 0.5) * 0.03, (u4 - 0.5) * 0.03);
    }
}

void GasPressureBox::step()
{
    const double face = pistonX();
    for (int i = 0; i < kParticles; ++i) {
        QPointF v = m_vel[size_t(i)];
        if (std::hypot(v.x(), v.y()) < 0.02)
            v *= 1.4;
        QPointF p = m_pos[size_t(i)] + v;
        if (p.x() < 0.05) {
            p.setX(0.05);
            v.setX(std::abs(v.x()));
        } else if (p.x() > face) {
            p.setX(face);
            v.setX(-std::abs(v.x()));
        }
        if (p.y() < 0.06) {
            p.setY(0.06);
            v.setY(std::abs(v.y()));
        } else if (p.y() > 0.94) {
            p.setY(0.94);
            v.setY(-std::abs(v.y()));
        }
        m_pos[size_t(i)] = p;
        m_vel[size_t(i)] = v;
    }
    const DiscSpace drawn{kGprAspect, kGprRadius, QRectF(QPointF(0.05, 0.06), QPointF(face, 0.94))};
    m_spacing.apply(size_t(kParticles), drawn, true, [this](size_t i) {
        return DiscRefs{m_pos[i].rx(), m_pos[i].ry(), m_vel[i].rx(), m_vel[i].ry()};
    });
}

int GasPressureBox::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        step();
    return steps;
}

int GasPressureBox::pressure() const
{
    return int(std::lround(kFullVolumeKPa / m_volume));
}

double GasPressureBox::redness() const
{
    return std::clamp(0.55 * (1 / m_volume - 1), 0.0, 1.0);
}

void GasPressureBox::place(int index, QPointF position, QPointF velocity)
{
    m_pos[size_t(index)] = position;
    m_vel[size_t(index)] = velocity;
}

}  // namespace zirvel::gpr
