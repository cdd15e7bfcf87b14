#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

using namespace platform::state;
using namespace std::chrono_literals;
using platform::time::FakeTime;
using platform::time::sleepFor;

namespace {

// Provider bodies are global definitions; they report into this log.
struct Log {
    std::vector<std::string> builds;
    std::map<std::string, int> disposes;
    void reset() { *this = Log(); }
    int count(const std::string& name) const
    {
        return int(std::count(builds.begin(), builds.end(), name));
    }
};
Log g_log;

// A diamond: root -> left, right -> bottom.
const auto rootProvider = StateProvider<int>("root", [](Ref&) { return 1; });
const auto leftProvider = Provider<int>("left", [](Ref& ref) {
    g_log.builds.push_back("left");
    return ref.watch(rootProvider) + 1;
});
const auto rightProvider = Provider<int>("right", [](Ref& ref) {
    g_log.builds.push_back("right");
    return ref.watch(rootProvider) * 10;
});
const auto bottomProvider = Provider<int>("bottom", [](Ref& ref) {
    g_log.builds.push_back("bottom");
    return ref.watch(leftProvider) + ref.watch(rightProvider);
});

class StateTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.reset(); }
    FakeTime time;
};

TEST_F(StateTest, DiamondRecomputesOnceInDependencyOrder)
{
    ProviderContainer c;
    std::vector<std::pair<std::optional<int>, int>> seen;
    auto sub = c.listen(bottomProvider, [&](const std::optional<int>& prev, int next) {
        seen.push_back({prev, next});
    });
    EXPECT_EQ(c.read(bottomProvider), 2 + 10);
    EXPECT_EQ(g_log.count("bottom"), 1);

    g_log.builds.clear();
    c.setState(rootProvider, 2);
    EXPECT_EQ(g_log.builds.size(), 3u);
    EXPECT_EQ(g_log.builds.back(), "bottom"); // after both sides
    EXPECT_EQ(g_log.count("bottom"), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(std::optional<int>(12), 23));

    // Same value: "notify when changed" stops the wave at the root.
    g_log.builds.clear();
    c.setState(rootProvider, 2);
    EXPECT_TRUE(g_log.builds.empty());
}

TEST_F(StateTest, UnobservedEntriesRecomputeLazilyOnRead)
{
    ProviderContainer c;
    EXPECT_EQ(c.read(bottomProvider), 12);
    g_log.builds.clear();
    c.setState(rootProvider, 5);
    c.setState(rootProvider, 6);
    EXPECT_EQ(g_log.count("bottom"), 0); // kept alive but nobody listens
    EXPECT_EQ(c.read(bottomProvider), 7 + 60);
    EXPECT_EQ(g_log.count("bottom"), 1);
}

// Auto-dispose with an onDispose that counts.
const auto tickerProvider = StateProvider<int>(
    "ticker",
    [](Ref& ref) {
        g_log.builds.push_back("ticker");
        ref.onDispose([] { ++g_log.disposes["ticker"]; });
        return 100;
    },
    autoDispose);
const auto tickerLabelProvider = Provider<std::string>(
    "tickerLabel", [](Ref& ref) { return std::to_string(ref.watch(tickerProvider)); }, autoDispose);

TEST_F(StateTest, AutoDisposeAtLastListenerAndRecreatedAfter)
{
    ProviderContainer c;
    auto a = c.listen(tickerLabelProvider, [](const std::string&) {});
    auto b = c.listen(tickerProvider, [](int) {});
    c.setState(tickerProvider, 7);
    EXPECT_EQ(c.read(tickerLabelProvider), "7");
    a.close();
    EXPECT_FALSE(c.exists(tickerLabelProvider));
    EXPECT_TRUE(c.exists(tickerProvider)); // still listened to directly
    EXPECT_EQ(g_log.disposes["ticker"], 0);
    b.close();
    EXPECT_FALSE(c.exists(tickerProvider));
    EXPECT_EQ(g_log.disposes["ticker"], 1);

    // A plain read creates and disposes again; the state starts over.
    EXPECT_EQ(c.read(tickerLabelProvider), "100");
    EXPECT_FALSE(c.exists(tickerProvider));
    EXPECT_EQ(g_log.disposes["ticker"], 2);
    EXPECT_EQ(g_log.count("ticker"), 2);
}

enum class Subject { Chemistry = 1, Biology = 2 };
const auto labelFamily = Provider<std::string>::family<std::pair<QString, Subject>>(
    "label", [](Ref& ref, const std::pair<QString, Subject>& arg) {
        g_log.builds.push_back("label");
        return arg.first.toStdString() + "/" + std::to_string(int(arg.second)) + "#"
               + std::to_string(ref.watch(rootProvider));
    });
const auto squareFamily = Provider<int>::family<int>("square", [](Ref&, const int& n) {
    g_log.builds.push_back("square");
    return n * n;
});

TEST_F(StateTest, FamiliesKeyByArgumentAndInvalidateEveryMember)
{
    ProviderContainer c;
    EXPECT_EQ(c.read(labelFamily({"a", Subject::Chemistry})), "a/1#1");
    EXPECT_EQ(c.read(labelFamily({"a", Subject::Biology})), "a/2#1");
    EXPECT_EQ(c.read(labelFamily({"a", Subject::Chemistry})), "a/1#1");
    EXPECT_EQ(c.read(squareFamily(3)), 9);
    EXPECT_EQ(c.read(squareFamily(4)), 16);
    EXPECT_EQ(g_log.count("label"), 2); // one entry per argument
    EXPECT_EQ(g_log.count("square"), 2);

    g_log.builds.clear();
    auto sub = c.listen(squareFamily(3), [](int) {});
    c.invalidate(squareFamily);
    EXPECT_EQ(g_log.count("square"), 1); // the listened member at once
    EXPECT_EQ(g_log.count("label"), 0);  // other families untouched
    EXPECT_EQ(c.read(squareFamily(4)), 16);
    EXPECT_EQ(g_log.count("square"), 2); // the other on its next read
    EXPECT_NE(detail::familyKey(std::pair<QString, QString>("a:", "b")),
              detail::familyKey(std::pair<QString, QString>("a", ":b")));
}

TEST_F(StateTest, ListenReportsPreviousAndNextAndFiresImmediately)
{
    ProviderContainer c;
    std::vector<std::string> calls;
    auto record = [&](const std::optional<int>& prev, int next) {
        calls.push_back((prev ? std::to_string(*prev) : "none") + "->" + std::to_string(next));
    };
    auto a = c.listen(rootProvider, record, true);
    c.setState(rootProvider, 4);
    c.update(rootProvider, [](int v) { return v + 1; });
    a.close();
    c.setState(rootProvider, 9);
    EXPECT_EQ(calls, (std::vector<std::string>{"none->1", "1->4", "4->5"}));
}

struct User {
    QString id;
    QString name;
    bool operator==(const User&) const = default;
};
const auto userProvider = StateProvider<User>("user", [](Ref&) { return User{"u1", "Ann"}; });
const auto userIdProvider = Provider<QString>("userId", [](Ref& ref) {
    g_log.builds.push_back("userId");
    return ref.select(userProvider, [](const User& u) { return u.id; });
});

TEST_F(StateTest, SelectReactsOnlyToTheProjection)
{
    ProviderContainer c;
    std::vector<QString> ids;
    auto a = c.listen(
        userProvider.select([](const User& u) { return u.id; }),
        [&](const std::optional<QString>& prev, const QString& id) {
            ids.push_back(prev.value_or("-") + ">" + id);
        },
        true);
    auto b = c.listen(userIdProvider, [](const QString&) {});
    c.setState(userProvider, User{"u1", "Bea"});
    EXPECT_EQ(ids, std::vector<QString>{"->u1"}); // only the immediate report
    EXPECT_EQ(g_log.count("userId"), 1);
    c.setState(userProvider, User{"u2", "Bea"});
    EXPECT_EQ(ids, (std::vector<QString>{"->u1", "u1>u2"}));
    EXPECT_EQ(g_log.count("userId"), 2);
    EXPECT_EQ(c.read(userIdProvider), "u2");
}

} // namespace
