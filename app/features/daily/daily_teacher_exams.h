#pragma once
// The daily page's list of what the learner's teachers set: their exams and the exam-practice
// assignments of the learner's classes, what can still be taken first by its deadline.
#include "app/data/models/teacher_exam.h"
#include "app/state/eesh_providers.h"

#include <QDateTime>
#include <vector>

class QGraphicsWidget;
namespace platform::router {
class Router;
}

namespace zirvel {

enum class TeacherItemState { done, closed, active, notStarted };

struct DailyTeacherItem {
    const TeacherExam* exam = nullptr;
    const SubjectEeshAssignment* assignment = nullptr;
    TeacherItemState state = TeacherItemState::active;
};

TeacherItemState teacherExamState(const TeacherExam& exam);
TeacherItemState eeshAssignmentState(const EeshAssignment& assignment, const QDateTime& now);

// The active items by deadline (undated last, ties in the order met: exams before assignments),
// then the rest in the order met.
std::vector<DailyTeacherItem> dailyTeacherItems(const std::vector<TeacherExam>& exams,
                                                const std::vector<SubjectEeshAssignment>& assignments,
                                                const QDateTime& now);

// The assignment row's grey line: teacher, the subject when not the base one, tasks, minutes.
QString eeshRowMeta(const SubjectEeshAssignment& item);
// "Эхлэх: …" before the start, else "… хүртэл" with a deadline, else "".
QString eeshRowDateLine(const EeshAssignment& assignment, const QDateTime& now);

// Nothing (nullptr) when both lists are empty. Exams push "/exam/<id>"; assignments open the
// exam-practice hub, or a finished attempt's result, against the subject exam practice serves.
QGraphicsWidget* dailyTeacherExamsSection(const std::vector<TeacherExam>& exams,
                                          const std::vector<SubjectEeshAssignment>& assignments,
                                          const QDateTime& now, const QString& eeshSubjectId,
                                          platform::router::Router* router);

}  // namespace zirvel
