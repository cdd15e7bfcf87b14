#pragma once
// The physical-versus-chemical-change box: twelve particles on a 4 × 3 grid. In the physical
// change (ice melting) they wander at random and stay what they are; in the chemical change
// (wood burning) twelve blue and orange pairs close in on the grid points and become one green
// particle each, a new substance, once the progress reaches 0.92 (46 steps). Positions are
// fractions of the box; the progress rises 0.02 per 1/60 s step whichever change shows.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace zirvel::pc {

inline constexpr int kChangeCount = 12;
inline constexpr double kMergeAt = 0.92;
inline const QRectF kWanderBand{QPointF(0.08, 0.12), QPointF(0.92, 0.88)};

class ChangeBox {
public:
    // Seeded with 6, so every opening wanders alike.
    ChangeBox();

    bool chemical() const { return m_chemical; }
    double progress() const { return m_progress; }
    bool merged() const { return m_progress >= kMergeAt; }
    const std::vector<QPointF>& centres() const { return m_centres; }
    const std::vector<QPointF>& wanderers() const { return m_blue; }

    // Shows a change and starts it again (progress 0), also the one already shown; the
    // wanderers stay where they are.
    void set(bool chemical);
    void step();
    int tick(platform::time::Micros elapsed);

private:
    platform::app::SeededRandom m_rng{6};
    bool m_chemical = false;
    double m_progress = 0;
    std::vector<QPointF> m_centres;
    std::vector<QPointF> m_blue;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

// The pair's half gap in box widths at a progress: (1 − p) × 0.06.
inline double pairHalfGap(double progress) { return (1 - progress) * 0.06; }

}  // namespace zirvel::pc
