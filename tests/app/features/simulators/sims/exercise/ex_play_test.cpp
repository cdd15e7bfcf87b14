#include "app/features/simulators/sims/exercise/model/ex_play.h"

#include "platform/time/fake_time.h"
#include "platform/time/frame_step.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

namespace zirvel::exercise {
namespace {

using platform::time::FakeTime;
using platform::time::FrameDelta;
using platform::time::FrameLoop;

struct Played {
    double time = 0;
    double hr = 0;
    double lactic = 0;
    int stoppedFrames = 0;
    int doneFrames = 0;
    int mostInAFrame = 0;
    double stopSeenAt = -1;  // real seconds
};

// A run played on the frame pulse for some real seconds.
Played play(int hz, ExActivity activity, int duration, ExPerson person, int realMs)
{
    FakeTime fake;
    fake->setFrameRate(hz);
    ExRun run(activity, duration, person);
    run.start();
    ExPlayer player;
    player.begin();
    Played out;
    double real = 0;
    FrameLoop loop(FrameDelta::substituting(), [&](double dt) {
        real += dt;
        const ExPlayStep s = player.advance(run, dt);
        out.mostInAFrame = std::max(out.mostInAFrame, s.steps);
        if (s.stopped) {
            ++out.stoppedFrames;
            out.stopSeenAt = real;
        }
        out.doneFrames += s.done ? 1 : 0;
    });
    loop.start();
    fake->advance(std::chrono::milliseconds(realMs));
    loop.stop();
    out.time = run.time;
    out.hr = run.hr;
    out.lactic = run.lactic;
    return out;
}

TEST(ExPlayerTest, TenRealSecondsTakeTheSameStepsAt30_60And144Hz)
{
    const Played base = play(60, ExActivity::jog, 180, ExPerson::untrained, 10000);
    EXPECT_NEAR(base.time, 301, 1);  // 30 a second, plus the first step owed at once
    for (const int hz : {30, 144}) {
        SCOPED_TRACE(hz);
        const Played p = play(hz, ExActivity::jog, 180, ExPerson::untrained, 10000);
        EXPECT_NEAR(p.time, base.time, 1);
        EXPECT_LE(p.mostInAFrame, 3);
        // Equal steps, equal values: the rate does not leak into the model.
        ExRun again(ExActivity::jog, 180, ExPerson::untrained);
        again.start();
        while (again.time < p.time)
            again.step();
        EXPECT_EQ(p.hr, again.hr);
        EXPECT_EQ(p.lactic, again.lactic);
    }
}

TEST(ExPlayerTest, SprintPlaysItsExerciseInFiveRealSecondsThenRecoversFast)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        const Played p = play(hz, ExActivity::sprint, 30, ExPerson::untrained, 7000);
        EXPECT_EQ(p.stoppedFrames, 1);
        EXPECT_NEAR(p.stopSeenAt, 29.0 / 6, 1.0 / 30);
        // Two real seconds of recovery at 30 a second.
        EXPECT_NEAR(p.time, 30 + 2.17 * 30, 2);
    }
}

TEST(ExPlayerTest, PlayingStopsAtTheEndOfRecovery)
{
    const Played p = play(60, ExActivity::walk, 60, ExPerson::trained, 30000);
    EXPECT_EQ(p.doneFrames, 1);
    ExRun ref(ExActivity::walk, 60, ExPerson::trained);
    ref.start();
    while (ref.phase != ExPhase::done)
        ref.step();
    EXPECT_EQ(p.time, ref.time);
}

TEST(ExPlayerTest, AStalledOrBrokenFrameStepsNoFurther)
{
    struct Case {
        const char* name;
        double dt;
        int steps;
    } const cases[] = {
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"negative", -1, 0},
        {"zero", 0, 0},
        {"a tenth", 0.1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExRun run(ExActivity::jog, 180, ExPerson::untrained);
        run.start();
        ExPlayer player;
        EXPECT_EQ(player.advance(run, c.dt).steps, c.steps);
        EXPECT_EQ(run.time, c.steps);
    }
}

}  // namespace
}  // namespace zirvel::exercise
