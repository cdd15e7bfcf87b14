#include "app/features/simulators/sims/atom_models/model/atom_models.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::am {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

QPointF onCircle(QPointF centre, double radius, double angle)
{
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace

ModelPicture modelPicture(int model, double phase, QSizeF size)
{
    ModelPicture out;
    const double side = std::min(size.width(), size.height());
    out.centre = {size.width() / 2, size.height() / 2};
    out.radius = 0.42 * side;
    out.innerOrbit = 0.55 * out.radius;
    out.electron = 0.05 * side;
    switch (model) {
    case 1:
        for (int k = 0; k < 7; ++k)
            out.electrons.push_back(onCircle(out.centre, out.innerOrbit, kTau * k / 7));
        break;
    case 2:
        for (int k = 0; k < 3; ++k)
            out.electrons.push_back(onCircle(out.centre, out.radius, kTau * k / 3 + phase));
        out.nucleus = true;
        break;
    case 3:
        out.orbits = {out.innerOrbit, out.radius};
        for (int k = 0; k < 2; ++k)
            out.electrons.push_back(
                onCircle(out.centre, out.innerOrbit, std::numbers::pi * k + 1.4 * phase));
        for (int k = 0; k < 5; ++k)
            out.electrons.push_back(onCircle(out.centre, out.radius, kTau * k / 5 + phase));
        out.nucleus = true;
        break;
    default:
        break;
    }
    return out;
}

void AtomModelsState::tick(platform::time::Micros elapsed)
{
    phase += 0.04 * m_stepper.advance(m_delta.next(elapsed));
}

}  // namespace zirvel::am
