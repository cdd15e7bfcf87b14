#pragma once
// What the teacher exam pages decide without drawing: the next part to open, its location, the
// counts and the cards' texts, the start time of a refusal, and the quiz part's checks.
#include "app/core/locations/id_locations.h"
#include "app/data/models/teacher_exam.h"
#include "app/data/quiz/quiz_question.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <vector>

namespace zirvel {

// A text to translate with its arguments in order.
struct ExamText {
    QString source;
    QStringList args;
    bool operator==(const ExamText&) const = default;
};

// The first part still to do that this viewer can open: not done on the server, not sent from
// this page, and a quiz or an activity part naming an activity the viewer may see. None when
// the exam takes no answers (closed and no try-out).
const ExamItem* examNextItem(const TeacherExam& exam, const QSet<QString>& doneHere,
                             const QSet<QString>& hiddenActivities);
// The router location of a part; every id is one encoded segment.
QString examItemLocation(const QString& examId, const ExamItem& item);

// Parts done as the header and the paused card count them: a try-out counts what was sent from
// this page, an exam the server's count.
int examShownDone(const TeacherExam& exam, const QSet<QString>& doneHere);
// The paused card: "{done}/{total} хэсэг хийсэн" and how many are left.
ExamText examPausedTitle(const TeacherExam& exam, const QSet<QString>& doneHere);
ExamText examPausedLine(const TeacherExam& exam, const QSet<QString>& doneHere);

// One done part's result on the finished card: its title and its right and wrong answers.
struct ExamPartResult {
    QString title;
    ExamText counts;
    bool operator==(const ExamPartResult&) const = default;
};

// The finished card: its message, and a second line when parts are left that cannot be opened
// (passed over for a missing or hidden activity), which then never read as all done; then each
// scored part's right and wrong answers and the score of them all.
struct ExamFinished {
    ExamText message;
    std::optional<ExamText> line;
    std::vector<ExamPartResult> parts;
    std::optional<ExamText> total;
    bool operator==(const ExamFinished&) const = default;
};
ExamFinished examFinished(const TeacherExam& exam, const QSet<QString>& doneHere);

// The start time a "not started" refusal carries: a server reply that is a JSON object with the
// code "EXAM_NOT_STARTED" and an ISO-8601 `startsAt`.
std::optional<QDateTime> examNotStartedAt(std::exception_ptr error);

// What the quiz part's page shows before its questions.
enum class ExamQuizGate { spinner, notFound, noSuchPart, alreadyDone, closed, broken, quiz };
ExamQuizGate examQuizGate(const TeacherExam* exam, bool loading, const QString& itemId);
// The notice text of a gate that is one.
QString examQuizNotice(ExamQuizGate gate);
const ExamItem* examItemById(const TeacherExam& exam, const QString& itemId);
// The questions as the quiz game asks them: options as sent, no right answer on the device.
std::vector<QuizQuestion> examQuizQuestions(const ExamItem& item);
// The addresses of every question image, in part and question order.
QStringList examImageUrls(const TeacherExam& exam);
// Wrong answers of a reply, kept between 0 and the total.
int examQuizWrong(int score, int total);

}  // namespace zirvel
