#include "app/data/repositories/eesh_repository.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/core/services/api_client.h"
#include "app/data/models/eesh_json.h"
#include "platform/http/http_client.h"

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpClient;
using platform::http::HttpError;
using platform::http::HttpErrorKind;
using platform::http::HttpRequest;
using platform::http::HttpResponse;
using platform::http::QueryParams;
using platform::http::ResponseType;
using namespace std::chrono_literals;

namespace {

// What an operation needs of its repository, copied so that a request in flight does not
// depend on the repository staying alive.
struct Ctx {
    QString subject;
    std::function<void()> onSubjectOff;

    bool base() const { return subject == QLatin1String(EeshRepository::kBaseSubject); }

    [[noreturn]] void subjectOff() const
    {
        if (onSubjectOff)
            onSubjectOff();
        throw EeshSubjectOffException(subject);
    }
};

struct Call {
    QByteArray method = "GET";
    QString path;
    QueryParams query;
    std::optional<json::value> body;
    // Carries the subject header and has its reply checked against the subject.
    bool scoped = true;
};

struct Reply {
    json::value body;
    std::optional<QDateTime> date;
};

const QString kRoot = QStringLiteral("/api/eesh");

// A body that is not JSON still reaches the subject check, as text.
json::value decodeBody(const QByteArray& raw)
{
    if (raw.isEmpty())
        return nullptr;
    json::error_code ec;
    json::value v = json::parse(json::string_view(raw.constData(), std::size_t(raw.size())), ec);
    if (ec)
        return json::string(json::string_view(raw.constData(), std::size_t(raw.size())));
    return v;
}

bool namesSubject(const json::value& v, const QString& subject)
{
    if (!v.is_object())
        return false;
    const json::value* s = v.as_object().if_contains("subject");
    return s && s->is_string() && jsonf::text(s->as_string()) == subject;
}

bool isOfSubject(const json::value& body, const QString& subject)
{
    if (body.is_array()) {
        for (const json::value& item : body.as_array())
            if (!namesSubject(item, subject))
                return false;
        return true;
    }
    return namesSubject(body, subject);
}

[[noreturn]] void rethrowGuarded(const Ctx& ctx, const HttpError& e)
{
    std::optional<QString> code;
    if (e.body().is_object())
        code = jsonf::forgiving::str(jsonf::forgiving::at(e.body().as_object(), "code"));
    const std::optional<int> status = e.status();
    if ((status == 404 && code == u"EESH_SUBJECT_OFF")
        || (status == 400 && code == u"EESH_BAD_SUBJECT"))
        ctx.subjectOff();
    if (status == 409 && code) {
        if (*code == u"EESH_FINISHED")
            throw EeshFinishedException();
        throw EeshConflictException(*code);
    }
    throw e;
}

QCoro::Task<Reply> send(Ctx ctx, Call call)
{
    HttpRequest request;
    request.method = call.method;
    request.path = call.path;
    request.query = call.query;
    request.json = call.body;
    request.setResponseType(ResponseType::bytes);
    if (call.scoped && !ctx.base())
        request.setHeader("x-eesh-subject", ctx.subject.toUtf8());
    HttpClient& http = service(apiClientProvider).http();
    HttpResponse response;
    std::optional<HttpError> failure;
    try {
        HttpResponse got = co_await http.send(std::move(request));
        response = std::move(got);
    } catch (const HttpError& e) {
        failure = e;
    }
    if (failure)
        rethrowGuarded(ctx, *failure);
    Reply reply;
    reply.body = decodeBody(response.body);
    reply.date = EeshRepository::serverDate(response);
    if (call.scoped && !ctx.base() && !isOfSubject(reply.body, ctx.subject))
        ctx.subjectOff();
    co_return reply;
}

Call get(QString path, QueryParams query = {})
{
    Call c;
    c.path = std::move(path);
    c.query = std::move(query);
    return c;
}

Call withBody(QByteArray method, QString path, std::optional<json::value> body)
{
    Call c;
    c.method = std::move(method);
    c.path = std::move(path);
    c.body = std::move(body);
    return c;
}

json::object objectOf(const json::value& v)
{
    return jsonf::forgiving::map(&v);
}

QCoro::Task<EeshCatalog> doCatalog(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/catalog"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshCatalog::fromJson(objectOf(reply.body));
}

QCoro::Task<std::vector<EeshAttemptSummary>> doHistory(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/attempts"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshAttemptSummary::listFrom(&reply.body);
}

QCoro::Task<EeshAttempt> doAttempt(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshAttempt::fromResponse(objectOf(reply.body), reply.date);
}

QCoro::Task<void> doSave(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    (void)reply;
}

QCoro::Task<std::vector<EeshAssignment>> doAssignments(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/assignments"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshAssignment::listFrom(&reply.body);
}

QCoro::Task<EeshContestCurrent> doContestCurrent(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/contests/current"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshContestCurrent::fromJson(objectOf(reply.body));
}

QCoro::Task<EeshBoard> doBoard(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshBoard::fromJson(objectOf(reply.body));
}

QCoro::Task<EeshMistakes> doMistakes(Ctx ctx, QString bucket)
{
    Call call = get(kRoot + QStringLiteral("/mistakes"), {{QStringLiteral("bucket"), bucket}});
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshMistakes::fromResponse(reply.body, bucket);
}

QCoro::Task<EeshProgress> doProgress(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/progress"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshProgress::fromJson(objectOf(reply.body));
}

QCoro::Task<EeshPlan> doPlan(Ctx ctx)
{
    Call call = get(kRoot + QStringLiteral("/plan"));
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshPlan::fromJson(objectOf(reply.body));
}

QCoro::Task<EeshPlaygroundNext> doPlaygroundNext(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    const json::object m = objectOf(reply.body);
    EeshPlaygroundNext next;
    if (const json::value* task = jsonf::forgiving::at(m, "task"); task && task->is_object())
        next.task = EeshTask::fromJson(task->as_object());
    if (const json::value* today = jsonf::forgiving::at(m, "today"); today && jsonf::isNumber(*today))
        next.today = jsonf::truncated(*today);
    co_return next;
}

QCoro::Task<EeshStartResult> doStart(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    const json::object m = objectOf(reply.body);
    EeshStartResult result;
    result.attempt = EeshAttempt::fromResponse(m, reply.date);
    const json::value* resumed = jsonf::forgiving::at(m, "resumed");
    result.resumed = resumed && resumed->is_bool() && resumed->as_bool();
    co_return result;
}

// reviewMistake and playgroundAnswer: the learner's answer stands in for a reply without one.
QCoro::Task<EeshTaskResult> doGrade(Ctx ctx, Call call, EeshAnswer answer, bool unwrap)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    json::object m = objectOf(reply.body);
    if (unwrap)
        if (const json::value* inner = jsonf::forgiving::at(m, "result"); inner && inner->is_object()) {
            const json::object copy = inner->as_object();
            m = copy;
        }
    co_return EeshTaskResult::fromJson(m, answer);
}

QCoro::Task<int> doSetTarget(Ctx ctx, Call call, int target)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    const json::object m = objectOf(reply.body);
    if (const json::value* kept = jsonf::forgiving::at(m, "target"); kept && jsonf::isNumber(*kept))
        co_return jsonf::truncated(*kept);
    co_return target;
}

QCoro::Task<EeshTaskDetail> doTask(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshTaskDetail::fromResponse(reply.body);
}

QCoro::Task<EeshTopicStats> doTopicStats(Ctx ctx, Call call)
{
    const Reply reply = co_await send(std::move(ctx), std::move(call));
    co_return EeshTopicStats::fromJson(objectOf(reply.body));
}

// Only absolute image addresses; lives to the end of the process.
HttpClient& imageClient()
{
    static HttpClient* client = [] {
        platform::http::HttpClientOptions options;
        options.connectLimit = 15s;
        options.receiveLimit = 30s;
        return new HttpClient(std::move(options));
    }();
    return *client;
}

bool isAbsoluteHttp(const QString& url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

}  // namespace

EeshSubjectOffException::EeshSubjectOffException(QString subject)
    : m_subject(std::move(subject))
    , m_what("EESH_SUBJECT_OFF(" + m_subject.toStdString() + ")")
{
}

EeshConflictException::EeshConflictException(QString code)
    : m_code(std::move(code))
    , m_what(m_code.toStdString())
{
}

EeshRepository::EeshRepository(QString subject, std::function<void()> onSubjectOff)
    : m_subject(std::move(subject))
    , m_onSubjectOff(std::move(onSubjectOff))
{
}

QCoro::Task<EeshCatalog> EeshRepository::catalog() const
{
    return doCatalog(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<std::vector<EeshAttemptSummary>> EeshRepository::history() const
{
    return doHistory(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<EeshAttempt> EeshRepository::attempt(QString id) const
{
    return doAttempt(Ctx{m_subject, m_onSubjectOff},
                     get(kRoot + QStringLiteral("/attempts/") + pathSegment(id)));
}

QCoro::Task<void> EeshRepository::saveAnswers(QString id, std::map<QString, EeshAnswer> answers,
                                              QStringList flagged,
                                              std::map<QString, int> timeSpent) const
{
    json::object body;
    json::object answerMap;
    for (const auto& [taskId, answer] : answers)
        answerMap[jsonf::jstr(taskId)] = answer.toJson();
    body["answers"] = std::move(answerMap);
    body["flagged"] = jsonf::jstrList(flagged);
    if (!timeSpent.empty()) {
        json::object spent;
        for (const auto& [taskId, seconds] : timeSpent)
            spent[jsonf::jstr(taskId)] = seconds;
        body["timeSpent"] = std::move(spent);
    }
    return doSave(Ctx{m_subject, m_onSubjectOff},
                  withBody("PUT",
                           kRoot + QStringLiteral("/attempts/") + pathSegment(id)
                               + QStringLiteral("/answers"),
                           json::value(std::move(body))));
}

QCoro::Task<EeshAttempt> EeshRepository::finish(QString id) const
{
    return doAttempt(
        Ctx{m_subject, m_onSubjectOff},
        withBody("POST",
                 kRoot + QStringLiteral("/attempts/") + pathSegment(id) + QStringLiteral("/finish"),
                 std::nullopt));
}

QCoro::Task<std::vector<EeshAssignment>> EeshRepository::assignments() const
{
    return doAssignments(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<EeshContestCurrent> EeshRepository::contestCurrent() const
{
    return doContestCurrent(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<EeshBoard> EeshRepository::contestBoard(QString contestId, QString scope) const
{
    return doBoard(Ctx{m_subject, m_onSubjectOff},
                   get(kRoot + QStringLiteral("/contests/") + pathSegment(contestId)
                           + QStringLiteral("/leaderboard"),
                       {{QStringLiteral("scope"), scope}}));
}

QCoro::Task<EeshMistakes> EeshRepository::mistakes(QString bucket) const
{
    return doMistakes(Ctx{m_subject, m_onSubjectOff}, std::move(bucket));
}

QCoro::Task<EeshProgress> EeshRepository::progress() const
{
    return doProgress(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<EeshPlan> EeshRepository::plan() const
{
    return doPlan(Ctx{m_subject, m_onSubjectOff});
}

QCoro::Task<EeshPlaygroundNext> EeshRepository::playgroundNext(std::optional<QString> chapter,
                                                               std::optional<int> year) const
{
    QueryParams query;
    if (year)
        query.emplace_back(QStringLiteral("year"), QString::number(*year));
    if (chapter)
        query.emplace_back(QStringLiteral("chapter"), *chapter);
    return doPlaygroundNext(Ctx{m_subject, m_onSubjectOff},
                            get(kRoot + QStringLiteral("/playground/next"), query));
}

QCoro::Task<EeshStartResult> EeshRepository::start(EeshStartRequest request) const
{
    json::object body;
    body["mode"] = jsonf::jstr(eeshModeWire(request.mode));
    if (request.year)
        body["year"] = *request.year;
    if (request.variant)
        body["variant"] = jsonf::jstr(*request.variant);
    if (request.assignmentId)
        body["assignmentId"] = jsonf::jstr(*request.assignmentId);
    return doStart(
        Ctx{m_subject, m_onSubjectOff},
        withBody("POST", kRoot + QStringLiteral("/attempts"), json::value(std::move(body))));
}

QCoro::Task<EeshTaskResult> EeshRepository::reviewMistake(QString taskId, EeshAnswer answer) const
{
    json::object body;
    body["answer"] = answer.toJson();
    return doGrade(Ctx{m_subject, m_onSubjectOff},
                   withBody("POST",
                            kRoot + QStringLiteral("/mistakes/") + pathSegment(taskId)
                                + QStringLiteral("/review"),
                            json::value(std::move(body))),
                   std::move(answer), true);
}

QCoro::Task<int> EeshRepository::setTarget(int target) const
{
    json::object body;
    body["target"] = target;
    return doSetTarget(
        Ctx{m_subject, m_onSubjectOff},
        withBody("PUT", kRoot + QStringLiteral("/target"), json::value(std::move(body))), target);
}

QCoro::Task<EeshTaskResult> EeshRepository::playgroundAnswer(QString taskId,
                                                             EeshAnswer answer) const
{
    json::object body;
    body["taskId"] = jsonf::jstr(taskId);
    body["answer"] = answer.toJson();
    return doGrade(Ctx{m_subject, m_onSubjectOff},
                   withBody("POST", kRoot + QStringLiteral("/playground/answer"),
                            json::value(std::move(body))),
                   std::move(answer), false);
}

QCoro::Task<EeshTaskDetail> EeshRepository::task(QString id) const
{
    Call call = get(kRoot + QStringLiteral("/tasks/") + pathSegment(id));
    call.scoped = false;
    return doTask(Ctx{m_subject, m_onSubjectOff}, std::move(call));
}

QCoro::Task<EeshTopicStats> EeshRepository::topicStats(QString topicId) const
{
    Call call = get(kRoot + QStringLiteral("/topic/") + pathSegment(topicId));
    call.scoped = false;
    return doTopicStats(Ctx{m_subject, m_onSubjectOff}, std::move(call));
}

QCoro::Task<QByteArray> EeshRepository::imageBytes(QString url)
{
    HttpClient* client = nullptr;
    if (isAbsoluteHttp(url))
        client = &imageClient();
    else if (url.startsWith(u'/') && !url.startsWith(QLatin1String("//")))
        client = &service(apiClientProvider).http();
    else
        throw HttpError(HttpErrorKind::badAddress, "GET", QUrl(),
                        QStringLiteral("not an image address"));
    HttpRequest request;
    request.path = url;
    request.setResponseType(ResponseType::bytes).setReceiveLimit(30s);
    const HttpResponse response = co_await client->send(std::move(request));
    if (response.body.isEmpty())
        throw EeshEmptyImageError();
    const QByteArray bytes = response.body;
    co_return bytes;
}

std::optional<QDateTime> EeshRepository::serverDate(const HttpResponse& response)
{
    const auto value = response.headers.get("date");
    if (!value)
        return std::nullopt;
    return eeshHttpDate(*value);
}

}  // namespace zirvel
