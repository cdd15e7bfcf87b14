#include "app/data/offline_store.h"

#include "app/core/json/json_fields.h"
#include "platform/app/hashing.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

#include <QUuid>
#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <cmath>
#include <map>

namespace zirvel {

namespace json = boost::json;
using platform::state::SharedFuture;
using platform::storage::preferences;

const QString OfflineStore::kCompletionsKey = QStringLiteral("offline_pending_completions");
const QString OfflineStore::kTopicTestsKey = QStringLiteral("offline_pending_topic_tests");
const QString OfflineStore::kCacheKey = QStringLiteral("offline_progress_cache");
const QString OfflineStore::kOwnerKey = QStringLiteral("offline_progress_owner");

namespace {

// Bounds of a topic test's numbers; far above any real test.
constexpr std::int64_t kMaxTopicTestQuestions = 10000;
constexpr std::int64_t kMaxTopicTestSeconds = 7 * 24 * 3600;

using Filter = bool (*)(const json::object&);

bool isString(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    return v && v->is_string();
}

// A whole number within [low, high]; a fraction, a text or 1e300 is none.
bool wholeWithin(const json::value& v, std::int64_t low, std::int64_t high)
{
    if (v.is_int64())
        return v.as_int64() >= low && v.as_int64() <= high;
    if (v.is_uint64())
        return v.as_uint64() <= std::uint64_t(std::max<std::int64_t>(high, 0)) && low <= 0;
    if (v.is_double()) {
        const double d = v.as_double();
        return d == std::floor(d) && d >= double(low) && d <= double(high);
    }
    return false;
}

// The entry's data: an object, or none when the member is missing (an entry of an older
// version); nullptr for one of another shape.
const json::object* dataOf(const json::object& o, bool& ok)
{
    const json::value* data = o.if_contains("data");
    ok = !data || data->is_object() || data->is_null();
    return data && data->is_object() ? &data->as_object() : nullptr;
}

bool keepCompletion(const json::object& o)
{
    if (!isString(o, "activityId"))
        return false;
    bool ok = true;
    const json::object* data = dataOf(o, ok);
    if (!ok)
        return false;
    // A missing star count reads as the one star every activity gives.
    const json::value* stars = data ? data->if_contains("stars") : nullptr;
    return !stars || stars->is_null() || wholeWithin(*stars, 0, OfflineStore::kMaxActivityStars);
}

bool keepTopicTest(const json::object& o)
{
    if (!isString(o, "key") || !isString(o, "topicId") || !isString(o, "phase"))
        return false;
    bool ok = true;
    const json::object* data = dataOf(o, ok);
    if (!ok)
        return false;
    if (!data)
        return true;
    const auto number = [&](std::string_view key, std::int64_t high) {
        const json::value* v = data->if_contains(json::string_view(key.data(), key.size()));
        return !v || v->is_null() || wholeWithin(*v, 0, high);
    };
    if (!number("score", kMaxTopicTestQuestions) || !number("total", kMaxTopicTestQuestions)
        || !number("durationSec", kMaxTopicTestSeconds))
        return false;
    const json::value* score = data->if_contains("score");
    const json::value* total = data->if_contains("total");
    if (score && total && score->is_number() && total->is_number())
        return score->to_number<double>() <= total->to_number<double>();
    return true;
}

QString member(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    return v && v->is_string() ? jsonf::text(v->as_string()) : QString();
}

std::optional<QString> ownerOf(const json::object& entry)
{
    const json::value* v = entry.if_contains("owner");
    if (v && v->is_string())
        return jsonf::text(v->as_string());
    return std::nullopt;
}

struct Queue {
    std::optional<QString> raw;
    // Stored text that is not a JSON list; kept aside before the list is rewritten.
    bool unreadable = false;
    std::vector<json::object> entries;
    // Items of the list that are no entry (another shape, a star count no activity gives):
    // never counted or sent, and kept aside before the list is rewritten without them.
    json::array refused;
};

Queue decode(std::optional<QString> raw, Filter keep)
{
    Queue q;
    q.raw = std::move(raw);
    if (!q.raw)
        return q;
    const QByteArray utf8 = q.raw->toUtf8();
    json::error_code ec;
    json::value v = json::parse(json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec || !v.is_array()) {
        q.unreadable = true;
        return q;
    }
    for (json::value& item : v.as_array()) {
        if (item.is_object() && keep(item.as_object()))
            q.entries.push_back(std::move(item.as_object()));
        else
            q.refused.push_back(std::move(item));
    }
    return q;
}

// Throws when the store cannot be read: a change must not be written over a list it never saw.
QCoro::Task<Queue> readQueue(QString key, Filter keep)
{
    co_return decode(co_await preferences().getString(key), keep);
}

QCoro::Task<std::vector<json::object>> readQueueOrEmpty(QString key, Filter keep)
{
    try {
        co_return (co_await readQueue(key, keep)).entries;
    } catch (...) {
        co_return std::vector<json::object>{};
    }
}

// Keeps an unreadable text under the first free backup key (an equal backup counts as kept).
QCoro::Task<void> backUp(QString key, QString raw)
{
    const QString base = key + QStringLiteral("_unreadable");
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QString(base + u'_' + QString::number(n));
        const auto existing = co_await preferences().getString(name);
        if (existing == raw)
            co_return;
        if (!existing) {
            co_await preferences().setString(name, raw);
            co_return;
        }
    }
}

QCoro::Task<void> writeQueue(QString key, const Queue& read, std::vector<json::object> entries)
{
    if (read.unreadable)
        co_await backUp(key, *read.raw);
    if (!read.refused.empty()) {
        const QString refused = jsonf::serialize(read.refused);
        co_await backUp(key, refused);
    }
    json::array list;
    for (json::object& e : entries)
        list.emplace_back(std::move(e));
    const QString text = jsonf::serialize(list);
    co_await preferences().setString(key, text);
}

const char* const kKeyMember = "idempotencyKey";

QString queuedAtNow()
{
    return platform::time::now().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

}  // namespace

struct OfflineStore::Turn {
    SharedFuture<void> previous;
    SharedFuture<void> mine;
};

// The marks on queued entries, by idempotency key. Each kind of mark counts under an epoch of
// its own: a mark of an earlier epoch (its entry left the queue, or its holds were ended at
// once) changes nothing when it ends.
struct OfflineStore::Lives {
    struct Life {
        int holds = 0;
        quint64 holdEpoch = 0;
        int sending = 0;
        quint64 sendEpoch = 0;
    };
    std::map<QString, Life> byKey;
    quint64 lastEpoch = 0;
    std::vector<std::function<void()>> listeners;

    Life& of(const QString& key)
    {
        auto [it, made] = byKey.try_emplace(key);
        if (made) {
            it->second.holdEpoch = ++lastEpoch;
            it->second.sendEpoch = ++lastEpoch;
        }
        return it->second;
    }
    // Drops the life of an entry no mark holds any more; whether it went.
    bool dropIfUnmarked(std::map<QString, Life>::iterator it)
    {
        if (it->second.holds > 0 || it->second.sending > 0)
            return false;
        byKey.erase(it);
        return true;
    }
};

class OfflineStore::Mark {
public:
    Mark(const std::shared_ptr<Lives>& lives, QString key, bool sending)
        : m_lives(lives)
        , m_key(std::move(key))
        , m_sending(sending)
    {
        Lives::Life& life = lives->of(m_key);
        m_epoch = sending ? life.sendEpoch : life.holdEpoch;
        ++(sending ? life.sending : life.holds);
    }
    ~Mark()
    {
        const std::shared_ptr<Lives> lives = m_lives.lock();
        if (!lives)
            return;
        const auto it = lives->byKey.find(m_key);
        if (it == lives->byKey.end())
            return;
        Lives::Life& life = it->second;
        if ((m_sending ? life.sendEpoch : life.holdEpoch) != m_epoch)
            return;
        int& count = m_sending ? life.sending : life.holds;
        if (count > 0)
            --count;
        if (lives->dropIfUnmarked(it)) {
            // Copied: a listener may add one.
            const auto listeners = lives->listeners;
            for (const auto& listener : listeners)
                listener();
        }
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    std::weak_ptr<Lives> m_lives;
    QString m_key;
    bool m_sending = false;
    quint64 m_epoch = 0;
};

const platform::state::ServiceProvider<OfflineStore>
    offlineStoreProvider("offlineStore",
                         [](platform::state::Ref&) { return std::make_shared<OfflineStore>(); });

OfflineStore::OfflineStore()
    : m_lives(std::make_shared<Lives>())
{
}

OfflineStore::Stage OfflineStore::stageOf(const json::object& entry) const
{
    const auto it = m_lives->byKey.find(idempotencyKeyOf(entry));
    if (it == m_lives->byKey.end())
        return Stage::written;
    if (it->second.holds > 0)
        return Stage::held;
    return it->second.sending > 0 ? Stage::sending : Stage::written;
}

std::shared_ptr<void> OfflineStore::mark(const QString& key, bool sending)
{
    return std::make_shared<Mark>(m_lives, key, sending);
}

std::shared_ptr<void> OfflineStore::hold(const QString& key)
{
    return mark(key, false);
}

std::shared_ptr<void> OfflineStore::markSending(const QString& key)
{
    return mark(key, true);
}

void OfflineStore::onWaitingAgain(std::function<void()> listener)
{
    m_lives->listeners.push_back(std::move(listener));
}

void OfflineStore::forget(const std::vector<QString>& keys)
{
    for (const QString& key : keys)
        m_lives->byKey.erase(key);
}

SharedFuture<void> OfflineStore::doneFuture()
{
    SharedFuture<void> f;
    f.complete();
    return f;
}

OfflineStore::Turn OfflineStore::takeTurn()
{
    Turn turn{m_tail, SharedFuture<void>()};
    m_tail = turn.mine;
    return turn;
}

// Arguments of a co_await are built in locals first throughout: g++ 12 may destroy a temporary
// of a co_await expression twice.
QCoro::Task<void> OfflineStore::atHook(const char* step)
{
    if (m_hook) {
        StepHook hook = m_hook;  // the hook may be replaced while it runs
        const QString name = QString::fromLatin1(step);
        co_await hook(name);
    }
}

QString OfflineStore::newIdempotencyKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString OfflineStore::idempotencyKeyOf(const json::object& entry)
{
    const QString stored = member(entry, kKeyMember);
    if (!stored.isEmpty())
        return stored;
    const QByteArray text = jsonf::serialize(entry).toUtf8();
    return platform::app::sha256Hex(text).left(32);
}

bool OfflineStore::visibleTo(const json::object& entry, const std::optional<QString>& userId)
{
    const auto owner = ownerOf(entry);
    return !owner || owner == userId;
}

QCoro::Task<std::vector<json::object>> OfflineStore::pendingCompletions()
{
    co_return co_await readQueueOrEmpty(kCompletionsKey, keepCompletion);
}

QCoro::Task<std::vector<json::object>> OfflineStore::pendingTopicTests()
{
    co_return co_await readQueueOrEmpty(kTopicTestsKey, keepTopicTest);
}

QCoro::Task<QString> OfflineStore::enqueueCompletion(QString activityId, json::object data,
                                                     std::optional<QString> owner,
                                                     std::optional<QString> key, bool replaceData)
{
    const QueuedFinish queued = co_await enqueue(std::move(activityId), std::move(data),
                                                 std::move(owner), std::move(key), replaceData);
    co_return queued.idempotencyKey;
}

QCoro::Task<OfflineStore::QueuedFinish> OfflineStore::enqueueFinish(QString activityId,
                                                                    json::object data,
                                                                    std::optional<QString> owner)
{
    const std::optional<QString> none;
    QueuedFinish queued =
        co_await enqueue(std::move(activityId), std::move(data), std::move(owner), none, true);
    // Its rewards are in: no hold keeps it from the flush or the progress shown any more.
    if (const auto it = m_lives->byKey.find(queued.idempotencyKey); it != m_lives->byKey.end()) {
        it->second.holds = 0;
        it->second.holdEpoch = ++m_lives->lastEpoch;
        m_lives->dropIfUnmarked(it);
    }
    co_return queued;
}

QCoro::Task<OfflineStore::QueuedFinish> OfflineStore::enqueue(QString activityId,
                                                              json::object data,
                                                              std::optional<QString> owner,
                                                              std::optional<QString> key,
                                                              bool replaceData)
{
    Turn turn = takeTurn();
    co_await turn.previous.wait();
    std::exception_ptr error;
    QueuedFinish waiting;
    try {
        Queue q = co_await readQueue(kCompletionsKey, keepCompletion);
        const auto queued = std::find_if(q.entries.begin(), q.entries.end(), [&](const auto& e) {
            return member(e, "activityId") == activityId && ownerOf(e) == owner;
        });
        if (queued != q.entries.end()) {
            waiting.idempotencyKey = idempotencyKeyOf(*queued);
            const json::value* old = queued->if_contains("data");
            const json::object* oldData = old && old->is_object() ? &old->as_object() : nullptr;
            // The finish happened when it was first queued: its moment stays.
            if (replaceData && oldData)
                if (const json::value* at = oldData->if_contains("completedAt");
                    at && at->is_string())
                    data["completedAt"] = *at;
            if (replaceData && !(oldData && *oldData == data)) {
                std::vector<json::object> entries = q.entries;
                json::object& entry = entries[std::size_t(queued - q.entries.begin())];
                entry["data"] = data;
                // The key it was tried with stays, even one an older entry derived from its text.
                entry[kKeyMember] = jsonf::jstr(waiting.idempotencyKey);
                co_await atHook("enqueueCompletion");
                co_await writeQueue(kCompletionsKey, q, std::move(entries));
            }
            waiting.data = replaceData || !oldData ? std::move(data) : *oldData;
        } else {
            waiting.idempotencyKey = key.value_or(newIdempotencyKey());
            waiting.data = data;
            json::object entry;
            entry["activityId"] = jsonf::jstr(activityId);
            if (owner)
                entry["owner"] = jsonf::jstr(*owner);
            entry["queuedAt"] = jsonf::jstr(queuedAtNow());
            entry[kKeyMember] = jsonf::jstr(waiting.idempotencyKey);
            entry["data"] = std::move(data);
            std::vector<json::object> entries = q.entries;
            entries.push_back(std::move(entry));
            co_await atHook("enqueueCompletion");
            co_await writeQueue(kCompletionsKey, q, std::move(entries));
        }
    } catch (...) {
        error = std::current_exception();
    }
    turn.mine.complete();
    if (error)
        std::rethrow_exception(error);
    co_return waiting;
}

QCoro::Task<OfflineStore::QueuedTest> OfflineStore::enqueueTopicTest(
    json::object data, std::optional<QString> owner, QString phase, QString topicId,
    std::optional<QString> idempotencyKey)
{
    Turn turn = takeTurn();
    co_await turn.previous.wait();
    std::exception_ptr error;
    QueuedTest waiting;
    try {
        Queue q = co_await readQueue(kTopicTestsKey, keepTopicTest);
        const auto taken = [&](const QString& key) {
            return std::any_of(q.entries.begin(), q.entries.end(),
                               [&](const auto& e) { return member(e, "key") == key; });
        };
        QString key;
        bool skip = false;
        if (phase == u"pre") {
            key = owner ? QString(topicId + QStringLiteral(":pre:") + *owner)
                        : QString(topicId + QStringLiteral(":pre"));
            skip = taken(key);
            if (skip) {
                const auto queued = std::find_if(q.entries.begin(), q.entries.end(),
                                                 [&](const auto& e) { return member(e, "key") == key; });
                waiting = {key, member(*queued, "queuedAt"), idempotencyKeyOf(*queued)};
            }
        } else {
            qint64 n = platform::time::nowMs() * 1000;
            do
                key = topicId + QStringLiteral(":post:") + QString::number(n++);
            while (taken(key));
        }
        if (!skip) {
            waiting = {key, queuedAtNow(), idempotencyKey.value_or(newIdempotencyKey())};
            json::object entry;
            entry["key"] = jsonf::jstr(key);
            entry["topicId"] = jsonf::jstr(topicId);
            entry["phase"] = jsonf::jstr(phase);
            if (owner)
                entry["owner"] = jsonf::jstr(*owner);
            entry["queuedAt"] = jsonf::jstr(waiting.queuedAt);
            entry[kKeyMember] = jsonf::jstr(waiting.idempotencyKey);
            entry["data"] = std::move(data);
            std::vector<json::object> entries = q.entries;
            entries.push_back(std::move(entry));
            co_await atHook("enqueueTopicTest");
            co_await writeQueue(kTopicTestsKey, q, std::move(entries));
        }
    } catch (...) {
        error = std::current_exception();
    }
    turn.mine.complete();
    if (error)
        std::rethrow_exception(error);
    co_return waiting;
}

QCoro::Task<void> OfflineStore::removeCompletion(QString activityId, std::optional<QString> owner)
{
    Turn turn = takeTurn();
    co_await turn.previous.wait();
    try {
        Queue q = co_await readQueue(kCompletionsKey, keepCompletion);
        std::vector<json::object> rest;
        std::vector<QString> gone;
        for (const json::object& e : q.entries)
            if (member(e, "activityId") != activityId
                || ownerOf(e).value_or(QString()) != owner.value_or(QString()))
                rest.push_back(e);
            else
                gone.push_back(idempotencyKeyOf(e));
        co_await atHook("removeCompletion");
        co_await writeQueue(kCompletionsKey, q, std::move(rest));
        forget(gone);
    } catch (...) {
    }
    turn.mine.complete();
}

QCoro::Task<void> OfflineStore::removeTopicTest(QString key, std::optional<QString> queuedAt)
{
    Turn turn = takeTurn();
    co_await turn.previous.wait();
    try {
        Queue q = co_await readQueue(kTopicTestsKey, keepTopicTest);
        std::vector<json::object> rest;
        std::vector<QString> gone;
        for (const json::object& e : q.entries)
            if (member(e, "key") != key || (queuedAt && member(e, "queuedAt") != *queuedAt))
                rest.push_back(e);
            else
                gone.push_back(idempotencyKeyOf(e));
        co_await atHook("removeTopicTest");
        co_await writeQueue(kTopicTestsKey, q, std::move(rest));
        forget(gone);
    } catch (...) {
    }
    turn.mine.complete();
}

QCoro::Task<void> OfflineStore::clear()
{
    Turn turn = takeTurn();
    co_await turn.previous.wait();
    try {
        // The cache goes first: a death between the two leaves no progress without its owner.
        co_await preferences().remove(kCacheKey);
        co_await atHook("clear");
        co_await preferences().remove(kOwnerKey);
    } catch (...) {
    }
    turn.mine.complete();
}

QCoro::Task<void> OfflineStore::saveProgress(json::object progress, std::optional<QString> owner)
{
    try {
        // Old cache out, new owner in, new cache last: every moment in between is a valid pair.
        co_await preferences().remove(kCacheKey);
        if (owner)
            co_await preferences().setString(kOwnerKey, *owner);
        else
            co_await preferences().remove(kOwnerKey);
        const QString text = jsonf::serialize(progress);
        co_await preferences().setString(kCacheKey, text);
    } catch (...) {
    }
}

QCoro::Task<bool> OfflineStore::holdsAccountProgress()
{
    try {
        const auto owner = co_await preferences().getString(kOwnerKey);
        co_return owner && !owner->isEmpty();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<json::object>> OfflineStore::readProgress(std::optional<QString> userId)
{
    try {
        const auto owner = co_await preferences().getString(kOwnerKey);
        if (owner && owner != userId)
            co_return std::nullopt;
        const auto cached = co_await preferences().getString(kCacheKey);
        if (!cached)
            co_return std::nullopt;
        co_return jsonf::parseObject(*cached);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace zirvel
