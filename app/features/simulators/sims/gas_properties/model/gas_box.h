#pragma once
// The ideal-gas particle box of the gas properties and gas laws screens: free heavy (mass 1) and
// light (mass 0.5) particles fly straight and bounce off four walls; the left wall is a piston.
// The heat gives every particle its speed, the temperature comes from the mean kinetic energy
// and the pressure from the momentum the walls receive, smoothed 6 % per step. Particles pass
// through one another. Positions are fractions of the stage (y down), speeds fractions per
// second.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QString>
#include <vector>

namespace zirvel::gp {

struct GasParticle {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    bool light = false;

    double mass() const { return light ? 0.5 : 1.0; }
};

inline constexpr double kGasBoxRight = 0.97;
inline constexpr double kGasBoxTop = 0.05;
inline constexpr double kGasBoxBottom = 0.95;
inline constexpr double kGasInset = 0.014;
inline constexpr double kGasStartWall = 0.1;
inline constexpr double kGasMinWall = 0.08;
inline constexpr double kGasMaxWall = 0.5;
// The screens show the pressure times this on a scale of their own: the box holds no stated
// amount of gas in no stated volume, so the reading is no number of atmospheres.
inline constexpr double kGasGaugePerUnit = 1.05;

// (0.85 h + 0.18) / √m: both kinds carry the same kinetic energy at one heat.
double gasHeatSpeed(double heat, bool light);

class GasSim {
public:
    // Unseeded unless a test or a seeded screen hands in its own generator, which must outlive
    // the box.
    explicit GasSim(platform::app::RandomSource& rng = platform::app::unseededRandom());

    // Appends `count` particles moving at the heat speed in random directions, in the entry
    // strip by the right wall. No upper limit: the screens cap the count.
    void pump(int count, double heat, bool light = false);
    void step(double dt);
    // Every particle gets the heat speed of its kind, keeping its direction.
    void setHeat(double heat);
    // The most recently pumped leave first.
    void removeSome(int count);
    // Moves the piston; particles behind it are put on its face, velocities unchanged.
    void setWall(double wall);
    // What a screen's reset starts from: no particles, no pressure, the piston at the start.
    void clear();

    const std::vector<GasParticle>& particles() const { return m_particles; }
    int count() const { return int(m_particles.size()); }
    double wall() const { return m_wall; }
    double pressure() const { return m_pressure; }
    double gaugeReading() const { return m_pressure * kGasGaugePerUnit; }
    // The pressure in kPa for the box the screens state: each particle stands for 1 mmol of gas
    // and the box holds 1 L with the piston at its start (its volume follows the piston). The
    // wall's momentum is turned into kPa by p·V = N·k·T of the flat box, so on average it reads
    // n·R·T / V.
    double pressureKPa() const;

private:
    platform::app::RandomSource* m_rng;
    std::vector<GasParticle> m_particles;
    double m_wall = kGasStartWall;
    double m_impulse = 0;
    double m_pressure = 0;
};

// What one particle stands for and the box's volume at the piston's start.
inline constexpr double kGasMolPerParticle = 0.001;
inline constexpr double kGasStartLitres = 1.0;
// Litres of the box with the piston at `wall`.
double gasLitres(double wall);

// 1666 × the mean of ½mv²; 0 for an empty box.
double temperatureK(const GasSim& sim);

// Turns ticker times into whole 1/60 s box steps (each tick's time capped at 0.04 s), so the
// 6 %-per-step pressure average settles alike at 60 and 144 Hz.
class GasFrames {
public:
    // Steps the box for the tick at `elapsed` (µs since the ticker started); returns the steps.
    int tick(GasSim& sim, platform::time::Micros elapsed);

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.04);
    platform::time::FixedStepper m_stepper;
};

// --- what the screens show ---

inline constexpr int kGasPumpLimit = 160;
// The count after a pump press of `batch`: nothing at or above the limit.
int gasCountAfterPump(int count, int batch);
// "хүйтэн" below 0.34, "халуун" from 0.67, "дунд" between (source texts).
QString gasHeatWord(double heat);

// The pressure gauge: 0 to 25 on the scale over 1.28π from 0.86π (screen angles, y down).
inline constexpr double kGaugeFull = 25;
double gaugeFraction(double atm);
double gaugeNeedleAngle(double atm);

// What is held constant in the gas laws screen.
enum class GasHold { nothing = 0, temperature = 1, volume = 2 };
// The law's constant taken from the present state: P·V with the temperature held, else
// P / max(T, 1).
double gasHoldConstant(GasHold hold, double atm, double volume, double kelvin);
// The pressure at the top of the law plot: the gauge's full scale, or with the volume held the
// pressure the law gives at 900 K where that is higher, so the whole straight line shows.
double gasLawTop(GasHold hold, double k);
// The 41 points of the law curve in plot fractions (x right, y up, both 0..1): P = k / V over
// volumes 0.05..0.9, or P = k·T over 0..900 K; pressures beyond the top lie on the top edge.
std::vector<std::pair<double, double>> gasLawCurve(GasHold hold, double k);
// The present state's dot in plot fractions on the same scale, clamped into the plot.
std::pair<double, double> gasLawDot(GasHold hold, double k, double volume, double atm, double kelvin);

}  // namespace zirvel::gp
