// The box against the kinetic theory of a two-dimensional ideal gas without collisions: each
// particle keeps |vx| and |vy|, so the walls' momentum per second is known in closed form, and
// from it the ideal gas law, Boyle's and Gay-Lussac's laws and Graham's law of effusion follow.
// Maxwell-Boltzmann speeds do not apply: every particle of a kind has one speed.
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::gp;
using platform::app::SeededRandom;

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kLy = 0.872;

// The mean pressure over `seconds`, after two seconds for the average to settle.
double meanPressure(GasSim& sim, double seconds)
{
    for (int i = 0; i < 120; ++i)
        sim.step(kDt);
    const int steps = int(std::lround(seconds / kDt));
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        sim.step(kDt);
        sum += sim.pressure();
    }
    return sum / steps;
}

double perimeter(double wall)
{
    return 2 * ((0.97 - wall) + 0.9);
}

// Σ 2m (vx²/Lx + vy²/Ly) over the walls' length, as the box's average divides it.
double kineticPressure(const GasSim& sim)
{
    const double lx = 0.942 - sim.wall();
    double sum = 0;
    for (const GasParticle& p : sim.particles())
        sum += 2 * p.mass() * (p.vx * p.vx / lx + p.vy * p.vy / kLy);
    return sum / (perimeter(sim.wall()) + 1e-6 / kDt);
}

}  // namespace

TEST(GasKinetics, MeanPressureIsTheWallMomentumOfStraightFlight)
{
    SeededRandom random(11);
    GasSim sim(random);
    sim.pump(40, 0.5);
    const double expected = kineticPressure(sim);
    EXPECT_NEAR(expected * kGasGaugePerUnit, 10.1, 1.0) << "the gauge starts near 10 on its scale";
    EXPECT_NEAR(meanPressure(sim, 60), expected, 0.02 * expected);
}

TEST(GasKinetics, IdealGasLawHoldsForManyParticles)
{
    for (const std::uint64_t seed : {21u, 22u, 23u}) {
        SeededRandom random(seed);
        GasSim sim(random);
        sim.pump(120, 0.4);
        sim.pump(40, 0.4, true);
        const double lx = 0.942 - sim.wall();
        const double pv = meanPressure(sim, 60) * lx * kLy * perimeter(sim.wall()) / (2 * (lx + kLy));
        const double nt = sim.count() * temperatureK(sim) / 1666;
        EXPECT_NEAR(pv, nt, 0.02 * nt) << seed;
    }
}

TEST(GasKinetics, BoylePressureTimesVolumeStaysOverThePistonRange)
{
    double reference = 0;
    for (const double wall : {0.1, 0.08, 0.2, 0.3, 0.4, 0.5}) {
        SeededRandom random(31);
        GasSim sim(random);
        sim.pump(160, 0.5);
        sim.setWall(wall);
        const double pv = meanPressure(sim, 60) * (0.97 - wall);
        if (reference == 0)
            reference = pv;
        EXPECT_NEAR(pv, reference, 0.025 * reference) << wall;
    }
}

TEST(GasKinetics, PressureOverTemperatureStaysAtOneVolume)
{
    double reference = 0;
    for (const double heat : {0.5, 0.0, 0.25, 1.0}) {
        SeededRandom random(41);
        GasSim sim(random);
        sim.pump(160, 0.5);
        sim.setHeat(heat);
        const double ratio = meanPressure(sim, 60) / temperatureK(sim);
        if (reference == 0)
            reference = ratio;
        EXPECT_NEAR(ratio, reference, 0.02 * reference) << heat;
    }
}

TEST(GasKinetics, LightParticlesHitTheWallsRootTwoTimesAsOften)
{
    SeededRandom random(51);
    GasSim sim(random);
    sim.pump(80, 0.5);
    sim.pump(80, 0.5, true);
    std::vector<GasParticle> last = sim.particles();
    double hits[2] = {0, 0};
    for (int i = 0; i < 3600; ++i) {
        sim.step(kDt);
        for (size_t k = 0; k < last.size(); ++k) {
            const GasParticle& now = sim.particles()[k];
            const int turned = int((now.vx > 0) != (last[k].vx > 0)) + int((now.vy > 0) != (last[k].vy > 0));
            hits[now.light ? 1 : 0] += turned;
        }
        last = sim.particles();
    }
    EXPECT_NEAR(hits[1] / hits[0], std::sqrt(2.0), 0.03 * std::sqrt(2.0));
}

// The kPa the screens show is the ideal gas law of the box they state, p = n·R·T / V, with each
// particle 1 mmol of gas and 1 L behind the piston at its start, wherever the piston stands. One
// seed's directions are not quite even between across and along, so three seeds are averaged.
TEST(GasKinetics, TheKPaReadingIsNRTOverTheStatedVolume)
{
    EXPECT_DOUBLE_EQ(gasLitres(kGasStartWall), 1.0);
    for (const double wall : {kGasStartWall, 0.3, 0.5}) {
        double read = 0;
        double nrt = 0;
        for (const std::uint64_t seed : {21u, 22u, 23u}) {
            SeededRandom random(seed);
            GasSim sim(random);
            sim.setWall(wall);
            sim.pump(160, 0.5);
            for (int i = 0; i < 120; ++i)
                sim.step(kDt);
            const int steps = 3600;
            for (int i = 0; i < steps; ++i) {
                sim.step(kDt);
                read += sim.pressureKPa() / steps;
            }
            nrt += sim.count() * 0.001 * 8.314462618 * temperatureK(sim) / gasLitres(wall);
        }
        EXPECT_NEAR(read, nrt, 0.03 * nrt) << wall;
    }
}
