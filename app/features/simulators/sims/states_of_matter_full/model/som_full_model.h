#pragma once
// The states-of-matter screen with a phase diagram: a temperature t and a pump pressure p, both
// 0..1, decide the phase on one normalised diagram shared by the four substances (melting line
// vertical at t 6/29, triple point at (6/29, 0.2), boiling at t 16/29 at the normal pressure p0),
// and the chamber of the states-of-matter screen moves at a heat level set by that phase.
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"

namespace zirvel::somf {

inline constexpr double kMeltT = 6.0 / 29;
inline constexpr double kBoilT0 = 16.0 / 29;
inline constexpr double kTripleP = 0.2;
inline constexpr double kP0 = 0.3743269230769231;  // 101.325 kPa
inline constexpr double kVapEndT = 0.88;
inline constexpr double kVapEndP = 0.92;
inline constexpr double kStartT = 0.16;

// The melting line: 6/29 at every pressure.
double meltTAt(double p);
// The sublimation curve: 6/29 × √(clamp(p / 0.2, 0, 1)), from (0, 0) to the triple point.
double subTAt(double p);
// The exponent that puts the boiling point at p0 on t 16/29: ln(0.5122…) / ln(0.2421…).
double vapExponent();
// The vaporisation curve: 6/29 up to the triple pressure, then 6/29 + (0.88 − 6/29) u^exp with
// u = clamp((p − 0.2) / 0.72, 0, 1): t 0.88 for every p ≥ 0.92.
double vapTAt(double p);
// Solid or gas below the triple pressure, solid left of the melting line, else liquid below the
// vaporisation curve and gas from it on.
int phaseAt(double t, double p);

class SomFullModel {
public:
    explicit SomFullModel(platform::app::RandomSource& rng = platform::app::unseededRandom());

    som::SomSim sim;
    int sub = 0;
    double t = kStartT;
    double p = kP0;

    const som::Substance& substance() const { return som::somSubstances()[size_t(sub)]; }
    // Another substance: its particles take its size.
    void setSubstance(int index);
    int phase() const { return phaseAt(t, p); }
    // 0.12 t + 0.1 in the solid, 0.14 t + 0.4 in the liquid, 0.3 t + 0.66 in the gas.
    double particleHeat() const;
    // 260 p + 4 kPa, and 40 t more in the gas.
    double pressureKpa() const;
    double tempK() const { return som::somTempK(substance(), t); }

    void step(double dt) { sim.step(dt, particleHeat()); }
    // The frame rule: the time since the last tick, or 0.016 s when that is not in (0, 0.05],
    // run as whole 1/60 s steps. Returns the steps.
    int tick(platform::time::Micros elapsed);
    // Neon, t 0.16, p0 and the start lattice at rest.
    void reset();

private:
    platform::time::Micros m_last = 0;
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::somf
