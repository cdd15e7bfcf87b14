#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

using namespace platform::state;
using namespace std::chrono_literals;
using platform::time::FakeTime;
using platform::time::sleepFor;

namespace {

std::vector<std::string> g_events;
int g_failNext = 0;

const auto delayProvider = StateProvider<int>("delay", [](Ref&) { return 100; });
// Resolves after `delay` ms with the delay plus the number of earlier completions.
int g_completions = 0;
const auto profileProvider = FutureProvider<int>("profile", [](Ref& ref) -> QCoro::Task<int> {
    const int delay = ref.watch(delayProvider);
    g_events.push_back("profile start " + std::to_string(delay));
    co_await sleepFor(std::chrono::milliseconds(delay));
    if (g_failNext > 0) {
        --g_failNext;
        throw std::runtime_error("server said no");
    }
    co_return delay + g_completions++;
});
const auto summaryProvider =
    FutureProvider<std::string>("summary", [](Ref& ref) -> QCoro::Task<std::string> {
        g_events.push_back("summary start");
        const int profile = co_await ref.future(profileProvider);
        co_await sleepFor(50ms);
        co_return "p" + std::to_string(profile);
    });

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        g_completions = 0;
        g_failNext = 0;
    }
    FakeTime time;
};

TEST_F(AsyncTest, AwaitsAnotherProvidersFuture)
{
    ProviderContainer c;
    std::vector<AsyncKind> kinds;
    auto sub = c.listen(summaryProvider,
                        [&](const AsyncValue<std::string>& v) { kinds.push_back(v.kind()); });
    EXPECT_TRUE(c.read(summaryProvider).isLoading());
    EXPECT_FALSE(c.read(summaryProvider).hasValue());
    time.advanceMs(100);
    EXPECT_EQ(*c.read(profileProvider).valueOrNull(), 100);
    EXPECT_TRUE(c.read(summaryProvider).isLoading()); // the profile's completion did not restart it
    time.advanceMs(50);
    EXPECT_EQ(c.read(summaryProvider).requireValue(), "p100");
    EXPECT_EQ(kinds, std::vector<AsyncKind>{AsyncKind::Data});
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "summary start"), 1);
}

TEST_F(AsyncTest, RefreshAfterInvalidateIsToldApartFromReloadAfterDependencyChange)
{
    ProviderContainer c;
    auto sub = c.listen(summaryProvider, [](const AsyncValue<std::string>&) {});
    time.advanceMs(150);

    c.invalidate(profileProvider);
    auto profile = c.read(profileProvider);
    EXPECT_TRUE(profile.isLoading());
    EXPECT_TRUE(profile.hasValue()); // previous data kept
    EXPECT_TRUE(profile.isRefreshing());
    EXPECT_FALSE(profile.isReloading());
    // The summary waited on the profile's result, so it runs again because a dependency did.
    auto summary = c.read(summaryProvider);
    EXPECT_TRUE(summary.isReloading());
    EXPECT_EQ(summary.when([](const std::string&) { return "data"; },
                           [](const AsyncError&) { return "error"; }, [] { return "spinner"; }),
              std::string("spinner"));
    EXPECT_EQ(profile.when([](const int&) { return "data"; },
                           [](const AsyncError&) { return "error"; }, [] { return "spinner"; }),
              std::string("data"));
    time.advanceMs(150);
    EXPECT_EQ(c.read(summaryProvider).requireValue(), "p101");

    c.setState(delayProvider, 20);
    EXPECT_TRUE(c.read(profileProvider).isReloading());
    EXPECT_EQ(*c.read(profileProvider).valueOrNull(), 101);
    time.advanceMs(70);
    EXPECT_EQ(c.read(summaryProvider).requireValue(), "p22");
}

TEST_F(AsyncTest, StaleResultIsDroppedAndErrorsKeepThePreviousValue)
{
    ProviderContainer c;
    std::vector<std::string> seen;
    auto sub = c.listen(profileProvider, [&](const AsyncValue<int>& v) {
        seen.push_back(v.isLoading()  ? "loading"
                       : v.hasError() ? "error"
                                      : std::to_string(*v.valueOrNull()));
    });
    time.advanceMs(60);
    c.setState(delayProvider, 100); // same value: nothing happens
    c.invalidate(profileProvider);  // restarts at t=60, finishing at t=160
    time.advanceMs(50);             // the first run finishes at t=100 and is dropped
    EXPECT_TRUE(c.read(profileProvider).isLoading());
    time.advanceMs(60);
    EXPECT_EQ(c.read(profileProvider).requireValue(), 101); // the dropped run still counted
    EXPECT_EQ(seen, std::vector<std::string>{"101"}); // loading again while loading is no change

    g_failNext = 1;
    c.invalidate(profileProvider);
    time.advanceMs(100);
    auto failed = c.read(profileProvider);
    EXPECT_EQ(failed.kind(), AsyncKind::Error);
    EXPECT_TRUE(failed.hasValue());
    EXPECT_EQ(*failed.valueOrNull(), 101);
    ASSERT_NE(failed.error(), nullptr);
    EXPECT_EQ(failed.error()->message, "server said no");
    EXPECT_EQ(failed.error()->as<std::runtime_error>()->what(), std::string("server said no"));
    EXPECT_THROW(failed.requireValue(), std::runtime_error);
}

TEST_F(AsyncTest, WaitersOfADisposedProviderAreReleased)
{
    int outcome = 0;
    {
        ProviderContainer c;
        auto wait = [](ProviderContainer* c, int* outcome) -> QCoro::Task<void> {
            try {
                *outcome = co_await c->future(profileProvider);
            } catch (const ProviderDisposedError&) {
                *outcome = -1;
            }
        };
        auto task = wait(&c, &outcome); // the lambda has no captures and outlives the task
        time.advanceMs(60);
        c.dispose();
        EXPECT_EQ(outcome, -1);
    }
    time.advanceMs(500); // the bodies still sleeping wake up to a dead entry
    EXPECT_EQ(outcome, -1);
}

// A controller that loads after a delay.
int g_controllerDisposes = 0;
class CounterController : public Controller<int> {
public:
    explicit CounterController(Ref& ref)
        : Controller<int>(0)
    {
        ref.onDispose([] { ++g_controllerDisposes; });
    }
    QCoro::Task<void> addLater(int amount)
    {
        auto alive = this->alive();
        co_await sleepFor(100ms);
        if (!alive)
            co_return;
        setState(state() + amount);
    }
};
const auto counterProvider = NotifierProvider<CounterController>(
    "counter", [](Ref& ref) { return std::make_shared<CounterController>(ref); }, autoDispose);

TEST_F(AsyncTest, ControllerPublishesEveryAssignmentAndNotAfterDisposal)
{
    g_controllerDisposes = 0;
    ProviderContainer c;
    std::vector<int> seen;
    auto sub = c.listen(counterProvider, [&](int v) { seen.push_back(v); });
    auto controller = c.notifier(counterProvider);
    controller->setState(1);
    controller->setState(1); // no equality check: every assignment is published
    controller->addLater(5);
    time.advanceMs(100);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 6}));

    controller->addLater(5);
    time.advanceMs(50);
    sub.close(); // last listener: disposed during the await
    EXPECT_FALSE(controller->mounted());
    EXPECT_EQ(g_controllerDisposes, 1);
    controller.reset(); // the controller object is gone; the coroutine only holds its token
    time.advanceMs(100);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 6}));
    EXPECT_FALSE(c.exists(counterProvider));

    auto again = c.notifier(counterProvider); // a fresh controller after re-creation
    EXPECT_EQ(again->state(), 0);
}

TEST_F(AsyncTest, OverridesReplaceProvidersFamiliesAndControllers)
{
    class FakeCounter : public CounterController {
    public:
        explicit FakeCounter(Ref& ref)
            : CounterController(ref)
        {
            setState(99);
        }
    };
    const auto scaled = Provider<int>::family<int>(
        "scaled", [](Ref& ref, const int& n) { return n * ref.watch(delayProvider); });
    ProviderContainer c({delayProvider.overrideWithValue(2), profileProvider.overrideWithValue(7),
                         scaled.overrideWith([](Ref&, const int& n) { return -n; }),
                         counterProvider.overrideWith(
                             [](Ref& ref) { return std::make_shared<FakeCounter>(ref); })});
    EXPECT_EQ(c.read(delayProvider), 2);
    EXPECT_EQ(c.read(scaled(4)), -4);
    EXPECT_EQ(c.read(profileProvider).requireValue(), 7); // data at once, no loading
    auto sub = c.listen(summaryProvider, [](const AsyncValue<std::string>&) {});
    time.advanceMs(50);
    EXPECT_EQ(c.read(summaryProvider).requireValue(), "p7");
    EXPECT_EQ(c.read(counterProvider), 99);

    ProviderContainer plain;
    EXPECT_EQ(plain.read(scaled(4)), 400);
}

// A provider whose result is ready while it is first computed, awaited with nobody listening.
TEST_F(AsyncTest, FutureOfAResultReadyAtOnceCompletes)
{
    const auto readyNow =
        FutureProvider<int>("readyNow", [](Ref&) { return detail::readyTask(5); }, autoDispose);
    ProviderContainer c({profileProvider.overrideWithValue(7)});
    std::vector<int> got;
    auto take = [](QCoro::Task<int> t, std::vector<int>* out) -> QCoro::Task<void> {
        out->push_back(co_await std::move(t));
    };
    auto t1 = take(c.future(profileProvider), &got);
    auto t2 = take(c.future(readyNow), &got);
    EXPECT_EQ(got, (std::vector<int>{7, 5}));
    EXPECT_FALSE(c.exists(readyNow)); // the waiter was its only user
}

// SharedFuture: several awaiters of one result; SharedRun: one running load for many callers.
int g_loads = 0;
QCoro::Task<int> slowLoad()
{
    ++g_loads;
    co_await sleepFor(100ms);
    co_return 42;
}
QCoro::Task<void> collect(SharedFuture<int> f, std::vector<int>* out)
{
    try {
        out->push_back(co_await f.wait());
    } catch (const std::runtime_error&) {
        out->push_back(-1);
    }
}

TEST_F(AsyncTest, SharedResultsServeSeveralAwaiters)
{
    g_loads = 0;
    std::vector<int> got;
    SharedRun<int> run;
    auto first = run.run(slowLoad);
    auto second = run.run(slowLoad);
    EXPECT_EQ(first, second);
    collect(first, &got);
    collect(second, &got);
    time.advanceMs(100);
    collect(first, &got); // already done: at once
    EXPECT_EQ(got, (std::vector<int>{42, 42, 42}));
    EXPECT_EQ(g_loads, 1);
    run.run(slowLoad);
    EXPECT_EQ(g_loads, 2); // a new load once the previous one is over

    // A value that a move would empty reaches every waiter whole.
    SharedFuture<QString> text;
    QStringList texts;
    auto take = [](SharedFuture<QString> f, QStringList* out) -> QCoro::Task<void> { out->push_back(co_await f.wait()); };
    auto t1 = take(text, &texts);
    auto t2 = take(text, &texts);
    text.complete(QStringLiteral("ready"));
    auto t3 = take(text, &texts);
    EXPECT_EQ(texts, QStringList({"ready", "ready", "ready"}));

    SharedFuture<int> manual;
    collect(manual, &got);
    manual.fail(std::make_exception_ptr(std::runtime_error("x")));
    manual.complete(3); // ignored: the first completion wins
    EXPECT_EQ(got.back(), -1);
}

} // namespace
