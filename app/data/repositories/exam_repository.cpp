#include "app/data/repositories/exam_repository.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/path_segment.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/http/http_client.h"

namespace zirvel {

namespace json = boost::json;
using platform::http::HttpClient;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpResponse;
using platform::http::ResponseType;

namespace {

QString examPath(const QString& examId)
{
    return QStringLiteral("/api/me/exams/") + pathSegment(examId);
}

QString itemPath(const QString& examId, const QString& itemId, const QString& what)
{
    return examPath(examId) + QStringLiteral("/items/") + pathSegment(itemId) + u'/' + what;
}

// A 409 means the answer will never be taken; everything else passes on as it came.
[[noreturn]] void rethrowConflict(const HttpError& e)
{
    if (e.status() != 409)
        throw e;
    std::optional<QString> code;
    std::optional<QString> error;
    if (e.body().is_object()) {
        const json::object& body = e.body().as_object();
        code = jsonf::lenient::textValue(body.if_contains("code"));
        error = jsonf::lenient::textValue(body.if_contains("error"));
    }
    if (code == u"EXAM_CLOSED")
        throw ExamClosedException(error.value_or(tr(QStringLiteral("Шалгалтын хугацаа дууссан."))));
    throw ExamAlreadyAnsweredException(
        error.value_or(tr(QStringLiteral("Энэ хэсгийг аль хэдийн хариулсан байна."))));
}

}  // namespace

ExamRepository::ExamRepository(HttpClient& http)
    : m_http(&http)
{
}

QCoro::Task<ExamsSnapshot> ExamRepository::listMine()
{
    const QString path = QStringLiteral("/api/me/exams");
    const HttpResponse response = co_await m_http->get(path);
    if (!response.json.is_object())
        co_return ExamsSnapshot{};
    co_return ExamsSnapshot::fromJson(response.json.as_object());
}

QCoro::Task<TeacherExam> ExamRepository::byId(QString examId)
{
    const QString path = examPath(examId);
    const HttpResponse response = co_await m_http->get(path);
    if (!response.json.is_object())
        throw HttpError::undecodableBody("GET", response.url, response.status, response.headers,
                                         tr(QStringLiteral("Шалгалтын хариу танигдсангүй.")));
    co_return TeacherExam::fromJson(response.json.as_object());
}

QCoro::Task<void> ExamRepository::submitActivity(QString examId, QString itemId, int correct,
                                                 int total, int durationSec)
{
    json::object body;
    body["correct"] = correct;
    body["total"] = total;
    body["durationSec"] = durationSec;
    const QString path = itemPath(examId, itemId, QStringLiteral("activity"));
    std::optional<json::value> sent = json::value(std::move(body));
    HttpRequest request = HttpRequest().setResponseType(ResponseType::bytes);
    std::optional<HttpError> failure;
    try {
        co_await m_http->post(path, std::move(sent), std::move(request));
    } catch (const HttpError& e) {
        failure = e;
    }
    if (failure)
        rethrowConflict(*failure);
}

QCoro::Task<std::pair<int, int>> ExamRepository::submitAnswers(QString examId, QString itemId,
                                                               json::array answers, int durationSec)
{
    const int answerCount = int(answers.size());
    json::object body;
    body["answers"] = std::move(answers);
    body["durationSec"] = durationSec;
    const QString path = itemPath(examId, itemId, QStringLiteral("answers"));
    std::optional<json::value> sent = json::value(std::move(body));
    HttpRequest request = HttpRequest().setResponseType(ResponseType::bytes);
    std::optional<HttpError> failure;
    HttpResponse response;
    try {
        response = co_await m_http->post(path, std::move(sent), std::move(request));
    } catch (const HttpError& e) {
        failure = e;
    }
    if (failure)
        rethrowConflict(*failure);
    json::object reply;
    if (auto parsed = jsonf::parseObject(response.text()))
        reply = std::move(*parsed);
    const json::value* score = jsonf::present(reply, "score");
    const json::value* total = jsonf::present(reply, "total");
    co_return std::pair{score && jsonf::isNumber(*score) ? jsonf::truncated(*score) : 0,
                        total && jsonf::isNumber(*total) ? jsonf::truncated(*total) : answerCount};
}

}  // namespace zirvel
