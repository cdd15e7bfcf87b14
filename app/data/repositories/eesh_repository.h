#pragma once
// The client of the API server's exam-practice area for one subject. Requests of a subject other
// than the base one name it in a header, and their replies must name it back; the server's
// exam-practice refusals arrive as the typed errors below.
#include "app/data/models/eesh_catalog.h"
#include "app/data/models/eesh_replies.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {
struct HttpResponse;
}

namespace zirvel {

// Exam practice is switched off for the subject, the server does not know it, or a reply was
// of another subject.
class EeshSubjectOffException : public std::exception {
public:
    explicit EeshSubjectOffException(QString subject);
    const QString& subject() const { return m_subject; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_subject;
    std::string m_what;
};

// The attempt was already finished on the server.
class EeshFinishedException : public std::exception {
public:
    const char* what() const noexcept override { return "EESH_FINISHED"; }
};

// Any other conflict the server reports with a code; callers compare the code.
class EeshConflictException : public std::exception {
public:
    explicit EeshConflictException(QString code);
    const QString& code() const { return m_code; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_code;
    std::string m_what;
};

// Exam practice asked for while nobody is signed in.
class EeshGuestException : public std::exception {
public:
    const char* what() const noexcept override { return "EeshGuestException"; }
};

// An image address that answered without any bytes.
class EeshEmptyImageError : public std::runtime_error {
public:
    EeshEmptyImageError()
        : std::runtime_error("empty image")
    {
    }
};

// What an attempt is started with; the optional fields are sent only when given.
struct EeshStartRequest {
    EeshMode mode = EeshMode::full;
    std::optional<int> year = std::nullopt;
    std::optional<QString> variant = std::nullopt;
    std::optional<QString> assignmentId = std::nullopt;
    bool operator==(const EeshStartRequest&) const = default;
};

class EeshRepository {
public:
    // The base subject: no subject header, replies taken as they come.
    static constexpr const char* kBaseSubject = "chem";

    explicit EeshRepository(QString subject, std::function<void()> onSubjectOff = {});

    const QString& subject() const { return m_subject; }
    bool isBase() const { return m_subject == QLatin1String(kBaseSubject); }

    QCoro::Task<EeshCatalog> catalog() const;
    QCoro::Task<std::vector<EeshAttemptSummary>> history() const;
    QCoro::Task<EeshAttempt> attempt(QString id) const;
    QCoro::Task<void> saveAnswers(QString id, std::map<QString, EeshAnswer> answers,
                                  QStringList flagged, std::map<QString, int> timeSpent) const;
    QCoro::Task<EeshAttempt> finish(QString id) const;
    QCoro::Task<std::vector<EeshAssignment>> assignments() const;
    QCoro::Task<EeshContestCurrent> contestCurrent() const;
    // scope: "all", "class" or "friends".
    QCoro::Task<EeshBoard> contestBoard(QString contestId, QString scope) const;
    // bucket: "today", "soon" or "learned".
    QCoro::Task<EeshMistakes> mistakes(QString bucket) const;
    QCoro::Task<EeshProgress> progress() const;
    QCoro::Task<EeshPlan> plan() const;
    QCoro::Task<EeshPlaygroundNext> playgroundNext(std::optional<QString> chapter = std::nullopt,
                                                   std::optional<int> year = std::nullopt) const;
    QCoro::Task<EeshStartResult> start(EeshStartRequest request) const;
    QCoro::Task<EeshTaskResult> reviewMistake(QString taskId, EeshAnswer answer) const;
    // The target the server kept.
    QCoro::Task<int> setTarget(int target) const;
    QCoro::Task<EeshTaskResult> playgroundAnswer(QString taskId, EeshAnswer answer) const;
    // These two are not bound to the subject: no header, no check of the reply.
    QCoro::Task<EeshTaskDetail> task(QString id) const;
    QCoro::Task<EeshTopicStats> topicStats(QString topicId) const;

    // An absolute http(s) address is fetched without the API's headers; a path beginning with
    // one "/" from the API server; anything else is refused.
    static QCoro::Task<QByteArray> imageBytes(QString url);

    // The reply's "date" header in UTC.
    static std::optional<QDateTime> serverDate(const platform::http::HttpResponse& response);

private:
    QString m_subject;
    std::function<void()> m_onSubjectOff;
};

}  // namespace zirvel
