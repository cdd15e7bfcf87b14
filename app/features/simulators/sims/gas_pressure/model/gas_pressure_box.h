#pragma once
// The small Boyle's-law box: 26 particles from seed 9 that move a fixed distance per 1/60 s
// frame and bounce between the left wall and a piston at 0.9 × volume + 0.05. The box holds air
// at 100 kPa with the piston all the way out and keeps its temperature, so the pressure shown is
// 100 kPa / volume (Boyle's law), whatever the particles do. Slow particles speed up 1.4 times a frame until they
// reach 0.02 of the stage per frame.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <array>

namespace zirvel::gpr {

// The stage is drawn 1.9 times as wide as high with particles of 0.03 of its height.
inline constexpr double kGprAspect = 1.9;
inline constexpr double kGprRadius = 0.03;

class GasPressureBox {
public:
    static constexpr int kParticles = 26;
    static constexpr double kMinVolume = 0.35;
    static constexpr double kMaxVolume = 1;

    GasPressureBox();

    // One frame's move; the particles collide as the discs they are drawn as.
    void step();
    // Whole 1/60 s frames for the ticker's elapsed time (a stall counts as 0.1 s at most);
    // returns how many ran.
    int tick(platform::time::Micros elapsed);

    void setVolume(double volume) { m_volume = volume; }
    double volume() const { return m_volume; }
    // The piston's left face as a fraction of the stage width.
    double pistonX() const { return 0.9 * m_volume + 0.05; }
    // kPa: 100 / volume, halves away from zero.
    static constexpr double kFullVolumeKPa = 100;
    int pressure() const;
    // How far the piston has turned from teal to red, 0..1.
    double redness() const;

    const std::array<QPointF, kParticles>& positions() const { return m_pos; }
    const std::array<QPointF, kParticles>& velocities() const { return m_vel; }
    // Tests put particles where they need them.
    void place(int index, QPointF position, QPointF velocity);

private:
    std::array<QPointF, kParticles> m_pos;
    std::array<QPointF, kParticles> m_vel;
    double m_volume = kMaxVolume;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
    DiscSpacing m_spacing;
};

}  // namespace zirvel::gpr
