#include "platform/time/async.h"
#include "platform/time/curves.h"
#include "platform/time/fake_time.h"
#include "platform/time/pending_work.h"
#include "platform/time/real_time_source.h"
#include "platform/time/ticker.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

using namespace platform::time;
using namespace std::chrono_literals;

TEST(FakeTime, TimersFireInDeadlineOrderAndPeriodicDoesNotDrift)
{
    FakeTime time;
    std::vector<std::string> log;
    Timer a = after(300ms, [&] { log.push_back("a300"); });
    Timer b = after(100ms, [&] { log.push_back("b100"); });
    Timer c = every(200ms, [&] { log.push_back("p" + std::to_string(nowMs() % 100000)); });
    time.advanceMs(650);
    EXPECT_EQ(log, (std::vector<std::string>{"b100", "p200", "a300", "p400", "p600"}));
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(c.isActive());
}

TEST(FakeTime, CancelDuringFireAndHandleDestruction)
{
    FakeTime time;
    int fired = 0;
    Timer victim;
    Timer killer = after(100ms, [&] { victim.cancel(); });
    victim = after(100ms, [&] { ++fired; });  // same deadline, started later: runs after killer
    {
        Timer scoped = every(10ms, [&] { ++fired; });
    }  // destroyed: never fires
    Timer self;
    self = every(50ms, [&] { ++fired; self.cancel(); });
    time.advanceMs(1000);
    EXPECT_EQ(fired, 1);  // only the self-cancelling periodic, once
    EXPECT_EQ(time->pendingTimers(), 0);
}

TEST(FakeTime, LongPollsWithoutSleeping)
{
    FakeTime time;
    int polls = 0;
    Timer poll = every(20s, [&] { ++polls; });
    Timer check = every(std::chrono::hours(6), [&] { ++polls; });
    time.advanceMs(qint64(6) * 3600 * 1000);
    EXPECT_EQ(polls, 6 * 180 + 1);
}

TEST(FakeTime, FramesExactlyOncePerSixtiethAndTickerStartsAtZero)
{
    FakeTime time;
    time.advanceMs(5);
    std::vector<Micros> elapsed;
    Ticker ticker([&](Micros e) { elapsed.push_back(e); });
    ticker.start();
    time.advanceMs(1000);
    EXPECT_EQ(elapsed.size(), 60u);
    EXPECT_EQ(elapsed.front(), 0);
    EXPECT_NEAR(double(elapsed[59]), 59 * 1e6 / 60, 1.0);
    ticker.stop();
    EXPECT_FALSE(time->framesRunning());
    int after = 0;
    afterNextFrame([&] { ++after; });
    time.advanceMs(100);
    EXPECT_EQ(after, 1);
}

TEST(FakeTime, OtherFrameRatesPulseOnTheirOwnBoundariesFromTheNextOneOn)
{
    for (int hz : {30, 144}) {
        FakeTime time;
        time.advanceMs(5);
        std::vector<Micros> elapsed;
        Ticker ticker([&](Micros e) { elapsed.push_back(e); });
        ticker.start();
        time.advanceMs(10);  // one pulse at 60 Hz
        time->setFrameRate(hz);
        time.advanceMs(1000);
        ASSERT_GT(elapsed.size(), 2u) << hz;
        // A second of pulses at the new rate after the first one at 60 Hz (1/60 s after the start).
        EXPECT_NEAR(double(elapsed.size() - 1), hz * (1010 - 1000.0 / 60) / 1000, 1.0) << hz;
        EXPECT_NEAR(double(elapsed[2] - elapsed[1]), 1e6 / hz, 1.0) << hz;
    }
}

TEST(FakeTime, OnceAfterNextFrameCoalesces)
{
    FakeTime time;
    int runs = 0, last = 0;
    int key = 0;
    for (int i = 1; i <= 5; ++i)
        onceAfterNextFrame(&key, [&, i] { ++runs; last = i; });
    time.advanceMs(40);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(last, 5);
    onceAfterNextFrame(&key, [&] { ++runs; });
    time.advanceMs(40);
    EXPECT_EQ(runs, 2);
}

TEST(FakeTime, TickerStoppedFromItsOwnCallback)
{
    FakeTime time;
    int ticks = 0;
    std::unique_ptr<Ticker> ticker;
    ticker = std::make_unique<Ticker>([&](Micros) {
        if (++ticks == 3)
            ticker->stop();
    });
    ticker->start();
    time.advanceMs(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(FakeTime, StepTickerHandsOverTheSecondsSinceItsLastFrameAndNoneWhileMuted)
{
    FakeTime time;
    std::vector<double> steps;
    bool muted = false;
    auto ticker = stepTicker([&](double s) { steps.push_back(s); });
    ticker->setMuteQuery([&] { return muted; });
    time.advanceMs(50);  // 0 on the first frame, then two frames of 1/60 s
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], 0);
    EXPECT_NEAR(steps[2], 1.0 / 60, 1e-5);  // whole microseconds
    // Time stands still while muted: the first step after is one frame, not the hidden second.
    muted = true;
    time.advanceMs(1000);
    muted = false;
    steps.clear();
    time.advanceMs(20);
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.front(), 1.0 / 60, 1e-5);
    double total = 0;
    for (double s : steps)
        total += s;
    EXPECT_LT(total, 0.05);
}

TEST(Curves, KnownPoints)
{
    struct Case {
        const char* name;
        double (*curve)(double);
        double t, expected;
    };
    const Case cases[] = {
        {"easeOut 0", curves::easeOut, 0, 0},
        {"easeOut 1", curves::easeOut, 1, 1},
        {"easeOut .5", curves::easeOut, 0.5, 0.68464},
        {"easeOutBack .5", curves::easeOutBack, 0.5, 1.06755},
        {"elasticOut 0", curves::elasticOut, 0, 0},
        {"elasticOut 1", curves::elasticOut, 1, 1},
        {"elasticOut .2", curves::elasticOut, 0.2, 1.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve(c.t), c.expected, 1e-3) << c.name;
    // The back curve overshoots past 1 before settling.
    double peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, curves::easeOutBack(i / 1000.0));
    EXPECT_NEAR(peak, 1.08686, 1e-3);
}

namespace {
QCoro::Task<int> slowValue(int value, std::chrono::milliseconds delay)
{
    co_await sleepFor(delay);
    co_return value;
}

QCoro::Task<int> slowValueThenMark(int value, std::chrono::milliseconds delay, bool& finished)
{
    const int v = co_await slowValue(value, delay);
    finished = true;
    co_return v;
}
}  // namespace

TEST(Async, WaitWithLimitGivesNothingAfterTheLimitButLetsTheWorkRun)
{
    FakeTime time;
    std::optional<std::optional<int>> fast, slow;
    bool slowFinished = false;
    auto runFast = [&]() -> QCoro::Task<void> { fast = co_await waitWithLimit(slowValue(1, 50ms), 100ms); };
    auto runSlow = [&]() -> QCoro::Task<void> {
        slow = co_await waitWithLimit(slowValueThenMark(2, 300ms, slowFinished), 100ms);
    };
    auto t1 = runFast();
    auto t2 = runSlow();
    time.advanceMs(150);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(**fast, 1);
    ASSERT_TRUE(slow.has_value());
    EXPECT_FALSE(slow->has_value());
    EXPECT_FALSE(slowFinished);
    time.advanceMs(300);
    EXPECT_TRUE(slowFinished);
}

// QTimer counts in an int of milliseconds (about 24.8 days): longer waits must neither fire at
// once nor overflow on the way there.
TEST(RealTime, WaitsBeyondTheTimerRangeStayPending)
{
    auto real = std::make_shared<RealTimeSource>();
    int fired = 0;
    std::vector<Timer> timers;
    for (const auto delay : {std::chrono::milliseconds(30LL * 24 * 3600 * 1000),
                             std::chrono::milliseconds(std::numeric_limits<qint64>::max()),
                             std::chrono::milliseconds(2147483648LL)})
        timers.push_back(real->after(delay, [&] { ++fired; }));
    timers.push_back(real->every(std::chrono::milliseconds(std::numeric_limits<qint64>::max()),
                                 [&] { ++fired; }));
    int soon = 0;
    Timer near = real->after(10ms, [&] { ++soon; });
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(soon, 1);
    EXPECT_EQ(fired, 0);
    for (const Timer& t : timers)
        EXPECT_TRUE(t.isActive());
}

// What a program leaves waiting when it ends is cancelled: each coroutine resumes with an error,
// unwinds (running its destructors) and finishes, so nothing stays suspended at exit.
TEST(PendingWork, ShutdownEndsSleepsAndTheirCoroutinesUnwind)
{
    struct Probe {
        int* destroyed;
        ~Probe() { ++*destroyed; }
    };
    int destroyed = 0;
    int cancelled = 0;
    int finished = 0;
    const auto sleeper = [&](std::chrono::milliseconds delay) -> QCoro::Task<void> {
        Probe probe{&destroyed};
        bool retry = false;
        try {
            co_await sleepFor(delay);
            ++finished;
        } catch (const ShutdownCancelled&) {
            ++cancelled;
            retry = true;
        }
        // A retry after the cancellation is cancelled on the next round.
        if (retry)
            co_await sleepFor(delay);
    };
    FakeTime time;
    auto first = sleeper(std::chrono::hours(1));
    auto second = sleeper(10ms);
    time.advanceMs(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pendingWorkCount(), 1u);

    cancelPendingWork();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(pendingWorkCount(), 0u);
    time.advanceMs(3600 * 1000);  // the cancelled timer never fires into a finished coroutine
    EXPECT_EQ(finished, 1);
}
