#pragma once
// Free electrons drifting across a stage (positions in the unit square: fractions of its width
// and height) and bouncing off walls set in from its edges, for the crystal-lattice and
// metallic-bonding screens. Each electron is drawn from the generator as its x, its y and then
// its step's x and y, each step component (u − 0.5) × 0.03 per 1/60 s, so a seeded generator
// gives the same layout on every opening. The drift moves in whole 1/60 s steps, so it keeps its
// speed (0.9 stage widths a second at the most) at 30, 60 or 144 Hz.
#include "platform/time/frame_step.h"

#include <QPointF>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel {

struct DriftWalls {
    double left;
    double right;
    double top;
    double bottom;
};
inline constexpr DriftWalls kLatticeDriftWalls{0.05, 0.95, 0.07, 0.93};
inline constexpr DriftWalls kSeaDriftWalls{0.04, 0.96, 0.06, 0.94};

class ElectronDrift {
public:
    ElectronDrift(int count, DriftWalls walls, platform::app::RandomSource& rng);

    const std::vector<QPointF>& positions() const { return m_positions; }
    const std::vector<QPointF>& steps() const { return m_steps; }

    // One 1/60 s move of every electron, in order: a step, then the side walls, then the top
    // and bottom; one past a wall lands on it with that component turned inwards.
    void step();
    // The whole steps due at this elapsed time of the screen's ticker; returns how many ran.
    int tick(platform::time::Micros elapsed);

private:
    DriftWalls m_walls;
    std::vector<QPointF> m_positions;
    std::vector<QPointF> m_steps;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel
