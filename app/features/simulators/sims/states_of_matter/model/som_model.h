#pragma once
// The particle chamber of the states-of-matter screens: 64 particles of one substance pulled
// down, pushed apart where they would overlap and drawn together up to a cut-off, kicked at random
// by the heat and held near a mean speed by a thermostat. The chamber is kSomAspect times as wide
// as it is high; positions are fractions of its width and height (y down), speeds fractions per
// second, and distances between particles are measured in chamber heights, so that a particle is
// round and a solid packs its balls a diameter apart. The heat level (0..1) also names a
// temperature in kelvin of each substance and so its phase.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QString>
#include <array>
#include <vector>

namespace zirvel::som {

struct SomAtom {
    double dx;  // offset of the atom's centre, in glyph units
    double dy;
    double r;   // radius in glyph units
    quint32 color;
};

struct Substance {
    const char* name;  // a Mongolian source text
    std::vector<SomAtom> atoms;
    double meltK;
    double boilK;
    double scale;  // size factor of the particle picture
};

// Neon, argon, oxygen and water, in the order of the screens' chips.
const std::array<Substance, 4>& somSubstances();
inline constexpr int kSomSubstanceCount = 4;

// The chamber's width over its height.
inline constexpr double kSomAspect = 1.75;
// A particle's radius in chamber heights: 0.05 × the substance's scale. Its glyph is drawn to
// reach that far from its centre.
double somParticleRadius(const Substance& s);
// How far the substance's glyph reaches from its centre, in glyph units.
double somGlyphReach(const Substance& s);

enum SomPhase { kSolid = 0, kLiquid = 1, kGas = 2 };
// Blue, teal and orange.
quint32 somPhaseColour(int phase);
// "Хатуу", "Шингэн", "Хий" (source texts).
QString somPhaseName(int phase);

struct SomParticle {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
};

inline constexpr int kSomCount = 64;
inline constexpr double kSomStartRadius = 0.05 * 0.9;  // neon's: somParticleRadius of its scale

// The pair force's magnitude at distance d between two particles of radius r (positive pushes
// apart; distances in chamber heights): (2r − d) × 900 below a diameter, (d − 2r) × −8 above, 0
// beyond the cut-off at 1.88 diameters or for coincident particles.
double somPairForce(double d, double r);
// The factor one thermostat pass scales every velocity by, for the mean speed s at the heat:
// 1 + 0.08 (k − 1) with k = clamp((1.35 h² + 0.015) / s, 0.6, 1.8); 1 when s ≤ 1e-4.
double somThermostatFactor(double meanSpeed, double heat);
// The mean speed the thermostat steers towards.
inline double somTargetSpeed(double heat) { return 1.35 * heat * heat + 0.015; }

class SomSim {
public:
    // Unseeded unless a test hands in its own generator, which must outlive the chamber.
    explicit SomSim(platform::app::RandomSource& rng = platform::app::unseededRandom());

    // `count` particles at rest in the start lattice, packed a diameter apart: rows of eight
    // centred across the chamber, the lowest on the floor, each next row half a diameter along
    // and √3 radii higher.
    void init(int count);
    // The particles' radius (chamber heights). A new radius spreads or draws in the particles
    // about the middle of the floor by the ratio of the radii, so a solid stays packed.
    void setRadius(double radius);
    double radius() const { return m_radius; }
    // A solid's particles are each pulled towards a place of the start lattice (for the radius),
    // so the block holds its shape under its weight instead of slumping into a heap. On freezing
    // the places go out by height, then left to right.
    void setSolid(bool solid);
    bool solid() const { return m_solid; }
    // Three sub-steps of dt / 3 (forces, pull, kicks, move, walls, and two particles that would be
    // drawn well inside each other collide), then the thermostat once.
    void step(double dt, double heat);

    const std::vector<SomParticle>& particles() const { return m_particles; }
    double meanSpeed() const;
    // Where a particle's centre may go: a radius in from every wall, as fractions.
    double wallLowX() const { return m_radius / kSomAspect; }
    double wallHighX() const { return 1 - m_radius / kSomAspect; }
    double wallLowY() const { return m_radius; }
    double wallHighY() const { return 1 - m_radius; }

private:
    void thermostat(double heat);

    platform::app::RandomSource* m_rng;
    double m_radius = kSomStartRadius;
    bool m_solid = false;
    std::vector<int> m_site;  // each particle's place in the lattice while solid
    std::vector<SomParticle> m_particles;
    std::vector<double> m_fx;
    std::vector<double> m_fy;
    DiscSpacing m_spacing;
};

// The kelvin span of a substance: lo = max(2, melt − 0.6 (boil − melt)), hi = boil + 1.3 (boil −
// melt), and the heat's temperature lo + heat (hi − lo).
double somTempK(const Substance& s, double heat);
// 0 below the melting point, 2 from the boiling point on, else 1.
int phaseOf(const Substance& s, double heat);
// "254 K": the temperature in whole kelvin through the app's number formatter (ties away from
// zero).
QString somKelvinText(double kelvin);

inline constexpr double kSomStartHeat = 0.14;
// The presets' heat levels: solid, liquid, gas.
inline constexpr std::array<double, 3> kSomPresets{0.14, 0.48, 0.85};

// The screen's state: the chamber, the substance and the heat level, and the frame rule: each
// tick's time since the last (0 on the first, at most 0.04 s) runs as whole 1/60 s steps, so the
// once-a-step thermostat and kicks settle alike at 60 and 144 Hz.
class SomState {
public:
    explicit SomState(platform::app::RandomSource& rng = platform::app::unseededRandom());

    SomSim sim;
    int sub = 0;
    double heat = kSomStartHeat;

    const Substance& substance() const { return somSubstances()[size_t(sub)]; }
    // Another substance: its particles take its size.
    void setSubstance(int index);
    int phase() const { return phaseOf(substance(), heat); }
    double kelvin() const { return somTempK(substance(), heat); }
    // Steps the chamber for the tick at `elapsed` (µs since the ticker started); returns the
    // steps run.
    int tick(platform::time::Micros elapsed);
    // Neon, heat 0.14 and the start lattice at rest; the frame rule goes on.
    void reset();

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.04);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::som
