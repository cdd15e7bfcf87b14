#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/time/fake_time.h"
#include "platform/time/frame_step.h"
#include "platform/time/shared_tick.h"

#include <gtest/gtest.h>

using namespace platform::time;
using namespace std::chrono_literals;

TEST(Curves, MoreCurvesAtKnownPointsAndPeaks)
{
    struct Case {
        const char* name;
        double (*curve)(double);
        double half; // value at 0.5
    };
    // Expected values from an independent numeric solve of each Bézier.
    const Case cases[] = {
        {"linear", curves::linear, 0.5},
        {"easeIn", curves::easeIn, 0.31536},
        {"easeInOut", curves::easeInOut, 0.5},
        {"easeInCubic", curves::easeInCubic, 0.14527},
        {"easeOutCubic", curves::easeOutCubic, 0.87509},
        {"easeInOutCubic", curves::easeInOutCubic, 0.5},
        {"easeInBack", curves::easeInBack, -0.06362},
        {"overshootStrong", curves::overshootStrong, 1.0874},
        {"overshootSoft", curves::overshootSoft, 0.99142},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0), 0, 1e-9) << c.name;
        EXPECT_NEAR(c.curve(0.5), c.half, 1e-3) << c.name;
        EXPECT_NEAR(c.curve(1), 1, 1e-9) << c.name;
    }
    EXPECT_NEAR(curves::easeInOutCubic(0.25), 0.0625, 1e-9);
    EXPECT_NEAR(curves::easeInOutCubic(0.75), 0.9375, 1e-9);

    struct Peak {
        const char* name;
        double (*curve)(double);
        double extreme; // the largest value, or the lowest for a curve that dips first
        bool dips;
    };
    const Peak peaks[] = {
        {"overshootStrong", curves::overshootStrong, 1.0978, false},
        {"overshootSoft", curves::overshootSoft, 1.02992, false},
        {"easeInBack", curves::easeInBack, -0.09688, true},
    };
    for (const Peak& p : peaks) {
        double extreme = 0;
        for (int i = 0; i <= 10000; ++i) {
            const double v = p.curve(i / 10000.0);
            extreme = p.dips ? std::min(extreme, v) : std::max(extreme, v);
        }
        EXPECT_NEAR(extreme, p.extreme, 1e-3) << p.name;
    }
}

TEST(Curves, FlippedAndInterval)
{
    const Curve back = flipped(curves::easeIn);
    EXPECT_NEAR(back(0.5), 1 - curves::easeIn(0.5), 1e-12);
    const Curve late = interval(0.5, 1.0, curves::linear);
    EXPECT_EQ(late(0.25), 0);
    EXPECT_NEAR(late(0.75), 0.5, 1e-12);
    EXPECT_EQ(late(1), 1);
}

// The ramp read at one time holds at its ends, also past them and for a run read backwards.
TEST(Curves, IntervalAtOneTime)
{
    const struct {
        double t, begin, end, expected;
    } cases[] = {
        {-1, 0.12, 0.68, 0},  {0.12, 0.12, 0.68, 0}, {0.40, 0.12, 0.68, 0.5},
        {0.68, 0.12, 0.68, 1}, {3, 0.12, 0.68, 1},   {0.5, 0.5, 0.5, 0},
        {0.51, 0.5, 0.5, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(interval(c.t, c.begin, c.end), c.expected, 1e-12)
            << c.t << " in " << c.begin << ".." << c.end;
    const Curve curve = interval(0.12, 0.68);
    for (double t = 0; t <= 1; t += 0.05)
        EXPECT_NEAR(interval(t, 0.12, 0.68), curve(t), 1e-12) << t;
}

namespace {
struct ControllerLog {
    std::vector<double> values;
    std::vector<AnimationStatus> statuses;
    void attach(AnimationController& c)
    {
        c.addListener([this, &c] { values.push_back(c.value()); });
        c.addStatusListener([this](AnimationStatus s) { statuses.push_back(s); });
    }
};
} // namespace

TEST(AnimationController, ForwardReverseAndCompletion)
{
    FakeTime time;
    AnimationController c(400ms);
    ControllerLog log;
    log.attach(c);
    c.forward();
    EXPECT_EQ(c.status(), AnimationStatus::Forward);
    time.advanceMs(17); // first pulse: the start value
    EXPECT_EQ(c.value(), 0);
    time.advanceMs(200);
    EXPECT_NEAR(c.value(), 0.5, 0.03);
    // Reverse from the current value: back to 0 in the time it took to get here.
    const double at = c.value();
    c.reverse();
    EXPECT_EQ(c.status(), AnimationStatus::Reverse);
    time.advanceMs(17 + qint64(at * 400) - 10);
    EXPECT_GT(c.value(), 0);
    time.advanceMs(40);
    EXPECT_EQ(c.value(), 0);
    EXPECT_EQ(c.status(), AnimationStatus::Dismissed);
    EXPECT_FALSE(c.isAnimating());
    EXPECT_EQ(log.statuses, (std::vector{AnimationStatus::Forward, AnimationStatus::Reverse,
                                         AnimationStatus::Dismissed}));

    c.forward(0.75); // a quarter left: a quarter of the duration
    time.advanceMs(17 + 100);
    EXPECT_EQ(c.value(), 1);
    EXPECT_TRUE(c.isCompleted());
    EXPECT_FALSE(time->framesRunning());
}

TEST(AnimationController, ResetDoesNotCompleteAndRestingValueStaysAtOne)
{
    FakeTime time;
    AnimationController done(350ms, 1.0); // starts finished: shows nothing until run from 0
    EXPECT_TRUE(done.isCompleted());
    ControllerLog log;
    log.attach(done);
    done.forward(0);
    time.advanceMs(100);
    done.reset();
    EXPECT_EQ(done.value(), 0);
    EXPECT_FALSE(done.isAnimating());
    time.advanceMs(1000);
    EXPECT_EQ(done.value(), 0);
    EXPECT_EQ(std::count(log.statuses.begin(), log.statuses.end(), AnimationStatus::Completed), 0);

    done.setValue(0.4);
    EXPECT_EQ(done.status(), AnimationStatus::Forward);
    EXPECT_EQ(log.values.back(), 0.4);
}

TEST(AnimationController, DurationChangeKeepsValueAndDelayedStartWaits)
{
    FakeTime time;
    AnimationController c(1000ms);
    c.forward();
    time.advanceMs(17 + 500);
    const double half = c.value();
    EXPECT_NEAR(half, 0.5, 0.02);
    c.setDuration(200ms); // what is left now takes 100 ms
    EXPECT_EQ(c.value(), half);
    time.advanceMs(17 + 50);
    EXPECT_NEAR(c.value(), half + (1 - half) * 0.5, 0.1);
    time.advanceMs(60);
    EXPECT_TRUE(c.isCompleted());

    AnimationController late(100ms);
    late.forwardAfter(300ms);
    EXPECT_TRUE(late.isDelayed());
    time.advanceMs(250);
    EXPECT_EQ(late.value(), 0);
    time.advanceMs(50 + 17 + 100);
    EXPECT_TRUE(late.isCompleted());

    // A command before the delay ends cancels the delayed start.
    AnimationController cancelled(100ms);
    cancelled.forwardAfter(100ms);
    cancelled.setValue(0.2);
    time.advanceMs(500);
    EXPECT_EQ(cancelled.value(), 0.2);
}

TEST(AnimationController, RepeatAndPeriodChangeFromCurrentValue)
{
    FakeTime time;
    AnimationController flash(1000ms);
    flash.repeat(false);
    time.advanceMs(17); // first pulse: elapsed 0
    time.advanceMs(250);
    EXPECT_NEAR(flash.value(), 0.25, 0.02);
    time.advanceMs(1000);
    EXPECT_NEAR(flash.value(), 0.25, 0.02); // wrapped round once
    EXPECT_TRUE(flash.isAnimating());

    // Faster pulse: continues from the current value at the new period.
    const double at = flash.value();
    flash.repeat(false, 500ms);
    EXPECT_EQ(flash.repeatPeriod(), 500ms);
    time.advanceMs(17);
    EXPECT_NEAR(flash.value(), at, 1e-9);
    time.advanceMs(125);
    EXPECT_NEAR(flash.value(), at + 0.25, 0.03);

    flash.setValue(0);
    EXPECT_FALSE(flash.isAnimating());

    AnimationController swing(100ms);
    swing.repeat(true);
    std::vector<double> seen;
    swing.addListener([&] { seen.push_back(swing.value()); });
    time.advanceMs(17 + 150); // up to 1, then half-way back
    EXPECT_NEAR(swing.value(), 0.5, 0.1);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 0.9);
}

TEST(AnimationController, ListenerMayDestroyTheController)
{
    FakeTime time;
    auto c = std::make_unique<AnimationController>(100ms);
    c->addStatusListener([&](AnimationStatus s) {
        if (s == AnimationStatus::Completed)
            c.reset();
    });
    c->addListener([] {});
    c->forward();
    time.advanceMs(500);
    EXPECT_EQ(c, nullptr);
}

TEST(FrameStep, OnePulsePerSixtiethOfFakeTime)
{
    FakeTime time;
    time.advanceMs(3);
    std::vector<Micros> ticks;
    Ticker ticker([&](Micros e) { ticks.push_back(e); });
    ticker.start();
    time.advanceMs(10'000);
    EXPECT_EQ(ticks.size(), 600u);
    for (size_t i = 1; i < ticks.size(); ++i) {
        const Micros gap = ticks[i] - ticks[i - 1];
        ASSERT_TRUE(gap == 16666 || gap == 16667) << i;
    }
}

TEST(FrameStep, SubstitutionRuleAppliesBeforeAccumulation)
{
    FrameDelta rule = FrameDelta::substituting();
    FixedStepper stepper;
    struct Case {
        Micros elapsed;
        double dt;
        const char* why;
    };
    const Case cases[] = {
        {0, kFrameSeconds, "first tick"},
        {16667, kFrameSeconds, "the tick after elapsed 0 is still a first tick"},
        {16667, kFrameSeconds, "no time passed"},
        {10000, kFrameSeconds, "time went backwards"},
        {510000, kFrameSeconds, "a pause of 0.5 s"},
        {590000, 0.08, "a slow frame below the limit"},
        {690001, kFrameSeconds, "just over 0.1 s"},
    };
    int steps = 0;
    double total = 0;
    for (const Case& c : cases) {
        const double dt = rule.next(c.elapsed);
        EXPECT_NEAR(dt, c.dt, 1e-9) << c.why;
        total += dt;
        steps += stepper.advance(dt);
    }
    // Only cleaned-up time accumulated: six 1/60 frames and one 0.08 s frame.
    EXPECT_NEAR(total, 6 * kFrameSeconds + 0.08, 1e-9);
    EXPECT_EQ(steps, int((6 * kFrameSeconds + 0.08) / kFrameSeconds + 1e-9));
}

TEST(FrameStep, CapsAndFirstTickZero)
{
    struct Case {
        Micros elapsed;
        double capped;     // 0.04 cap, the first tick 0
        double afterStart; // 0.05 cap, 0 while the last tick was at 0
    };
    const Case cases[] = {
        {0, 0, 0},
        {16667, 0.016667, 0},
        {33334, 0.016667, 0.016667},
        {1033334, 0.04, 0.05}, // a one-second gap moves the model by the cap only
        {1000000, 0, 0},       // time went backwards
        {1020000, 0.02, 0.02},
    };
    FrameDelta capped = FrameDelta::capped(0.04);
    FrameDelta afterStart = FrameDelta::cappedAfterStart(0.05);
    for (const Case& c : cases) {
        EXPECT_NEAR(capped.next(c.elapsed), c.capped, 1e-9) << c.elapsed;
        EXPECT_NEAR(afterStart.next(c.elapsed), c.afterStart, 1e-9) << c.elapsed;
    }
}

TEST(FrameStep, FixedStepsKeepSpeedAtAnyRate)
{
    struct Case {
        int hz;
        int seconds;
    };
    for (const Case c : {Case{60, 10}, Case{30, 10}, Case{144, 10}}) {
        FakeTime time;
        int steps = 0;
        FixedStepper stepper;
        // A real display's rate, fed through the rule and the stepper.
        FrameDelta rule = FrameDelta::substituting();
        const Micros frameUs = 1000000 / c.hz;
        int frames = 0;
        for (Micros at = 0; at <= Micros(c.seconds) * 1000000; at += frameUs, ++frames)
            steps += stepper.advance(rule.next(at));
        EXPECT_NEAR(steps, 60 * c.seconds, 3) << c.hz;
    }
    // On the fake pulse: exactly one step per frame.
    FakeTime time;
    int frames = 0, steps = 0;
    FixedStepper stepper;
    FrameLoop loop(FrameDelta::substituting(), [&](double dt) {
        ++frames;
        steps += stepper.advance(dt);
    });
    loop.start();
    time.advanceMs(5000);
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(steps, 300);
}

TEST(FramePause, SuspendedSourceSendsNoPulsesAndMutedTickerHoldsItsTime)
{
    FakeTime time;
    std::vector<Micros> ticks;
    Ticker ticker([&](Micros e) { ticks.push_back(e); });
    ticker.start();
    time.advanceMs(100);
    const size_t before = ticks.size();
    suspendFrames(true);
    time.advanceMs(1000);
    EXPECT_EQ(ticks.size(), before);
    suspendFrames(false);
    time.advanceMs(100);
    EXPECT_GT(ticks.size(), before);

    bool hidden = true;
    std::vector<Micros> held;
    Ticker muted([&](Micros e) { held.push_back(e); });
    muted.setMuteQuery([&] { return hidden; });
    muted.start();
    time.advanceMs(500);
    EXPECT_TRUE(held.empty());
    hidden = false;
    time.advanceMs(50);
    ASSERT_FALSE(held.empty());
    EXPECT_LE(held.front(), 17000); // the hidden half second did not count
}

TEST(SharedTick, OneTimerServesEverySubscriberAndStopsWithTheLast)
{
    FakeTime time;
    int a = 0, b = 0;
    TickSubscription first = subscribeSecondTick([&] { ++a; });
    time.advanceMs(500);
    TickSubscription second = subscribeSecondTick([&] { ++b; });
    time.advanceMs(600); // the shared tick at 1 s serves both
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(time->pendingTimers(), 1);
    first.cancel();
    time.advanceMs(1000);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    second = TickSubscription();
    EXPECT_EQ(tickSubscribers(1s), 0);
    EXPECT_EQ(time->pendingTimers(), 0);

    // A subscriber that cancels another (and itself) while ticking.
    TickSubscription x, y;
    int ys = 0;
    x = subscribeSecondTick([&] {
        y.cancel();
        x.cancel();
    });
    y = subscribeSecondTick([&] { ++ys; });
    time.advanceMs(3000);
    EXPECT_EQ(ys, 0);
    EXPECT_EQ(time->pendingTimers(), 0);
}
