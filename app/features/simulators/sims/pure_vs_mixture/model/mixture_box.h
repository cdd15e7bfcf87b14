#pragma once
// The pure-substance-versus-mixture box: 40 particles drifting at fixed velocities and bouncing
// off the walls, of three kinds interleaved in list order. The pure view draws them alike and the
// mixture view by kind; the view is only a colouring, so switching it moves nothing. Positions
// are fractions of the box, velocities displacements per 1/60 s step.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <vector>

namespace zirvel::pm {

struct MixParticle {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    int kind = 0;  // 0, 1 or 2
};

inline constexpr int kMixCount = 40;
inline constexpr double kMixLeft = 0.06, kMixRight = 0.94, kMixTop = 0.10, kMixBottom = 0.90;
// The stage is drawn at 1.7 : 1 with discs of 0.034 of its height. The particles keep their
// velocities, so two that meet are only pushed apart as far as their discs need.
inline const DiscSpace kMixDrawn{
    1.7, 0.034, QRectF(QPointF(kMixLeft, kMixTop), QPointF(kMixRight, kMixBottom))};

class MixtureBox {
public:
    // Seeded with 8, so every opening starts alike: per particle x, y, vx and vy drawn in that
    // order; kind = index mod 3.
    MixtureBox();

    const std::vector<MixParticle>& particles() const { return m_ps; }
    bool pure() const { return m_pure; }
    void setPure(bool pure) { m_pure = pure; }

    void step();
    int tick(platform::time::Micros elapsed);

private:
    platform::app::SeededRandom m_rng{8};
    std::vector<MixParticle> m_ps;
    bool m_pure = true;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
    DiscSpacing m_spacing;
};

// The disc colour: every particle blue in the pure view; blue, orange or green by kind in the
// mixture view.
quint32 mixColour(const MixParticle& p, bool pure);

}  // namespace zirvel::pm
