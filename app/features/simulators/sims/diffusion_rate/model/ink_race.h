#pragma once
// Two equal ink drops, one in cold water and one in hot: the same random walk, but steps 0.02
// wide in the hot box against 0.006 in the cold one, so the hot drop spreads about eleven times
// the area in the same time. Positions are fractions of each box.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace zirvel::dr {

class InkRace {
public:
    static constexpr int kDots = 34;
    static constexpr double kColdStep = 0.006;
    static constexpr double kHotStep = 0.02;
    static inline const QRectF kBand{QPointF(0.05, 0.05), QPointF(0.95, 0.95)};

    // Seeded with 11, so the first drop lies alike on every opening.
    InkRace();

    // Gathers both boxes into tight middle patches; draws go cold x, cold y, hot x, hot y.
    void drop();
    void step();
    int tick(platform::time::Micros elapsed);

    const std::vector<QPointF>& cold() const { return m_cold; }
    const std::vector<QPointF>& hot() const { return m_hot; }

private:
    platform::app::SeededRandom m_rng{11};
    std::vector<QPointF> m_cold, m_hot;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::dr
