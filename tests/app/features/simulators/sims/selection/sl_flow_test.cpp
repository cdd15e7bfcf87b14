// The selection lab's frame flow: the hunt's 10 seconds, queued generations, the running dish
// and the fade, at different frame rates, and what a mode switch leaves behind.
#include "app/features/simulators/sims/selection/model/sl_flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::selection {
namespace {

// Drives the flow at `hz` until `until` holds or the ticks run out; returns the frames taken.
struct Frames {
    explicit Frames(SlFlow& flow, double hz) : flow(flow), step(1.0 / hz) {}
    template <typename Until>
    int run(Until until, int most = 100000)
    {
        for (int n = 1; n <= most; ++n) {
            time += step;
            flow.tick(time);
            if (until())
                return n;
        }
        return -1;
    }
    SlFlow& flow;
    double step;
    double time = 0;
};

TEST(SlFlow, TheHuntLastsTenSecondsAtAnyFrameRateAndBreedsWhenItEnds)
{
    for (const double hz : {30.0, 60.0, 144.0}) {
        SlFlow flow;
        int changes = 0;
        flow.changed = [&] { ++changes; };
        flow.startHunt();
        ASSERT_TRUE(flow.animating());
        Frames frames(flow, hz);
        const int n = frames.run([&] { return !flow.hunting; });
        EXPECT_NEAR(n, 10 * hz, 1) << hz;
        EXPECT_EQ(flow.pop.generation(), 1) << "a hunt with no catch still breeds";
        EXPECT_EQ(flow.pop.history.back().caught, 0);
        EXPECT_EQ(flow.fade, 1.0);
        EXPECT_EQ(changes, 2);
        // The rings fade for 1.2 s, then nothing animates.
        const int fading = frames.run([&] { return !flow.animating(); });
        EXPECT_NEAR(fading, 1.2 * hz, 1) << hz;
    }
}

TEST(SlFlow, AStalledFrameCountsOneSixtieth)
{
    SlFlow flow;
    flow.startHunt();
    flow.tick(1.0);  // the first frame after a start
    flow.tick(6.0);  // five seconds late
    EXPECT_NEAR(flow.huntLeft, 10 - 2.0 / 60, 1e-9);
    flow.tick(5.9);  // a clock that went back
    EXPECT_NEAR(flow.huntLeft, 10 - 3.0 / 60, 1e-9);
}

TEST(SlFlow, TheCountdownRelaysOutOnlyOnWholeSeconds)
{
    SlFlow flow;
    flow.startHunt();
    Frames frames(flow, 60);
    int relayouts = 0;
    for (int i = 0; i < 200; ++i) {
        frames.time += frames.step;
        relayouts += flow.tick(frames.time) ? 1 : 0;
    }
    EXPECT_EQ(relayouts, 3) << "10 → 9, 8 and 7 in the first 3.3 s";
    EXPECT_EQ(flow.huntSecondsShown(), 7);
}

TEST(SlFlow, ASwitchOfModeDuringAHuntUndoesItsCatches)
{
    SlFlow flow;
    flow.startHunt();
    ASSERT_TRUE(flow.pop.tryCatch(0));
    ASSERT_TRUE(flow.pop.tryCatch(1));
    flow.setMode(SlMode::antibiotic);
    EXPECT_FALSE(flow.hunting);
    EXPECT_EQ(flow.pop.caughtCount(), 0);
    EXPECT_EQ(flow.pop.generation(), 0);
    EXPECT_FALSE(flow.animating());
}

TEST(SlFlow, QueuedGenerationsComeEvery045Seconds)
{
    for (const double hz : {30.0, 60.0, 144.0}) {
        SlFlow flow;
        flow.runGens(5);
        EXPECT_EQ(flow.pop.generation(), 1) << "the first at once";
        Frames frames(flow, hz);
        for (int g = 2; g <= 5; ++g) {
            const int n = frames.run([&] { return flow.pop.generation() == g; });
            EXPECT_NEAR(n, 0.45 * hz, 1) << hz << " generation " << g;
        }
        EXPECT_EQ(flow.gensLeft, 0);
        frames.run([&] { return !flow.animating(); });
        EXPECT_EQ(flow.pop.generation(), 5);
    }
    // A population that dies out drops what is queued.
    SlFlow flow;
    flow.runGens(5);
    flow.pop.moths.clear();
    Frames frames(flow, 60);
    frames.run([&] { return flow.gensLeft == 0; }, 60);
    EXPECT_EQ(flow.gensLeft, 0);
    EXPECT_EQ(flow.pop.generation(), 1);
    flow.runGens(3);
    EXPECT_EQ(flow.pop.generation(), 1) << "nothing runs on an extinct population";
}

TEST(SlFlow, TheRunningDishLivesADayEvery04SecondsAndStopsAtFourteen)
{
    for (const double hz : {30.0, 60.0, 144.0}) {
        SlFlow flow;
        flow.runDish();
        Frames frames(flow, hz);
        for (int d = 1; d <= 14; ++d) {
            const int n = frames.run([&] { return flow.dish.day == d; });
            EXPECT_NEAR(n, 0.4 * hz, 1) << hz << " day " << d;
        }
        EXPECT_FALSE(flow.dishRunning);
        EXPECT_FALSE(flow.animating());
        flow.runDish();
        EXPECT_FALSE(flow.dishRunning) << "a finished dish does not start again";
    }
}

}  // namespace
}  // namespace zirvel::selection
