#pragma once
// Random walks of dye dots, for the dye-drop and the hot-versus-cold screens. Each walk step
// moves both coordinates by a uniform amount of a given width (x first) and clamps them into a
// band. Positions are fractions of a box. The screens run one step per 1/60 s frame.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace zirvel::dm {

// p + ((u − 0.5)·width, (u − 0.5)·width), each coordinate clamped into `band`.
QPointF walkDot(QPointF p, double width, const QRectF& band, platform::app::RandomSource& rng);
// `count` dots around `centre`, x within ±spread.x/2 and y within ±spread.y/2, x drawn first.
void scatterDots(std::vector<QPointF>& dots, int count, QPointF centre, QSizeF spread,
                 platform::app::RandomSource& rng);

// The dye drop: sixty dots land near the left edge of the water and spread until they fill it.
class DyeDrop {
public:
    static constexpr int kPerDrop = 60;
    static constexpr int kMostDots = 600;
    static constexpr double kStep = 0.014;
    static inline const QRectF kBand{QPointF(0.04, 0.06), QPointF(0.96, 0.94)};

    // Seeded with 5, so the first drop lies alike on every opening.
    DyeDrop();

    // Sixty new dots; beyond 600 the oldest go.
    void drop();
    // Empties the box; the generator goes on where it was.
    void clear() { m_dots.clear(); }
    void step();
    // Whole 1/60 s steps for the ticker's elapsed time; returns how many ran.
    int tick(platform::time::Micros elapsed);

    const std::vector<QPointF>& dots() const { return m_dots; }

private:
    platform::app::SeededRandom m_rng{5};
    std::vector<QPointF> m_dots;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::dm
