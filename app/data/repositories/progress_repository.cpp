#include "app/data/repositories/progress_repository.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/core/services/auth_session.h"
#include "app/data/data_analytics.h"
#include "app/data/offline_store.h"
#include "app/data/repositories/transient.h"
#include "platform/http/http_client.h"
#include "platform/state/services.h"
#include "platform/state/shared_future.h"
#include "platform/time/clock.h"

#include <QDebug>
#include <boost/json/array.hpp>
#include <chrono>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpClient;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::ResponseType;

namespace {

const QString kCompletePath = QStringLiteral("/api/me/progress/complete/");
const QString kTopicTestPath = QStringLiteral("/api/me/progress/topic-test/");

// What the flush does with one queued entry.
enum class FlushStep {
    send,
    keep,  // another user's entry: it waits for that user
    stop,
};

// One flush at a time, as there is one queue: it lives beside the queue's service, with what
// decides when the queue is sent again.
struct RunningFlush {
    std::optional<platform::state::SharedFuture<bool>> flush;
    // The queue may hold entries the signed-in user could send: set by every queued record, by a
    // flush that stopped early and by an entry the store says waits again (a hold or its own
    // request ended while a flush left it alone), cleared when a flush starts.
    bool waiting = true;
    // The client whose answers start a flush of this run.
    HttpClient* http = nullptr;
    // The next try after a flush or a request that could not reach the server; the wait doubles
    // up to the longest and starts again after a flush that went through.
    platform::time::Timer retry;
    std::chrono::milliseconds retryWait = kFirstRetryWait;
    // Marks the clients whose answers start a flush of this run (one observer per client and
    // run), kept on the client itself.
    const quint64 run = nextRun();

    static quint64 nextRun()
    {
        static quint64 last = 0;
        return ++last;
    }

    // Short enough that a server back after an outage has the queue within seconds with nobody
    // doing anything; one small try every few seconds while it is away costs next to nothing.
    static constexpr std::chrono::milliseconds kFirstRetryWait = std::chrono::seconds(4);
    static constexpr std::chrono::milliseconds kLongestRetryWait = std::chrono::seconds(8);
};

void entryWaitsAgain(const std::weak_ptr<RunningFlush>& weak);
// Made again with the queue's store: a new store is a new run of the app.
const platform::state::ServiceProvider<RunningFlush>
    runningFlushProvider("progressFlush", [](platform::state::Ref& ref) {
        const std::shared_ptr<OfflineStore> store = ref.watch(offlineStoreProvider);
        auto running = std::make_shared<RunningFlush>();
        store->onWaitingAgain(
            [weak = std::weak_ptr<RunningFlush>(running)] { entryWaitsAgain(weak); });
        return running;
    });

std::shared_ptr<RunningFlush> runningFlush()
{
    return platform::state::services().read(runningFlushProvider);
}

QString str(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    return v && v->is_string() ? jsonf::text(v->as_string()) : QString();
}

std::optional<QString> optStr(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    if (v && v->is_string())
        return jsonf::text(v->as_string());
    return std::nullopt;
}

FlushStep stepFor(const json::object& entry, quint64 generation)
{
    if (AuthSession::generation() != generation)
        return FlushStep::stop;
    const auto user = AuthSession::userId();
    if (OfflineStore::visibleTo(entry, user)) {
        // Held, or its own request is on the wire: when that ends and leaves it queued, the store
        // says it waits again and the next flush takes it.
        if (service(offlineStoreProvider).stageOf(entry) != OfflineStore::Stage::written)
            return FlushStep::keep;
        return FlushStep::send;
    }
    if (!user)
        return FlushStep::stop;
    return FlushStep::keep;
}

enum class SendOutcome { accepted, refused, kept };

// A refusal of the record itself is final (the server will never take it: an unknown activity,
// a record it does not accept); a refusal of the session, a busy or failing server and no answer
// leave it queued.
SendOutcome outcomeOf(const HttpError& e)
{
    const std::optional<int> status = e.status();
    // The key was taken with another body (a finish queued before its rewards were known): the
    // server holds the record.
    if (status == 422 && e.code() == QLatin1String("IDEMPOTENCY_KEY_REUSED"))
        return SendOutcome::accepted;
    if (e.hasResponse() && status && *status >= 400 && *status < 500 && *status != 401
        && *status != 403 && *status != 408 && *status != 429)
        return SendOutcome::refused;
    return SendOutcome::kept;
}

void logRefused(const QString& path, const HttpError& e)
{
    qWarning().noquote() << QStringLiteral("progress: %1 refused for good (%2 %3); dropped from "
                                           "the queue")
                                .arg(path, QString::number(e.status().value_or(0)),
                                     e.code().value_or(QString()));
}

// Every try of one record carries one key, so a server that has it already (its reply was lost,
// or the app died before dropping it from the queue) can tell the repeat from a new record.
HttpRequest keyedRequest(const QString& key)
{
    return HttpRequest()
        .setResponseType(ResponseType::bytes)
        .setHeader(QByteArrayLiteral("Idempotency-Key"), key.toUtf8());
}

// What one try of a record came to, and the server's refusal or failure when there was one.
struct Sent {
    SendOutcome outcome = SendOutcome::accepted;
    std::optional<HttpError> failure;
};

// One try of a record just made, under its key. The caller marks its queued entry as sending
// meanwhile and keeps the mark until the entry's outcome is settled (dropped, or left for a
// retry), so no flush sends it beside this try.
QCoro::Task<Sent> sendKeyed(HttpClient* http, QString path, QString key, json::object body)
{
    Sent sent;
    HttpRequest request = keyedRequest(key);
    std::optional<json::value> data = json::value(std::move(body));
    try {
        co_await http->post(path, std::move(data), std::move(request));
    } catch (const HttpError& e) {
        sent.outcome = outcomeOf(e);
        sent.failure = e;
    }
    co_return sent;
}

QCoro::Task<SendOutcome> sendQueued(HttpClient* http, QString path, const json::object& entry)
{
    std::optional<json::value> body;
    if (const json::value* data = entry.if_contains("data"); data && data->is_object())
        body = *data;
    HttpRequest request = keyedRequest(OfflineStore::idempotencyKeyOf(entry));
    SendOutcome outcome = SendOutcome::accepted;
    try {
        co_await http->post(path, std::move(body), std::move(request));
    } catch (const HttpError& e) {
        outcome = outcomeOf(e);
        if (outcome == SendOutcome::refused)
            logRefused(path, e);
    }
    co_return outcome;
}

QCoro::Task<bool> flushCompletions(HttpClient* http)
{
    OfflineStore& store = service(offlineStoreProvider);
    const auto entries = co_await store.pendingCompletions();
    if (entries.empty())
        co_return true;
    const quint64 generation = AuthSession::generation();
    for (const json::object& entry : entries) {
        const FlushStep step = stepFor(entry, generation);
        if (step == FlushStep::stop)
            co_return false;
        if (step == FlushStep::keep)
            continue;
        const QString activityId = str(entry, "activityId");
        // An id that names no resource can never be sent: it is dropped as the server would.
        SendOutcome outcome = SendOutcome::refused;
        if (isPathSegment(activityId)) {
            const QString path = kCompletePath + pathSegment(activityId);
            outcome = co_await sendQueued(http, path, entry);
        }
        if (outcome == SendOutcome::kept)
            co_return false;
        const std::optional<QString> owner = optStr(entry, "owner");
        co_await store.removeCompletion(activityId, owner);
    }
    co_return true;
}

QCoro::Task<bool> flushTopicTests(HttpClient* http)
{
    OfflineStore& store = service(offlineStoreProvider);
    const auto entries = co_await store.pendingTopicTests();
    if (entries.empty())
        co_return true;
    const quint64 generation = AuthSession::generation();
    for (const json::object& entry : entries) {
        const FlushStep step = stepFor(entry, generation);
        if (step == FlushStep::stop)
            co_return false;
        if (step == FlushStep::keep)
            continue;
        const QString topicId = str(entry, "topicId");
        SendOutcome outcome = SendOutcome::refused;
        if (isPathSegment(topicId)) {
            const QString path = kTopicTestPath + pathSegment(topicId);
            outcome = co_await sendQueued(http, path, entry);
        }
        if (outcome == SendOutcome::kept)
            co_return false;
        const QString key = str(entry, "key");
        const std::optional<QString> queuedAt = optStr(entry, "queuedAt");
        co_await store.removeTopicTest(key, queuedAt);
    }
    co_return true;
}

QCoro::Task<bool> flushQueue(HttpClient* http)
{
    // Never co_await inside a condition: g++ 12 destroys that task temporary twice.
    const bool completionsDone = co_await flushCompletions(http);
    if (!completionsDone)
        co_return false;
    co_return co_await flushTopicTests(http);
}

QCoro::Task<bool> sharedFlush(HttpClient* http);

// Sends the queue when it may hold something the signed-in user can send and no flush runs.
// Nothing for the state of an earlier run.
void flushIfWaiting(const std::shared_ptr<RunningFlush>& running, HttpClient* http)
{
    if (running != runningFlush() || !running->waiting || running->flush
        || !AuthSession::userId())
        return;
    // Runs on by itself; its outcome goes to the queue's state.
    [](HttpClient* client) -> QCoro::Task<void> {
        try {
            co_await sharedFlush(client);
        } catch (...) {
        }
    }(http);
}

void scheduleRetry(const std::shared_ptr<RunningFlush>& running, HttpClient* http)
{
    running->waiting = true;
    if (running->retry.isActive() || !AuthSession::userId())
        return;
    const auto wait = running->retryWait;
    running->retryWait = std::min(wait * 2, RunningFlush::kLongestRetryWait);
    running->retry = platform::time::after(
        wait, [http, weak = std::weak_ptr<RunningFlush>(running)] {
            if (const auto current = weak.lock())
                flushIfWaiting(current, http);
        });
}

// A hold or a request ended and left its entry queued: it goes with the next flush. From a later
// turn of the event loop, so a try that just failed has armed its retry first; while a retry
// waits for the server, the entry waits for it too.
void entryWaitsAgain(const std::weak_ptr<RunningFlush>& weak)
{
    const std::shared_ptr<RunningFlush> running = weak.lock();
    if (!running)
        return;
    running->waiting = true;
    platform::time::defer([weak] {
        const std::shared_ptr<RunningFlush> current = weak.lock();
        if (current && current->http && !current->retry.isActive())
            flushIfWaiting(current, current->http);
    });
}

// Every answer of the server is a sign that it can take the queue now.
void observeAnswers(HttpClient* http)
{
    const std::shared_ptr<RunningFlush> running = runningFlush();
    running->http = http;
    static const char* const kMark = "zirvelProgressRun";
    if (http->property(kMark).toULongLong() == running->run)
        return;
    http->setProperty(kMark, QVariant::fromValue(running->run));
    http->addAnswerObserver([http, weak = std::weak_ptr<RunningFlush>(running)](
                                const platform::http::HttpRequest&,
                                const platform::http::HttpResponse&) {
        if (!weak.lock())
            return;
        // From a later turn of the event loop: the request that was answered finishes first.
        platform::time::defer([http, weak] {
            if (const auto current = weak.lock())
                flushIfWaiting(current, http);
        });
    });
}

QCoro::Task<bool> sharedFlush(HttpClient* http)
{
    const std::shared_ptr<RunningFlush> running = runningFlush();
    if (running->flush)
        co_return co_await running->flush->wait();
    observeAnswers(http);
    // Whatever is queued from here on is for the next flush.
    running->waiting = false;
    auto flush = platform::state::SharedFuture<bool>::fromTask(flushQueue(http));
    running->flush = flush;
    flush.then([flush, http, weak = std::weak_ptr<RunningFlush>(running)] {
        const std::shared_ptr<RunningFlush> current = weak.lock();
        if (!current || !current->flush || !(*current->flush == flush))
            return;
        current->flush.reset();
        if (flush.hasValue() && flush.value()) {
            current->retryWait = RunningFlush::kFirstRetryWait;
            if (current->waiting)
                flushIfWaiting(current, http);
        } else {
            scheduleRetry(current, http);
        }
    });
    co_return co_await flush.wait();
}

// The body of a finish made now. It carries the moment it was made (UTC), so that a finish the
// queue sends later (the next morning, after a night offline) counts for its own day.
json::object completionBody(const QString& topicId, const QStringList& badges,
                            const QStringList& stickers)
{
    json::object body;
    body["topicId"] = jsonf::jstr(topicId);
    body["stars"] = 1;
    if (!badges.isEmpty())
        body["unlockBadges"] = jsonf::jstrList(badges);
    if (!stickers.isEmpty())
        body["unlockStickers"] = jsonf::jstrList(stickers);
    body["completedAt"] =
        jsonf::jstr(platform::time::now().toUTC().toString(Qt::ISODateWithMs));
    return body;
}

void logActivityDone(const QString& activityId, const QString& topicId)
{
    json::object params;
    params["activity_id"] = jsonf::jstr(activityId);
    params["topic_id"] = jsonf::jstr(topicId);
    params["stars"] = 1;
    logDataEvent(QStringLiteral("activity_done"), params);
}

// `accepted`: a completion the server took but that the cached progress cannot know yet.
QCoro::Task<UserProgress> overlay(std::optional<json::object> accepted)
{
    OfflineStore& store = service(offlineStoreProvider);
    const auto user = AuthSession::userId();
    const auto cached = co_await store.readProgress(user);
    UserProgress base = UserProgress::empty();
    try {
        if (cached)
            base = UserProgress::fromJson(*cached);
    } catch (const std::exception&) {
        // A copy the reader rejects counts as none: the queue must still show.
    }

    std::vector<json::object> completions = co_await store.pendingCompletions();
    // A held finish counts once its rewards are in (counted now, they would count it twice).
    std::erase_if(completions, [&](const auto& e) {
        return !OfflineStore::visibleTo(e, user)
               || store.stageOf(e) == OfflineStore::Stage::held;
    });
    if (accepted)
        completions.push_back(std::move(*accepted));
    std::vector<json::object> tests = co_await store.pendingTopicTests();
    std::erase_if(tests, [&](const auto& e) { return !OfflineStore::visibleTo(e, user); });
    if (completions.empty() && tests.empty())
        co_return base;

    UserProgress out = base;
    for (const json::object& entry : completions) {
        const QString activityId = str(entry, "activityId");
        if (out.isActivityDone(activityId))
            continue;
        json::object body;
        if (const json::value* data = entry.if_contains("data"); data && data->is_object())
            body = data->as_object();
        CompletedActivity done;
        done.activityId = activityId;
        done.topicId = optStr(body, "topicId");
        const json::value* stars = jsonf::present(body, "stars");
        done.stars = stars && jsonf::isNumber(*stars) ? jsonf::truncated(*stars) : 1;
        const auto at = jsonf::parseIsoDate(str(entry, "queuedAt"));
        done.completedAt = at ? *at : platform::time::now();
        for (std::string_view key : {"unlockBadges", "unlockStickers"}) {
            const json::value* list = jsonf::present(body, key);
            if (!list || !list->is_array())
                continue;
            OrderedIdSet& set = key == "unlockBadges" ? out.unlockedBadges : out.unlockedStickers;
            for (const json::value& id : list->as_array())
                set.insert(idText(id));
        }
        out.starsTotal += done.stars;
        out.activitiesCompleted += 1;
        // The server counts the day of a finish it records; until then the device does.
        out.countFinishAt(done.completedAt);
        out.completedActivities.push_back(std::move(done));
    }
    out.topicTests = ProgressRepository::overlayTopicTests(std::move(out.topicTests), tests);
    co_return out;
}

QCoro::Task<UserProgress> fetchFrom(HttpClient* http, std::optional<json::object> accepted)
{
    const auto user = AuthSession::userId();
    const quint64 generation = AuthSession::generation();
    const std::optional<json::object> none;
    const bool flushed = co_await sharedFlush(http);
    if (!flushed) {
        const auto extra = AuthSession::generation() == generation ? accepted : none;
        co_return co_await overlay(extra);
    }
    platform::http::HttpResponse response;
    bool transient = false;
    const QString path = QStringLiteral("/api/me/progress");
    try {
        response = co_await http->get(path);
    } catch (const HttpError& e) {
        if (!isTransient(e))
            throw;
        transient = true;
    }
    if (AuthSession::generation() != generation)
        // The reply is the previous user's: neither kept nor shown as the current user's.
        co_return co_await overlay(none);
    if (transient)
        co_return co_await overlay(accepted);
    if (!response.json.is_object())
        throw DataTypeError("the progress reply is not an object");
    // Read before caching, so a reply the reader rejects never becomes the offline copy.
    UserProgress fresh = UserProgress::fromJson(response.json.as_object());
    const json::object body = response.json.as_object();
    co_await service(offlineStoreProvider).saveProgress(body, user);

    OfflineStore& store = service(offlineStoreProvider);
    const auto now = AuthSession::userId();
    const auto visible = [&](const auto& e) { return OfflineStore::visibleTo(e, now); };
    const auto completions = co_await store.pendingCompletions();
    const auto tests = co_await store.pendingTopicTests();
    if (std::none_of(completions.begin(), completions.end(), visible)
        && std::none_of(tests.begin(), tests.end(), visible))
        co_return fresh;
    co_return co_await overlay(none);
}

}  // namespace

ProgressRepository::ProgressRepository(HttpClient& http)
    : m_http(&http)
{
    observeAnswers(m_http);
}

QCoro::Task<std::shared_ptr<void>> ProgressRepository::holdFinish(QString activityId,
                                                                   QString topicId)
{
    const json::object body = completionBody(topicId, {}, {});
    const auto owner = AuthSession::userId();
    std::shared_ptr<void> hold;
    try {
        OfflineStore& store = service(offlineStoreProvider);
        const QString key = co_await store.enqueueCompletion(activityId, body, owner);
        hold = store.hold(key);
    } catch (...) {
        // Not on the disk: the completion itself queues or throws as it does without a hold.
    }
    co_return hold;
}

void ProgressRepository::sendWaiting()
{
    flushIfWaiting(runningFlush(), m_http);
}

QCoro::Task<bool> ProgressRepository::flushPending()
{
    co_return co_await sharedFlush(m_http);
}

QCoro::Task<UserProgress> ProgressRepository::fetch()
{
    const std::optional<json::object> none;
    co_return co_await fetchFrom(m_http, none);
}

QCoro::Task<UserProgress> ProgressRepository::cachedWithPending()
{
    const std::optional<json::object> none;
    co_return co_await overlay(none);
}

QCoro::Task<UserProgress> ProgressRepository::completeActivity(QString activityId, QString topicId,
                                                               QStringList badges,
                                                               QStringList stickers)
{
    HttpClient* http = m_http;
    json::object body = completionBody(topicId, badges, stickers);
    // The owner is who earned it, even when the user changes while the request runs.
    const auto owner = AuthSession::userId();
    const quint64 generation = AuthSession::generation();
    // On the disk before it goes out: a death during the request loses nothing, and the entry
    // carries the key the request is sent with.
    OfflineStore& store = service(offlineStoreProvider);
    QString key;
    std::shared_ptr<void> sending;
    std::exception_ptr notQueued;
    try {
        // A finish held while its rewards were worked out takes them now, under its key and
        // with the moment it was held.
        OfflineStore::QueuedFinish queued = co_await store.enqueueFinish(activityId, body, owner);
        key = queued.idempotencyKey;
        body = std::move(queued.data);
        sending = store.markSending(key);
    } catch (...) {
        notQueued = std::current_exception();
        key = OfflineStore::newIdempotencyKey();
    }
    const QString path = kCompletePath + pathSegment(activityId);
    const auto [outcome, failure] = co_await sendKeyed(http, path, key, body);
    if (outcome == SendOutcome::kept) {
        // A record that is on no disk and never reached the server is not kept: the caller
        // must say so.
        if (notQueued)
            std::rethrow_exception(notQueued);
        scheduleRetry(runningFlush(), http);
        // Waiting again, for the retry.
        sending.reset();
        logActivityDone(activityId, topicId);
        const std::optional<json::object> none;
        co_return co_await overlay(none);
    }
    if (!notQueued)
        co_await store.removeCompletion(activityId, owner);
    sending.reset();
    if (outcome == SendOutcome::refused) {
        logRefused(path, *failure);
        throw *failure;
    }
    logActivityDone(activityId, topicId);

    json::object accepted;
    accepted["activityId"] = jsonf::jstr(activityId);
    accepted["queuedAt"] =
        jsonf::jstr(platform::time::now().toLocalTime().toString(Qt::ISODateWithMs));
    accepted["data"] = body;
    const std::optional<json::object> none;
    try {
        co_return co_await fetchFrom(http, accepted);
    } catch (...) {
        // The server has it; a failing re-read must not make it look lost.
    }
    const auto extra = AuthSession::generation() == generation ? std::optional(accepted) : none;
    co_return co_await overlay(extra);
}

QCoro::Task<UserProgress> ProgressRepository::completeActivityLocally(QString activityId,
                                                                      QString topicId,
                                                                      QStringList badges,
                                                                      QStringList stickers)
{
    const json::object body = completionBody(topicId, badges, stickers);
    const auto owner = AuthSession::userId();
    // With its rewards: counted from here on, by this answer and every later one.
    co_await service(offlineStoreProvider).enqueueFinish(activityId, body, owner);
    // A guest's finishes go to whoever signs in next.
    runningFlush()->waiting = true;
    logActivityDone(activityId, topicId);
    const std::optional<json::object> none;
    co_return co_await overlay(none);
}

QCoro::Task<void> ProgressRepository::submitTopicTest(QString topicId, QString phase, int score,
                                                      int total, int durationSec)
{
    HttpClient* http = m_http;
    json::object body;
    body["phase"] = jsonf::jstr(phase);
    body["score"] = score;
    body["total"] = total;
    body["durationSec"] = durationSec;
    const auto owner = AuthSession::userId();
    // Queued first, as a completion is.
    OfflineStore& store = service(offlineStoreProvider);
    std::optional<OfflineStore::QueuedTest> queued;
    std::shared_ptr<void> sending;
    std::exception_ptr notQueued;
    try {
        const OfflineStore::QueuedTest entry =
            co_await store.enqueueTopicTest(body, owner, phase, topicId);
        queued = entry;
        sending = store.markSending(entry.idempotencyKey);
    } catch (...) {
        notQueued = std::current_exception();
    }
    const QString key = queued ? queued->idempotencyKey : OfflineStore::newIdempotencyKey();
    const QString path = kTopicTestPath + pathSegment(topicId);
    const auto [outcome, failure] = co_await sendKeyed(http, path, key, body);
    if (outcome == SendOutcome::kept) {
        if (notQueued)
            std::rethrow_exception(notQueued);
        scheduleRetry(runningFlush(), http);
        co_return;
    }
    if (queued)
        co_await store.removeTopicTest(queued->entryKey, queued->queuedAt);
    sending.reset();
    if (outcome == SendOutcome::refused) {
        logRefused(path, *failure);
        throw *failure;
    }
}

TopicTestMap ProgressRepository::overlayTopicTests(TopicTestMap cached,
                                                   const std::vector<json::object>& queued)
{
    for (const json::object& entry : queued) {
        json::object data;
        if (const json::value* d = entry.if_contains("data"); d && d->is_object())
            data = d->as_object();
        const auto number = [&](std::string_view key) {
            const json::value* v = jsonf::present(data, key);
            return v && jsonf::isNumber(*v) ? jsonf::truncated(*v) : 0;
        };
        const TopicTestAttempt attempt{number("score"), number("total")};
        const QString topicId = str(entry, "topicId");
        const TopicTestResult* existing = cached.find(topicId);
        TopicTestResult next;
        next.total = existing ? existing->total : attempt.total;
        if (str(entry, "phase") == u"pre") {
            if (existing && existing->pre)
                continue;
            next.pre = attempt;
            if (existing) {
                next.post = existing->post;
                next.postAttempts = existing->postAttempts;
                next.bestPost = existing->bestPost;
            }
        } else {
            if (existing)
                next.pre = existing->pre;
            next.post = attempt;
            next.postAttempts = (existing ? existing->postAttempts : 0) + 1;
            next.bestPost = existing && existing->bestPost
                                ? std::max(*existing->bestPost, attempt.score)
                                : attempt.score;
        }
        cached.put(topicId, std::move(next));
    }
    return cached;
}

}  // namespace zirvel
