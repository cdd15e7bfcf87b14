#include "app/features/simulators/sims/gas_properties/model/gas_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::gp {

namespace {

constexpr double kLimitTop = kGasBoxTop + kGasInset;
constexpr double kLimitBottom = kGasBoxBottom - kGasInset;
constexpr double kLimitRight = kGasBoxRight - kGasInset;
constexpr double kBoxHeight = kGasBoxBottom - kGasBoxTop;
constexpr double kTemperatureScale = 1666;
constexpr double kSmoothing = 0.06;

}  // namespace

double gasHeatSpeed(double heat, bool light)
{
    return (0.85 * heat + 0.18) / std::sqrt(light ? 0.5 : 1.0);
}

GasSim::GasSim(platform::app::RandomSource& rng)
    : m_rng(&rng)
{
}

void GasSim::pump(int count, double heat, bool light)
{
    const double s = gasHeatSpeed(heat, light);
    for (int i = 0; i < count; ++i) {
        const double u1 = m_rng->nextDouble();
        const double u2 = m_rng->nextDouble();
        const double u3 = m_rng->nextDouble();
        const double theta = 2 * std::numbers::pi * u1;
        m_particles.push_back({.x = 0.93 - 0.1 * u2,
                               .y = kLimitTop + (kLimitBottom - kLimitTop) * u3,
                               .vx = s * std::cos(theta),
                               .vy = s * std::sin(theta),
                               .light = light});
    }
}

namespace {
// The space a particle's centre moves in: the box less the inset on every side.
double innerWidth(double wall)
{
    return kLimitRight - (wall + kGasInset);
}
constexpr double kInnerHeight = kLimitBottom - kLimitTop;
}  // namespace

double gasLitres(double wall)
{
    return kGasStartLitres * innerWidth(wall) / innerWidth(kGasStartWall);
}

double GasSim::pressureKPa() const
{
    // The walls take N·m·⟨v²⟩·(1/a + 1/b) of force over the outer perimeter, and ½m⟨v²⟩ is
    // T / 1666: N·T = 1666·a·b·p·(A + B)/(a + b) in the box's units. Then p = n·R·T / V.
    const double a = innerWidth(m_wall);
    const double b = kInnerHeight;
    const double outer = (kGasBoxRight - m_wall) + kBoxHeight;
    const double nT = kTemperatureScale * a * b * m_pressure * outer / (a + b);
    constexpr double kR = 8.314462618;  // kPa·L/(mol·K)
    return kGasMolPerParticle * kR * nT / gasLitres(m_wall);
}

void GasSim::step(double dt)
{
    const double left = m_wall + kGasInset;
    for (GasParticle& p : m_particles) {
        const double m = p.mass();
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        if (p.x < left) {
            p.x = left;
            p.vx = std::abs(p.vx);
            m_impulse += 2 * m * std::abs(p.vx);
        } else if (p.x > kLimitRight) {
            p.x = kLimitRight;
            p.vx = -std::abs(p.vx);
            m_impulse += 2 * m * std::abs(p.vx);
        }
        if (p.y < kLimitTop) {
            p.y = kLimitTop;
            p.vy = std::abs(p.vy);
            m_impulse += 2 * m * std::abs(p.vy);
        } else if (p.y > kLimitBottom) {
            p.y = kLimitBottom;
            p.vy = -std::abs(p.vy);
            m_impulse += 2 * m * std::abs(p.vy);
        }
    }
    const double perimeter = 2 * ((kGasBoxRight - m_wall) + kBoxHeight);
    m_pressure += (m_impulse / (dt * perimeter + 0.000001) - m_pressure) * kSmoothing;
    m_impulse = 0;
}

void GasSim::setHeat(double heat)
{
    for (GasParticle& p : m_particles) {
        const double c = std::hypot(p.vx, p.vy);
        const double s = gasHeatSpeed(heat, p.light);
        if (c >= 0.00001) {
            p.vx *= s / c;
            p.vy *= s / c;
        } else {
            const double theta = 2 * std::numbers::pi * m_rng->nextDouble();
            p.vx = s * std::cos(theta);
            p.vy = s * std::sin(theta);
        }
    }
}

void GasSim::removeSome(int count)
{
    for (int i = 0; i < count && !m_particles.empty(); ++i)
        m_particles.pop_back();
}

void GasSim::setWall(double wall)
{
    m_wall = wall;
    const double left = wall + kGasInset;
    for (GasParticle& p : m_particles)
        if (p.x < left)
            p.x = left;
}

void GasSim::clear()
{
    m_particles.clear();
    m_pressure = 0;
    m_impulse = 0;
    setWall(kGasStartWall);
}

double temperatureK(const GasSim& sim)
{
    if (sim.particles().empty())
        return 0;
    double energy = 0;
    for (const GasParticle& p : sim.particles())
        energy += 0.5 * p.mass() * (p.vx * p.vx + p.vy * p.vy);
    return kTemperatureScale * energy / double(sim.particles().size());
}

int GasFrames::tick(GasSim& sim, platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    for (int i = 0; i < steps; ++i)
        sim.step(platform::time::kFrameSeconds);
    return steps;
}

int gasCountAfterPump(int count, int batch)
{
    return count < kGasPumpLimit ? count + batch : count;
}

QString gasHeatWord(double heat)
{
    if (heat < 0.34)
        return QStringLiteral("хүйтэн");
    if (heat >= 0.67)
        return QStringLiteral("халуун");
    return QStringLiteral("дунд");
}

double gaugeFraction(double atm)
{
    return std::clamp(atm / kGaugeFull, 0.0, 1.0);
}

double gaugeNeedleAngle(double atm)
{
    return 0.86 * std::numbers::pi + gaugeFraction(atm) * 1.28 * std::numbers::pi;
}

double gasHoldConstant(GasHold hold, double atm, double volume, double kelvin)
{
    if (hold == GasHold::temperature)
        return atm * volume;
    return atm / std::max(kelvin, 1.0);
}

double gasLawTop(GasHold hold, double k)
{
    return hold == GasHold::volume ? std::max(kGaugeFull, k * 900) : kGaugeFull;
}

std::vector<std::pair<double, double>> gasLawCurve(GasHold hold, double k)
{
    std::vector<std::pair<double, double>> points;
    if (hold == GasHold::nothing)
        return points;
    const double top = gasLawTop(hold, k);
    const double f = hold == GasHold::volume ? 900 : 0.9;
    points.reserve(41);
    for (int i = 0; i <= 40; ++i) {
        double xv = 0, p = 0;
        if (hold == GasHold::temperature) {
            xv = 0.05 + i * (f - 0.05) / 40;
            p = k / xv;
        } else {
            xv = i * f / 40;
            p = k * xv;
        }
        points.emplace_back(xv / f, std::clamp(p / top, 0.0, 1.0));
    }
    return points;
}

std::pair<double, double> gasLawDot(GasHold hold, double k, double volume, double atm, double kelvin)
{
    const double f = hold == GasHold::volume ? 900 : 0.9;
    const double xv = hold == GasHold::temperature ? volume : kelvin;
    return {std::clamp(xv / f, 0.0, 1.0), std::clamp(atm / gasLawTop(hold, k), 0.0, 1.0)};
}

}  // namespace zirvel::gp
