// The app process dies at any point of queuing, sending and sign-out. A "death" stops every later
// preferences read or write and every later request from reaching the server; "restart" opens the
// same stored preferences in a fresh store and sends the queue again. Nothing acknowledged to the
// learner may be lost, and nothing may reach the server for the wrong user.
#include "app/data/repositories/progress_repository.h"
#include "data_fixture.h"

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

class KillPointTest : public DataTest {
protected:
    std::shared_ptr<KillSwitch> kill;
    // (user, activity or "test:<topic>") -> accepted POSTs
    std::map<std::pair<QString, QString>, int> deliveries;
    std::set<QString> busy;  // activities answered 503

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
                // Dying before the server got it, or the process is already gone.
                if (kill->tick() || busy.count(activity))
                    return ApiReply{503, "{}"};
                ++deliveries[{call.user, activity}];
                kill->tick();  // dying after the server took it, before the app hears back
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
        OfflineStore::instance().resetChain();
    }

    // One life of the app: a guest's completion, two offline completions and a final test, the
    // flush when the server is back, an online completion, one the server is too busy for, and a
    // sign-out.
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
        step({}, [&] { return OfflineStore::instance().clear(); });
        AuthSession::set(std::nullopt);
        return acknowledged;
    }
};

TEST_F(KillPointTest, EveryAcknowledgedCompletionReachesTheServerOrStaysQueued)
{
    auto dryDisk = std::make_shared<std::map<QString, PrefValue>>();
    startProcess(dryDisk, -1);
    ASSERT_EQ(live(), (QStringList{"g1", "a1", "a2", "test:t1", "a3", "a4"}));
    const int killPoints = kill->steps;
    ASSERT_GT(killPoints, 20);

    int redelivered = 0;
    for (int at = 1; at <= killPoints; ++at) {
        SCOPED_TRACE("kill point " + std::to_string(at));
        deliveries.clear();
        api.calls.clear();
        auto disk = std::make_shared<std::map<QString, PrefValue>>();
        startProcess(disk, at);
        const QStringList acknowledged = live();
        ASSERT_TRUE(kill->dead);

        startProcess(disk, -1);
        AuthSession::set("u1");
        ProgressRepository repo(http());
        EXPECT_TRUE(runTask(repo.flushPending()));
        EXPECT_TRUE(runTask(OfflineStore::instance().pendingCompletions()).empty());
        EXPECT_TRUE(runTask(OfflineStore::instance().pendingTopicTests()).empty());

        for (const QString& id : acknowledged) {
            const auto it = deliveries.find({"u1", id});
            EXPECT_TRUE(it != deliveries.end()) << id.toStdString() << " was lost";
        }
        for (const auto& [key, count] : deliveries) {
            EXPECT_EQ(key.first, "u1") << "sent for the wrong user";
            // A second delivery happens only when the process died after the server took the
            // completion and before its removal from the queue was written.
            EXPECT_LE(count, 2) << key.second.toStdString();
            redelivered += count - 1;
        }
        // A cached progress never outlives its owner across a death in a sign-out.
        const bool cache = disk->count(OfflineStore::kCacheKey) > 0;
        const bool owner = disk->count(OfflineStore::kOwnerKey) > 0;
        EXPECT_FALSE(cache && !owner);
    }
    AuthSession::set(std::nullopt);
    std::cout << "[ kill points ] " << killPoints << " tried, " << redelivered
              << " records delivered twice\n";
}

}  // namespace
}  // namespace zirvel::test
