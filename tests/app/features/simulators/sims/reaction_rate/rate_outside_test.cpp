// The reaction rate against collision theory: over a grid of conditions the rate, the number of
// particles and their speed never fall as the temperature, the concentration or the surface area
// rise, a catalyst never gives less than no additive and an inhibitor never more, and the
// catalyst's activation energy reads lowered.
#include "app/features/simulators/sims/reaction_rate/model/rate_model.h"

#include <gtest/gtest.h>

using namespace zirvel::rr;

TEST(RateOutside, CollisionTheorysTrendsHoldOverTheWholeGrid)
{
    const double grid[] = {0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1};
    const RateExtra extras[] = {RateExtra::none, RateExtra::catalyst, RateExtra::inhibitor};
    for (const RateExtra e : extras)
        for (const double a : grid)
            for (const double b : grid)
                for (size_t i = 1; i < std::size(grid); ++i) {
                    const double lo = grid[i - 1], hi = grid[i];
                    EXPECT_LE(rateOf({lo, a, b, e}), rateOf({hi, a, b, e})) << "temperature";
                    EXPECT_LE(rateOf({a, lo, b, e}), rateOf({a, hi, b, e})) << "concentration";
                    EXPECT_LE(rateOf({a, b, lo, e}), rateOf({a, b, hi, e})) << "surface";
                    EXPECT_LE(particleCount(lo), particleCount(hi));
                    EXPECT_LT(particleSpeed(lo), particleSpeed(hi));
                    // A finer powder shows as smaller particles: more surface for one amount.
                    EXPECT_GT(particleRadius(lo), particleRadius(hi));
                }
    for (const double t : grid)
        for (const double c : grid)
            for (const double s : grid) {
                const double none = rateOf({t, c, s, RateExtra::none});
                EXPECT_GE(rateOf({t, c, s, RateExtra::catalyst}), none);
                EXPECT_LE(rateOf({t, c, s, RateExtra::inhibitor}), none);
            }
    EXPECT_EQ(activationText(RateExtra::catalyst), "багассан ↓");
    EXPECT_EQ(activationText(RateExtra::inhibitor), "өссөн ↑");
}
