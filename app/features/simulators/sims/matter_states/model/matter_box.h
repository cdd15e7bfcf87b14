#pragma once
// The particle box of the first lessons on the states of matter: particles held on a lattice
// (solid), sliding in a pool in the lower part of the box (liquid) or flying free (gas), moved
// once per 1/60 s step. The matter-states screen and the phase-change screen share these rules;
// a constants record holds where they differ. Positions are fractions of the box (y down),
// velocities displacements per step.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QColor>
#include <QString>
#include <vector>

namespace zirvel::ms {

enum class MatterState { solid, liquid, gas };

struct MatterRules {
    int columns;
    int rows;
    double radius;      // a particle's drawn radius, of the box height
    double pitch;       // the lattice's centre spacing, in particle diameters
    double homeBottom;  // the lattice's lowest row, centred across the box
    std::uint64_t seed;
    bool randomStart;   // start velocities drawn (else at rest)
    double tremble;     // the lattice tremble's full width
    double damping;     // of the liquid's velocity
    bool liquidJitter;  // a small extra jitter in both axes
    double liquidTop;   // the liquid's upper limit
    double aspect;      // the box's width over height, which scales the separation test
    double separation;  // the distance separated particles keep
};

// 42 particles on 7 × 6, seed 7, box 1.6 : 1.
extern const MatterRules kMatterStatesRules;
// 40 particles on 8 × 5, seed 3, box 1.7 : 1.
extern const MatterRules kPhaseChangeRules;

struct MatterParticle {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
};

inline constexpr double kGasLeft = 0.05, kGasRight = 0.95, kGasTop = 0.06, kGasBottom = 0.94;
inline constexpr double kLiquidSide = 0.06, kLiquidFloor = 0.95;
inline constexpr double kHomePull = 0.22;

class MatterBox {
public:
    explicit MatterBox(const MatterRules& rules);

    const MatterRules& rules() const { return *m_rules; }
    const std::vector<MatterParticle>& particles() const { return m_ps; }
    const std::vector<MatterParticle>& home() const { return m_home; }
    // The lattice spacing in box heights (across, a box width is `aspect` heights).
    double latticeStep() const { return 2 * m_rules->radius * m_rules->pitch; }

    // One step of every particle by the state's rule; the liquid separates its particles after,
    // and a gas's particles are pushed apart where their drawn discs would overlap (their
    // velocities stay theirs, so the gas keeps the speed its rule drives it to).
    void step(MatterState state);
    // New velocities ((u − 0.5) × 0.02 × f, …) for every particle; positions stay.
    void scatterVelocities(double f);
    // Whole 1/60 s steps for the tick at `elapsed` in the state `state()` gives at each step.
    template <typename StateOf> int tick(platform::time::Micros elapsed, StateOf state)
    {
        const int steps = m_stepper.advance(m_delta.next(elapsed));
        for (int i = 0; i < steps; ++i)
            step(state());
        return steps;
    }

private:
    void lattice(MatterParticle& p, const MatterParticle& home);
    void liquid(MatterParticle& p);
    void gas(MatterParticle& p);
    void separate();

    const MatterRules* m_rules;
    platform::app::SeededRandom m_rng;
    std::vector<MatterParticle> m_home;
    std::vector<MatterParticle> m_ps;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
    DiscSpacing m_spacing;
};

// --- the matter-states screen ---

// The velocity factor a state choice draws with: 2.2 gas, 1 liquid, 0.4 solid.
double matterScatterFactor(MatterState s);
// "Хатуу", "Шингэн", "Хий" (source texts).
QString matterStateName(MatterState s);
// The one-line description of the particles in the state (a source text).
QString matterStateHint(MatterState s);

// --- the phase-change screen ---

inline constexpr double kPhaseMinC = -20;
inline constexpr double kPhaseMaxC = 120;
// Ice below 0 °C, water from 0 °C, steam from 100 °C.
MatterState waterStateAt(double celsius);
// "Мөс (хатуу)", "Ус (шингэн)", "Уур (хий)" (source texts).
QString waterStateName(MatterState s);
QColor waterStateColour(MatterState s);
// The subtitle's whole degrees through the app's number formatter, ties away from zero ("0"
// for −0.4, never "-0").
QString celsiusWhole(double celsius);
// The slider thumb: ice blue blended towards flame red by (T + 20) / 140.
QColor iceFireThumb(double celsius);

}  // namespace zirvel::ms
