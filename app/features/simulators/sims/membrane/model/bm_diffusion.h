#pragma once
// The membrane simulator's diffusion box: two equal compartments split by a membrane with pores.
// Small particles (glucose) pass through a pore, large ones (starch) never do. Particles move in
// seeded random walks; the model counts crossings both ways, keeps a thinned history of the side
// counts and notes when the two sides settle into a lasting balance.
// Box units: x runs 0..2, y 0..1; the membrane is the line x = 1 for particle centres (left is
// x < 1, right x ≥ 1). Time in seconds.
#include "platform/app/random.h"

#include <memory>
#include <optional>
#include <vector>

namespace zirvel::membrane {

enum class BmKinds { small, large, both };

inline constexpr double kBmSmallRadius = 0.014;
inline constexpr double kBmLargeRadius = 0.034;
// A pore is open this far above and below its centre.
inline constexpr double kBmPoreHalf = 0.022;
// The most a small particle travels in one substep, in box units.
inline constexpr double kBmSubstepTravel = 0.008;
// Base speed of a small particle at 20 °C, box units per second; large ones move at 0.55 of it.
inline constexpr double kBmBaseSpeed = 0.62;
inline constexpr double kBmLargeSpeed = 0.55;
// Mean time a particle keeps its direction.
inline constexpr double kBmTurnTime = 0.35;
inline constexpr int kBmMaxPerSide = 60;
inline constexpr int kBmMaxSamples = 320;
// Seconds the small particles must stay balanced before the balance counts.
inline constexpr double kBmSettleSeconds = 2.5;

struct BmParticle {
    double x = 0;
    double y = 0;
    double dx = 1;
    double dy = 0;
    bool large = false;
};

struct BmSample {
    double t = 0;
    int left = 0;
    int right = 0;
};

class BmDiffusion {
public:
    explicit BmDiffusion(std::uint64_t seed = 7);
    // The same run driven by another generator (tests script the draws).
    explicit BmDiffusion(std::unique_ptr<platform::app::RandomSource> rng);

    // Settings: left, right and kinds apply at the next reset, tempC and pores at the next step.
    int left = 40;
    int right = 0;
    BmKinds kinds = BmKinds::small;
    double tempC = 25;
    int pores = 5;

    std::vector<BmParticle> particles;
    int passedRight = 0;
    int passedLeft = 0;
    double time = 0;
    std::vector<BmSample> samples;
    std::optional<double> equilibriumAt;
    double balancedFor = 0;
    double sinceSample = 0;
    double sampleEvery = 0.25;

    void reset();
    void step(double dt);

    int smallLeft() const;
    int smallRight() const;
    int largeLeft() const;
    int largeRight() const;
    std::vector<double> poreCenters() const;
    // The square root of water's diffusion factor at tempC: exactly 1 at 20 °C.
    double speedFactor() const;
    // How many substeps step(dt) takes, so that a small particle moves at most 0.008 per substep.
    int substeps(double dt) const;

private:
    void _spawn(int n, bool large, bool onLeft);
    void _substep(double h, const std::vector<double>& centres, double baseSpeed);
    void _record();
    void _checkEquilibrium(double dt);
    int _count(bool large, bool onLeft) const;

    std::unique_ptr<platform::app::RandomSource> m_rng;
};

}  // namespace zirvel::membrane
