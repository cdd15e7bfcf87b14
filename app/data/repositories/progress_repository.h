#pragma once
// The progress area of the API server: reading the learner's progress, recording completions
// and topic tests, and sending what the offline queue holds.
//
// A completion or topic test is queued before it is sent and leaves the queue when the server
// has it (or refused it for good), so a death during the request loses nothing. The queue goes
// out again whenever the server answers a request of this client, after a wait that grows to a
// few seconds when a try could not reach it, and at sign-in (sendWaiting).
#include "app/data/models/user_progress.h"

#include <QCoroTask>
#include <QStringList>
#include <boost/json/object.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace platform::http {
class HttpClient;
}

namespace zirvel {

class ProgressRepository {
public:
    explicit ProgressRepository(platform::http::HttpClient& http);

    // Sends the queue first; answers the server's progress, or, when the server cannot be
    // reached or the queue could not be sent, the cached progress with the queue laid over it.
    QCoro::Task<UserProgress> fetch();
    // Sends the queued completions, then the queued topic tests. True when everything this user
    // may send went out (or was refused for good); false when it stopped early. Concurrent
    // callers share the one flush that is running.
    QCoro::Task<bool> flushPending();
    // Starts a flush unless one runs or nothing may wait for the signed-in user; not awaited.
    void sendWaiting();
    // Queues the finish of an activity at once, before its rewards are known, and holds it (the
    // store's held stage) until the completion that follows gives it its rewards, or until the
    // hold is dropped: no flush sends it and the progress does not count it meanwhile. Its
    // moment is this call's: the completion keeps it. If the app dies first, the next run sends
    // it as it is. Null when it could not be queued.
    QCoro::Task<std::shared_ptr<void>> holdFinish(QString activityId, QString topicId);

    // Queued, then sent. Throws the refusal when the server refused it for good (it is dropped
    // then), and the storage error when it could neither be queued nor sent; a record kept in
    // the queue (no answer, a busy server, an ended session) answers the progress with it.
    QCoro::Task<UserProgress> completeActivity(QString activityId, QString topicId,
                                               QStringList badges, QStringList stickers);
    // For a guest: queued only, never sent now.
    QCoro::Task<UserProgress> completeActivityLocally(QString activityId, QString topicId,
                                                      QStringList badges, QStringList stickers);
    QCoro::Task<void> submitTopicTest(QString topicId, QString phase, int score, int total,
                                      int durationSec);

    // What the current user would see if the queue had been sent.
    QCoro::Task<UserProgress> cachedWithPending();

    static TopicTestMap overlayTopicTests(TopicTestMap cached,
                                          const std::vector<boost::json::object>& queued);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
