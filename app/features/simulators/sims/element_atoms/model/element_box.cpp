#include "app/features/simulators/sims/element_atoms/model/element_box.h"

#include "app/features/simulators/sims/common/model/mol_struct.h"
#include "platform/app/random.h"

#include <algorithm>

namespace zirvel::ea {

bool inkLettersOn(const QColor& colour)
{
    return molLuminance(colour) > 0.5;
}

ElementBox::ElementBox()
{
    platform::app::SeededRandom random(2);
    for (QPointF& p : m_pos) {
        const double u = random.nextDouble();
        const double v = random.nextDouble();
        p = {0.1 + 0.8 * u, 0.12 + 0.76 * v};
    }
    for (QPointF& v : m_vel) {
        const double a = random.nextDouble();
        const double b = random.nextDouble();
        v = {(a - 0.5) * 0.006, (b - 0.5) * 0.006};
    }
}

void ElementBox::step()
{
    for (int i = 0; i < kAtoms; ++i) {
        QPointF p = m_pos[size_t(i)] + m_vel[size_t(i)];
        QPointF& v = m_vel[size_t(i)];
        if (p.x() < 0.06 || p.x() > 0.94) {
            v.setX(-v.x());
            p.setX(std::clamp(p.x(), 0.06, 0.94));
        }
        if (p.y() < 0.1 || p.y() > 0.9) {
            v.setY(-v.y());
            p.setY(std::clamp(p.y(), 0.1, 0.9));
        }
        m_pos[size_t(i)] = p;
    }
    ++m_steps;
}

void ElementBox::tick(platform::time::Micros elapsed)
{
    for (int n = m_stepper.advance(m_delta.next(elapsed)); n > 0; --n)
        step();
}

}  // namespace zirvel::ea
