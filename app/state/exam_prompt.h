#pragma once
// One offer on the home screen to start or continue an open teacher exam or a teacher's
// exam-practice assignment, and whether the learner resumes it.
#include "app/core/gates/gate_sources.h"
#include "app/data/models/teacher_exam.h"
#include "app/state/eesh_providers.h"

#include <optional>

namespace zirvel {

struct ExamPrompt {
    QString userId;
    // Exactly one of the two is set.
    std::optional<TeacherExam> exam;
    std::optional<SubjectEeshAssignment> assignment;

    ExamPromptKind kind() const { return exam ? ExamPromptKind::exam : ExamPromptKind::eesh; }
    QString wire() const { return examPromptWire(kind()); }
    // The preferences key counting how often the user skipped this prompt.
    QString key() const;
    // Begun and not finished.
    bool resume() const;
};

}  // namespace zirvel
