#include "../data_fixture.h"
#include "app/data/repositories/progress_repository.h"
#include "platform/http/http_error.h"

#include <QTimeZone>
#include <map>

namespace zirvel::test {
namespace {

const QString kComplete = QStringLiteral("/api/me/progress/complete/");
const QString kTopic = QStringLiteral("/api/me/progress/topic-test/");

class ProgressTest : public DataTest {
protected:
    ProgressRepository repo{http()};
    OfflineStore& store = service(offlineStoreProvider);
    // Status by request path; anything not listed answers 200 with `progressReply` for GETs.
    std::map<QString, int> statusOf;
    std::string progressReply = R"({"starsTotal":10,"activitiesCompleted":4,"streakDays":2})";

    void SetUp() override
    {
        DataTest::SetUp();
        api.handler = [this](const ApiCall& call) {
            const auto it = statusOf.find(call.path);
            const int status = it == statusOf.end() ? 200 : it->second;
            if (status != 200)
                return ApiReply{status, R"({"error":"no","code":"X"})"};
            return ApiReply{200, call.method == "GET" ? progressReply : "{}"};
        };
    }

    void queueCompletion(const QString& activity, std::optional<QString> owner)
    {
        json::object body = parseJson(R"({"topicId":"t","stars":1})").as_object();
        runTask(store.enqueueCompletion(activity, body, owner));
    }
    void queueTopicTest(const QString& topic, const QString& phase, int score, int total,
                        std::optional<QString> owner)
    {
        json::object body;
        body["phase"] = jsonf_phase(phase);
        body["score"] = score;
        body["total"] = total;
        body["durationSec"] = 30;
        runTask(store.enqueueTopicTest(body, owner, phase, topic));
    }
    static json::string jsonf_phase(const QString& p) { return json::string(p.toStdString()); }

    QStringList queuedActivities()
    {
        QStringList out;
        for (const auto& e : runTask(store.pendingCompletions()))
            out << qs(e.at("activityId").as_string());
        return out;
    }
    QStringList sentActivities(const QString& as = {})
    {
        QStringList out;
        for (const auto& c : api.callsTo(kComplete))
            if (as.isEmpty() || c.user == as)
                out << c.path.mid(kComplete.size());
        return out;
    }
};

TEST_F(ProgressTest, FlushTable)
{
    struct Entry {
        const char* activity;
        std::optional<QString> owner;
    };
    struct Case {
        const char* name;
        std::optional<QString> signedIn;
        std::vector<Entry> queue;
        std::map<QString, int> statuses;
        QStringList sent;
        QStringList kept;
        bool result;
        bool topicTestTried;
    };
    const std::vector<Case> cases = {
        {"404 removes and goes on",
         "u1",
         {{"a1", "u1"}, {"a2", "u1"}},
         {{"a1", 404}},
         {"a1", "a2"},
         {},
         true,
         true},
        {"409 removes and goes on",
         "u1",
         {{"a1", "u1"}, {"a2", "u1"}},
         {{"a1", 409}},
         {"a1", "a2"},
         {},
         true,
         true},
        {"503 stops, topic tests untried",
         "u1",
         {{"a1", "u1"}, {"a2", "u1"}},
         {{"a1", 503}},
         {"a1"},
         {"a1", "a2"},
         false,
         false},
        {"408 stops", "u1", {{"a1", "u1"}}, {{"a1", 408}}, {"a1"}, {"a1"}, false, false},
        {"429 stops", "u1", {{"a1", "u1"}}, {{"a1", 429}}, {"a1"}, {"a1"}, false, false},
        {"401 keeps",
         "u1",
         {{"a1", "u1"}, {"a2", "u1"}},
         {{"a1", 401}},
         {"a1"},
         {"a1", "a2"},
         false,
         false},
        {"403 keeps", "u1", {{"a1", "u1"}}, {{"a1", 403}}, {"a1"}, {"a1"}, false, false},
        {"another user's entries are kept for that user; a guest's go to the signed-in user",
         "u1",
         {{"a1", "u2"}, {"a2", "u1"}, {"a3", std::nullopt}},
         {},
         {"a2", "a3"},
         {"a1"},
         true,
         true},
        {"nobody signed in: stop at the first user's entry",
         std::nullopt,
         {{"a1", "u1"}, {"a2", std::nullopt}},
         {},
         {},
         {"a1", "a2"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs = std::make_shared<platform::storage::MemoryPreferences>();
        platform::storage::setPreferences(prefs);
        api.calls.clear();
        AuthSession::set(std::nullopt);
        for (const Entry& e : c.queue)
            queueCompletion(e.activity, e.owner);
        queueTopicTest("t1", "post", 5, 10, c.signedIn);
        AuthSession::set(c.signedIn);
        statusOf.clear();
        for (const auto& [activity, status] : c.statuses)
            statusOf[kComplete + activity] = status;

        EXPECT_EQ(runTask(repo.flushPending()), c.result);
        EXPECT_EQ(sentActivities(), c.sent);
        EXPECT_EQ(queuedActivities(), c.kept);
        EXPECT_EQ(api.callsTo(kTopic).size(), c.topicTestTried ? 1u : 0u);
        EXPECT_EQ(runTask(store.pendingTopicTests()).size(), c.topicTestTried ? 0u : 1u);
    }
}

TEST_F(ProgressTest, ConcurrentFlushesShareOneAndSendEachEntryOnce)
{
    AuthSession::set("u1");
    for (const char* a : {"a1", "a2", "a3"})
        queueCompletion(a, "u1");
    QCoro::Task<bool> first = repo.flushPending();
    ProgressRepository other(http());
    QCoro::Task<bool> second = other.flushPending();
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_TRUE(runTask(std::move(second)));
    EXPECT_EQ(sentActivities(), (QStringList{"a1", "a2", "a3"}));
    EXPECT_TRUE(queuedActivities().isEmpty());
}

TEST_F(ProgressTest, FlushStopsWhenTheUserChanges)
{
    AuthSession::set("u1");
    queueCompletion("a1", "u1");
    queueCompletion("a2", "u1");
    api.handler = [](const ApiCall&) {
        AuthSession::set("u2");
        return ApiReply{};
    };
    EXPECT_FALSE(runTask(repo.flushPending()));
    EXPECT_EQ(sentActivities(), QStringList{"a1"});
    EXPECT_EQ(queuedActivities(), QStringList{"a2"});
}

TEST_F(ProgressTest, QueuedTopicTestsOverTheCachedResult)
{
    TopicTestMap cached;
    cached.put("t1", TopicTestResult{10, std::nullopt, TopicTestAttempt{6, 10}, 2, 6});
    cached.put("t2", TopicTestResult{10, TopicTestAttempt{2, 10}, std::nullopt, 0, std::nullopt});
    const auto entry = [](const char* topic, const char* phase, int score) {
        json::object e;
        e["topicId"] = topic;
        e["phase"] = phase;
        e["data"] = json::object{{"score", score}, {"total", 10}};
        return e;
    };
    const TopicTestMap out = ProgressRepository::overlayTopicTests(
        cached, {entry("t1", "post", 7), entry("t1", "post", 5), entry("t1", "pre", 3),
                 entry("t2", "pre", 9), entry("t3", "pre", 4)});
    const TopicTestResult& t1 = *out.find("t1");
    EXPECT_EQ(t1.post->score, 5);
    EXPECT_EQ(t1.postAttempts, 4);
    EXPECT_EQ(t1.bestPost, 7);
    EXPECT_EQ(t1.pre->score, 3);               // added, post-test kept
    EXPECT_EQ(out.find("t2")->pre->score, 2);  // a waiting pre-test never replaces one
    EXPECT_EQ(out.find("t3")->total, 10);
    EXPECT_EQ(out.entries().back().first, "t3");
}

TEST_F(ProgressTest, OfflineFetchLaysTheQueueOverTheCache)
{
    AuthSession::set("u1");
    offline();
    queueCompletion("a1", "u1");
    const UserProgress empty = runTask(repo.fetch());
    EXPECT_EQ(empty.starsTotal, 1);
    EXPECT_EQ(empty.activitiesCompleted, 1);
    EXPECT_EQ(empty.streakDays, 1);  // the day of the waiting finish

    // An offline copy the reader rejects counts as none.
    setPref(OfflineStore::kCacheKey, R"({"starsTotal":"many"})");
    EXPECT_EQ(runTask(repo.fetch()).starsTotal, 1);

    // A cached list that already holds the activity adds nothing; badges of the queue are added.
    runTask(store.saveProgress(
        parseJson(R"({"starsTotal":5,"activitiesCompleted":1,"streakDays":3,"unlockedBadges":["b0"],
                     "completedActivities":[{"activityId":"a1","completedAt":"2025-01-01T00:00:00Z"}]})")
            .as_object(),
        "u1"));
    runTask(store.enqueueCompletion(
        "a2", parseJson(R"({"topicId":"t","stars":1,"unlockBadges":["b1",2]})").as_object(), "u1"));
    const UserProgress p = runTask(repo.fetch());
    EXPECT_EQ(p.starsTotal, 6);
    EXPECT_EQ(p.activitiesCompleted, 2);
    EXPECT_EQ(p.streakDays, 3);
    EXPECT_EQ(p.unlockedBadges.items(), (QStringList{"b0", "b1", "2"}));
    EXPECT_TRUE(p.isActivityDone("a2"));
}

// Finishes kept on the device count their days into the streak until the server counts them:
// days in a row add up, a second finish on one day adds nothing, a missed day starts again, and a
// cached streak goes on from its own last day.
TEST_F(ProgressTest, WaitingFinishesCountTheirDaysIntoTheStreak)
{
    const QDateTime noon(QDate(2026, 5, 4), QTime(12, 0));
    struct Row {
        int day;
        const char* activity;
        int streak;
    };
    for (const Row& row : {Row{0, "a1", 1}, Row{0, "a2", 1}, Row{1, "a3", 2}, Row{2, "a4", 3},
                           Row{4, "a5", 1}, Row{5, "a6", 2}}) {
        time->setWallClock(noon.addDays(row.day));
        const UserProgress p = runTask(repo.completeActivityLocally(row.activity, "t", {}, {}));
        EXPECT_EQ(p.streakDays, row.streak) << row.activity;
        EXPECT_EQ(p.lastActivityDate, noon.addDays(row.day)) << row.activity;
    }

    AuthSession::set("u1");
    offline();
    runTask(store.saveProgress(
        parseJson(R"({"starsTotal":4,"activitiesCompleted":4,"streakDays":4,
                     "lastActivityDate":"2026-05-10T12:00:00"})")
            .as_object(),
        "u1"));
    time->setWallClock(QDateTime(QDate(2026, 5, 11), QTime(15, 0)));
    queueCompletion("b1", "u1");
    EXPECT_EQ(runTask(repo.fetch()).streakDays, 5);
}

TEST_F(ProgressTest, FetchCachesTheReplyForItsUser)
{
    AuthSession::set("u1");
    const UserProgress p = runTask(repo.fetch());
    EXPECT_EQ(p.starsTotal, 10);
    EXPECT_EQ(pref(OfflineStore::kOwnerKey), "u1");
    EXPECT_TRUE(pref(OfflineStore::kCacheKey));

    // A reply the reader rejects fails the fetch and does not become the offline copy.
    progressReply = R"({"starsTotal":"3"})";
    EXPECT_ANY_THROW(runTask(repo.fetch()));
    EXPECT_EQ(runTask(repo.cachedWithPending()).starsTotal, 10);

    // 401 while flushing: answered from the cache without asking for the progress.
    queueCompletion("a1", "u1");
    statusOf[kComplete + "a1"] = 401;
    api.calls.clear();
    EXPECT_EQ(runTask(repo.fetch()).starsTotal, 11);
    EXPECT_TRUE(api.callsTo("/api/me/progress/complete").size() == 1 && api.calls.size() == 1);
}

TEST_F(ProgressTest, AReplyForThePreviousUserIsNeitherKeptNorShown)
{
    AuthSession::set("u1");
    runTask(store.saveProgress(parseJson(R"({"starsTotal":1})").as_object(), "u1"));
    api.handler = [this](const ApiCall&) {
        AuthSession::set("u2");
        return ApiReply{200, progressReply};
    };
    const UserProgress p = runTask(repo.fetch());
    EXPECT_EQ(p.starsTotal, 0);  // u2 has nothing cached
    EXPECT_EQ(pref(OfflineStore::kOwnerKey), "u1");
    EXPECT_EQ(pref(OfflineStore::kCacheKey), R"({"starsTotal":1})");
}

TEST_F(ProgressTest, CompletionFailuresQueueOnlyWhenTransient)
{
    struct Case {
        int status;  // 0: no connection
        bool queued;
    };
    int n = 0;
    // An ended session keeps the record for its owner's next sign-in; a refusal of the record
    // itself is final.
    for (const Case& c : {Case{0, true}, Case{500, true}, Case{503, true}, Case{408, true},
                          Case{429, true}, Case{401, true}, Case{403, true}, Case{404, false},
                          Case{409, false}, Case{422, false}}) {
        SCOPED_TRACE(c.status);
        AuthSession::set("u1");
        const QString activity = "x" + QString::number(++n);
        events.clear();
        c.status ? online() : offline();
        statusOf[kComplete + activity] = c.status;
        if (c.queued) {
            const UserProgress p = runTask(repo.completeActivity(activity, "t", {}, {}));
            EXPECT_TRUE(p.isActivityDone(activity));
            EXPECT_TRUE(queuedActivities().contains(activity));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], "activity_done {\"activity_id\":\"" + activity
                                     + "\",\"topic_id\":\"t\",\"stars\":1}");
        } else {
            EXPECT_THROW(runTask(repo.completeActivity(activity, "t", {}, {})),
                         platform::http::HttpError);
            EXPECT_FALSE(queuedActivities().contains(activity));
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(ProgressTest, CompletionBodyAndEncodedPath)
{
    AuthSession::set("u1");
    time->setWallClock(QDateTime(QDate(2026, 5, 4), QTime(21, 30), QTimeZone(8 * 3600)));
    runTask(repo.completeActivity("a/b c?%", "t1", {}, {"s1"}));
    const auto calls = api.callsTo(kComplete);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, kComplete + "a%2Fb%20c%3F%25");
    EXPECT_EQ(
        json::serialize(calls[0].body),
        R"({"topicId":"t1","stars":1,"unlockStickers":["s1"],"completedAt":"2026-05-04T13:30:00.000Z"})");
}

// A finish the queue sends later (the next morning, after an evening offline) says when it was
// made, so that the server counts it for that day: whether it was queued signed in or as a
// guest, and after a restart of the app.
TEST_F(ProgressTest, AFinishSentLaterSaysWhenItWasMade)
{
    const QDateTime evening(QDate(2026, 5, 4), QTime(13, 30), Qt::UTC);  // 21:30 in Ulaanbaatar
    time->setWallClock(evening);
    runTask(repo.completeActivityLocally("a1", "t", {}, {}));
    time->setWallClock(evening.addSecs(600));
    AuthSession::set("u1");
    offline();
    runTask(repo.completeActivity("a2", "t", {}, {}));
    EXPECT_EQ(queuedActivities(), (QStringList{"a1", "a2"}));

    time->setWallClock(evening.addSecs(12 * 3600));
    online();
    ProgressRepository nextRun(http());
    EXPECT_TRUE(runTask(nextRun.flushPending()));
    const auto calls = api.callsTo(kComplete);
    ASSERT_EQ(calls.size(), 2u);
    const auto madeAt = [](const ApiCall& call) {
        return qs(call.body.as_object().at("completedAt").as_string());
    };
    EXPECT_EQ(madeAt(calls[0]), "2026-05-04T13:30:00.000Z");
    EXPECT_EQ(madeAt(calls[1]), "2026-05-04T13:40:00.000Z");
    EXPECT_EQ(calls[1].untimedBody(), R"({"topicId":"t","stars":1})");
}

TEST_F(ProgressTest, AnAcceptedCompletionIsShownEvenWhenTheReReadFails)
{
    AuthSession::set("u1");
    runTask(store.saveProgress(parseJson(R"({"starsTotal":5})").as_object(), "u1"));
    for (int status : {500, 400}) {
        SCOPED_TRACE(status);
        statusOf["/api/me/progress"] = status;
        const QString activity = "a" + QString::number(status);
        const UserProgress p = runTask(repo.completeActivity(activity, "t", {"b9"}, {}));
        EXPECT_EQ(p.starsTotal, 6);
        EXPECT_TRUE(p.isActivityDone(activity));
        EXPECT_TRUE(p.unlockedBadges.contains("b9"));
        EXPECT_TRUE(queuedActivities().isEmpty());  // the server has it: nothing to resend
    }
}

TEST_F(ProgressTest, AFailedQueueWriteReachesTheCaller)
{
    AuthSession::set("u1");
    offline();
    prefs->setFailing(true);
    EXPECT_THROW(runTask(repo.completeActivity("a1", "t", {}, {})),
                 platform::storage::StorageError);
    EXPECT_THROW(runTask(repo.completeActivityLocally("a1", "t", {}, {})),
                 platform::storage::StorageError);
    EXPECT_TRUE(events.empty());
}

TEST_F(ProgressTest, LocalCompletionAndTopicTests)
{
    const UserProgress p = runTask(repo.completeActivityLocally("a1", "t", {}, {}));
    EXPECT_EQ(p.starsTotal, 1);
    EXPECT_TRUE(api.calls.empty());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(runTask(store.pendingCompletions())[0].contains("owner"));

    AuthSession::set("u1");
    runTask(repo.submitTopicTest("t/1", "post", 7, 10, 95));
    ASSERT_EQ(api.callsTo(kTopic).size(), 1u);
    EXPECT_EQ(api.callsTo(kTopic)[0].path, kTopic + "t%2F1");
    EXPECT_EQ(json::serialize(api.callsTo(kTopic)[0].body),
              R"({"phase":"post","score":7,"total":10,"durationSec":95})");

    statusOf[kTopic + "t1"] = 502;
    runTask(repo.submitTopicTest("t1", "pre", 3, 10, 60));
    ASSERT_EQ(runTask(store.pendingTopicTests()).size(), 1u);
    // Another topic: the waiting one may be tried again meanwhile, on any answer of the server.
    statusOf[kTopic + "t2"] = 422;
    EXPECT_THROW(runTask(repo.submitTopicTest("t2", "post", 3, 10, 60)), platform::http::HttpError);
    EXPECT_EQ(runTask(store.pendingTopicTests()).size(), 1u);
    EXPECT_EQ(events.size(), 1u);  // no event for topic tests
}

}  // namespace
}  // namespace zirvel::test

namespace zirvel::test {
namespace {

// Entries queued before keys were kept get one from their stored text: the same on every try,
// different between entries.
TEST_F(ProgressTest, AnEntryQueuedWithoutAKeySendsTheSameDerivedKeyOnEveryTry)
{
    setPref(OfflineStore::kCompletionsKey,
            R"([{"activityId":"a1","owner":"u1","queuedAt":"2026-01-01T00:00:00.000","data":{}},)"
            R"({"activityId":"a2","owner":"u1","queuedAt":"2026-01-01T00:00:00.000","data":{}}])");
    AuthSession::set("u1");
    statusOf[kComplete + "a1"] = 503;
    EXPECT_FALSE(runTask(repo.flushPending()));
    statusOf.clear();
    EXPECT_TRUE(runTask(repo.flushPending()));
    const auto calls = api.callsTo(kComplete);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].path, kComplete + "a1");
    EXPECT_EQ(calls[1].path, kComplete + "a1");
    EXPECT_FALSE(calls[0].idempotencyKey.isEmpty());
    EXPECT_EQ(calls[0].idempotencyKey, calls[1].idempotencyKey);
    EXPECT_NE(calls[2].idempotencyKey, calls[0].idempotencyKey);
}

// An id that can name no resource is dropped from the queue instead of blocking it.
TEST_F(ProgressTest, AQueuedEntryWithAnUnusableIdIsDropped)
{
    setPref(
        OfflineStore::kCompletionsKey,
        R"([{"activityId":"..","owner":"u1","data":{}},{"activityId":"a1","owner":"u1","data":{}}])");
    AuthSession::set("u1");
    EXPECT_TRUE(runTask(repo.flushPending()));
    const auto calls = api.callsTo(kComplete);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, kComplete + "a1");
    EXPECT_TRUE(queuedActivities().isEmpty());
}

}  // namespace
}  // namespace zirvel::test
