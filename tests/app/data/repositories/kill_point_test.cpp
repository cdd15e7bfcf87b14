// The app process dies at any point of queuing, sending and sign-out. A "death" stops every later
// preferences read or write and every later request from reaching the server; "restart" opens the
// same stored preferences in a fresh store and sends the queue again. Nothing acknowledged to the
// learner may be lost, nothing may reach the server for the wrong user, and every try of one
// record carries one idempotency key: a server that honours it records each exactly once, one
// that ignores it at most twice.
#include "../data_fixture.h"
#include "app/data/repositories/progress_repository.h"

#include <iostream>
#include <map>
#include <set>

namespace zirvel::test {
namespace {

using platform::storage::PrefValue;
using platform::storage::StorageError;

struct KillSwitch {
    int steps = 0;
    int killAt = -1;  // never
    bool dead = false;
    // Counts one step; the counted step itself is where the process dies.
    bool tick()
    {
        if (!dead && ++steps == killAt)
            dead = true;
        return dead;
    }
};

// Preferences over a "disk" that outlives the process; every access is a possible kill point.
class DyingPreferences final : public platform::storage::Preferences {
public:
    DyingPreferences(std::shared_ptr<std::map<QString, PrefValue>> disk,
                     std::shared_ptr<KillSwitch> kill)
        : m_disk(std::move(disk))
        , m_kill(std::move(kill))
    {
    }

protected:
    std::optional<PrefValue> load(const QString& key) override
    {
        check();
        auto it = m_disk->find(key);
        return it == m_disk->end() ? std::nullopt : std::optional(it->second);
    }
    void store(const QString& key, std::optional<PrefValue> value) override
    {
        check();
        if (value)
            (*m_disk)[key] = *value;
        else
            m_disk->erase(key);
    }

private:
    void check()
    {
        if (m_kill->tick())
            throw StorageError(StorageError::Kind::Io, QStringLiteral("process killed"));
    }
    std::shared_ptr<std::map<QString, PrefValue>> m_disk;
    std::shared_ptr<KillSwitch> m_kill;
};

// Whether the scripted server drops a request whose idempotency key it has taken already.
struct ServerKind {
    const char* name;
    bool honoursKeys;
};

void PrintTo(const ServerKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class KillPointTest : public DataTest, public ::testing::WithParamInterface<ServerKind> {
protected:
    std::shared_ptr<KillSwitch> kill;
    // (user, activity or "test:<topic>") -> records the server took as new
    std::map<std::pair<QString, QString>, int> deliveries;
    // activity -> idempotency keys of every try
    std::map<QString, std::set<QByteArray>> keysOf;
    std::set<QByteArray> takenKeys;
    std::set<QString> busy;       // activities answered 503
    std::set<QString> lostReply;  // taken, but the answer never reaches the app

    void SetUp() override
    {
        DataTest::SetUp();
        const QString complete = QStringLiteral("/api/me/progress/complete/");
        const QString topicTest = QStringLiteral("/api/me/progress/topic-test/");
        api.handler = [this, complete, topicTest](const ApiCall& call) {
            const bool isTest = call.path.startsWith(topicTest);
            if (call.path.startsWith(complete) || isTest) {
                const QString activity = isTest ? QString("test:" + call.path.mid(topicTest.size()))
                                                : call.path.mid(complete.size());
                keysOf[activity].insert(call.idempotencyKey);
                // Dying before the server got it, or the process is already gone.
                if (kill->tick() || busy.count(activity))
                    return ApiReply{503, "{}"};
                const bool repeat = GetParam().honoursKeys && !call.idempotencyKey.isEmpty()
                                    && !takenKeys.insert(call.idempotencyKey).second;
                if (!repeat)
                    ++deliveries[{call.user, activity}];
                kill->tick();  // dying after the server took it, before the app hears back
                if (lostReply.count(activity))
                    return ApiReply{504, "{}"};
                return ApiReply{};
            }
            if (kill->dead)
                return ApiReply{503, "{}"};
            return ApiReply{200, R"({"starsTotal":3})"};
        };
    }

    void startProcess(const std::shared_ptr<std::map<QString, PrefValue>>& disk, int killAt)
    {
        kill = std::make_shared<KillSwitch>();
        kill->killAt = killAt;
        platform::storage::setPreferences(std::make_shared<DyingPreferences>(disk, kill));
        // A new store: the previous process's chain of changes ends with it.
        env->services().invalidate(offlineStoreProvider);
    }

    // One life of the app: a guest's completion, two offline completions and a final test, the
    // flush when the server is back, an online completion, one the server is too busy for, one
    // whose answer is lost on the way back, and a sign-out.
    QStringList live()
    {
        QStringList acknowledged;
        ProgressRepository repo(http());
        const auto step = [&](const QString& id, auto makeTask) {
            if (kill->dead)
                return;
            try {
                runTask(makeTask());
                if (!id.isEmpty())
                    acknowledged << id;
            } catch (...) {
            }
        };
        AuthSession::set(std::nullopt);
        offline();
        step("g1", [&] { return repo.completeActivityLocally("g1", "t", {"b1"}, {}); });
        AuthSession::set("u1");
        step("a1", [&] { return repo.completeActivity("a1", "t", {}, {}); });
        step("a2", [&] { return repo.completeActivity("a2", "t", {}, {"s1"}); });
        step("test:t1", [&] { return repo.submitTopicTest("t1", "post", 7, 10, 90); });
        online();
        step({}, [&] { return repo.flushPending(); });
        step("a3", [&] { return repo.completeActivity("a3", "t", {}, {}); });
        busy.insert("a4");
        step("a4", [&] { return repo.completeActivity("a4", "t", {}, {}); });
        busy.erase("a4");
        lostReply.insert("a5");
        step("a5", [&] { return repo.completeActivity("a5", "t", {}, {}); });
        lostReply.insert("test:t2");
        step("test:t2", [&] { return repo.submitTopicTest("t2", "post", 9, 10, 60); });
        lostReply.clear();
        step({}, [&] { return service(offlineStoreProvider).clear(); });
        AuthSession::set(std::nullopt);
        return acknowledged;
    }
};

TEST_P(KillPointTest, EveryAcknowledgedRecordIsDeliveredOnceOrStaysQueued)
{
    const bool honours = GetParam().honoursKeys;
    auto dryDisk = std::make_shared<std::map<QString, PrefValue>>();
    startProcess(dryDisk, -1);
    ASSERT_EQ(live(), (QStringList{"g1", "a1", "a2", "test:t1", "a3", "a4", "a5", "test:t2"}));
    const int killPoints = kill->steps;
    ASSERT_GT(killPoints, 20);

    int redelivered = 0;
    for (int at = 1; at <= killPoints; ++at) {
        SCOPED_TRACE("kill point " + std::to_string(at));
        deliveries.clear();
        keysOf.clear();
        takenKeys.clear();
        api.calls.clear();
        auto disk = std::make_shared<std::map<QString, PrefValue>>();
        startProcess(disk, at);
        const QStringList acknowledged = live();
        ASSERT_TRUE(kill->dead);

        startProcess(disk, -1);
        AuthSession::set("u1");
        ProgressRepository repo(http());
        EXPECT_TRUE(runTask(repo.flushPending()));
        EXPECT_TRUE(runTask(service(offlineStoreProvider).pendingCompletions()).empty());
        EXPECT_TRUE(runTask(service(offlineStoreProvider).pendingTopicTests()).empty());

        for (const QString& id : acknowledged) {
            const auto it = deliveries.find({"u1", id});
            EXPECT_TRUE(it != deliveries.end()) << id.toStdString() << " was lost";
        }
        for (const auto& [key, count] : deliveries) {
            EXPECT_EQ(key.first, "u1") << "sent for the wrong user";
            // Without keys a record is taken twice when the process died after the server took
            // it and before its removal from the queue was written, or when the answer was lost.
            EXPECT_LE(count, honours ? 1 : 2) << key.second.toStdString();
            redelivered += count - 1;
        }
        for (const auto& [activity, keys] : keysOf) {
            EXPECT_EQ(keys.size(), 1u) << activity.toStdString() << " tried with several keys";
            EXPECT_FALSE(keys.begin()->isEmpty()) << activity.toStdString() << " sent without key";
        }
        // A cached progress never outlives its owner across a death in a sign-out.
        const bool cache = disk->count(OfflineStore::kCacheKey) > 0;
        const bool owner = disk->count(OfflineStore::kOwnerKey) > 0;
        EXPECT_FALSE(cache && !owner);
    }
    AuthSession::set(std::nullopt);
    std::cout << "[ kill points ] " << GetParam().name << ": " << killPoints << " tried, "
              << redelivered << " records taken twice\n";
}

INSTANTIATE_TEST_SUITE_P(Servers, KillPointTest,
                         ::testing::Values(ServerKind{"honours keys", true},
                                           ServerKind{"ignores keys", false}),
                         [](const auto& info) {
                             return std::string(info.param.honoursKeys ? "HonoursKeys"
                                                                       : "IgnoresKeys");
                         });

}  // namespace
}  // namespace zirvel::test
