#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::somf {

double meltTAt(double)
{
    return kMeltT;
}

double subTAt(double p)
{
    return kMeltT * std::sqrt(std::clamp(p / kTripleP, 0.0, 1.0));
}

double vapExponent()
{
    static const double e = std::log(0.5122950819672131) / std::log(0.24212072649572655);
    return e;
}

double vapTAt(double p)
{
    if (p <= kTripleP)
        return kMeltT;
    const double u = std::clamp((p - kTripleP) / 0.72, 0.0, 1.0);
    return kMeltT + 0.6731034482758621 * std::pow(u, vapExponent());
}

int phaseAt(double t, double p)
{
    if (p < kTripleP)
        return t < subTAt(p) ? som::kSolid : som::kGas;
    if (t < kMeltT)
        return som::kSolid;
    return t < vapTAt(p) ? som::kLiquid : som::kGas;
}

SomFullModel::SomFullModel(platform::app::RandomSource& rng)
    : sim(rng)
{
    sim.init(som::kSomCount);
}

double SomFullModel::particleHeat() const
{
    switch (phase()) {
    case som::kSolid:
        return 0.12 * t + 0.1;
    case som::kLiquid:
        return 0.14 * t + 0.4;
    default:
        return 0.3 * t + 0.66;
    }
}

double SomFullModel::pressureKpa() const
{
    return 260 * p + 4 + (phase() == som::kGas ? 40 * t : 0.0);
}

int SomFullModel::tick(platform::time::Micros elapsed)
{
    double dt = double(elapsed - m_last) / 1e6;
    m_last = elapsed;
    if (!(dt > 0) || dt > 0.05)
        dt = 0.016;
    const int steps = m_stepper.advance(dt);
    for (int i = 0; i < steps; ++i)
        step(platform::time::kFrameSeconds);
    return steps;
}

void SomFullModel::reset()
{
    sub = 0;
    t = kStartT;
    p = kP0;
    sim.setRadius(som::somParticleRadius(substance()));
    sim.init(som::kSomCount);
}

void SomFullModel::setSubstance(int index)
{
    sub = std::clamp(index, 0, som::kSomSubstanceCount - 1);
    sim.setRadius(som::somParticleRadius(substance()));
}

}  // namespace zirvel::somf
