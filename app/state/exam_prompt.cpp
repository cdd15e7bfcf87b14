#include "app/state/exam_prompt.h"

namespace zirvel {

QString ExamPrompt::key() const
{
    const QString id = exam ? exam->id : assignment->assignment.id;
    return QStringLiteral("exam_prompt_skips_") + userId + u'_' + wire() + u'_' + id;
}

bool ExamPrompt::resume() const
{
    if (exam)
        return exam->doneCount > 0;
    const EeshAssignment& a = assignment->assignment;
    return a.myAttempt && !a.done();
}

}  // namespace zirvel
