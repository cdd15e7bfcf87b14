#pragma once
// The two-gas box: blue particles start left of a removable middle wall and red ones right of
// it. All fly straight at one common speed and bounce off the box edges and, while it stands,
// off the wall; they pass through one another. Positions are fractions of the box (y down), and
// a speed of 0.32 crosses 0.32 of the box per second on either axis.
#include "platform/app/random.h"
#include "platform/time/frame_step.h"

#include <QPointF>
#include <vector>

namespace zirvel::df {

struct DiffParticle {
    QPointF position;
    QPointF velocity;  // a unit vector when made; bounces flip the signs of its parts only
    bool blue = true;
};

inline constexpr double kDiffEdge = 0.016;
inline constexpr double kDiffBlueLimit = 0.484;
inline constexpr double kDiffRedLimit = 0.516;
inline constexpr double kDiffHalf = 0.5;

class DiffusionSim {
public:
    // Unseeded unless a test hands in its own generator, which must outlive the box.
    explicit DiffusionSim(platform::app::RandomSource& rng = platform::app::unseededRandom());

    // New particles on their own sides, blue first, with the wall standing.
    void reset(int blue, int red);
    void step(double dt, double speed);
    // Adds new particles of one kind, or removes its oldest, until there are `target`.
    void setCount(bool blue, int target);
    // Particles of one kind in the left (x < 0.5) or right half.
    int count(bool blue, bool left) const;

    bool divided = true;
    std::vector<DiffParticle> particles;

private:
    DiffParticle spawn(bool blue);
    double rand(double low, double high);

    platform::app::RandomSource* m_rng;
};

// The box speed at a temperature: 0.32 of the box per second at 300 K, as √T.
double diffSpeed(double kelvin);

// Whole 1/60 s box steps from the ticker's times (each tick counted 0.04 s at most).
class DiffFrames {
public:
    int tick(DiffusionSim& sim, platform::time::Micros elapsed, double speed);

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.04);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::df
