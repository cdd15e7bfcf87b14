#pragma once
// The particles of one everyday substance under a round lens: a stone's sit in a close
// hexagonal lattice and tremble in place, water's crowd in the lower part of the lens and jostle
// under a slight pull downwards, air's few fly straight and bounce off the lens wall. Positions
// are fractions of the square lens picture, its centre at (0.5, 0.5); speeds are per 1/60 s step.
// One generator (seed 1) serves every layout and the water's steps, so what a substance shows
// depends on what was shown before; the stone's lattice never draws from it.
#include "platform/app/random.h"
#include "platform/time/clock.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <vector>

namespace zirvel::si {
Q_NAMESPACE

enum class SiPhase { solid, liquid, gas };
Q_ENUM_NS(SiPhase)

struct SiStuff {
    QString name;         // Mongolian
    QString emoji;
    QString description;  // Mongolian
    SiPhase phase;
    int count;            // free particles; the solid's come from its lattice
    double speed;         // lens fractions per step
    double radius;        // lens fractions
    quint32 color;
};

// Stone, water and air, in button order.
const std::vector<SiStuff>& siStuffs();

inline constexpr QPointF kLensCentre{0.5, 0.5};
inline constexpr double kLensReach = 0.47;
inline constexpr double kTremble = 0.0035;

// Holds a particle within `limit` of the lens centre: one beyond it is put on that circle and an
// outward velocity is mirrored at the wall. Returns whether it was moved.
bool lensKeep(QPointF& position, QPointF& velocity, double limit);
// The stone's lattice: spacing 2.12 r from the top-left corner, every site nearer the centre
// than 0.47 + r, in row order.
std::vector<QPointF> lensLattice(double radius);

class LensModel {
public:
    // Starts on the stone; the stopwatch starts now.
    LensModel();

    int selected() const { return m_selected; }
    const SiStuff& stuff() const { return siStuffs()[std::size_t(m_selected)]; }
    // Lays the substance out anew, also the one already shown.
    void select(int index);

    // Whole 1/60 s steps for the ticker's elapsed time; returns how many ran.
    int tick(platform::time::Micros elapsed);
    void step();
    // The liquid's own move of particle i (before overlapping pairs are pushed apart).
    void moveLiquid(std::size_t i);
    void separatePairs();

    const std::vector<QPointF>& positions() const { return m_pos; }
    const std::vector<QPointF>& velocities() const { return m_vel; }
    const std::vector<QPointF>& homes() const { return m_home; }
    const std::vector<double>& phases() const { return m_phase; }

private:
    void rebuild();
    bool isFree(QPointF p, double minimum) const;
    QPointF randomVelocity();
    double secondsSinceStart() const;

    int m_selected = 0;
    platform::app::SeededRandom m_rng{1};
    platform::time::Micros m_start;
    std::vector<QPointF> m_pos, m_vel, m_home;
    std::vector<double> m_phase;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::si
