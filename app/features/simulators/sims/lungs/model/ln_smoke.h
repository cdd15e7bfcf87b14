#pragma once
// The smoking lab: dust in a healthy airway, whose beating cilia carry the mucus up and out, and
// in a smoker's airway, whose paralysed cilia leave it where it fell; and the gas-exchange
// surface of emphysema alveoli against healthy ones.
#include "platform/app/random.h"

#include <QString>
#include <memory>
#include <vector>

namespace zirvel::lungs {

enum class LnSmokeView { airway, alveoli };
QString lnSmokeViewName(LnSmokeView view);

// One grain: lane 0 the healthy airway, 1 the smoker's; `along` the place along the airway
// (the grain leaves below 0), `depth` across the mucus (0.2 to 0.8, for the drawing only).
struct LnDust {
    int lane = 0;
    double along = 0;
    double depth = 0;
};

class LnSmoke {
public:
    static constexpr std::uint64_t kSeed = 5;

    // Draws from its own generator seeded with 5, never reseeded.
    LnSmoke();
    // Draws from `random`, which must outlive the model.
    explicit LnSmoke(platform::app::RandomSource& random);

    void advance(double dt);
    // Three grains into each airway.
    void addDust();
    void clear();

    int onHealthy() const;
    int stuck() const;
    // The grains of one airway, in the order they were added.
    std::vector<LnDust> lane(int which) const;

    LnSmokeView view = LnSmokeView::airway;
    double time = 0;
    std::vector<LnDust> dust;
    int cleared = 0;
    int added = 0;

private:
    std::unique_ptr<platform::app::SeededRandom> m_own;
    platform::app::RandomSource* m_random;
};

// The emphysema lung's gas-exchange surface against a healthy one: one cavity with the area of
// five alveoli and two intact ones, against seven intact alveoli, (√5 + 2) / 7.
struct LnAlveoli {
    static double ratio();
};

}  // namespace zirvel::lungs
