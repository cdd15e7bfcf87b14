#pragma once
// Progress that could not reach the server yet (activity completions and topic-test results),
// and the last progress reply with the user it belongs to, kept in the preferences store so it
// survives a restart.
//
// Every change of the two queues is one step of a single chain: a step reads the whole list,
// changes it and writes it back, and the next step starts only after it has finished. An entry
// stays queued until it is sent or refused for good; nothing here drops one on its own.
#include "platform/state/services.h"
#include "platform/state/shared_future.h"

#include <QCoroTask>
#include <QString>
#include <boost/json/object.hpp>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

class OfflineStore {
public:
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
    Turn takeTurn();
    static platform::state::SharedFuture<void> doneFuture();
    QCoro::Task<void> atHook(const char* step);

    platform::state::SharedFuture<void> m_tail = doneFuture();
    StepHook m_hook;
};

// One chain of changes for the whole run: a test of the next start gets a new store by
// invalidating the provider.
extern const platform::state::ServiceProvider<OfflineStore> offlineStoreProvider;

}  // namespace zirvel
