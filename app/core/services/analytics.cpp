#include "app/core/services/analytics.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/app_locale.h"
#include "app/core/services/api_client.h"
#include "app/core/services/device_id.h"
#include "platform/app/lifecycle.h"
#include "platform/app/system.h"
#include "platform/storage/preferences.h"
#include "platform/time/async.h"

#include <QCoreApplication>
#include <QPointer>
#include <boost/json/array.hpp>
#include <unordered_set>

namespace zirvel {

namespace http = platform::http;
using namespace std::chrono_literals;

namespace {
const QString kAnonIdKey = QStringLiteral("analytics_anon_id");
const QString kAttributionKey = QStringLiteral("analytics_attribution");
const QString kQueueKey = QStringLiteral("analytics_queue_v1");
const QString kFirstOpenKey = QStringLiteral("analytics_first_open_done");
const char* const kAnonMark = "_anon";
constexpr qint64 kSessionGapMs = 30 * 60 * 1000;
constexpr qint64 kMaxSessionSec = 86400;

boost::json::string str(const QString& text)
{
    return jsonf::jstr(text);
}

QCoro::Task<void> ignoreErrors(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    co_await ignoreErrors(std::move(task));
    co_return true;
}
}  // namespace

const platform::state::ServiceProvider<Analytics>
    analyticsProvider("analytics",
                      [](platform::state::Ref&) { return std::make_shared<Analytics>(); });

Analytics::~Analytics() = default;

QCoro::Task<void> Analytics::init(QString appVersion)
{
    if (m_started)
        co_return;
    QPointer<Analytics> self(this);
    auto& prefs = platform::storage::preferences();
    m_appVersion = appVersion.isEmpty() ? std::nullopt : std::optional<QString>(appVersion);

    std::optional<QString> anonId;
    try {
        anonId = co_await prefs.getString(kAnonIdKey);
    } catch (...) {
    }
    if (!self)
        co_return;
    m_anonId = anonId && !anonId->isEmpty() ? *anonId : DeviceId::generate();
    try {
        co_await prefs.setString(kAnonIdKey, m_anonId);
    } catch (...) {
    }

    std::optional<QString> attribution;
    QStringList stored;
    try {
        attribution = co_await prefs.getString(kAttributionKey);
        const std::optional<QStringList> queue = co_await prefs.getStringList(kQueueKey);
        stored = queue.value_or(QStringList());
    } catch (...) {
    }
    if (!self)
        co_return;
    if (attribution) {
        if (auto value = jsonf::parse(*attribution); value && value->is_object()) {
            boost::json::object entries;
            for (const auto& [key, v] : value->get_object()) {
                if (v.is_string())
                    entries[key] = v.get_string();
                else
                    entries[key] = str(jsonf::serialize(v));
            }
            m_attribution = std::move(entries);
        }
    }
    for (const QString& text : stored) {
        auto value = jsonf::parse(text);
        if (!value || !value->is_object())
            continue;
        boost::json::object record = std::move(value->get_object());
        const auto* mark = record.if_contains(kAnonMark);
        const bool anon = mark && mark->is_bool() && mark->get_bool();
        record.erase(kAnonMark);
        push(std::move(record), anon);
    }

    m_started = true;
    auto& lifecycle = platform::app::Lifecycle::instance();
    connect(&lifecycle, &platform::app::Lifecycle::resumed, this, &Analytics::onResumed);
    connect(&lifecycle, &platform::app::Lifecycle::paused, this, &Analytics::onPaused);
    // Events logged since the last send would otherwise be lost with the window.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { persist(); });
    startSession();

    std::optional<bool> firstOpenDone;
    try {
        firstOpenDone = co_await prefs.getBool(kFirstOpenKey);
    } catch (...) {
    }
    if (!self)
        co_return;
    if (firstOpenDone != true) {
        try {
            co_await prefs.setBool(kFirstOpenKey, true);
        } catch (...) {
        }
        if (!self)
            co_return;
        log(QStringLiteral("first_open"));
    }
    m_sender = platform::time::every(30s, [this] { flush(); });
    flush();
}

void Analytics::push(boost::json::object json, bool anon)
{
    m_queue.push_back(Record{m_nextSeq++, std::move(json), anon});
    while (int(m_queue.size()) > kMaxQueue)
        m_queue.pop_front();
}

boost::json::object Analytics::propsWithSubject(const boost::json::object& props,
                                                const std::optional<QString>& subject)
{
    if (!subject)
        return props;
    boost::json::object out;
    out["subject"] = str(*subject);
    for (const auto& [key, value] : props)
        out[key] = value;
    return out;
}

void Analytics::log(const QString& event, const boost::json::object& props,
                    const std::optional<QString>& screen)
{
    if (!m_started || m_anonId.isEmpty())
        return;
    try {
        const QDateTime now = platform::time::now();
        m_lastActivityMs = now.toMSecsSinceEpoch();
        boost::json::object record;
        record["event"] = str(event);
        record["anonId"] = str(m_anonId);
        if (m_sessionId)
            record["sessionId"] = str(*m_sessionId);
        const boost::json::object allProps = propsWithSubject(props, m_subject);
        if (!allProps.empty())
            record["props"] = allProps;
        if (screen)
            record["screen"] = str(*screen);
        record["platform"] = str(platform::app::osFamily());
        record["locale"] = str(service(appLocaleProvider).current());
        if (const auto country = GeoCountry::current(); country && country->size() == 2)
            record["country"] = str(*country);
        if (m_appVersion)
            record["appVersion"] = str(*m_appVersion);
        record["osVersion"] = str(platform::app::osVersion().left(32));
        if (m_attribution && !m_attribution->empty())
            record["attribution"] = *m_attribution;
        record["clientTs"] = str(now.toUTC().toString(Qt::ISODateWithMs));
        push(std::move(record), false);
        if (int(m_queue.size()) >= kFlushAt)
            flush();
    } catch (...) {
    }
}

QCoro::Task<void> Analytics::flush()
{
    if (m_flushing || m_queue.empty() || !m_started)
        co_return;
    QPointer<Analytics> self(this);
    m_flushing = true;
    const bool anon = m_queue.front().anon;
    std::unordered_set<quint64> batch;
    boost::json::array events;
    for (const Record& record : m_queue) {
        if (record.anon != anon || int(events.size()) == kBatch)
            break;
        batch.insert(record.seq);
        events.push_back(record.json);
    }
    bool sent = false;
    try {
        http::HttpRequest request;
        if (anon)
            request.setExtra(QStringLiteral("noAuth"), true);
        boost::json::value body = boost::json::object{{"events", std::move(events)}};
        auto& http = service(apiClientProvider).http();
        auto reply = http.post(QStringLiteral("/api/events"), std::move(body), std::move(request));
        co_await std::move(reply);
        sent = true;
    } catch (...) {
        // The records wait for the next flush.
    }
    if (!self)
        co_return;
    // Removed by identity: records may have been dropped from the front while the batch was
    // on its way.
    if (sent)
        std::erase_if(m_queue, [&](const Record& r) { return batch.contains(r.seq); });
    co_await ignoreErrors(persist());
    if (self)
        m_flushing = false;
}

QCoro::Task<void> Analytics::persist()
{
    QStringList texts;
    for (const Record& record : m_queue) {
        if (texts.size() == kMaxQueue)
            break;
        if (record.anon) {
            boost::json::object marked = record.json;
            marked[kAnonMark] = true;
            texts.append(jsonf::serialize(marked));
        } else {
            texts.append(jsonf::serialize(record.json));
        }
    }
    try {
        co_await platform::storage::preferences().setStringList(kQueueKey, texts);
    } catch (...) {
    }
}

void Analytics::setUser()
{
    m_lastActivityMs = platform::time::nowMs();
}

QCoro::Task<void> Analytics::onLogout()
{
    if (!m_started)
        co_return;
    QPointer<Analytics> self(this);
    try {
        auto sending = platform::time::waitWithLimit(finished(flush()), 3s);
        co_await std::move(sending);
    } catch (...) {
    }
    if (!self)
        co_return;
    for (Record& record : m_queue)
        record.anon = true;
    if (!m_queue.empty())
        co_await persist();
}

void Analytics::startSession()
{
    m_sessionId = DeviceId::generate();
    m_sessionStartMs = m_lastActivityMs = platform::time::nowMs();
    log(QStringLiteral("session_start"));
}

void Analytics::endSession()
{
    if (!m_sessionId)
        return;
    const qint64 seconds =
        std::clamp<qint64>((m_lastActivityMs - m_sessionStartMs) / 1000, 0, kMaxSessionSec);
    log(QStringLiteral("session_end"), {{"duration_sec", seconds}});
    m_sessionId.reset();
}

void Analytics::onResumed()
{
    if (!m_started)
        return;
    const qint64 now = platform::time::nowMs();
    if (!m_sessionId || now - m_lastActivityMs > kSessionGapMs) {
        endSession();
        startSession();
    }
    m_lastActivityMs = platform::time::nowMs();
}

void Analytics::onPaused()
{
    if (!m_started)
        return;
    m_lastActivityMs = platform::time::nowMs();
    flush();
}

std::vector<boost::json::object> Analytics::queuedRecords() const
{
    std::vector<boost::json::object> out;
    for (const Record& record : m_queue)
        out.push_back(record.json);
    return out;
}

void Analytics::screen(const QString& name)
{
    log(QStringLiteral("screen_view"), {}, name);
}

void Analytics::activityStart(const QString& activityId)
{
    log(QStringLiteral("activity_start"), {{"activity_id", str(activityId)}});
}

void Analytics::activityDone(const QString& activityId, const QString& topicId)
{
    log(QStringLiteral("activity_done"),
        {{"activity_id", str(activityId)}, {"topic_id", str(topicId)}, {"stars", 1}});
}

void Analytics::topicTestStart(const QString& topicId, const QString& type)
{
    log(QStringLiteral("topic_test_start"), {{"topic_id", str(topicId)}, {"type", str(type)}});
}

void Analytics::topicTestDone(const QString& topicId, const QString& type, int correct, int wrong,
                              int seconds)
{
    log(QStringLiteral("topic_test_done"), {{"topic_id", str(topicId)},
                                            {"type", str(type)},
                                            {"correct", correct},
                                            {"wrong", wrong},
                                            {"seconds", seconds}});
}

void Analytics::examOpen(const QString& examId)
{
    log(QStringLiteral("exam_open"), {{"exam_id", str(examId)}});
}

void Analytics::examQuizDone(const QString& examId, int correct, int wrong, int seconds)
{
    log(QStringLiteral("exam_quiz_done"),
        {{"exam_id", str(examId)}, {"correct", correct}, {"wrong", wrong}, {"seconds", seconds}});
}

void Analytics::examPromptView(const QString& examId, const QString& kind)
{
    log(QStringLiteral("exam_prompt_view"), {{"kind", str(kind)}, {"exam_id", str(examId)}});
}

void Analytics::examPromptStart(const QString& examId, const QString& kind)
{
    log(QStringLiteral("exam_prompt_start"), {{"kind", str(kind)}, {"exam_id", str(examId)}});
}

void Analytics::examPromptSkip(const QString& examId, const QString& kind, int skips)
{
    log(QStringLiteral("exam_prompt_skip"),
        {{"kind", str(kind)}, {"exam_id", str(examId)}, {"skips", skips}});
}

void Analytics::subjectPick(const QString& subject)
{
    log(QStringLiteral("subject_pick"), {{"subject", str(subject)}});
}

void Analytics::subjectSwitch(const QString& subject, const QString& place)
{
    log(QStringLiteral("subject_switch"), {{"subject", str(subject)}, {"place", str(place)}});
}

void Analytics::subjectDownload(const QString& subject, const QString& tier, const QString& result,
                                const std::optional<QString>& reason, int mb)
{
    boost::json::object props{
        {"subject", str(subject)}, {"tier", str(tier)}, {"result", str(result)}};
    if (reason)
        props["reason"] = str(*reason);
    props["mb"] = mb;
    log(QStringLiteral("subject_download"), props);
}

void Analytics::simulatorOpen(const QString& kind)
{
    log(QStringLiteral("simulator_open"), {{"kind", str(kind)}});
}

}  // namespace zirvel
