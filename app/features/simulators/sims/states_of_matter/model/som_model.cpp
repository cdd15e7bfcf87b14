#include "app/features/simulators/sims/states_of_matter/model/som_model.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/common/model/particle_walls.h"

#include <algorithm>
#include <cmath>

namespace zirvel::som {

namespace {

constexpr double kCutoff2 = 0.0256;
constexpr double kTooClose2 = 1e-8;
constexpr double kRest = 0.085;
constexpr double kPull = 0.5;
constexpr double kKick = 60;

}  // namespace

const std::array<Substance, 4>& somSubstances()
{
    static const std::array<Substance, 4> table{{
        {"Неон", {{0, 0, 1.0, 0xFF34D0DE}}, 24, 27, 0.9},
        {"Аргон", {{0, 0, 1.15, 0xFFEFA6C0}}, 84, 87, 1.05},
        {"Хүчилтөрөгч", {{-0.45, 0, 0.85, 0xFFE8402C}, {0.45, 0, 0.85, 0xFFE8402C}}, 54, 90, 0.95},
        {"Ус",
         {{0, 0.1, 0.95, 0xFFE8402C}, {-0.7, 0.5, 0.6, 0xFFEDEDED}, {0.7, 0.5, 0.6, 0xFFEDEDED}},
         273,
         373,
         0.95},
    }};
    return table;
}

quint32 somPhaseColour(int phase)
{
    static constexpr quint32 colours[] = {0xFF4A90D9, 0xFF2AA9A0, 0xFFE8863F};
    return colours[std::clamp(phase, 0, 2)];
}

QString somPhaseName(int phase)
{
    switch (std::clamp(phase, 0, 2)) {
    case kSolid:
        return QStringLiteral("Хатуу");
    case kLiquid:
        return QStringLiteral("Шингэн");
    default:
        return QStringLiteral("Хий");
    }
}

double somPairForce(double d)
{
    if (!(d * d <= kCutoff2) || d * d < kTooClose2)
        return 0;
    return d < kRest ? (kRest - d) * 42 : (d - kRest) * -8;
}

double somThermostatFactor(double meanSpeed, double heat)
{
    if (!(meanSpeed > 1e-4))
        return 1;
    const double k = std::clamp(somTargetSpeed(heat) / meanSpeed, 0.6, 1.8);
    return 1 + 0.08 * (k - 1);
}

SomSim::SomSim(platform::app::RandomSource& rng)
    : m_rng(&rng)
{
}

void SomSim::init(int count)
{
    m_particles.clear();
    for (int i = 0; i < count; ++i) {
        const int row = i / 8, column = i % 8;
        m_particles.push_back({.x = 0.28 + 0.06 * column + (row % 2 ? 0.03 : 0.0),
                               .y = 0.92 - 0.055 * row});
    }
}

void SomSim::step(double dt, double heat)
{
    const double h = dt / 3;
    const size_t n = m_particles.size();
    const double kick = heat * heat * h * kKick;
    for (int sub = 0; sub < 3; ++sub) {
        m_fx.assign(n, 0);
        m_fy.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const SomParticle& a = m_particles[i];
            for (size_t j = i + 1; j < n; ++j) {
                const double dx = a.x - m_particles[j].x, dy = a.y - m_particles[j].y;
                const double d2 = dx * dx + dy * dy;
                if (d2 > kCutoff2 || d2 < kTooClose2)
                    continue;
                const double d = std::sqrt(d2);
                const double f = d < kRest ? (kRest - d) * 42 : (d - kRest) * -8;
                const double fx = f * dx / d, fy = f * dy / d;
                m_fx[i] += fx;
                m_fx[j] -= fx;
                m_fy[i] += fy;
                m_fy[j] -= fy;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            SomParticle& p = m_particles[i];
            p.vx += m_fx[i] * h;
            p.vy += (m_fy[i] + kPull) * h;
            const double u1 = m_rng->nextDouble();
            const double u2 = m_rng->nextDouble();
            p.vx += (u1 - 0.5) * kick;
            p.vy += (u2 - 0.5) * kick;
            p.x += p.vx * h;
            p.y += p.vy * h;
            bounceInside(p.x, p.vx, kSomWallLow, kSomWallHigh);
            bounceInside(p.y, p.vy, kSomWallLow, kSomWallHigh);
        }
    }
    thermostat(heat);
}

double SomSim::meanSpeed() const
{
    if (m_particles.empty())
        return 0;
    double sum = 0;
    for (const SomParticle& p : m_particles)
        sum += std::hypot(p.vx, p.vy);
    return sum / double(m_particles.size());
}

void SomSim::thermostat(double heat)
{
    const double f = somThermostatFactor(meanSpeed(), heat);
    if (f == 1)
        return;
    for (SomParticle& p : m_particles) {
        p.vx *= f;
        p.vy *= f;
    }
}

double somTempK(const Substance& s, double heat)
{
    const double span = s.boilK - s.meltK;
    const double lo = std::max(2.0, s.meltK - 0.6 * span);
    const double hi = s.boilK + 1.3 * span;
    return lo + heat * (hi - lo);
}

int phaseOf(const Substance& s, double heat)
{
    const double t = somTempK(s, heat);
    if (t < s.meltK)
        return kSolid;
    return t >= s.boilK ? kGas : kLiquid;
}

QString somKelvinText(double kelvin)
{
    return numText(kelvin, 0) + QStringLiteral(" K");
}

SomState::SomState(platform::app::RandomSource& rng)
    : sim(rng)
{
    sim.init(kSomCount);
}

int SomState::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        sim.step(platform::time::kFrameSeconds, heat);
    return steps;
}

void SomState::reset()
{
    sub = 0;
    heat = kSomStartHeat;
    sim.init(kSomCount);
}

}  // namespace zirvel::som
