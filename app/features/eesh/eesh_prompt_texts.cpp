#include "app/features/eesh/eesh_prompt_texts.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/state/exam_prompt.h"

namespace zirvel {

namespace {

std::optional<QString> deadlineOf(const std::optional<QDateTime>& endsAt)
{
    if (!endsAt)
        return std::nullopt;
    return trArgs(QStringLiteral("{0} хүртэл"), {dateShort(endsAt->toLocalTime())});
}

QString number(int n)
{
    return QString::number(n);
}

}  // namespace

ExamPromptTexts examPromptTextsOf(const ExamPrompt& prompt)
{
    ExamPromptTexts t;
    const bool resume = prompt.resume();
    t.startLabel = resume ? tr(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ")) : tr(QStringLiteral("ШАЛГАЛТ ӨГӨХ"));

    if (prompt.exam) {
        const TeacherExam& exam = *prompt.exam;
        t.deadline = deadlineOf(exam.endsAt);
        t.kicker = tr(QStringLiteral("БАГШИЙН ШАЛГАЛТ"));
        t.title = exam.shownTitle();
        t.subtitle = exam.classTeacherLine();
        t.details.push_back(
            resume ? trArgs(QStringLiteral("{0}/{1} хэсэг хийсэн"),
                            {number(exam.doneCount), number(exam.totalCount)})
                   : trCount(QStringLiteral("{0} хэсэг"), exam.totalCount));
        t.note = resume ? tr(QStringLiteral("Эхэлсэн шалгалтаа дуусгаарай."))
                        : tr(QStringLiteral("Чи энэ шалгалтыг хараахан өгөөгүй байна."));
        if (exam.totalCount >= 1)
            t.bigNumber = ExamPromptBigNumber{exam.totalCount,
                                              trCount(QStringLiteral("хэсэг"), exam.totalCount).toUpper()};
        return t;
    }
    if (!prompt.assignment)
        return t;

    const QString& subjectId = prompt.assignment->subject;
    const EeshAssignment& a = prompt.assignment->assignment;
    const std::optional<int> minutes = eeshMinutes(a.timeLimitSec);
    t.deadline = deadlineOf(a.endsAt);
    t.kicker = tr(QStringLiteral("ЭЕШ-ийн шалгалт")).toUpper();
    t.title = eeshAssignmentTitle(a.kind, a.years, a.year, a.variant);
    QStringList subtitle;
    if (a.teacherName && !a.teacherName->isEmpty())
        subtitle.push_back(trArgs(QStringLiteral("{0} багш"), {*a.teacherName}));
    const Subject subject = subjectById(subjectId);
    if (subject.idPrefix)
        subtitle.push_back(subject.title);
    if (a.kind == u"full")
        subtitle.push_back(tr(QStringLiteral("бүтэн шалгалт")));
    t.subtitle = subtitle.join(QStringLiteral(" · "));
    if (a.taskCount && *a.taskCount > 0)
        t.details.push_back(trCount(QStringLiteral("{0} даалгавар"), *a.taskCount));
    if (minutes)
        t.details.push_back(trArgs(QStringLiteral("{0} минут"), {number(*minutes)}));
    if (resume)
        t.note = tr(QStringLiteral("Эхэлсэн шалгалтаа дуусгаарай — хугацаа нь явж байна."));
    else if (!minutes)
        t.note = tr(QStringLiteral("Эхлэхэд хугацаа шууд эхэлнэ."));
    else
        t.note = trArgs(QStringLiteral("«Шалгалт өгөх» дарахад {0} минутын хугацаа шууд эхэлнэ."),
                        {number(*minutes)});
    if (minutes)
        t.bigNumber = ExamPromptBigNumber{*minutes, trCount(QStringLiteral("минут"), *minutes).toUpper()};
    else if (a.taskCount && *a.taskCount >= 1)
        t.bigNumber = ExamPromptBigNumber{
            *a.taskCount, trCount(QStringLiteral("даалгавар"), *a.taskCount).toUpper()};
    return t;
}

}  // namespace zirvel
