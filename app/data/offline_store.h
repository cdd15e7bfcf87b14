#pragma once
// Progress that could not reach the server yet (activity completions and topic-test results),
// and the last progress reply with the user it belongs to, kept in the preferences store so it
// survives a restart.
//
// Every change of the two queues is one step of a single chain: a step reads the whole list,
// changes it and writes it back, and the next step starts only after it has finished. An entry
// stays queued until it is sent or refused for good; nothing here drops one on its own.
//
// The store also owns what an entry is doing in this run, so the screen that holds a finish,
// the flush and the progress shown all read one answer (`stageOf`): an entry is written (it
// waits for a flush and counts in the progress shown), held (a finish whose rewards are being
// worked out: no flush sends it and the progress does not count it yet), or sending (its own
// request is on the wire: no flush sends it again, the progress counts it). Sent or dropped, it
// leaves the queue and every mark on it ends with it. When a hold or a request ends and leaves
// the entry waiting, the store says so (`onWaitingAgain`), so a flush that left it alone goes
// again.
#include "platform/state/services.h"
#include "platform/state/shared_future.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

class OfflineStore {
public:
    OfflineStore();
    static const QString kCompletionsKey;
    static const QString kTopicTestsKey;
    static const QString kCacheKey;
    static const QString kOwnerKey;
    // The stars one finished activity gives (completionBody in the progress repository): a
    // queued completion claiming more, fewer than none or not a whole number is refused.
    static constexpr int kMaxActivityStars = 1;

    // Every queued entry of every owner, in queue order. Unreadable storage reads as empty.
    // Items that are no valid entry are left out; the next change of the queue keeps them under
    // "<queue key>_unreadable" (as it does a stored text that is no list).
    QCoro::Task<std::vector<boost::json::object>> pendingCompletions();
    QCoro::Task<std::vector<boost::json::object>> pendingTopicTests();

    // Queues a completion unless one for the same activity and owner waits already (whose data
    // `replaceData` replaces), and answers the idempotency key of the entry that waits (the new
    // one's or the earlier one's). Throws when the queue could not be read or written: the caller
    // must not believe it kept. `key` is the idempotency key of a try already made (a new one is
    // made when none is given); the entry keeps it for every later try.
    QCoro::Task<QString> enqueueCompletion(QString activityId, boost::json::object data,
                                           std::optional<QString> owner,
                                           std::optional<QString> key = std::nullopt,
                                           bool replaceData = false);
    // The topic test that waits after enqueueTopicTest: what removeTopicTest takes, and the key
    // its tries carry.
    struct QueuedTest {
        QString entryKey;
        QString queuedAt;
        QString idempotencyKey;
    };
    // Queues a topic test; a first test ("pre") at most once per topic and owner (the one already
    // waiting is answered then). Throws and keeps its key as enqueueCompletion does.
    QCoro::Task<QueuedTest> enqueueTopicTest(boost::json::object data,
                                             std::optional<QString> owner, QString phase,
                                             QString topicId,
                                             std::optional<QString> key = std::nullopt);

    // The finish that waits after enqueueFinish, with the data its tries send: a finish queued
    // earlier for the same activity and owner keeps its own moment (`completedAt`), so a finish
    // held from the last answer is dated by it, whenever its rewards are added.
    struct QueuedFinish {
        QString idempotencyKey;
        boost::json::object data;
    };
    // As enqueueCompletion with `replaceData`, and the finish now has its rewards: a hold on it
    // ends, whoever keeps one.
    QCoro::Task<QueuedFinish> enqueueFinish(QString activityId, boost::json::object data,
                                            std::optional<QString> owner);

    enum class Stage { written, held, sending };
    // The stage of a queued entry in this run (written when nothing marks it).
    Stage stageOf(const boost::json::object& entry) const;
    // Marks the entry with this idempotency key as held, or as sending, while the mark lives.
    // Marks of one kind add up: the entry is held until the last hold ends (or enqueueFinish
    // ends them all).
    std::shared_ptr<void> hold(const QString& key);
    std::shared_ptr<void> markSending(const QString& key);
    // Called (on the main thread, at once) whenever the last mark on a queued entry ends while
    // it is still queued: it waits for a flush again, and the progress shown counts it.
    void onWaitingAgain(std::function<void()> listener);

    // A fresh idempotency key for one record sent to the server.
    static QString newIdempotencyKey();
    // The key every try of a queued entry sends: the one it was queued with, or for an entry
    // queued before keys were kept, one derived from its stored text (the same on every try).
    static QString idempotencyKeyOf(const boost::json::object& entry);

    // A missing owner on either side counts as the empty text. Failures are ignored: the entry
    // then stays queued.
    QCoro::Task<void> removeCompletion(QString activityId, std::optional<QString> owner);
    QCoro::Task<void> removeTopicTest(QString key, std::optional<QString> queuedAt);

    // The cached progress and its owner form one pair: a reader never sees one user's progress
    // under another's id, even when the process dies between the writes.
    QCoro::Task<void> saveProgress(boost::json::object progress, std::optional<QString> owner);
    // The cached progress when it belongs to `userId` (or to nobody); nothing otherwise.
    QCoro::Task<std::optional<boost::json::object>> readProgress(std::optional<QString> userId);

    // Whether the cached progress belongs to an account: someone signed in on this profile and
    // did not sign out, though the session may not have lasted (no keyring kept the token).
    QCoro::Task<bool> holdsAccountProgress();

    // Drops the cached progress (sign-out, a rejected session). The queues stay: each entry
    // carries its owner and is sent when that user (or, for a guest's, anyone) signs in.
    QCoro::Task<void> clear();

    // Whether `userId` may send the entry: a guest's entries go to whoever is signed in.
    static bool visibleTo(const boost::json::object& entry, const std::optional<QString>& userId);

    // For tests: awaited inside every change step between its read and its write, so a test can
    // hold a step there. Empty by default.
    using StepHook = std::function<QCoro::Task<void>(const QString& step)>;
    void setStepHook(StepHook hook) { m_hook = std::move(hook); }

private:
    struct Turn;
    struct Lives;
    class Mark;
    std::shared_ptr<void> mark(const QString& key, bool sending);
    QCoro::Task<QueuedFinish> enqueue(QString activityId, boost::json::object data,
                                      std::optional<QString> owner, std::optional<QString> key,
                                      bool replaceData);
    void forget(const std::vector<QString>& keys);

    Turn takeTurn();
    static platform::state::SharedFuture<void> doneFuture();
    QCoro::Task<void> atHook(const char* step);

    platform::state::SharedFuture<void> m_tail = doneFuture();
    StepHook m_hook;
    std::shared_ptr<Lives> m_lives;
};

// One chain of changes for the whole run: a test of the next start gets a new store by
// invalidating the provider.
extern const platform::state::ServiceProvider<OfflineStore> offlineStoreProvider;

}  // namespace zirvel
