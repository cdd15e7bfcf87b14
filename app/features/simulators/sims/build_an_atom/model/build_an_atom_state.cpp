#include "app/features/simulators/sims/build_an_atom/model/build_an_atom_state.h"

#include <algorithm>

namespace zirvel::baa {

int BuildAnAtomState::maxOf(Particle particle)
{
    switch (particle) {
    case Particle::proton:
        return kMaxProtons;
    case Particle::neutron:
        return kMaxNeutrons;
    case Particle::electron:
        return kMaxElectrons;
    }
    return 0;
}

int BuildAnAtomState::countOf(Particle particle) const
{
    switch (particle) {
    case Particle::proton:
        return protons;
    case Particle::neutron:
        return neutrons;
    case Particle::electron:
        return electrons;
    }
    return 0;
}

void BuildAnAtomState::add(Particle particle, int delta)
{
    int& count = particle == Particle::proton    ? protons
                 : particle == Particle::neutron ? neutrons
                                                 : electrons;
    count = std::clamp(count + delta, 0, maxOf(particle));
}

void BuildAnAtomState::reset()
{
    protons = neutrons = electrons = 0;
}

void BuildAnAtomState::tick(platform::time::Micros elapsed)
{
    time += m_delta.next(elapsed);
}

QString BuildAnAtomState::chargeText() const
{
    const int q = charge();
    return q > 0 ? QStringLiteral("+%1").arg(q) : QString::number(q);
}

QColor BuildAnAtomState::chargeColor() const
{
    const int q = charge();
    return QColor::fromRgba(q == 0 ? 0xFF7A6B63 : q < 0 ? 0xFF2E6FE0 : 0xFFD94B3D);
}

}  // namespace zirvel::baa
