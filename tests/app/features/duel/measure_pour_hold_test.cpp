// The pour button's hold: one pour per hold, whatever the other fingers do.
#include "app/features/duel/areas/measure_pour_hold.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(PourHold, TwoFingersStartOnePourAndOnlyTheFirstFingersLiftStopsIt)
{
    PourHold hold;
    EXPECT_TRUE(hold.press(1, true));
    EXPECT_FALSE(hold.press(2, true));
    EXPECT_FALSE(hold.release(2));
    EXPECT_TRUE(hold.held());
    EXPECT_TRUE(hold.release(1));
    EXPECT_FALSE(hold.release(1));
    EXPECT_TRUE(hold.press(2, true));  // a new hold
}

TEST(PourHold, ADisabledButtonStartsNothingAndARemovalWhileHeldStopsThePour)
{
    PourHold hold;
    EXPECT_FALSE(hold.press(1, false));
    EXPECT_FALSE(hold.held());
    EXPECT_FALSE(hold.removed());

    EXPECT_TRUE(hold.press(1, true));
    EXPECT_TRUE(hold.removed());
    EXPECT_FALSE(hold.held());
    EXPECT_FALSE(hold.release(1));  // the stop is not sent twice
}

}  // namespace
}  // namespace zirvel
