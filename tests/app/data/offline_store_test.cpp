#include "data_fixture.h"

namespace zirvel::test {
namespace {

using platform::state::SharedFuture;

class OfflineStoreTest : public DataTest {
protected:
    OfflineStore& store = service(offlineStoreProvider);

    json::object body(std::string_view text) { return parseJson(text).as_object(); }
    void enqueue(const QString& activity, std::optional<QString> owner)
    {
        runTask(store.enqueueCompletion(activity, body(R"({"topicId":"t","stars":1})"), owner));
    }
    void enqueueTest(const QString& topic, const QString& phase, std::optional<QString> owner)
    {
        runTask(store.enqueueTopicTest(body(R"({"phase":"x","score":1,"total":2,"durationSec":3})"),
                                       owner, phase, topic));
    }
    QStringList keys(const QString& queueKey, std::string_view member)
    {
        QStringList out;
        for (const auto& e : queue(queueKey)) {
            const auto* v =
                e.as_object().if_contains(json::string_view(member.data(), member.size()));
            out << (v && v->is_string() ? qs(v->as_string()) : QStringLiteral("-"));
        }
        return out;
    }
};

TEST_F(OfflineStoreTest, CompletionsQueueOncePerActivityAndOwner)
{
    enqueue("a1", "u1");
    enqueue("a1", "u1");
    enqueue("a1", std::nullopt);
    enqueue("a1", std::nullopt);
    enqueue("a1", "u2");
    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "owner"), (QStringList{"u1", "-", "u2"}));

    const QString at = platform::time::now().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
    // Each entry gets its own idempotency key when it is queued.
    const QStringList idempotencyKeys = keys(OfflineStore::kCompletionsKey, "idempotencyKey");
    ASSERT_EQ(idempotencyKeys.size(), 3);
    EXPECT_EQ(QSet<QString>(idempotencyKeys.begin(), idempotencyKeys.end()).size(), 3);
    EXPECT_FALSE(idempotencyKeys.contains("-"));
    const std::string expected = R"({"activityId":"a1","owner":"u1","queuedAt":")"
                                 + at.toStdString() + R"(","idempotencyKey":")"
                                 + idempotencyKeys[0].toStdString()
                                 + R"(","data":{"topicId":"t","stars":1}})";
    EXPECT_EQ(json::serialize(queue(OfflineStore::kCompletionsKey)[0]), expected);
    EXPECT_FALSE(queue(OfflineStore::kCompletionsKey)[1].as_object().contains("owner"));

    // A guest's entry is removed by asking with no owner; the users' entries stay.
    runTask(store.removeCompletion("a1", std::nullopt));
    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "owner"), (QStringList{"u1", "u2"}));
}

TEST_F(OfflineStoreTest, TopicTestKeys)
{
    enqueueTest("t1", "pre", std::nullopt);
    enqueueTest("t1", "pre", "u1");
    enqueueTest("t1", "pre", "u1");  // the first one waiting stays
    enqueueTest("t1", "post", "u1");
    enqueueTest("t1", "post", "u1");  // same microsecond on the fake clock
    const qint64 n = platform::time::nowMs() * 1000;
    EXPECT_EQ(keys(OfflineStore::kTopicTestsKey, "key"),
              (QStringList{"t1:pre", "t1:pre:u1", "t1:post:" + QString::number(n),
                           "t1:post:" + QString::number(n + 1)}));

    runTask(store.removeTopicTest("t1:pre:u1", QStringLiteral("another time")));
    EXPECT_EQ(queue(OfflineStore::kTopicTestsKey).size(), 4u);
    runTask(store.removeTopicTest("t1:pre:u1", std::nullopt));
    EXPECT_EQ(queue(OfflineStore::kTopicTestsKey).size(), 3u);
}

TEST_F(OfflineStoreTest, UnreadableQueueTextIsKeptAsideNeverOverwritten)
{
    setPref(OfflineStore::kCompletionsKey, "{broken");
    EXPECT_TRUE(runTask(store.pendingCompletions()).empty());
    enqueue("a1", "u1");
    EXPECT_EQ(pref("offline_pending_completions_unreadable"), "{broken");
    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "activityId"), QStringList{"a1"});

    // A second bad text does not replace the first backup.
    setPref(OfflineStore::kCompletionsKey, R"({"not":"a list"})");
    runTask(store.removeCompletion("a1", "u1"));
    EXPECT_EQ(pref("offline_pending_completions_unreadable"), "{broken");
    EXPECT_EQ(pref("offline_pending_completions_unreadable_2"), R"({"not":"a list"})");
    EXPECT_EQ(queue(OfflineStore::kCompletionsKey).size(), 0u);

    // Malformed items are dropped by the next rewrite, as before.
    setPref(OfflineStore::kCompletionsKey, R"([5, {"activityId": 3}, {"activityId": "a2"}])");
    EXPECT_EQ(runTask(store.pendingCompletions()).size(), 1u);
}

TEST_F(OfflineStoreTest, StorageFailuresOfAnEnqueueReachTheCaller)
{
    enqueue("a1", "u1");
    // A read that fails must not lead to a write over the list it could not see.
    prefs->failNext(1);
    EXPECT_THROW(runTask(store.enqueueCompletion("a2", {}, "u1")), platform::storage::StorageError);
    // A write that fails.
    store.setStepHook([this](const QString&) -> QCoro::Task<void> {
        prefs->failNext(1);
        co_return;
    });
    EXPECT_THROW(runTask(store.enqueueCompletion("a3", {}, "u1")), platform::storage::StorageError);
    EXPECT_THROW(runTask(store.enqueueTopicTest({}, "u1", "post", "t")),
                 platform::storage::StorageError);
    store.setStepHook({});
    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "activityId"), QStringList{"a1"});
    // The chain goes on after failed steps.
    enqueue("a4", "u1");
    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "activityId"), (QStringList{"a1", "a4"}));
}

TEST_F(OfflineStoreTest, ClearDuringARemovalRunsAfterItAndKeepsTheQueue)
{
    enqueue("a1", "u1");
    enqueue("a2", "u1");
    runTask(store.saveProgress(body(R"({"starsTotal":3})"), "u1"));

    SharedFuture<void> gate;
    bool held = false;
    store.setStepHook([&](const QString& step) -> QCoro::Task<void> {
        if (step == u"removeCompletion") {
            held = true;
            co_await gate.wait();
        }
    });
    QCoro::Task<void> removal = store.removeCompletion("a1", "u1");
    QCoro::Task<void> clearing = store.clear();
    QCoro::Task<void> later = store.removeCompletion("a2", "other");
    ASSERT_TRUE(held);
    EXPECT_TRUE(pref(OfflineStore::kCacheKey));  // clear waits for the removal
    gate.complete();
    runTask(std::move(removal));
    runTask(std::move(clearing));
    runTask(std::move(later));

    EXPECT_EQ(keys(OfflineStore::kCompletionsKey, "activityId"), QStringList{"a2"});
    EXPECT_FALSE(pref(OfflineStore::kCacheKey));
    EXPECT_FALSE(pref(OfflineStore::kOwnerKey));
}

TEST_F(OfflineStoreTest, CachedProgressBelongsToItsOwner)
{
    EXPECT_FALSE(runTask(store.readProgress("u1")));
    runTask(store.saveProgress(body(R"({"starsTotal":3})"), "u1"));
    EXPECT_TRUE(runTask(store.readProgress("u1")));
    EXPECT_FALSE(runTask(store.readProgress("u2")));
    EXPECT_FALSE(runTask(store.readProgress(std::nullopt)));

    runTask(store.saveProgress(body(R"({"starsTotal":4})"), std::nullopt));
    EXPECT_EQ(json::serialize(*runTask(store.readProgress("u2"))), R"({"starsTotal":4})");
    setPref(OfflineStore::kCacheKey, "[1]");
    EXPECT_FALSE(runTask(store.readProgress(std::nullopt)));

    const json::object guest = body(R"({"activityId":"a"})");
    const json::object owned = body(R"({"activityId":"a","owner":"u1"})");
    EXPECT_TRUE(OfflineStore::visibleTo(guest, "u2"));
    EXPECT_TRUE(OfflineStore::visibleTo(owned, "u1"));
    EXPECT_FALSE(OfflineStore::visibleTo(owned, "u2"));
    EXPECT_FALSE(OfflineStore::visibleTo(owned, std::nullopt));
}

// What a queued entry is doing is the store's alone: every reader gets one stage, the last mark
// to end says it waits again (once, and only while it is still queued), the rewarded write ends
// every hold at once and keeps the moment of the held finish, and leaving the queue ends every
// mark with it.
TEST_F(OfflineStoreTest, AnEntrysStageIsOneAnswerForEveryReaderFromItsWriteToItsEnd)
{
    using Stage = OfflineStore::Stage;
    int waitsAgain = 0;
    store.onWaitingAgain([&] { ++waitsAgain; });
    const auto stage = [&](const QString& activity) {
        for (const auto& e : runTask(store.pendingCompletions()))
            if (qs(e.at("activityId").as_string()) == activity)
                return store.stageOf(e);
        ADD_FAILURE() << "not queued: " << activity.toStdString();
        return Stage::written;
    };
    const auto keyOf = [&](const QString& activity) {
        return runTask(store.enqueueCompletion(activity, body(R"({"topicId":"t"})"), "u1"));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        Stage expected;
        int waitsAgain;  // calls so far
    };
    std::shared_ptr<void> screenHold, stepHold, sending;
    const QString a1 = keyOf("a1");
    const auto heldAt = body(R"({"topicId":"t","stars":1,"completedAt":"2026-01-01T12:00:00.000Z"})");
    runTask(store.enqueueCompletion("a2", heldAt, "u1"));
    const QString a2 = OfflineStore::idempotencyKeyOf(runTask(store.pendingCompletions())[1]);
    const std::vector<Step> steps = {
        {"written", [] {}, Stage::written, 0},
        {"held by the screen", [&] { screenHold = store.hold(a1); }, Stage::held, 0},
        {"and by the step", [&] { stepHold = store.hold(a1); }, Stage::held, 0},
        {"one hold ends", [&] { stepHold.reset(); }, Stage::held, 0},
        {"its request leaves while held", [&] { sending = store.markSending(a1); }, Stage::held, 0},
        {"the last hold ends", [&] { screenHold.reset(); }, Stage::sending, 0},
        {"the request ends, the entry stays", [&] { sending.reset(); }, Stage::written, 1},
        {"held again", [&] { screenHold = store.hold(a1); }, Stage::held, 1},
        {"the hold ends", [&] { screenHold.reset(); }, Stage::written, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(stage("a1"), step.expected);
        EXPECT_EQ(waitsAgain, step.waitsAgain);
    }

    // The rewards come in: the holds end for everyone, the finish keeps its moment and the
    // holds that end later change nothing.
    screenHold = store.hold(a2);
    stepHold = store.hold(a2);
    const OfflineStore::QueuedFinish rewarded = runTask(store.enqueueFinish(
        "a2", body(R"({"topicId":"t","stars":1,"unlockBadges":["b1"],"completedAt":"2026-01-01T12:00:03.000Z"})"),
        "u1"));
    EXPECT_EQ(rewarded.idempotencyKey, a2);
    EXPECT_EQ(json::serialize(rewarded.data),
              R"({"topicId":"t","stars":1,"unlockBadges":["b1"],"completedAt":"2026-01-01T12:00:00.000Z"})");
    EXPECT_EQ(json::serialize(runTask(store.pendingCompletions())[1].at("data")),
              json::serialize(rewarded.data));
    EXPECT_EQ(stage("a2"), Stage::written);
    screenHold.reset();
    stepHold.reset();
    EXPECT_EQ(waitsAgain, 2);
    screenHold = store.hold(a2);
    EXPECT_EQ(stage("a2"), Stage::held);

    // Sent: it leaves the queue and the marks go with it; ending them says nothing.
    sending = store.markSending(a2);
    runTask(store.removeCompletion("a2", QStringLiteral("u1")));
    screenHold.reset();
    sending.reset();
    EXPECT_EQ(waitsAgain, 2);
    runTask(store.enqueueCompletion("a2", heldAt, "u1"));
    EXPECT_EQ(stage("a2"), Stage::written);
}

}  // namespace
}  // namespace zirvel::test
