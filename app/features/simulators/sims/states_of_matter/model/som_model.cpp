#include "app/features/simulators/sims/states_of_matter/model/som_model.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/common/model/particle_walls.h"

#include <algorithm>
#include <cmath>

namespace zirvel::som {

namespace {

constexpr double kTooClose2 = 1e-8;
constexpr double kCutoff = 1.88;  // diameters
constexpr double kPush = 900;
constexpr double kDraw = 8;
constexpr double kHold = 200;  // a solid's pull towards its site, per chamber height
constexpr double kPull = 0.5;
constexpr double kKick = 60;
constexpr double kHardCore = 0.92;  // of the radius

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

double somParticleRadius(const Substance& s)
{
    return 0.05 * s.scale;
}

double somGlyphReach(const Substance& s)
{
    double reach = 0;
    for (const SomAtom& a : s.atoms)
        reach = std::max(reach, std::hypot(a.dx, a.dy) * 1.1 + a.r);
    return reach;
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

double somPairForce(double d, double r)
{
    const double rest = 2 * r;
    if (!(d <= kCutoff * rest) || d * d < kTooClose2)
        return 0;
    return d < rest ? (rest - d) * kPush : (d - rest) * -kDraw;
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

namespace {

// The start lattice's place `i`: eight across with odd rows half a diameter along (8.5 diameters
// wide in all), the lowest row on the floor.
SomParticle latticePlace(int i, double r)
{
    const double left = 0.5 - 7.5 * r / kSomAspect;
    const int row = i / 8, column = i % 8;
    return {.x = left + (2 * column + (row % 2 ? 1 : 0)) * r / kSomAspect,
            .y = 1 - r - std::sqrt(3.0) * r * row};
}

}  // namespace

void SomSim::init(int count)
{
    m_particles.clear();
    m_site.clear();
    for (int i = 0; i < count; ++i) {
        m_particles.push_back(latticePlace(i, m_radius));
        m_site.push_back(i);
    }
}

void SomSim::setSolid(bool solid)
{
    if (solid == m_solid)
        return;
    m_solid = solid;
    if (!solid)
        return;
    // Freezing: the lowest particles take the lowest row's places, left to right, and so on up,
    // so that no particle crosses the block to reach its place.
    std::vector<int> order(m_particles.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return m_particles[size_t(a)].y > m_particles[size_t(b)].y; });
    for (size_t row = 0; row < order.size(); row += 8) {
        const auto end = order.begin() + std::ptrdiff_t(std::min(order.size(), row + 8));
        std::sort(order.begin() + std::ptrdiff_t(row), end, [this](int a, int b) {
            return m_particles[size_t(a)].x < m_particles[size_t(b)].x;
        });
    }
    m_site.assign(m_particles.size(), 0);
    for (size_t k = 0; k < order.size(); ++k)
        m_site[size_t(order[k])] = int(k);
}

void SomSim::setRadius(double radius)
{
    if (!(radius > 0) || radius == m_radius)
        return;
    const double k = radius / m_radius;
    m_radius = radius;
    for (SomParticle& p : m_particles) {
        p.x = std::clamp(0.5 + (p.x - 0.5) * k, wallLowX(), wallHighX());
        p.y = std::clamp(1 - (1 - p.y) * k, wallLowY(), wallHighY());
    }
}

void SomSim::step(double dt, double heat)
{
    const double h = dt / 3;
    const size_t n = m_particles.size();
    const double kick = heat * heat * h * kKick;
    const double rest = 2 * m_radius, cutoff2 = kCutoff * rest * kCutoff * rest;
    for (int sub = 0; sub < 3; ++sub) {
        m_fx.assign(n, 0);
        m_fy.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const SomParticle& a = m_particles[i];
            for (size_t j = i + 1; j < n; ++j) {
                // Across in chamber heights, so that distances are the same both ways.
                const double dx = (a.x - m_particles[j].x) * kSomAspect, dy = a.y - m_particles[j].y;
                const double d2 = dx * dx + dy * dy;
                if (d2 > cutoff2 || d2 < kTooClose2)
                    continue;
                const double d = std::sqrt(d2);
                const double f = d < rest ? (rest - d) * kPush : (d - rest) * -kDraw;
                // Back to fractions of the width across.
                const double fx = f * dx / d / kSomAspect, fy = f * dy / d;
                m_fx[i] += fx;
                m_fx[j] -= fx;
                m_fy[i] += fy;
                m_fy[j] -= fy;
            }
        }
        if (m_solid) {
            // A solid's particles are held to their places in the block, so it keeps its shape
            // under its weight rather than slumping into a heap.
            for (size_t i = 0; i < n; ++i) {
                const SomParticle place = latticePlace(m_site[i], m_radius);
                m_fx[i] += kHold * (place.x - m_particles[i].x);
                m_fy[i] += kHold * (place.y - m_particles[i].y);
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
            bounceInside(p.x, p.vx, wallLowX(), wallHighX());
            bounceInside(p.y, p.vy, wallLowY(), wallHighY());
        }
        // The pair force keeps the particles about a diameter apart and turns them back; only a
        // pair that a fast flight would carry inside each other is held at nine tenths of a
        // diameter (the force then parts them), so a solid and a liquid settle by the force alone.
        const DiscSpace drawn{
            kSomAspect, kHardCore * m_radius,
            QRectF(QPointF(wallLowX(), wallLowY()), QPointF(wallHighX(), wallHighY()))};
        m_spacing.apply(n, drawn, false, [this](size_t i) {
            SomParticle& p = m_particles[i];
            return DiscRefs{p.x, p.y, p.vx, p.vy};
        });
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
    sim.setSolid(phase() == kSolid);
    for (int i = 0; i < steps; ++i)
        sim.step(platform::time::kFrameSeconds, heat);
    return steps;
}

void SomState::setSubstance(int index)
{
    sub = std::clamp(index, 0, kSomSubstanceCount - 1);
    sim.setRadius(somParticleRadius(substance()));
}

void SomState::reset()
{
    sub = 0;
    heat = kSomStartHeat;
    sim.setRadius(somParticleRadius(substance()));
    sim.init(kSomCount);
}

}  // namespace zirvel::som
