#pragma once
// Picks at most one open teacher exam or exam-practice assignment to offer on each entry into
// the app, and counts the user's skips per item so that one skipped three times is not offered
// again.
#include "app/core/gates/gate_sources.h"
#include "app/state/exam_prompt.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

bool examPromptEligibleExam(const TeacherExam& exam);
bool examPromptEligibleEesh(const EeshAssignment& assignment, const QDateTime& now);

// The skip count stored under a prompt's key (0 when none).
using ExamPromptSkips = std::function<int(const QString& key)>;

// The prompt to offer: not skipped three times, a begun assignment first, then the earliest
// deadline, then exams before exam practice.
std::optional<ExamPrompt> pickExamPrompt(const std::vector<SubjectEeshAssignment>& assignments,
                                         const std::vector<TeacherExam>& exams,
                                         const QDateTime& now, const ExamPromptSkips& skips,
                                         const QString& userId);

// Words the card for a prompt.
using ExamPromptTextsFn = std::function<ExamPromptTexts(const ExamPrompt&)>;
// Only the title here; the app frame puts the full wording of the exam-prep screens in its place.
extern const platform::state::Provider<ExamPromptTextsFn> examPromptTextsProvider;

class ExamPromptController : public platform::state::Controller<std::optional<ExamPrompt>>,
                             public ExamPromptSource {
public:
    ExamPromptController(ExamPromptTextsFn texts, std::function<QString()> eeshSubject);
    ~ExamPromptController() override;

    // Lists are none while they load; a user of none hides the prompt.
    QCoro::Task<void> onData(std::optional<std::vector<SubjectEeshAssignment>> assignments,
                             std::optional<std::vector<TeacherExam>> exams,
                             std::optional<QString> userId);
    // Hides the prompt and gives the item's new skip count.
    QCoro::Task<int> skip() override;
    void started() override;
    // A new entry into the app allows one more pick. Entries are counted for the whole run, so
    // the state built again on a language change is still on the same entry.
    void newEntry();
    int entry() const;
    void dispose() { m_disposed = true; }

    platform::state::Notifier<std::optional<PendingExamPrompt>>& pending() override
    {
        return m_pending;
    }
    QString eeshSubjectId() const override { return m_eeshSubject(); }

    // Away from the app at least this long counts as a new entry.
    static constexpr qint64 kNewEntryAfterMs = 30 * 60 * 1000;

private:
    void show(std::optional<ExamPrompt> prompt);
    bool stillEligible(const ExamPrompt& prompt,
                       const std::vector<SubjectEeshAssignment>& assignments,
                       const std::vector<TeacherExam>& exams, const QString& userId,
                       const QDateTime& now) const;

    ExamPromptTextsFn m_texts;
    std::function<QString()> m_eeshSubject;
    // Settles the pick of this entry: its prompt is not offered again until a new entry.
    void settle();

    std::optional<QString> m_lastKey;
    bool m_disposed = false;
    platform::state::Notifier<std::optional<PendingExamPrompt>> m_pending;
};

extern const platform::state::NotifierProvider<ExamPromptController> examPromptProvider;

}  // namespace zirvel
