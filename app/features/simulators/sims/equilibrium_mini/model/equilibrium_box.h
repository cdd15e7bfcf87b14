#pragma once
// A box of thirty drifting particles, A or B, settling at the share of B the condition sets (some
// of each kind stay at every condition). While
// the count is off, one particle turns every sixth frame; at the target, random pairs swap kinds so
// the reaction goes on both ways with the counts held. Frames are whole 1/60 s steps.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <array>

namespace zirvel::eqm {

// The span of the box the particles keep within, as fractions of its width and height.
inline constexpr double kEqLeft = 0.03, kEqRight = 0.97, kEqTop = 0.04, kEqBottom = 0.96;
// The stage is drawn 1.7 times as wide as high with discs of 0.035 of its height.
inline constexpr double kEqStageAspect = 1.7;
inline constexpr double kEqDiscShare = 0.035;
// How the particles are drawn: their span inset from the frame by a disc's reach is about 1.76
// times as wide as high, and a disc a little under 0.038 of its height. They collide as bodies
// of that size.
inline const DiscSpace kEqDrawn{1.76, 0.038,
                                QRectF(QPointF(kEqLeft, kEqTop), QPointF(kEqRight, kEqBottom))};

class EquilibriumBox {
public:
    static constexpr int kParticles = 30;
    static constexpr int kReactionEvery = 6;
    static constexpr int kFewest = 2;

    EquilibriumBox();

    // One frame's move and, every sixth frame, one reaction event.
    void step();
    // Whole 1/60 s frames for the ticker's elapsed time (a stall counts as 0.1 s at most);
    // returns how many ran.
    int tick(platform::time::Micros elapsed);

    void setCondition(double share) { m_cond = share; }
    double condition() const { return m_cond; }
    // round(condition × 30), halves away from zero, and never fewer than kFewest of either kind:
    // an equilibrium keeps some of both at every condition.
    int target() const;
    int bCount() const;
    int frames() const { return m_ticks; }

    const std::array<QPointF, kParticles>& positions() const { return m_pos; }
    const std::array<QPointF, kParticles>& directions() const { return m_dir; }
    const std::array<bool, kParticles>& isB() const { return m_isB; }
    // Tests put particles where they need them.
    void place(int index, QPointF position, QPointF direction);

private:
    platform::app::SeededRandom m_rng{7};
    std::array<QPointF, kParticles> m_pos;
    std::array<QPointF, kParticles> m_dir;
    std::array<bool, kParticles> m_isB{};
    double m_cond = 0.5;
    int m_ticks = 0;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
    DiscSpacing m_spacing;
};

}  // namespace zirvel::eqm
