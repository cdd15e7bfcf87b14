#pragma once
// Teacher exams: the list, one exam, and the answer of one part. A part is answered once and only
// while the exam is open; the server's refusal arrives as one of two typed errors.
#include "app/data/models/teacher_exam.h"

#include <QCoroTask>
#include <boost/json/array.hpp>
#include <stdexcept>
#include <utility>

namespace platform::http {
class HttpClient;
}

namespace zirvel {

class ExamConflictError : public std::runtime_error {
public:
    explicit ExamConflictError(const QString& error)
        : std::runtime_error(error.toStdString())
        , m_error(error)
    {
    }
    // The text to show.
    const QString& error() const { return m_error; }

private:
    QString m_error;
};

// The exam is closed and takes no more answers.
class ExamClosedException : public ExamConflictError {
public:
    using ExamConflictError::ExamConflictError;
};

// This part has been answered already.
class ExamAlreadyAnsweredException : public ExamConflictError {
public:
    using ExamConflictError::ExamConflictError;
};

class ExamRepository {
public:
    explicit ExamRepository(platform::http::HttpClient& http);

    QCoro::Task<ExamsSnapshot> listMine();
    QCoro::Task<TeacherExam> byId(QString examId);
    QCoro::Task<void> submitActivity(QString examId, QString itemId, int correct, int total,
                                     int durationSec);
    // (score, total) as the server counted them.
    QCoro::Task<std::pair<int, int>> submitAnswers(QString examId, QString itemId,
                                                   boost::json::array answers, int durationSec);

private:
    platform::http::HttpClient* m_http;
};

}  // namespace zirvel
