#pragma once
// The reaction-rate box: temperature, concentration and surface area (0..1 each) and an added
// catalyst or inhibitor give a rate 0..1 by a linear rule, which names the reaction slow, medium
// or fast; particles fly straight at a speed the temperature sets and bounce off the walls, as
// many as the concentration asks and as small as the surface area makes them. Positions are
// fractions of the box, moved once per 1/60 s step.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace zirvel::rr {

enum class RateExtra { none, catalyst, inhibitor };

struct RateConditions {
    double temperature = 0.3;
    double concentration = 0.3;
    double surface = 0.3;
    RateExtra extra = RateExtra::none;
};

// 0.34 T + 0.28 c + 0.22 S, ± 0.22 for a catalyst or an inhibitor, clamped to 0..1.
double rateOf(const RateConditions& c);
// "Удаан 🐢" below 0.35, "Хурдан 🔥" from 0.7, else "Дунд" (source texts).
QString rateName(double r);
// "багассан ↓", "өссөн ↑" or "хэвийн" (source texts).
QString activationText(RateExtra extra);
// The explanation under the chips (a source text).
QString extraExplanation(RateExtra extra);
// round(26 c + 8): 8 to 34.
int particleCount(double concentration);
// 0.004 + 0.03 T of the box per step.
double particleSpeed(double temperature);
// 0.04 − 0.02 S of the box's shorter side.
double particleRadius(double surface);

inline constexpr double kRateLeft = 0.03, kRateRight = 0.97, kRateTop = 0.04, kRateBottom = 0.96;

class RateBox {
public:
    // Seeded with 14 unless a test hands in its own generator.
    RateBox();
    explicit RateBox(platform::app::RandomSource& rng);

    const RateConditions& conditions() const { return m_c; }
    double rate() const { return rateOf(m_c); }
    const std::vector<QPointF>& positions() const { return m_positions; }
    const std::vector<QPointF>& directions() const { return m_directions; }

    void setTemperature(double t) { m_c.temperature = t; }
    // A new particle set follows every move: the generator is never reseeded.
    void setConcentration(double c);
    void setSurface(double s) { m_c.surface = s; }
    void setExtra(RateExtra e) { m_c.extra = e; }

    // Throws a new particle set: per particle x, y and a direction angle, drawn in that order;
    // the position spreads the draws over the walls' band.
    void rebuild();
    void step();
    int tick(platform::time::Micros elapsed);

private:
    platform::app::SeededRandom m_own{14};
    platform::app::RandomSource* m_rng;
    RateConditions m_c;
    std::vector<QPointF> m_positions;
    std::vector<QPointF> m_directions;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::rr
