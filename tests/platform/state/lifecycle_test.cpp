#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

using namespace platform::state;
using namespace std::chrono_literals;
using platform::time::FakeTime;

namespace {

std::map<std::string, int> g_disposes;
std::vector<std::string> g_order;

// Process-wide services live outside the container and survive its rebuilds.
Notifier<QString>& languageNotifier()
{
    static Notifier<QString> n(QStringLiteral("mn"));
    return n;
}
QObject& sessionObject()
{
    static QObject o;
    return o;
}

const auto languageProvider = Provider<QString>("language", [](Ref& ref) {
    ref.onDispose([] { ++g_disposes["language"]; });
    return ref.watchNotifier(languageNotifier());
});
const auto sessionProvider = Provider<QString>(
    "session",
    [](Ref& ref) {
        ref.watchSignal(&sessionObject(), &QObject::objectNameChanged);
        ref.onDispose([] { ++g_disposes["session"]; });
        return sessionObject().objectName();
    },
    autoDispose);
const auto greetingProvider = Provider<QString>("greeting", [](Ref& ref) -> QString {
    ref.onDispose([] { ++g_disposes["greeting"]; });
    return ref.watch(languageProvider) + ":" + ref.watch(sessionProvider);
});

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_disposes.clear();
        g_order.clear();
        languageNotifier().setValue("mn");
        sessionObject().setObjectName("guest");
    }
    FakeTime time;
};

TEST_F(LifecycleTest, BridgedNotifiersRecomputeAndStopListeningOnDispose)
{
    ProviderContainer c;
    std::vector<QString> seen;
    auto sub = c.listen(greetingProvider, [&](const QString& g) { seen.push_back(g); });
    languageNotifier().setValue("en");
    sessionObject().setObjectName("ann");
    EXPECT_EQ(seen, (std::vector<QString>{"en:guest", "en:ann"}));
    EXPECT_EQ(g_disposes["language"], 1);             // its first computation ended once
    EXPECT_EQ(languageNotifier().listenerCount(), 1); // the old listener was removed
    c.dispose();
    EXPECT_EQ(languageNotifier().listenerCount(), 0);
    sessionObject().setObjectName("bob"); // the signal no longer reaches the dead entry
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LifecycleTest, RebuildRunsEveryDisposeExactlyOnce)
{
    ProviderScope scope;
    auto handle = scope.container().handle();
    int rebuilt = 0;
    auto onRebuilt = scope.onRebuilt([&](ProviderContainer& c) {
        ++rebuilt;
        EXPECT_EQ(c.read(greetingProvider), "en:guest");
    });
    auto sub = scope.container().listen(greetingProvider, [](const QString&) {});
    scope.container().invalidate(greetingProvider); // one earlier end of a computation
    EXPECT_EQ(g_disposes["greeting"], 1);

    languageNotifier().setValue("en"); // the language changes: a new container
    scope.rebuild();
    EXPECT_FALSE(handle);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(g_disposes["greeting"], 3); // invalidated, recomputed for "en", then the rebuild
    EXPECT_EQ(g_disposes["language"], 2); // once for "mn" (recomputed), once at the rebuild
    EXPECT_EQ(g_disposes["session"], 1);
    sub.close(); // closing after the old container is gone is harmless
    scope.rebuild();
    EXPECT_EQ(g_disposes["greeting"], 4);
    EXPECT_EQ(scope.generation(), 2);
}

// Notify modes and deferred changes.
const auto valueProvider = StateProvider<int>("value", [](Ref&) { return 0; });
const auto parityProvider = Provider<int>("parity", [](Ref& ref) {
    g_order.push_back("parity");
    return ref.watch(valueProvider) % 2;
});
const auto parityAlwaysProvider = Provider<int>(
    "parityAlways",
    [](Ref& ref) {
        g_order.push_back("parityAlways");
        return ref.watch(valueProvider) % 2;
    },
    alwaysNotify);
const auto echoProvider = StateProvider<int>("echo", [](Ref&) { return -1; });
// Sets another provider's state while computing; that change must wait for the computation.
const auto writerProvider = Provider<int>("writer", [](Ref& ref) {
    const int v = ref.watch(valueProvider);
    ref.setState(echoProvider, v);
    g_order.push_back("writer done");
    return v;
});

TEST_F(LifecycleTest, NotifyWhenChangedVersusAlways)
{
    ProviderContainer c;
    int changed = 0, always = 0;
    auto a = c.listen(parityProvider, [&](int) { ++changed; });
    auto b = c.listen(parityAlwaysProvider, [&](int) { ++always; });
    c.setState(valueProvider, 2); // parity stays 0
    c.setState(valueProvider, 3);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(LifecycleTest, StateChangesDuringAComputationRunAfterIt)
{
    ProviderContainer c;
    auto echo =
        c.listen(echoProvider, [](int v) { g_order.push_back("echo " + std::to_string(v)); });
    auto writer = c.listen(writerProvider, [](int) {});
    c.setState(valueProvider, 5);
    EXPECT_EQ(g_order,
              (std::vector<std::string>{"writer done", "echo 0", "writer done", "echo 5"}));
    EXPECT_EQ(c.read(echoProvider), 5);
}

const auto showDetailProvider = StateProvider<bool>("showDetail", [](Ref&) { return true; });
const auto detailProvider = StateProvider<int>(
    "detail",
    [](Ref& ref) {
        ref.onDispose([] { ++g_disposes["detail"]; });
        return 1;
    },
    autoDispose);

TEST_F(LifecycleTest, ConsumerRebuildsOncePerRoundAndDropsUnusedWatches)
{
    ProviderContainer c;
    std::vector<std::string> frames;
    auto consumer = std::make_unique<Consumer>(c, [&](Consumer& view) {
        std::string frame = std::to_string(view.watch(valueProvider));
        frame += "/" + std::to_string(view.watch(parityProvider));
        if (view.watch(showDetailProvider))
            frame += "/" + std::to_string(view.watch(detailProvider));
        frames.push_back(frame);
    });
    consumer->rebuild();
    c.setState(valueProvider, 1); // two watched providers change: one rebuild
    EXPECT_EQ(frames, (std::vector<std::string>{"0/0/1", "1/1/1"}));

    c.setState(detailProvider, 7);
    EXPECT_EQ(frames.back(), "1/1/7");
    c.setState(showDetailProvider, false);
    EXPECT_EQ(frames.back(), "1/1");
    EXPECT_FALSE(c.exists(detailProvider)); // no longer watched: disposed
    EXPECT_EQ(g_disposes["detail"], 1);

    const int count = consumer->rebuildCount();
    consumer.reset();
    c.setState(valueProvider, 2);
    EXPECT_EQ(frames.size(), std::size_t(count));
}

// Listens to the value while alive; the listener goes with each computation.
const auto auditProvider = Provider<int>(
    "audit",
    [](Ref& ref) {
        const bool loud = ref.watch(showDetailProvider);
        ref.listen(
            valueProvider,
            [loud](const std::optional<int>& prev, int next) {
                g_order.push_back((loud ? "loud " : "quiet ") + std::to_string(prev.value_or(-1))
                                  + ">" + std::to_string(next));
            },
            true);
        return 0;
    },
    autoDispose);

TEST_F(LifecycleTest, RefListenLastsForOneComputation)
{
    ProviderContainer c;
    auto sub = c.listen(auditProvider, [](int) {});
    c.setState(valueProvider, 1);
    c.setState(showDetailProvider, false);
    c.setState(valueProvider, 2);
    sub.close();
    EXPECT_FALSE(c.exists(auditProvider));
    c.setState(valueProvider, 3);
    EXPECT_EQ(g_order,
              (std::vector<std::string>{"loud -1>0", "loud 0>1", "quiet -1>1", "quiet 1>2"}));

    // A listener that closes its own subscription, disposing the entry while it is being told.
    std::optional<Subscription> self;
    int calls = 0;
    self = c.listen(detailProvider, [&](int) {
        ++calls;
        self.reset();
    });
    c.setState(detailProvider, 5);
    c.setState(detailProvider, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.exists(detailProvider));
}

} // namespace
