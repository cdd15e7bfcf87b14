// A signed-in learner's finishes against a server that goes away: each is on the disk before its
// request leaves and reaches the server exactly once when it answers again, with nobody asking
// for a flush, and a death of the app while a request hangs loses nothing.
#include "../data_fixture.h"
#include "app/data/repositories/progress_repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <map>
#include <set>

namespace zirvel::test {
namespace {

using platform::storage::MemoryPreferences;
using platform::storage::PrefValue;

const QString kComplete = QStringLiteral("/api/me/progress/complete/");
const QString kTopic = QStringLiteral("/api/me/progress/topic-test/");

class QueueSendingTest : public DataTest {
protected:
    // What the server holds: (user, activity or "test:<topic>") -> records taken. A repeat of a
    // key it has taken is answered as a success and recorded once, as the local server does.
    std::map<std::pair<QString, QString>, int> held;
    std::set<QByteArray> takenKeys;
    bool down = false;
    std::optional<ProgressRepository> m_repo;

    ProgressRepository& repo()
    {
        if (!m_repo)
            m_repo.emplace(http());
        return *m_repo;
    }

    void SetUp() override
    {
        DataTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            if (down)
                return ApiReply{0, {}, true};
            QString record;
            if (call.path.startsWith(kComplete))
                record = call.path.mid(kComplete.size());
            else if (call.path.startsWith(kTopic))
                record = "test:" + call.path.mid(kTopic.size());
            if (!record.isEmpty() && takenKeys.insert(call.idempotencyKey).second)
                ++held[{call.user, record}];
            return ApiReply{200, call.method == "GET" ? R"({"starsTotal":0})" : "{}"};
        };
    }

    static bool waitUntil(const std::function<bool()>& done, int limitMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    bool queueEmpty()
    {
        OfflineStore& store = service(offlineStoreProvider);
        return runTask(store.pendingCompletions()).empty()
               && runTask(store.pendingTopicTests()).empty();
    }
    QStringList queued()
    {
        QStringList out;
        for (const auto& e : runTask(service(offlineStoreProvider).pendingCompletions()))
            out << qs(e.at("activityId").as_string());
        return out;
    }
    // Every record named is held once for u1, and nothing else is held.
    bool holdsEachOnce(const QStringList& records) const
    {
        if (held.size() != std::size_t(records.size()))
            return false;
        for (const QString& r : records) {
            const auto it = held.find({"u1", r});
            if (it == held.end() || it->second != 1)
                return false;
        }
        return true;
    }
    // A copy of what the preferences hold now: the disk a death leaves behind.
    std::shared_ptr<MemoryPreferences> diskNow() const
    {
        auto disk = std::make_shared<MemoryPreferences>();
        for (const auto& [key, value] : prefs->values())
            std::visit(
                [&, name = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, QString>)
                        runTask(disk->setString(name, v));
                    else if constexpr (std::is_same_v<V, bool>)
                        runTask(disk->setBool(name, v));
                    else if constexpr (std::is_same_v<V, qint64>)
                        runTask(disk->setInt(name, v));
                    else
                        runTask(disk->setStringList(name, v));
                },
                value);
        return disk;
    }
    std::string heldText() const
    {
        std::string out;
        for (const auto& [key, n] : held)
            out += QString(key.first + u'/' + key.second).toStdString() + "=" + std::to_string(n)
                   + " ";
        return out;
    }
};

// The server goes away during a session and comes back: what was finished meanwhile goes out on
// the first sign that it answers again, whichever comes first.
TEST_F(QueueSendingTest, FinishesMadeWhileTheServerIsDownReachItWhenItAnswersAgain)
{
    struct Case {
        const char* name;
        std::function<void()> back;
        QStringList extra;  // finished after it came back
    };
    const std::vector<Case> cases = {
        // The first wait between tries, on the fake clock (each case is a new run).
        {"the next try", [this] { time.advanceMs(5'000); }, {}},
        {"the next finish",
         [this] { runTask(repo().completeActivity("later", "t", {}, {})); },
         {"later"}},
        {"an answer to any other request", [this] { runTask(http().get("/api/leaderboard")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        held.clear();
        takenKeys.clear();
        AuthSession::set("u1");
        runTask(repo().completeActivity("a1", "t", {}, {}));
        down = true;
        const UserProgress p = runTask(repo().completeActivity("a2", "t", {}, {}));
        EXPECT_TRUE(p.isActivityDone("a2"));
        runTask(repo().completeActivity("a3", "t", {}, {}));
        runTask(repo().submitTopicTest("t1", "post", 7, 10, 60));
        EXPECT_EQ(queued(), (QStringList{"a2", "a3"}));
        down = false;
        c.back();
        QStringList expected = {"a1", "a2", "a3", "test:t1"};
        expected += c.extra;
        ASSERT_TRUE(waitUntil([&] { return holdsEachOnce(expected) && queueEmpty(); }))
            << heldText();
        // Nothing is left to go out a second time.
        EXPECT_TRUE(runTask(repo().flushPending()));
        EXPECT_TRUE(holdsEachOnce(expected)) << heldText();
        // The next case is a new run on a new disk.
        AuthSession::set(std::nullopt);
        prefs = std::make_shared<MemoryPreferences>();
        platform::storage::setPreferences(prefs);
        env->services().invalidate(offlineStoreProvider);
        m_repo.reset();
    }
}

// The app dies while a finish's request waits for a server that never answers: the next start
// finds it on the disk and the server gets it once.
TEST_F(QueueSendingTest, AFinishWhoseRequestNeverEndsSurvivesTheAppDyingDuringIt)
{
    QTcpServer silent;
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { ++connections; });
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto options = http().options();
    options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    http().setOptions(options);

    AuthSession::set("u1");
    auto finish = repo().completeActivity("a1", "t", {}, {});
    auto test = repo().submitTopicTest("t1", "post", 7, 10, 60);
    ASSERT_TRUE(waitUntil([&] { return connections == 2; }));
    EXPECT_EQ(queued(), QStringList{"a1"});

    // The disk as the death leaves it; the dying process's requests stay unanswered.
    const auto disk = diskNow();
    {
        platform::state::ServiceScope nextRun;
        platform::storage::setPreferences(disk);
        online();
        AuthSession::set("u1");
        ProgressRepository again(http());
        EXPECT_TRUE(runTask(again.flushPending()));
        EXPECT_TRUE(holdsEachOnce({"a1", "test:t1"})) << heldText();
        EXPECT_TRUE(queueEmpty());
    }
    platform::storage::setPreferences(prefs);
    // The dying run's requests end here, before its services go.
    http().abortAll();
    runTask(std::move(finish));
    runTask(std::move(test));
    AuthSession::set(std::nullopt);
}

// The ✓ puts the finish on the disk before its rewards are worked out (which may wait on the
// server): held, it is neither sent by a flush nor counted twice, the completion then sends it
// with its rewards once, and a death while it is held leaves it for the next run.
TEST_F(QueueSendingTest, AFinishHeldWhileItsRewardsAreWorkedOutIsKeptAndSentOnce)
{
    AuthSession::set("u1");
    std::shared_ptr<void> hold = runTask(repo().holdFinish("a1", "t"));
    ASSERT_TRUE(hold);
    EXPECT_EQ(queued(), QStringList{"a1"});
    EXPECT_FALSE(runTask(repo().cachedWithPending()).isActivityDone("a1"));
    EXPECT_TRUE(runTask(repo().flushPending()));
    EXPECT_TRUE(held.empty()) << heldText();
    runTask(repo().completeActivity("a1", "t", {"b1"}, {}));
    hold.reset();
    EXPECT_TRUE(holdsEachOnce({"a1"})) << heldText();
    EXPECT_EQ(api.callsTo(kComplete).back().untimedBody(),
              R"({"topicId":"t","stars":1,"unlockBadges":["b1"]})");
    EXPECT_TRUE(queueEmpty());

    hold = runTask(repo().holdFinish("a2", "t"));
    const auto disk = diskNow();
    {
        platform::state::ServiceScope nextRun;
        platform::storage::setPreferences(disk);
        online();
        AuthSession::set("u1");
        ProgressRepository again(http());
        EXPECT_TRUE(runTask(again.flushPending()));
        EXPECT_TRUE(holdsEachOnce({"a1", "a2"})) << heldText();
        EXPECT_TRUE(queueEmpty());
    }
    platform::storage::setPreferences(prefs);
    hold.reset();
    AuthSession::set(std::nullopt);
}

}  // namespace
}  // namespace zirvel::test
